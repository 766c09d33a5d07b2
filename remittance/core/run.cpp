/*
 * Runs one send of a payment batch: read the items, validate them, choose a free file name, write
 * a temporary file, check it, claim the name, then publish the file and record the batch as sent.
 * RunContext carries the rows, counters and chosen path through these steps, and groups the items
 * into lots. Validation collects faults for the writer, and any fault ends the run before a file
 * is opened. The claim is stored before publishing, so a later send of the same batch can settle
 * an interrupted one from the files it finds. A user or rule stop travels as RunStopped, which
 * run() turns into an outcome.
 */
#include "remittance/core/run.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <set>

#include "platform/checks/cpf_cnpj.h"
#include "platform/text/texto.h"
#include "remittance/core/columns.h"
#include "remittance/core/record.h"

namespace remittance {

// --- lots

namespace {
// A value's text equals s; a text value is compared where it is kept.
bool textIs(const QVariant& v, const QString& s)
{
    // Reading the stored QString in place avoids a copy per comparison. A null text equals ""
    // here, which agrees with what textOf() gives for it.
    if (v.typeId() == QMetaType::QString) return *static_cast<const QString*>(v.constData()) == s;
    return textOf(v) == s;
}
}  // namespace

// Gives one lot per distinct pair of purpose and modality, ordered by purpose and then modality as
// text. Items with pairs (B,2), (A,1), (B,2) give two lots: number 1 for (A,1) and number 2 for
// (B,2), both with QTDE_LOTES 2.
std::vector<Lot> lotsOf(const std::vector<Row>& items)
{
    // A batch has a few pairs: each item's is looked for among those found
    // (most are), then they go in order.
    std::vector<std::pair<QString, QString>> found;
    for (const Row& r : items) {
        if (r.isNull(ItemCol::FINALIDADE_DOC)) continue;
        const QVariant& purpose = r.value(ItemCol::FINALIDADE_DOC);
        const QVariant& modality = r.value(ItemCol::MODALIDADE_PAGAMENTO);
        const bool known = std::any_of(found.begin(), found.end(), [&](const auto& p) {
            return textIs(purpose, p.first) && textIs(modality, p.second);
        });
        if (known) continue;
        const QString text = textOf(purpose);
        // A purpose that is not null but reads as "" makes no lot either, so such an item belongs
        // to none.
        if (!text.isEmpty()) found.emplace_back(text, textOf(modality));
    }
    // The set fixes the order, so lot numbers do not depend on the order in which the items were
    // read.
    const std::set<std::pair<QString, QString>> pairs(found.begin(), found.end());
    std::vector<Lot> lots;
    int n = 0;
    for (const auto& [purpose, modality] : pairs) lots.push_back({++n, 0, purpose, modality});
    for (Lot& l : lots) l.QTDE_LOTES = int(lots.size());
    return lots;
}

// The pointers lead into the caller's vector: they hold only while it lives and is not resized or
// reassigned.
std::vector<const Row*> itemsOf(const std::vector<Row>& items, const Lot& lot)
{
    std::vector<const Row*> out;
    for (const Row& r : items)
        if (!r.isNull(ItemCol::FINALIDADE_DOC) && textIs(r.value(ItemCol::MODALIDADE_PAGAMENTO), lot.MODALIDADE_PAGAMENTO) &&
            textIs(r.value(ItemCol::FINALIDADE_DOC), lot.FINALIDADE_DOC))
            out.push_back(&r);
    return out;
}

// --- context

RunContext::RunContext(const Row& batch, const Row& parameters, RunStore& store, RunUi& ui, QDateTime now)
    : batch_(batch), parameters_(parameters), store_(store), ui_(ui), now_(std::move(now))
{
}

// Built on the first call and kept, together with the items of each lot. The items must be
// complete before that call: rows added or replaced later are not regrouped, and the kept pointers
// into items_ would no longer hold.
const std::vector<Lot>& RunContext::lots()
{
    if (!lots_) {
        lots_ = lotsOf(items_);
        // A batch has a few lots: each item's is found among them in turn.
        lotItems_.assign(lots_->size(), {});
        for (const Row& r : items_) {
            if (r.isNull(ItemCol::FINALIDADE_DOC)) continue;
            const QVariant& purpose = r.value(ItemCol::FINALIDADE_DOC);
            const QVariant& modality = r.value(ItemCol::MODALIDADE_PAGAMENTO);
            for (size_t k = 0; k < lots_->size(); ++k)
                if (textIs(modality, (*lots_)[k].MODALIDADE_PAGAMENTO) && textIs(purpose, (*lots_)[k].FINALIDADE_DOC)) {
                    lotItems_[k].push_back(&r);
                    // Lots have distinct pairs, so an item matches at most one and the search can
                    // end.
                    break;
                }
        }
    }
    return *lots_;
}

// A lot is recognised by its address: a reference into lots() gets the list already built, at the
// same position. A copy, or a lot built by the caller, is looked up by scanning the items, and
// that result sits in probeItems_ until the next such call overwrites it.
const std::vector<const Row*>& RunContext::itemsOf(const Lot& lot)
{
    const std::vector<Lot>& all = lots();
    if (!all.empty() && &lot >= all.data() && &lot < all.data() + all.size()) return lotItems_[size_t(&lot - all.data())];
    probeItems_ = remittance::itemsOf(items_, lot);
    return probeItems_;
}

// --- validation

Validation::Validation(RunContext& run, WriterOptions::CpfCnpj cpfMode, int cpfSwitch)
    : run_(run), cpfMode_(cpfMode), cpfSwitch_(cpfSwitch)
{
    // The settled titles are asked for once, with all the keys of the 'D' items together, so
    // paidTitle() needs no query per item. The items must therefore be loaded before a Validation
    // is built.
    std::vector<qint64> keys;
    for (const Row& r : run.items())
        if (r.text(ItemCol::TIPO) == u'D') keys.push_back(r.integer(ItemCol::SEQUENCIAL_TITULO_PAGAR));
    if (!keys.empty()) settled_ = run.store().settledTitles(keys);
}

// Each fault goes to two places: the store's log under this run's key, which the report is read
// from, and faults_, which decides whether the run stops.
void Validation::fault(const Fault& f)
{
    run_.store().log(run_.runKey, f);
    faults_.push_back(f);
}

void Validation::fault(const Row& item, const QString& message)
{
    Fault f;
    f.message = message;
    f.titleKey = item.integer(ItemCol::SEQUENCIAL_TITULO_PAGAR);
    f.supplierCode = item.integer(ItemCol::CODIGO_FORNECEDOR);
    fault(f);
}

// Besides logging the fault, this ends the item loop in steps(): the flag is tested before each
// item, so a refusal made in validateRun() leaves every item unvalidated.
void Validation::refuseRun(const Fault& f)
{
    fault(f);
    runRefused_ = true;
}

void Validation::paidTitle(const Row& item)
{
    if (item.text(ItemCol::TIPO) != u'D') return;
    const qint64 key = item.integer(ItemCol::SEQUENCIAL_TITULO_PAGAR);
    auto it = settled_.find(key);
    if (it == settled_.end()) return;
    fault({QStringLiteral("Título já está liquidado!"), it->first, it->second});
}

// With None nothing is checked; with PerRow the switch is read again from the configuration for
// each 'D' item; otherwise the value handed to the constructor is used. Only the value 1 turns the
// check on.
void Validation::cpfCnpj(const Row& item)
{
    if (cpfMode_ == WriterOptions::CpfCnpj::None || item.text(ItemCol::TIPO) != u'D') return;
    int on = cpfSwitch_;
    if (cpfMode_ == WriterOptions::CpfCnpj::PerRow)
        on = configurationSwitch(run_.store().configuration(QStringLiteral("validar_cnpj_cpf")),
                                 QStringLiteral("validar_cnpj_cpf"));
    if (on != 1) return;
    const qint64 supplier = item.integer(ItemCol::CODIGO_FORNECEDOR);
    // The person type is asked once per supplier and kept, as a batch may hold many titles of the
    // same one.
    auto it = personType_.find(supplier);
    if (it == personType_.end()) it = personType_.emplace(supplier, run_.store().supplierPersonType(supplier)).first;
    const QString doc = item.text(ItemCol::CGC_FORNECEDOR);
    const QString bare = platform::checks::semPontuacao(doc);
    // Type 'F' is checked as a CPF and every other type as a CNPJ. The check takes the text after
    // semPontuacao(), while the message quotes it as the row has it.
    if (it->second == u'F') {
        if (!platform::checks::cpfValido(QStringView(bare))) fault(item, QStringLiteral("CPF ") + valorCitado(doc) + QStringLiteral(" está inválido!"));
    } else if (!platform::checks::cnpjValido(QStringView(bare))) {
        fault(item, QStringLiteral("CNPJ ") + valorCitado(doc) + QStringLiteral(" está inválido!"));
    }
}

void Validation::modality(const Row& item, const QString& message)
{
    if (item.blank(ItemCol::MODALIDADE_PAGAMENTO)) fault(item, message);
}

// Values that could not be converted when the row was read become faults here, so they stop the
// run just as the writer's own faults do.
void Validation::readProblems(const Row& item)
{
    for (const QString& p : item.problems()) fault(item, p);
}

// --- helpers

QString upperCaseFileName(const QString& path)
{
    // Without a separator both searches give -1, so cut is 0 and the whole text is the name. For
    // C:\rem\pg01.rem cut is 7: the folder keeps its case and only pg01.rem is changed.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
    return path.left(cut) + MaiusculasAscii(path.mid(cut));
}

QString joinPath(const QString& folder, const QString& fileName)
{
    // An empty folder gives the bare name; adding a slash to it would point at the root instead.
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\')) return folder + fileName;
    return folder + u'/' + fileName;
}

QString fileNameProblem(const QString& name)
{
    // Returns the reason a name cannot be used, worded to follow "não pode ser usado: ", or an
    // empty text when it can.
    if (name.trimmed().isEmpty()) return QStringLiteral("o nome está vazio");
    if (name == u"." || name == u"..") return QStringLiteral("o nome não é de um arquivo");
    for (QChar c : name) {
        if (c == u'/' || c == u'\\') return QStringLiteral("o nome não pode conter separadores de pasta");
        // Covers both control ranges, 0x00 to 0x1F and 0x7F to 0x9F; accented letters start above
        // them and pass.
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0))
            return QStringLiteral("o nome não pode conter caracteres de controle");
    }
    return {};
}

