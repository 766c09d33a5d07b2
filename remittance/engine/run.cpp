/*
 * Takes a payment batch from its items to a recorded remittance file. The run loads the items into
 * a RunContext, lets the writer and Validation collect faults, and only without faults chooses a
 * name and writes a temporary file. That file is checked against the run's counters before the
 * store records the payment and publishes it under its final name. The context carries items,
 * counters and paths between the steps, so their order matters. Any failure before the recording
 * leaves the payment unrecorded.
 */
#include "remittance/engine/run.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <set>

#include "platform/checks/cpf_cnpj.h"
#include "platform/ui/guard.h"
#include "remittance/engine/columns.h"
#include "remittance/engine/record.h"

namespace remittance {

// --- lots

std::vector<Lot> lotsOf(const std::vector<Row>& items)
{
    // The set removes duplicates and sorts by purpose, then modality, both as text. Items with
    // pairs (10, 1), (05, 2) and (10, 1) give lot 1 for (05, 2) and lot 2 for (10, 1), whatever
    // the item order.
    std::set<std::pair<QString, QString>> pairs;
    for (const Row& r : items) {
        if (r.isNull(QStringLiteral("FINALIDADE_DOC"))) continue;
        const QString purpose = r.text(QStringLiteral("FINALIDADE_DOC"));
        if (purpose.isEmpty()) continue;
        pairs.emplace(purpose, r.text(QStringLiteral("MODALIDADE_PAGAMENTO")));
    }
    std::vector<Lot> lots;
    int n = 0;
    for (const auto& [purpose, modality] : pairs) lots.push_back({++n, 0, purpose, modality});
    // The total is known only after all pairs are numbered, hence the second pass.
    for (Lot& l : lots) l.QTDE_LOTES = int(lots.size());
    return lots;
}

std::vector<const Row*> itemsOf(const std::vector<Row>& items, const Lot& lot)
{
    // The pointers refer to elements of the caller's vector and are valid only while it is not
    // resized or destroyed. A null modality reads as "" here and in lotsOf, so such items still
    // find their lot.
    std::vector<const Row*> out;
    for (const Row& r : items)
        if (!r.isNull(QStringLiteral("FINALIDADE_DOC")) &&
            r.text(QStringLiteral("MODALIDADE_PAGAMENTO")) == lot.MODALIDADE_PAGAMENTO &&
            r.text(QStringLiteral("FINALIDADE_DOC")) == lot.FINALIDADE_DOC)
            out.push_back(&r);
    return out;
}

// --- context

RunContext::RunContext(const Row& batch, const Row& parameters, RunStore& store, RunUi& ui, QDateTime now)
    : batch_(batch), parameters_(parameters), store_(store), ui_(ui), now_(std::move(now))
{
}

// Grouped on the first call and then reused, so the items must be loaded before anyone asks for
// the lots.
const std::vector<Lot>& RunContext::lots()
{
    if (!lots_) lots_ = lotsOf(items_);
    return *lots_;
}

// --- validation

Validation::Validation(RunContext& run, WriterOptions::CpfCnpj cpfMode, int cpfSwitch)
    : run_(run), cpfMode_(cpfMode), cpfSwitch_(cpfSwitch)
{
    // Asks the store about all 'D' items at once, so that paidTitle needs only a map lookup per
    // item. The context must already hold its items when this object is built.
    std::vector<qint64> keys;
    for (const Row& r : run.items())
        if (r.text(QStringLiteral("TIPO")) == u'D') keys.push_back(r.integer(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")));
    if (!keys.empty()) settled_ = run.store().settledTitles(keys);
}

// Each fault goes to two places: the store's log, from which the report is read, and faults_,
// which decides whether the run stops.
void Validation::fault(const Fault& f)
{
    run_.store().log(run_.runKey, f);
    faults_.push_back(f);
}

void Validation::fault(const Row& item, const QString& message)
{
    Fault f;
    f.message = message;
    f.titleKey = item.integer(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    f.supplierCode = item.integer(QStringLiteral("CODIGO_FORNECEDOR"));
    fault(f);
}

void Validation::paidTitle(const Row& item)
{
    if (item.text(QStringLiteral("TIPO")) != u'D') return;
    const qint64 key = item.integer(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    auto it = settled_.find(key);
    if (it == settled_.end()) return;
    // The key and the second value come from the store's answer, not from the item's own columns.
    fault({QStringLiteral("Título já está liquidado!"), it->first, it->second});
}

void Validation::cpfCnpj(const Row& item)
{
    if (cpfMode_ == WriterOptions::CpfCnpj::None || item.text(QStringLiteral("TIPO")) != u'D') return;
    // The value read once for the run is the default; in PerRow mode the configuration is read
    // again for each 'D' item. Only 1 turns the check on.
    int on = cpfSwitch_;
    if (cpfMode_ == WriterOptions::CpfCnpj::PerRow)
        on = configurationSwitch(run_.store().configuration(QStringLiteral("validar_cnpj_cpf")),
                                 QStringLiteral("validar_cnpj_cpf"));
    if (on != 1) return;
    const qint64 supplier = item.integer(QStringLiteral("CODIGO_FORNECEDOR"));
    // The person type is kept per supplier, so a supplier with several titles costs one query.
    auto it = personType_.find(supplier);
    if (it == personType_.end()) it = personType_.emplace(supplier, run_.store().supplierPersonType(supplier)).first;
    const QString doc = item.text(QStringLiteral("CGC_FORNECEDOR"));
    const QString bare = platform::checks::semPontuacao(doc);
    // 'F' is checked as a CPF and any other person type as a CNPJ. The check uses the text
    // returned by semPontuacao, while the message shows the document as registered.
    if (it->second == u'F') {
        if (!platform::checks::cpfValido(QStringView(bare))) fault(item, QStringLiteral("CPF ") + doc + QStringLiteral(" está inválido!"));
    } else if (!platform::checks::cnpjValido(QStringView(bare))) {
        fault(item, QStringLiteral("CNPJ ") + doc + QStringLiteral(" está inválido!"));
    }
}

void Validation::modality(const Row& item, const QString& message)
{
    if (item.blank(QStringLiteral("MODALIDADE_PAGAMENTO"))) fault(item, message);
}

void Validation::readProblems(const Row& item)
{
    // A value that could not be converted on reading becomes a fault like the others, and so stops
    // the run.
    for (const QString& p : item.problems()) fault(item, p);
}

// --- helpers

QString upperCaseFileName(const QString& path)
{
    // lastIndexOf gives -1 when there is no separator, so cut becomes 0 and the whole path is a
    // file name. For "/out/pg.rem" cut is 5 and the result is "/out/PG.REM"; the folder keeps its
    // case.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
    return path.left(cut) + upperAscii(path.mid(cut));
}

QString joinPath(const QString& folder, const QString& fileName)
{
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\')) return folder + fileName;
    return folder + u'/' + fileName;
}

int configurationSwitch(const QVariant& v, const QString& column)
{
    // Null is an error here, unlike in numberOf, so an unset switch is not mistaken for one turned
    // off. " 1 " is accepted and gives 1; "S" throws.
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
    if (!clock_) clock_ = [] { return QDateTime::currentDateTime(); };
}

namespace {
const QString CR = QStringLiteral("\r");

// The log rows of a run are its own; they go when the run ends.
struct LogScope {
    // Both members are references, so the store and the context's runKey must outlive this object;
    // run declares it after the context for that reason.
    RunStore& store;
    const QString& key;
    ~LogScope()
    {
        // An exception leaving a destructor would end the program, so a failed clean-up is
        // dropped.
        try {
            store.clearLog(key);
        } catch (...) {
        }
    }
};
}  // namespace

// Returns Recorded only when the store confirms the recording. Stops already explained to the user
// leave through abortSilently, and other errors either pass to the caller or become NotRecorded,
// depending on the step and the writer's options.
Outcome RemittanceProcedure::run(Writer& writer, const Row& batch, const std::optional<Row>& parameters)
{
    const WriterOptions& o = writer.options();
    // A row with every column null stands in for absent parameters, so the folder reads as "". As
    // a named local declared before the context, it outlives it.
    const Row noParameters = Row(parameterColumns());
    RunContext ctx(batch, parameters ? *parameters : noParameters, store_, ui_, clock_());
    ctx.setHasParameters(parameters.has_value());
    ctx.runKey = newRunKey();
    // Cleared at the start so that a run stopped before opening its file does not show the path of
    // the previous one.
    lastPath_.clear();
    store_.setProgram(o.program);

    // 1. The items.
    ctx.items() = store_.items(batch);

    // 2. Every counter starts at zero; the log holds nothing of this run.
    ctx.counters = Counters{};
    int cpfSwitch = 0;
    if (o.cpfCnpj == WriterOptions::CpfCnpj::Once)
        cpfSwitch = configurationSwitch(store_.configuration(QStringLiteral("validar_cnpj_cpf")),
                                        QStringLiteral("validar_cnpj_cpf"));
    // From here every way out of the run, including an exception, clears its log rows.
    LogScope logScope{store_, ctx.runKey};
    store_.clearLog(ctx.runKey);

    // 3. Validation: every item, every fault.
    {
        Validation v(ctx, o.cpfCnpj, cpfSwitch);
        // Checks on the run as a whole come before those on each item. The loop does not stop at
        // the first fault, so the report can list them all.
        writer.validateRun(ctx, v);
        for (const Row& item : ctx.items()) {
            writer.validate(ctx, item, v);
            v.readProblems(item);
        }

        // 4. Stop on this run's faults, with the report.
        if (!v.faults().empty()) {
            ctx.counters.Erro_Remessa = 1;
            last_ = ctx.counters;
            // A report that fails must not hide the reason for stopping: its error is shown at
            // most, and the stop message and the abort still follow.
            try {
                LogReport report;
                report.empresa = QStringLiteral("Empresa: ") + batch.text(QStringLiteral("RAZAO_SOCIAL_EMPRESA"));
                report.numeroPagamento = QStringLiteral("Número Pagamento: ") + batch.text(QStringLiteral("SEQUENCIAL_PAGAMENTO"));
                report.dataPagamento = QStringLiteral("Data Pagamento: ") +
                                       batch.date(QStringLiteral("DATA_PAGAMENTO")).toString(QStringLiteral("dd/MM/yyyy"));
                // Read before the abort below, since leaving the function clears these rows.
                report.rows = store_.logRows(ctx.runKey);
                ui_.showLogReport(report);
            } catch (const platform::ui::SilentAbort&) {
            } catch (const std::exception& e) {
                platform::ui::reportError(e);
            }
            ui_.message(o.stopKind, o.stopMessage);
            // The steps below count on this call not returning; otherwise a batch with faults
            // would go on to a file.
            platform::ui::abortSilently();
        }
    }

    // 5. The folder.
    const QString folder = ctx.parameters().text(QStringLiteral("DIRETORIO_ARQUIVO_REMESSA"));
    if (!ctx.hasParameters() || trimBlanks(folder).isEmpty()) {
        ui_.message(RunUi::Kind::Error, QStringLiteral("É necessário parametrizar o diretório do arquivo de remessa!"));
        platform::ui::abortSilently();
    }

    // 6. The file name: PG + day and month of today + the remittance number.
    const int remessa = store_.nextRemittanceNumber(batch.date(QStringLiteral("DATA_PAGAMENTO")));
    // On day 5 of month 3, number 7 gives "PG050307". Two digits are a minimum, so number 100
    // gives "PG0503100". The day is today's, while the number is requested for the payment date.
    ctx.nome_arquivo_puro = QStringLiteral("PG") + ctx.today().toString(QStringLiteral("ddMM")) +
                            RetZero(QString::number(remessa), 2);
    ctx.caminho_arquivo = joinPath(folder, ctx.nome_arquivo_puro + o.extension);

    // 7. An existing file is never overwritten: ask for another name until
    // one is free (tested on the very path that will be created).
    while (QFileInfo::exists(upperCaseFileName(ctx.caminho_arquivo))) {
        ui_.message(RunUi::Kind::Warning, QStringLiteral("O arquivo ") + ctx.caminho_arquivo +
                                              QStringLiteral(" já existe no diretório! Por favor, digite outro nome!"));
        auto chosen = ui_.chooseOtherFile(ctx.caminho_arquivo, QStringLiteral("REM"));
        if (!chosen || chosen->isEmpty()) platform::ui::abortSilently();
        ctx.caminho_arquivo = *chosen;
        const QString name = QFileInfo(*chosen).fileName();
        // Only the last extension is dropped, so "A.B.REM" becomes "A.B". A name whose only dot
        // comes first, such as ".REM", is kept whole instead of becoming empty.
        const qsizetype dot = name.lastIndexOf(u'.');
        ctx.nome_arquivo_puro = dot > 0 ? name.left(dot) : name;
    }

    // 8. Open: a temporary file beside the final one.
    const QString finalPath = upperCaseFileName(ctx.caminho_arquivo);
    RemittanceFile file(finalPath);
    lastPath_ = finalPath;

    const int bank = int(batch.integer(QStringLiteral("CODIGO_BANCO")));
    const QString layout = batch.text(QStringLiteral("LEIAUTE_PAGFOR"));
    // Reads the counters when called, not when defined, so it sees what the writer has counted by
    // then. Differences are shown and set Erro_Remessa; they do not throw.
    auto check = [&] {
        CheckCounters cc{ctx.counters.qtde_linhas, ctx.counters.header_trailler, ctx.counters.Qtde_Titulos,
                         ctx.counters.valor_pagar, ctx.counters.total_pagamento};
        for (const CheckFault& f : checkRemittanceFile(file.tempPath(), bank, layout, cc)) {
            ui_.message(RunUi::Kind::Information, f.text);
            ctx.counters.Erro_Remessa = 1;
        }
    };
    // Returns where the rejected file was kept, or "" when that failed. It swallows its own errors
    // because it runs while another one is being handled, and that one must reach the caller.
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
        // Closed before the check, which opens the temporary file by its path and needs the
        // complete content there.
        file.close();
    } catch (const platform::ui::SilentAbort&) {
        // A silent abort was already explained to the user, so the file is set aside without
        // another message and the abort goes on.
        ctx.counters.Erro_Remessa = 1;
        last_ = ctx.counters;
        setAside();
        throw;
    } catch (const std::exception& e) {
        ctx.counters.Erro_Remessa = 1;
        last_ = ctx.counters;
        try {
            file.close();
        } catch (...) {
        }
        // Show turns the error into a message and a normal return. The other two modes pass it on,
        // CheckThenPass after first showing what the check finds in the incomplete file.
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
            // The inner handler has ended by now, so this rethrows the writing error and not one
            // raised by the check.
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
    // The flag may come from the check or from the writer itself; in both cases the payment stays
    // unrecorded and the file is set aside.
    if (ctx.counters.Erro_Remessa != 0) {
        const QString kept = setAside();
        if (!kept.isEmpty())
            ui_.message(RunUi::Kind::Information, QStringLiteral("O arquivo não foi registrado como enviado; ficou em ") + kept +
                                                      QStringLiteral(" para conferência."));
        return Outcome::NotRecorded;
    }

    RunStore::Recording rec;
    try {
        // Publishing is passed as a callback, with its reversal, so that the store can tie the
        // final file name to its own transaction.
        rec = store_.recordSent(batch, ctx.nome_arquivo_puro, [&] { return file.publish(); }, [&] { file.unpublish(); });
    } catch (...) {
        // The published name is withdrawn first, so a failed recording does not leave a file that
        // looks ready to send.
        file.unpublish();
        setAside();
        throw;
    }
    switch (rec) {
    case RunStore::Recording::Recorded:
        ui_.message(RunUi::Kind::Information, QStringLiteral("Arquivo ") + finalPath + o.successSuffix);
        return Outcome::Recorded;
    case RunStore::Recording::AlreadySent:
        // The payment already went out from another station, so this copy is discarded; when only
        // the name was taken, the file is kept aside.
        file.discard();
        ui_.message(RunUi::Kind::Warning, QStringLiteral("O pagamento ") + batch.text(QStringLiteral("SEQUENCIAL_PAGAMENTO")) +
                                              QStringLiteral(" já foi enviado ao banco por outra estação; este arquivo não foi gravado."));
        return Outcome::NotRecorded;
    case RunStore::Recording::NameTaken: {
        const QString kept = setAside();
        ui_.message(RunUi::Kind::Warning, QStringLiteral("O arquivo ") + finalPath +
                                              QStringLiteral(" foi criado por outra estação durante a geração; envie o pagamento novamente.") +
                                              (kept.isEmpty() ? QString() : CR + QStringLiteral("O arquivo gerado ficou em ") + kept + u'.'));
        return Outcome::NotRecorded;
    }
    }
    return Outcome::NotRecorded;
}

}  // namespace remittance