// An unset or unreadable switch is an error, not "off", so a validation is never skipped silently.
// The text " 1 " gives 1; a null or "S" throws ConversionError.
int configurationSwitch(const QVariant& v, const QString& column)
{
    if (!v.isValid() || v.isNull())
        throw ConversionError(("O parâmetro " + column +
                               " da configuração do sistema (ZELVO.CONFIG_ZELVO) não está preenchido.").toStdString());
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(("O parâmetro " + column + " da configuração do sistema não é um número: '" +
                               v.toString() + "'.").toStdString());
    return n;
}

QString newRunKey() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// --- the procedure

RemittanceProcedure::RemittanceProcedure(RunStore& store, RunUi& ui, std::function<QDateTime()> clock)
    : store_(store), ui_(ui), clock_(std::move(clock))
{
    // A caller may pass an empty function; calling it unset would throw, so the system clock takes
    // its place.
    if (!clock_) clock_ = [] { return QDateTime::currentDateTime(); };
}

namespace {
const QString CR = QStringLiteral("\r");

// A name as a message may quote it: control characters shown as "?".
QString shown(const QString& name)
{
    QString out = name;
    for (QChar& c : out)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0)) c = u'?';
    return out;
}

// Compares absolute, cleaned paths as text: /rem/x/.. and /rem/ both become /rem and match.
// Symbolic links are not followed.
bool sameFolder(const QString& a, const QString& b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// The log rows of a run are its own; they go when the run ends.
struct LogScope {
    RunStore& store;
    // Held by reference, so the key must outlive the scope; in steps() it belongs to ctx, which is
    // declared earlier and so destroyed later.
    const QString& key;
    ~LogScope()
    {
        // The destructor also runs while RunStopped or another exception is passing through. A
        // second exception leaving it would end the program, so a failed clean-up is dropped.
        try {
            store.clearLog(key);
        } catch (...) {
        }
    }
};
}  // namespace

void stopRun(const QString& message) { throw RunStopped{message}; }

// Only RunStopped becomes an outcome; any other exception reaches the caller as it is.
Outcome RemittanceProcedure::run(Writer& writer, const Row& batch, const std::optional<Row>& parameters)
{
    try {
        return steps(writer, batch, parameters);
    } catch (const RunStopped& s) {
        return {Outcome::Stopped, s.message};
    }
}

Outcome RemittanceProcedure::steps(Writer& writer, const Row& batch, const std::optional<Row>& parameters)
{
    const WriterOptions& o = writer.options();
    // With no parameters given, a row that has the columns but no values stands in, so reading a
    // parameter gives "" instead of failing. hasParameters still tells the two cases apart.
    const Row noParameters = Row(parameterColumns());
    RunContext ctx(batch, parameters ? *parameters : noParameters, store_, ui_, clock_());
    ctx.setHasParameters(parameters.has_value());
    ctx.runKey = newRunKey();
    lastPath_.clear();
    store_.setProgram(o.program);

    // An earlier send of this batch that stopped while publishing its file:
    // that file is never written a second time.
    if (const auto pending = store_.pendingFile(batch)) {
        // False means the earlier claim was released without anything being sent, and the batch
        // goes on as a normal send.
        if (resumeInterruptedSend(batch, *pending)) return Outcome::Recorded;
    }

    // 1. The items.
    ctx.items() = store_.items(batch);

    // 2. Every counter starts at zero; the log holds nothing of this run.
    ctx.counters = Counters{};
    int cpfSwitch = 0;
    // A missing or non-numeric switch throws here, before any item is validated.
    if (o.cpfCnpj == WriterOptions::CpfCnpj::Once)
        cpfSwitch = configurationSwitch(store_.configuration(QStringLiteral("validar_cnpj_cpf")),
                                        QStringLiteral("validar_cnpj_cpf"));
    LogScope logScope{store_, ctx.runKey};
    store_.clearLog(ctx.runKey);

    // 3. Validation: every item, every fault.
    {
        Validation v(ctx, o.cpfCnpj, cpfSwitch);
        writer.validateRun(ctx, v);
        for (const Row& item : ctx.items()) {
            if (v.runRefused()) break;
            writer.validate(ctx, item, v);
            v.readProblems(item);
        }

        // 4. Stop on this run's faults, with the report.
        if (!v.faults().empty()) {
            ctx.counters.Erro_Remessa = 1;
            last_ = ctx.counters;
            QString error;
            // A failure to build or show the report must not hide the faults: its text is kept and
            // becomes the message of the stop, which happens either way.
            try {
                LogReport report;
                report.empresa = QStringLiteral("Empresa: ") + batch.text(QStringLiteral("RAZAO_SOCIAL_EMPRESA"));
                report.numeroPagamento = QStringLiteral("Número Pagamento: ") + batch.text(QStringLiteral("SEQUENCIAL_PAGAMENTO"));
                report.dataPagamento = QStringLiteral("Data Pagamento: ") +
                                       batch.date(QStringLiteral("DATA_PAGAMENTO")).toString(QStringLiteral("dd/MM/yyyy"));
                report.rows = store_.logRows(ctx.runKey);
                ui_.showLogReport(report);
            } catch (const std::exception& e) {
                error = QString::fromUtf8(e.what());
            }
            ui_.message(o.stopKind, o.stopMessage);
            stopRun(error);
        }
    }

    // 5. The folder.
    const QString folder = ctx.parameters().text(QStringLiteral("DIRETORIO_ARQUIVO_REMESSA"));
    if (!ctx.hasParameters() || TiraEspacos(folder).isEmpty()) {
        ui_.message(RunUi::Kind::Error, QStringLiteral("É necessário parametrizar o diretório do arquivo de remessa!"));
        stopRun();
    }

    // 6. The file name: PG + day and month of today + the remittance number.
    // The number has two digits: past 99 the name would grow to nine
    // characters and repeat at every later send, so the day's numbers are
    // said to be used up and the user names the file.
    const QDate paymentDate = batch.date(QStringLiteral("DATA_PAGAMENTO"));
    const int remittanceNumber = store_.nextRemittanceNumber(paymentDate);
    const bool exhausted = remittanceNumber > 99;
    // Remittance number 7 on 5 March gives PG050307. Number 100 is held at 99 so the name keeps
    // its eight characters, and the text set in problem below then makes the user choose another
    // name.
    ctx.nome_arquivo_puro = QStringLiteral("PG") + ctx.today().toString(QStringLiteral("ddMM")) +
                            RetZero(QString::number(std::min(remittanceNumber, 99)), 2);
    ctx.caminho_arquivo = joinPath(folder, ctx.nome_arquivo_puro + o.extension);

    // 7. An existing file (or a link, even a dangling one) is never
    // overwritten: ask for another name until one is free (tested on the very
    // path that will be created). The name chosen is a file of the folder.
    QStringList reserved;
    // Paths claimed by other sends may have no file on the disk yet, so testing the disk alone
    // would miss them. They are cleaned the same way as the target so that the texts compare.
    for (const QString& p : store_.pendingPaths()) reserved << QDir::cleanPath(QFileInfo(p).absoluteFilePath());
    auto isReserved = [&](const QString& target) {
        return reserved.contains(QDir::cleanPath(QFileInfo(target).absoluteFilePath()));
    };
    // A text here forces a prompt before the current name is even tested; it starts filled only
    // when the day's numbers are used up.
    QString problem;
    if (exhausted)
        problem = QStringLiteral("Os números de remessa 00 a 99 da data de pagamento ") +
                  paymentDate.toString(QStringLiteral("dd/MM/yyyy")) +
                  QStringLiteral(" já foram usados: nenhum outro arquivo PG") + ctx.today().toString(QStringLiteral("ddMM")) +
                  QStringLiteral("NN pode ser gerado para ela. Por favor, digite outro nome!");
    // Each turn tests the upper-case path, warns with the first reason that applies (problem,
    // reserved, link, existing file) and asks again. It ends with a usable name or with stopRun()
    // when the user gives none.
    for (;;) {
        const QString target = upperCaseFileName(ctx.caminho_arquivo);
        if (problem.isEmpty() && !RemittanceFile::taken(target) && !isReserved(target)) break;
        if (!problem.isEmpty()) {
            ui_.message(RunUi::Kind::Warning, problem);
        } else if (!RemittanceFile::taken(target)) {
            ui_.message(RunUi::Kind::Warning, QStringLiteral("O arquivo ") + ctx.caminho_arquivo +
                                                  QStringLiteral(" está reservado por um envio que foi interrompido! Por favor, digite outro nome!"));
        } else if (const QString link = RemittanceFile::linkTarget(target); !link.isEmpty()) {
            ui_.message(RunUi::Kind::Warning, QStringLiteral("O arquivo ") + ctx.caminho_arquivo +
                                                  QStringLiteral(" já existe no diretório como um link para ") + link +
                                                  (QFileInfo::exists(target) ? QString() : QStringLiteral(", que não existe")) +
                                                  QStringLiteral("! Por favor, digite outro nome!"));
        } else {
            ui_.message(RunUi::Kind::Warning, QStringLiteral("O arquivo ") + ctx.caminho_arquivo +
                                                  QStringLiteral(" já existe no diretório! Por favor, digite outro nome!"));
        }
        // Cleared so that the next name is judged by itself; a refused name sets it again below.
        problem.clear();
        auto chosen = ui_.chooseOtherFile(ctx.caminho_arquivo, QStringLiteral("REM"));
        if (!chosen || chosen->isEmpty()) stopRun();
        // A bare name is one of the bank's folder; a full path must be in it.
        const qsizetype cut = std::max(chosen->lastIndexOf(u'/'), chosen->lastIndexOf(u'\\')) + 1;
        const QString name = chosen->mid(cut);
        QString why = fileNameProblem(name);
        // With the folder /rem, "X.REM" and "/rem/X.REM" are accepted, while "sub/X.REM" is
        // refused as relative and "/tmp/X.REM" as being in another folder.
        if (why.isEmpty() && cut > 0 && !(QDir::isAbsolutePath(*chosen) && sameFolder(chosen->left(cut), folder)))
            why = QStringLiteral("o arquivo deve ficar no diretório de remessa ") + folder;
        if (!why.isEmpty()) {
            problem = QStringLiteral("O nome ") + shown(*chosen) + QStringLiteral(" não pode ser usado: ") + why +
                      QStringLiteral(". Por favor, digite outro nome!");
            continue;
        }
        ctx.caminho_arquivo = joinPath(folder, name);
        // Only the last extension is cut: A.B.REM gives A.B. A name whose only dot comes first,
        // such as .REM, stays whole, so the recorded name is never empty.
        const qsizetype dot = name.lastIndexOf(u'.');
        ctx.nome_arquivo_puro = dot > 0 ? name.left(dot) : name;
    }
    // The name recorded is the file's own, as it is on the disk.
    ctx.nome_arquivo_puro = MaiusculasAscii(ctx.nome_arquivo_puro);

    // 8. Open: a temporary file beside the final one, after removing those
    // that runs killed meanwhile left behind.
    const QString finalPath = upperCaseFileName(ctx.caminho_arquivo);
    // Removing old temporary files is only housekeeping, so a failure here does not stop the send.
    try {
        RemittanceFile::removeStaleTemps(QFileInfo(finalPath).absolutePath(), store_.pendingPaths());
    } catch (...) {
    }
    RemittanceFile file(finalPath);
    // Set only after the file has been opened: if that throws, lastPath_ stays empty from the
    // start of the run.
    lastPath_ = finalPath;

    const int bank = int(batch.integer(QStringLiteral("CODIGO_BANCO")));
    const QString layout = batch.text(QStringLiteral("LEIAUTE_PAGFOR"));
    // Reads back the temporary file and compares it with the counters as they stand at the call,
    // so it must run after the writer has filled them. Every fault found is shown and marks the
    // run as failed.
    auto check = [&] {
        CheckCounters cc{ctx.counters.qtde_linhas, ctx.counters.header_trailler, ctx.counters.Qtde_Titulos,
                         ctx.counters.valor_pagar, ctx.counters.total_pagamento};
        for (const CheckFault& f : checkRemittanceFile(file.tempPath(), bank, layout, cc)) {
            ui_.message(RunUi::Kind::Information, f.text);
            ctx.counters.Erro_Remessa = 1;
        }
    };
    // Keeps the file under its rejected name and returns that path, or "" when this fails, so the
    // error that led here is not replaced by a new one.
    auto setAside = [&]() -> QString {
        try {
            return file.reject();
        } catch (...) {
            return {};
        }
    };

    // 9. The records.
    try {
        writer.write(ctx, file);
        // Closing is inside the try because data may still be written at that point; an error then
        // counts as a failed write.
        file.close();
    } catch (const RunStopped&) {
        ctx.counters.Erro_Remessa = 1;
        last_ = ctx.counters;
        setAside();
        throw;
    } catch (const std::exception& e) {
        ctx.counters.Erro_Remessa = 1;
        last_ = ctx.counters;
        // The file may still be open after a failed write. Closing it comes before checking it or
        // setting it aside, and a second error adds nothing to the first.
        try {
            file.close();
        } catch (...) {
        }
        // Show reports the failure and returns NotRecorded. The other two let the exception reach
        // the caller, CheckThenPass after first showing what the check finds in the incomplete
        // file.
        switch (o.writeFailure) {
        case WriterOptions::WriteFailure::Show: {
            const QString kept = setAside();
            ui_.message(RunUi::Kind::Error,
                        QStringLiteral("Não foi possível gerar o arquivo de remessa: ") + QString::fromUtf8(e.what()) + CR +
                            QStringLiteral("O pagamento não foi registrado como enviado") +
                            (kept.isEmpty() ? QStringLiteral(".") : QStringLiteral("; o arquivo incompleto ficou em ") + kept + u'.'));
            return Outcome::NotRecorded;
        }
        case WriterOptions::WriteFailure::CheckThenPass:
            try {
                check();
            } catch (...) {
            }
            last_ = ctx.counters;
            setAside();
            // Rethrows the write error: an exception from check() has already been handled by its
            // own catch.
            throw;
        case WriterOptions::WriteFailure::Pass: setAside(); throw;
        }
    }

    // 10. Check, then record in one transaction, only while still approved.
    try {
        check();
    } catch (...) {
        ctx.counters.Erro_Remessa = 1;
        last_ = ctx.counters;
        setAside();
        throw;
    }
    last_ = ctx.counters;
    // The counter is shared with the writer through ctx, so an error it marked while writing also
    // keeps the file from being sent, even when the check finds nothing.
    if (ctx.counters.Erro_Remessa != 0) {
        const QString kept = setAside();
        if (!kept.isEmpty())
            ui_.message(RunUi::Kind::Information, QStringLiteral("O arquivo não foi registrado como enviado; ficou em ") + kept +
                                                      QStringLiteral(" para conferência."));
        return Outcome::NotRecorded;
    }

    // The file about to be published is recorded first (committed), so a
    // crash between its publishing and the recording is found by the next
    // send of the batch, which then never writes a second file.
    const QString seqText = batch.text(QStringLiteral("SEQUENCIAL_PAGAMENTO"));
    // The digest lets a later send tell this very file from another one with the same name.
    const RunStore::PendingFile pending{finalPath, ctx.nome_arquivo_puro, QString::fromLatin1(file.digest())};
    // Outcomes other than Claimed discard the temporary file and return without release(), since
    // this run holds no claim to give back. After Claimed, each path that does not record the
    // batch calls release().
    switch (store_.claimFile(batch, pending)) {
    case RunStore::Claim::Claimed: break;
    case RunStore::Claim::AlreadySent:
        file.discard();
        ui_.message(RunUi::Kind::Warning, QStringLiteral("O pagamento ") + seqText +
                                              QStringLiteral(" já foi enviado ao banco por outra estação; este arquivo não foi gravado."));
        return Outcome::NotRecorded;
    case RunStore::Claim::NameReserved:
        file.discard();
        ui_.message(RunUi::Kind::Warning, QStringLiteral("O arquivo ") + finalPath +
                                              QStringLiteral(" foi reservado por outro envio durante a geração; envie o pagamento novamente."));
        return Outcome::NotRecorded;
    case RunStore::Claim::InProgress:
        file.discard();
        ui_.message(RunUi::Kind::Warning, QStringLiteral("O pagamento ") + seqText +
                                              QStringLiteral(" está sendo enviado ao banco por outra estação; este arquivo não foi gravado."));
        return Outcome::NotRecorded;
    }
    testing::crashPoint("claimed");
    // If the release fails, the claim stays in the store and the next send of the batch settles it
    // in resumeInterruptedSend().
    auto release = [&] {
        try {
            store_.releaseFile(batch);
        } catch (...) {
        }
    };

    RunStore::Recording rec;
    try {
        // Publishing and its undoing are handed to the store, so that the file's final name and
        // the sent mark are dealt with in one operation.
        rec = store_.recordSent(batch, ctx.nome_arquivo_puro, [&] { return file.publish(); }, [&] { file.unpublish(); });
    } catch (...) {
        // The order matters: the file leaves its final name, then goes to the rejected name, and
        // only then is the claim released. If the run dies before the release, the next send finds
        // the rejected file by its digest and knows that nothing was sent.
        file.unpublish();
        setAside();
        release();
        throw;
    }
    switch (rec) {
    case RunStore::Recording::Recorded:
        ui_.message(RunUi::Kind::Information, QStringLiteral("Arquivo ") + finalPath + o.successSuffix);
        return Outcome::Recorded;
    case RunStore::Recording::AlreadySent:
        file.discard();
        release();
        ui_.message(RunUi::Kind::Warning, QStringLiteral("O pagamento ") + seqText +
                                              QStringLiteral(" já foi enviado ao banco por outra estação; este arquivo não foi gravado."));
        return Outcome::NotRecorded;
    // Another file took the name after it was tested. The generated file is kept for the user, and
    // the claim is released so the batch can be sent again.
    case RunStore::Recording::NameTaken: {
        const QString kept = setAside();
        release();
        const QString link = RemittanceFile::linkTarget(finalPath);
        ui_.message(RunUi::Kind::Warning,
                    QStringLiteral("O arquivo ") + finalPath +
                        (link.isEmpty() ? QStringLiteral(" foi criado por outra estação durante a geração; envie o pagamento novamente.")
                                        : QStringLiteral(" já existe como um link para ") + link +
                                              QStringLiteral("; remova-o ou envie o pagamento com outro nome.")) +
                        (kept.isEmpty() ? QString() : CR + QStringLiteral("O arquivo gerado ficou em ") + kept + u'.'));
        return Outcome::NotRecorded;
    }
    }
    return Outcome::NotRecorded;
}

// Settles a claim left by an earlier send, judging by the files on the disk. True means the batch
// is now recorded with the earlier file; false means the claim was released and a new file may be
// written. It stops the run when another station is still sending or has already recorded the
// batch.
bool RemittanceProcedure::resumeInterruptedSend(const Row& batch, const RunStore::PendingFile& pending)
{
    const QString seqText = batch.text(QStringLiteral("SEQUENCIAL_PAGAMENTO"));
    if (RemittanceFile::inUse(pending.path)) {
        ui_.message(RunUi::Kind::Warning, QStringLiteral("O pagamento ") + seqText +
                                              QStringLiteral(" está sendo enviado ao banco por outra estação (arquivo ") +
                                              pending.path + QStringLiteral("); nenhum outro arquivo foi gerado."));
        stopRun();
    }
    // The name alone proves nothing, since another file may hold it; the digest must match the one
    // stored with the claim.
    const bool atFinal = RemittanceFile::taken(pending.path) &&
                         QString::fromLatin1(RemittanceFile::digestOf(pending.path)) == pending.digest;
    const QStringList temps = RemittanceFile::tempsOf(pending.path);
    // A temporary file still there, with no matching file at the final path, shows that publishing
    // did not happen.
    bool unpublished = !temps.isEmpty();
    // Set aside after a failed recording: the same bytes under the rejected name.
    if (!unpublished && !atFinal)
        unpublished = QString::fromLatin1(RemittanceFile::digestOf(RemittanceFile::rejectedPath(pending.path))) == pending.digest;
    // With neither a final, temporary nor matching rejected file, this test fails and the batch is
    // recorded as sent: the file may have been published and already taken from the folder, and
    // writing another could pay twice.
    if (!atFinal && (unpublished || RemittanceFile::taken(pending.path))) {
        // The file never took its final name (or another file holds that
        // name): nothing of this batch reached the bank's folder.
        for (const QString& t : temps) QFile::remove(t);
        store_.releaseFile(batch);
        return false;
    }
    // Publishing has nothing left to do, so the callbacks only report success and undo nothing.
    const RunStore::Recording rec = store_.recordSent(batch, pending.name, [] { return true; }, [] {});
    if (rec == RunStore::Recording::AlreadySent) {
        ui_.message(RunUi::Kind::Warning, QStringLiteral("O pagamento ") + seqText +
                                              QStringLiteral(" já foi enviado ao banco por outra estação; nenhum arquivo foi gerado."));
        stopRun();
    }
    // Temporary files can remain here only when the complete file is at its final path, so these
    // are leftovers.
    for (const QString& t : temps) QFile::remove(t);
    lastPath_ = pending.path;
    ui_.message(RunUi::Kind::Warning,
                QStringLiteral("O envio anterior do pagamento ") + seqText + QStringLiteral(" foi interrompido depois de gravar o arquivo ") +
                    pending.path +
                    (atFinal ? QStringLiteral(", que está completo no diretório de remessa.")
                             : QStringLiteral(", que não está mais no diretório: ele pode já ter sido transmitido ao banco.")) +
                    CR + QStringLiteral("O pagamento foi registrado como enviado com esse arquivo e nenhum outro arquivo foi gerado.") +
                    (atFinal ? QString()
                             : CR + QStringLiteral("Se o banco não o recebeu, cancele o envio e envie o pagamento novamente.")));
    return true;
}

}  // namespace remittance
