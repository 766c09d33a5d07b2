/*
 * Forms the lines of a CNAB 240 payment file in two passes that share one cache. Validation
 * measures the lots, forms the detail lines once and keeps them with their record numbers, or
 * keeps the message of what went wrong; each item's check then reports that message. Writing hands
 * this object to the lot loop, which calls back for the records, and kept lines are sent again
 * wherever their numbers still agree. The cache belongs to a single run and is dropped when
 * writing ends or throws. Banks change the result by overriding the virtual steps, from the
 * segment list to single records.
 */
#include "remittance/cnab240/generic.h"
#include "platform/text/texto.h"
#include "remittance/core/columns.h"

#include <algorithm>

#include "remittance/core/amounts.h"
#include "remittance/core/barcode.h"
#include "remittance/core/catalogue.h"
#include "remittance/core/inscription_number.h"
#include "remittance/core/tribute_period.h"
#include "remittance/layouts/codes.h"
#include "remittance/layouts/registry.h"

namespace remittance::cnab240 {

#define C(name) QStringLiteral(name)

namespace {

using namespace layouts::modality;

// Credits to accounts (segments A and B).
const QStringList kCredits =
    layouts::listOf({kCreditoContaCorrente, kDocTed, kCreditoPoupanca, kTedOutraTitularidade, kTedMesmaTitularidade});
// The lots whose header carries "01" at 223-224 and, for the batch version,
// transfers.
const QStringList kTransfers = layouts::listOf({kCreditoContaCorrente, kChequePagamento, kDocTed, kCreditoPoupanca,
                                                kTedOutraTitularidade, kTedMesmaTitularidade, kTedContaInvestimento,
                                                kPixTransferencia, kPixQrCode});

// 0.00 and up as FormatFloat writes value x 100 with a mask of zeros.
QString centsDigits(double value)
{
    // 1234.50 gives "123450" and -1.50 gives "-150". The sign is kept as a character, so it takes
    // up one place of the field.
    const std::int64_t c = cents(value);
    return c < 0 ? u'-' + QString::number(-c) : QString::number(c);
}

}  // namespace

// Whatever is not "F", a blank included, counts as a company.
QString inscription(const Row& item, ItemCol personType) { return item.text(personType) == u'F' ? C("1") : C("2"); }

// The gross value is returned as it stands: additions and discounts are carried beside it for the
// records that show them and are never applied to it.
ItemAmounts amountsOf(const Row& item, const QDate& paymentDate, const QDate& today)
{
    ItemAmounts a;
    a.valor = item.number(ItemCol::VALOR_BRUTO);
    const RowText kind = item.textView(ItemCol::TIPO);
    {
        // Kind and sequence joined in one allocation; trimmed (a copy) only
        // when a blank is at either end.
        const RowText sequence = item.textView(ItemCol::SEQUENCIAL_ITEM_PAGAMENTO);
        QString& s = a.seu_numero;
        s.reserve(kind.view().size() + sequence.view().size());
        s.append(kind.view()).append(sequence.view());
        // t looks into s itself. toString makes its copy before the assignment, so s is not
        // overwritten while it is being read.
        if (const QStringView t = TiraEspacos(QStringView(s)); t.size() != s.size()) s = t.toString();
    }
    // Other kinds keep the additions and discounts that ItemAmounts starts with.
    if (kind != u'D') return a;
    a.acrescimos = item.number(ItemCol::DESPESAS) + item.number(ItemCol::TAXA_BOLETO) + item.number(ItemCol::VALOR_MORA) +
                   item.number(ItemCol::MULTA);
    a.descontos = item.number(ItemCol::ABATIMENTO);
    const QDate discountDate = item.date(ItemCol::DATA_DESCONTO1);
    // The discount still holds on its last day (>=). For a value of 1000.00, a DESCONTO of 2 takes
    // off 20.00 when the type is "P" and 2.00 otherwise.
    if (discountDate.isValid() && paymentDate.isValid() && discountDate >= paymentDate)
        a.descontos += item.text(ItemCol::TIPO_DESCONTO) == u'P' ? a.valor * item.number(ItemCol::DESCONTO) / 100
                                                             : item.number(ItemCol::DESCONTO);
    const QDate originalDue = item.date(ItemCol::DATA_VENCIMENTO_ORIGINAL);
    // Needs a payment no later than the original due date and a today strictly before it. The days
    // run from today, not from the payment date: 0.50 a day with the due date 5 days ahead adds
    // 2.50.
    if (originalDue.isValid() && paymentDate.isValid() && originalDue >= paymentDate && today < originalDue)
        a.descontos += item.number(ItemCol::DESCONTO_DIARIO) * double(today.daysTo(originalDue));
    return a;
}

// Defaults for the bank writers. A derived constructor runs afterwards and can replace them.
GenericWriter::GenericWriter()
{
    options_.cpfCnpj = WriterOptions::CpfCnpj::None;
    options_.writeFailure = WriterOptions::WriteFailure::Show;
    options_.program = C("/*PRG #7863*/");
}

// --- what a bank variant changes

std::vector<Segment> GenericWriter::linesOf(RunContext& run, const QString& m)
{
    // The profile can add credit modalities for one bank without a new writer class.
    if (kCredits.contains(m) || profile(run).writing.extraCredits.contains(m)) return {Segment::A, Segment::B};
    if (isTitle(m)) return {Segment::J, Segment::J52};
    if (m == kContasComCodigoBarras) return {Segment::O, Segment::W};   // W only for an FGTS item
    if (layouts::isOneOf(m, {kDarf, kGps, kDarfSimples})) return {Segment::N};
    // An empty list means the modality is not written: lotsFit, prepare and the header checks pass
    // over its lots, and checkLines turns its items into faults.
    return {};
}

std::optional<QString> GenericWriter::batchVersion(RunContext& run, const Lot& lot)
{
    const Row& p = run.parameters();
    const QString& m = lot.MODALIDADE_PAGAMENTO;
    using V = layouts::Cnab240Writing::BatchVersion;
    const V source = profile(run).writing.batchVersion;
    // Tested first because this source applies to the whole bank: the lot's modality no longer
    // matters. A column holding "45" is written as "045".
    if (source == V::LotVersionColumn) return RetZero(p.text(ParamCol::VERSAO_LEIAUTE_LOTE_PAGFOR), 3);
    // Transfers either repeat the file's version from the register or take the fixed 045, as the
    // profile says.
    if (kTransfers.contains(m))
        return source == V::FileVersionTransfers ? RetZero(p.text(ParamCol::VERSAO_LEIAUTE_ARQUIVO_PAGFOR), 3) : C("045");
    if (isTitle(m)) return C("040");
    // The FGTS case of another modality is decided by the lot's own items.
    if (layouts::isOneOf(m, {kContasComCodigoBarras, kDarf, kGps, kDarfSimples, kDarj, kGareIcms, kGareDr, kGareItcmd}))
        return C("012");
    // A single FGTS item is enough to give the whole lot 012. With none there is no version, and
    // lotService writes an empty text.
    for (const Row* i : run.itemsOf(lot))
        if (i->integer(ItemCol::PAGAMENTO_FGTS) == 1) return C("012");
    return std::nullopt;
}

QString GenericWriter::bankCode(RunContext& run)
{
    // The kept code is used only for the very run it was read from. Another run, or a call outside
    // a pass, reads the parameters again.
    if (codeRun_ == &run) return code_;
    return run.parameters().text(ParamCol::CODIGO_BANCO);
}

// Keeps the bank code for as long as this object lives, because bankCode is asked again for each
// record. A writer that overrides bankCode with a literal does not use it.
GenericWriter::PassCode::PassCode(GenericWriter& writer, RunContext& run) : w(writer)
{
    w.code_ = run.parameters().text(ParamCol::CODIGO_BANCO);
    w.codeRun_ = &run;
}

GenericWriter::PassCode::~PassCode()
{
    // The run pointer is what marks the code as valid. If passes were ever nested, the inner one
    // would end the caching early, and the outer one would go back to reading the parameters with
    // the same result.
    w.codeRun_ = nullptr;
    w.code_ = {};
}

const layouts::BankProfile& GenericWriter::profile(RunContext& run)
{
    // Chosen by the bank code of the parameters on each call; a writer for one bank overrides this
    // with its fixed profile.
    return layouts::cnab240Profile(int(run.parameters().integer(ParamCol::CODIGO_BANCO)));
}

ItemAmounts GenericWriter::amounts(RunContext& run, const Row& item)
{
    // The step a bank overrides for other amounts or another document number; linesFor calls it
    // once per item, so the segments of an item agree.
    return amountsOf(item, run.batch().date(BatchCol::DATA_PAGAMENTO), run.today());
}

// --- validation

void GenericWriter::clearPrepared()
{
    // Leaves preparedFor_ alone: the caller must set it, to the new run in prepare or to null
    // after writing. Line views and segment references taken earlier are no longer valid after
    // this.
    prepared_ = {};
    firstRow_ = nullptr;
    kept_.clear();
    lineEnds_ = {};
    segments_ = {};
}

void GenericWriter::keep(Prepared& p, const std::vector<QString>& lines)
{
    // Taken before the append, so it is the index of this item's first line end. With two lines of
    // 240 already kept, the ends are 240 and 480 and the next item starts at index 2.
    const std::size_t first = lineEnds_.size();
    if (!kept_.appendNarrow(lines, lineEnds_)) {
        // Lines that the compact store refuses stay as full strings; a non-empty wide is how
        // item() later tells the two cases apart.
        p.wide = lines;   // kept as they are
        return;
    }
    p.firstLine = first;
    p.lineCount = int(lines.size());
}

const std::vector<Segment>& GenericWriter::segmentsOf(RunContext& run, const QString& modality)
{
    // Outside a prepared run the answer sits in one shared member, so the reference holds only
    // until the next call. In a prepared run the list is kept per modality, which spares the
    // bank's linesOf a call for each item.
    if (preparedFor_ != &run) return unprepared_ = linesOf(run, modality);
    for (const auto& [m, lines] : segments_)
        if (m == modality) return lines;
    return segments_.emplace_back(modality, linesOf(run, modality)).second;
}

GenericWriter::Prepared* GenericWriter::preparedOf(const Row& item)
{
    // Finds the slot by the row's place in the run's own array: the row at firstRow_ + 3 owns
    // prepared_[3]. This relies on the rows staying where they were when prepare ran. A row from
    // elsewhere gives null, and its lines are formed on the spot.
    if (!firstRow_ || &item < firstRow_ || &item >= firstRow_ + prepared_.size()) return nullptr;
    return &prepared_[size_t(&item - firstRow_)];
}

void GenericWriter::prepare(RunContext& run)
{
    clearPrepared();
    // Set before any line is formed, so that segmentsOf already uses its table during this pass.
    preparedFor_ = &run;
    if (run.items().empty()) return;
    firstRow_ = run.items().data();
    prepared_.resize(run.items().size());
    // Covers the whole loop, so the generic bankCode reads the parameters once.
    const PassCode code(*this, run);
    for (const Lot& lot : run.lots()) {
        // Items of such a lot keep prepared = false; checkLines refuses them by their modality
        // before it looks here.
        if (linesOf(run, lot.MODALIDADE_PAGAMENTO).empty()) continue;
        // Record numbers start again at 1 in each lot.
        int seq = 0;
        for (const Row* item : run.itemsOf(lot)) {
            Prepared& p = *preparedOf(*item);
            // Set before the attempt, so a failed item also counts as prepared and its fault is
            // found instead of its lines being formed a second time.
            p.prepared = true;
            try {
                const int first = seq + 1;
                // Numbers already drawn when a segment throws are not given back, so the next item
                // starts after them. item() compares the numbers at writing time for this reason.
                keep(p, linesFor(run, lot, *item, [&] { return ++seq; }));
                p.firstSequence = first;
            } catch (const RecordError& e) {
                // One bad item does not end the pass: its message is kept and the loop goes on, so
                // a single validation can show the faults of many items.
                p.fault = e.message();
            } catch (const ConversionError& e) {
                p.fault = C("Valor inválido no item: ") + QString::fromUtf8(e.what());
            }
        }
    }
}

bool GenericWriter::lotsFit(RunContext& run, Validation& v)
{
    // Detail records are numbered 1 to 99,999 within their lot (positions
    // 9-13): a larger lot is refused once, before its items are formed. A
    // bank that numbers its records by item counts its items.
    const bool perItem = lotLoopOptions(run).sequencePerItem;
    for (const Lot& lot : run.lots()) {
        const std::vector<Segment> lines = linesOf(run, lot.MODALIDADE_PAGAMENTO);
        if (lines.empty()) continue;
        qint64 records = 0;
        for (const Row* i : run.itemsOf(lot)) {
            if (perItem) {
                ++records;
                continue;
            }
            // Must count as linesFor writes, with W only for an FGTS item. A title makes two
            // records (J and J-52): 49,999 titles give 99,998 and fit, 50,000 give 100,000 and are
            // refused.
            for (Segment s : lines)
                if (s != Segment::W || i->integer(ItemCol::PAGAMENTO_FGTS) == 1) ++records;
        }
        if (records > kMaxLotRecords) {
            v.refuseRun({C("O lote %1 (modalidade %2, tipo de serviço %3) teria %4 registros de detalhe: um lote não pode "
                           "passar de 99.999 registros. Divida o pagamento em mais de um envio!")
                             .arg(lot.NUMERO_LOTE)
                             .arg(lot.MODALIDADE_PAGAMENTO, lot.FINALIDADE_DOC)
                             .arg(records),
                         0, 0});
            // Stops at the first lot that is too large; the remaining lots are not measured.
            return false;
        }
    }
    return true;
}

void GenericWriter::validateRun(RunContext& run, Validation& v)
{
    // Nothing is formed for a run that is refused as a whole.
    if (!lotsFit(run, v)) return;
    prepare(run);
    // The control records depend on the register alone: a value that does
    // not fit them is reported once, before the items.
    auto tryRecord = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const RecordError& e) {
            v.fault({e.message(), 0, 0});
        }
    };
    // The line is formed only to see whether it throws, and is then dropped.
    tryRecord([&] { (void)Header_Arquivo(run); });
    for (const Lot& lot : run.lots())
        if (!linesOf(run, lot.MODALIDADE_PAGAMENTO).empty()) tryRecord([&] { (void)Header_Lote(run, lot); });
}

void GenericWriter::validate(RunContext& run, const Row& item, Validation& v)
{
    const Row& p = run.parameters();
    const QString m = item.text(ItemCol::MODALIDADE_PAGAMENTO);
    v.paidTitle(item);
    v.modality(item);

    // Formed once: a rule holds its texts and functions.
    static const Rule own[] = {
        rules::payeeBankMissing(kCredits + layouts::listOf({kTituloProprioBanco, kTituloOutrosBancos})),
        rules::payeeAgencyMissing(layouts::listOf({kChequePagamento})),
        rules::payeeAccountMissing(kCredits),
    };
    static const Rule favouredName = rules::favouredNameMissing();
    static const Rule dueFactor = rules::dueFactorMissing(kTituloOutrosBancos.toString());
    // Three sets of modalities: the payee's bank for credits and titles, the agency for
    // kChequePagamento, and the account for credits.
    own[0].check(run, item, v);
    own[1].check(run, item, v);
    own[2].check(run, item, v);
    // The segments that name the party paid (A, J) take the supplier's name
    // when the modality has none; with neither the line would go blank.
    {
        // Asks through the virtual linesOf, so a bank that gives a modality other segments changes
        // this check with it. The reference is used at once, before another call could replace it.
        const std::vector<Segment>& lines = segmentsOf(run, m);
        if (std::find(lines.begin(), lines.end(), Segment::A) != lines.end() ||
            std::find(lines.begin(), lines.end(), Segment::J) != lines.end())
            favouredName.check(run, item, v);
    }
    if (m == kTituloOutrosBancos) {
        // Only titles of modality 31 whose payee bank is 237 need the wallet.
        if (item.number(ItemCol::CODIGO_BANCO_FORNECEDOR) == 237 && item.blank(ItemCol::CARTEIRA))
            v.fault(item, C("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"));
        const QString ref = TiraEspacos(item.text(ItemCol::CODIGO_BANCO_FORNECEDOR) == u"237" ? item.text(ItemCol::NOSSO_NUMERO)
                                                                                          : item.text(ItemCol::CAMPO_LIVRE));
        // The reference must have at least 5 characters after trimming: "1234" is refused, "12345"
        // passes.
        if (ref.size() <= 4 || item.blank(ItemCol::DIGITO_CODIGO_BARRA) || item.blank(ItemCol::CODIGO_INDICE))
            v.fault(item, C("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"));
    }
    dueFactor.check(run, item, v);
    const layouts::BankProfile& bank = profile(run);
    // Which modalities need the ISPB comes from the bank's profile, not from a list in this code.
    if (bank.writing.ispbRequired.contains(m) && item.blank(ItemCol::CODIGO_ISPB))
        v.fault(item, C("O campo \"Código ISPB\" Identificação do Banco no SPB  não pode ser zero, para títulos com "
                        "modalidade pagamento ") +
                          m + u'!');
    if (item.text(ItemCol::TIPO) == u'D' && m == kCreditoContaCorrente &&
        (item.text(ItemCol::TIPO_DOCUMENTO) == u"01" || item.text(ItemCol::TIPO_DOCUMENTO) == u"03")) {
        // The first "-", then the first "/", removed from the first 10 characters.
        QString n = item.text(ItemCol::NUMERO_TITULO).left(10);
        // "12-345/6" becomes "123456" and passes on to the number test.
        if (const qsizetype at = n.indexOf(u'-'); at >= 0) n.remove(at, 1);
        if (const qsizetype at = n.indexOf(u'/'); at >= 0) n.remove(at, 1);
        if (!convertsToNumber(n))
            v.fault(item, C("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é "
                            "válido!"));
    }
    // These columns belong to the bank's register, so a blank one is reported again for each item
    // validated.
    if (p.blank(ParamCol::VERSAO_LEIAUTE_ARQUIVO_PAGFOR) || p.blank(ParamCol::DENSIDADE_GRAVACAO_PAGFOR))
        v.fault(item, C("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
                        "corretamente no Cadastro do Banco ") +
                          p.text(ParamCol::CODIGO_BANCO));
    // Asked only of banks whose batchVersion reads this column; for the others it may stay blank.
    if (bank.writing.batchVersion == layouts::Cnab240Writing::BatchVersion::LotVersionColumn &&
        p.blank(ParamCol::VERSAO_LEIAUTE_LOTE_PAGFOR))
        v.fault(item, C("O campo \"Versão Layout Lote\" não está preenchido corretamente no Cadastro do Banco ") +
                          p.text(ParamCol::CODIGO_BANCO));

    // An item the file would leave out, or whose lines cannot be formed, is
    // an inconsistency too: nothing is sent that was not meant to be, and
    // nothing meant to be sent is dropped.
    if (item.blank(ItemCol::FINALIDADE_DOC)) {
        rules::purposeMissing().check(run, item, v);
        // Returns before checkLines: the purpose is written as the lot's service type, and there
        // is no use in forming lines without it.
        return;
    }
    checkLines(run, item, v);
}

void GenericWriter::checkLines(RunContext& run, const Row& item, Validation& v)
{
    const QString m = item.text(ItemCol::MODALIDADE_PAGAMENTO);
    // A blank modality is left to v.modality, which validate calls earlier; reporting it here
    // would give a second message for the same gap.
    if (item.blank(ItemCol::MODALIDADE_PAGAMENTO)) return;
    if (linesOf(run, m).empty()) {
        v.fault(item, modalityNotWrittenMessage(m));
        return;
    }
    // Covers a validate called without validateRun for this run. The first item then pays for
    // preparing them all, and the rest find their results ready.
    if (preparedFor_ != &run) prepare(run);
    // Reports what the pass found; the lines themselves are not formed again.
    if (const Prepared* p = preparedOf(item); p && p->prepared) {
        if (!p->fault.isEmpty()) v.fault(item, p->fault);
        return;
    }
    // An item outside the run's own rows: its lines formed on their own.
    Lot probe{1, 1, item.text(ItemCol::FINALIDADE_DOC), m};
    int seq = 0;
    try {
        (void)linesFor(run, probe, item, [&] { return ++seq; });
    } catch (const RecordError& e) {
        v.fault(item, e.message());
    } catch (const ConversionError& e) {
        v.fault(item, C("Valor inválido no item: ") + QString::fromUtf8(e.what()));
    }
}

// --- writing

void GenericWriter::write(RunContext& run, RemittanceFile& file)
{
    // Lines prepared for another run must not reach this file. Without prepared lines the items
    // are simply formed while writing.
    if (preparedFor_ != &run) clearPrepared();
    writing_ = &run;
    try {
        const PassCode code(*this, run);
        // Passing *this lets the loop call back into the virtual methods, so a bank's overrides
        // take effect here without a write of its own.
        writeLots(run, file, *this, lotLoopOptions(run));
    } catch (...) {
        // Dropped on failure as on success. preparedFor_ compares addresses only, so a later run
        // placed at the same address would otherwise be taken for this one and receive its old
        // lines.
        clearPrepared();
        preparedFor_ = nullptr;
        writing_ = nullptr;
        throw;
    }
    clearPrepared();
    preparedFor_ = nullptr;
    writing_ = nullptr;
}

void GenericWriter::generation(Record& r, RunContext& run)
{
    // The file's sequence number is the number of the payment batch. A time of 14:05:09 is written
    // as 140509.
    r.set("data_geracao", run.today())
        .set("hora_geracao", run.now().toString(C("hhmmss")))
        .set("sequencial_arquivo", run.batch().text(BatchCol::NUMERO_PAGAMENTO));
}

void GenericWriter::lotService(Record& r, RunContext& run, const Lot& lot)
{
    // Shared by the generic lot header and ownLotHeader, so a bank that overrides batchVersion
    // changes both.
    r.set("lote", qint64(lot.NUMERO_LOTE))
        .set("tipo_servico", lot.FINALIDADE_DOC)
        .set("forma_pagamento", lot.MODALIDADE_PAGAMENTO)
        .setExact("versao_lote", batchVersion(run, lot).value_or(QString()));
}

void GenericWriter::companyAddress(Record& r, RunContext& run)
{
    const Row& p = run.parameters();
    r.set("logradouro", p.text(ParamCol::ENDERECO))
        .set("cidade", p.text(ParamCol::CIDADE))
        .set("cep", p.text(ParamCol::CEP))
        .set("complemento_cep", p.text(ParamCol::COMPLEMENTO_CEP))
        .set("uf", p.text(ParamCol::UF));
}

// For a bank whose header has a layout of its own. The bank code is not set here, so the layout or
// the company function has to supply it, along with the account fields.
QString GenericWriter::ownFileHeader(RunContext& run, const RecordLayout& description, CompanyFields company)
{
    Record r(description);
    company(r, run);
    generation(r, run);
    return r.line();
}

// The company function runs after the service fields and before the address, so it can replace the
// former while its address values would be overwritten.
QString GenericWriter::ownLotHeader(RunContext& run, const Lot& lot, const RecordLayout& description, CompanyFields company)
{
    Record r(description);
    lotService(r, run, lot);
    company(r, run);
    companyAddress(r, run);
    return r.line();
}

void GenericWriter::favouredAccount(Record& r, const Line& l, const QString& chamber, bool agencyDigit)
{
    const Row& i = l.item;
    // The row's texts read in place (RowText): no copy per field.
    const RowText digits = i.textView(ItemCol::DIGITO_CONTA_CORRENTE);
    // dv looks into digits, which is why digits is a named variable: a view into a temporary would
    // dangle after this line. Of "12", the 1 goes to the account and the 2 to agency plus account;
    // a lone "7" leaves the second empty.
    const QStringView dv = digits.trimmed();
    r.set("camara", chamber)
        .set("banco_favorecido", i.textView(ItemCol::CODIGO_BANCO_FORNECEDOR))
        .set("agencia_favorecido", i.textView(ItemCol::CODIGO_AGENCIA_FORNECEDOR));
    // A caller passing false leaves the field as the layout has it.
    if (agencyDigit) r.set("digito_agencia_favorecido", i.textView(ItemCol::DIGITO_AGENCIA_FORNECEDOR));
    r.set("conta_favorecido", i.textView(ItemCol::CONTA_CORRENTE))
        .set("digito_conta_favorecido", dv.mid(0, 1))
        .set("digito_agencia_conta_favorecido", dv.mid(1, 1))
        .set("nome_favorecido", FavouredName(i).name)
        .set("seu_numero", l.amounts.seu_numero);
}

void GenericWriter::favouredAddress(Record& r, const Row& i)
{
    // The text is a named variable because the complement is a view into it: characters 6 to 8, so
    // 01310100 gives 100.
    const QString cep = SoNumeros8(i.text(ItemCol::CEP_FORNECEDOR));
    r.set("tipo_inscricao_favorecido", inscription(i, ItemCol::TIPO_PESSOA_FAVORECIDO))
        .set("inscricao_favorecido", inscriptionNumber(i.text(ItemCol::CNPJ_FAVORECIDO)))
        .set("logradouro", i.textView(ItemCol::ENDERECO_FORNECEDOR))
        .set("bairro", i.textView(ItemCol::BAIRRO_FORNECEDOR))
        .set("cidade", i.textView(ItemCol::CIDADE_FORNECEDOR))
        .set("cep", cep)
        .set("complemento_cep", QStringView(cep).mid(5, 3))
        .set("uf", MaiusculasAscii(i.text(ItemCol::UF_FORNECEDOR)));
}

void GenericWriter::startGrossTotals(RunContext& run)
{
    // The total is read from the first row alone. The test for an empty run is needed because
    // front() on an empty vector is undefined.
    run.counters.total_pagamento = run.items().empty() ? 0.0 : run.items().front().number(ItemCol::VALOR_TOTAL);
    run.counters.valor_pagar = 0;
}

// The lot's rows are offered for a bank whose header depends on them; the generic header does not
// use them.
QString GenericWriter::lotHeader(RunContext& run, const Lot& lot, const std::vector<const Row*>&)
{
    return Header_Lote(run, lot);
}

std::vector<QString> GenericWriter::linesFor(RunContext& run, const Lot& lot, const Row& item,
                                             const std::function<int()>& nextSequence)
{
    // Worked out once and handed to the item's segments, so that A and B, or J and J-52, carry the
    // same figures and document number.
    const ItemAmounts a = amounts(run, item);
    const std::vector<Segment>& segments = segmentsOf(run, lot.MODALIDADE_PAGAMENTO);
    std::vector<QString> out;
    out.reserve(segments.size());
    for (Segment s : segments) {
        // Skipped before a number is drawn: doing it later would leave a gap in the lot's
        // numbering.
        if (s == Segment::W && item.integer(ItemCol::PAGAMENTO_FGTS) != 1) continue;
        const Line l{run, lot, item, nextSequence(), a};
        // Virtual calls in the order of the segment list, so both the order and the content of the
        // lines can differ by bank. An exception here drops the lines of the item formed so far.
        switch (s) {
        case Segment::A: out.push_back(Segmento_A(l)); break;
        case Segment::B: out.push_back(Segmento_B(l)); break;
        case Segment::J: out.push_back(Segmento_J(l)); break;
        case Segment::J52: out.push_back(Segmento_J52(l)); break;
        case Segment::O: out.push_back(Segmento_O(l)); break;
        case Segment::W: out.push_back(Segmento_W(l)); break;
        case Segment::N: out.push_back(Segmento_N(l)); break;
        case Segment::D: out.push_back(Segmento_D(l)); break;
        case Segment::I: out.push_back(Segmento_I(l)); break;
        }
    }
    return out;
}

void GenericWriter::item(RunContext& run, const Lot& lot, const Row& item, LotLines& out)
{
    const Prepared* p = preparedOf(item);
    if (p && p->prepared && p->fault.isEmpty()) {
        // The lines formed in the validation pass, when their record numbers
        // are the ones the file gives them now.
        const size_t count = p->wide.empty() ? size_t(p->lineCount) : p->wide.size();
        std::vector<int> numbers;   // taken only when they differ
        bool same = true;
        for (size_t i = 0; i < count; ++i) {
            // Drawing a number uses it up in the file, so the ones drawn here must be the ones
            // written, even if the lines have to be formed again.
            const int n = out.nextSequence();
            if (same && n != p->firstSequence + int(i)) {
                same = false;
                for (size_t j = 0; j < i; ++j) numbers.push_back(p->firstSequence + int(j));
            }
            if (!same) numbers.push_back(n);
        }
        if (same) {
            if (!p->wide.empty()) {
                for (const QString& line : p->wide) out.line(line);
                return;
            }
            // Line ends run on through the whole store, so a line starts where the one before it
            // ended. For firstLine 2 and ends 240, 480, 720, 960 the item's lines are 480 to 720
            // and 720 to 960.
            qint64 from = p->firstLine == 0 ? 0 : lineEnds_[p->firstLine - 1];
            for (int k = 0; k < p->lineCount; ++k) {
                const qint64 to = lineEnds_[p->firstLine + size_t(k)];
                out.line(kept_.view(from, qsizetype(to - from)));
                from = to;
            }
            return;
        }
        size_t k = 0;
        // The record number is part of the text, so the lines are formed anew with the numbers
        // already drawn. New ones are asked for only if there are now more lines than before.
        for (const QString& line : linesFor(run, lot, item, [&] { return k < numbers.size() ? numbers[k++] : out.nextSequence(); }))
            out.line(line);
        return;
    }
    // Reached by an item that was not prepared or had a fault. If forming it throws, the exception
    // passes through write, which clears the cache and throws it on.
    for (const QString& line : linesFor(run, lot, item, [&] { return out.nextSequence(); })) out.line(line);
}

// --- control records

const RecordLayout& GenericWriter::layout(RunContext& run, Cnab240Record r) { return profile(run).record(r); }

void GenericWriter::companyAccount(Record& r, RunContext& run)
{
    const Row& p = run.parameters();
    // One register column holds both digits, split by position; a single character leaves the
    // second field empty.
    const QString dv = MaiusculasAscii(p.text(ParamCol::DIGITO_CONTA));
    r.set("tipo_inscricao", QString::number(p.integer(ParamCol::TIPO_INSCRICAO_EMPRESA)))
        .set("inscricao_empresa", inscriptionNumber(p.text(ParamCol::CNPJ_EMPRESA)))
        .set("convenio", p.text(ParamCol::CODIGO_CONVENIO_PAGAMENTO))
        .set("agencia", p.text(ParamCol::CODIGO_AGENCIA))
        .set("digito_agencia", p.text(ParamCol::DIGITO_AGENCIA))
        .set("conta", p.text(ParamCol::NUMERO_CONTA))
        .set("digito_conta", dv.mid(0, 1))
        .set("digito_agencia_conta", dv.mid(1, 1))
        .set("nome_empresa", p.text(ParamCol::RAZAO_SOCIAL_EMPRESA));
}

// Returns the record and not its text, as the other lower-case builders do, so a bank can change
// some fields before calling line().
Record GenericWriter::headerArquivo(RunContext& run)
{
    const Row& p = run.parameters();
    const Row& b = run.batch();
    Record r(layout(run, Cnab240Record::Header_Arquivo));
    // Goes through the virtual bankCode, so a bank's literal wins over the register.
    r.set("banco", bankCode(run));
    companyAccount(r, run);
    r.set("nome_banco", p.text(ParamCol::BANCO));
    generation(r, run);
    r.set("versao_arquivo", p.text(ParamCol::VERSAO_LEIAUTE_ARQUIVO_PAGFOR))
        .set("densidade", p.text(ParamCol::DENSIDADE_GRAVACAO_PAGFOR))
        .set("reservado_banco", b.integer(BatchCol::REMESSA_PIX) == 1 ? C("PIX") : QString());
    return r;
}

Record GenericWriter::headerLote(RunContext& run, const Lot& lot)
{
    Record r(layout(run, Cnab240Record::Header_Lote));
    r.set("banco", bankCode(run));
    lotService(r, run, lot);
    companyAccount(r, run);
    companyAddress(r, run);
    // The indicator goes by kTransfers, the same list batchVersion uses; titles, bills and
    // tributes get an empty value.
    r.set("indicativo_forma_pagamento", kTransfers.contains(lot.MODALIDADE_PAGAMENTO) ? C("01") : QString());
    return r;
}

// The count and the sum are those the lot loop gathered; nothing is added up again here.
Record GenericWriter::trailerLote(RunContext& run, const Lot& lot, const LotTotals& t)
{
    Record r(layout(run, Cnab240Record::Trailler_Lote));
    r.set("banco", bankCode(run))
        .set("lote", qint64(lot.NUMERO_LOTE))
        .set("registros_lote", qint64(t.registros_lote))
        .set("valor_total", t.total_lote);
    return r;
}

Record GenericWriter::trailerArquivo(RunContext& run)
{
    Record r(layout(run, Cnab240Record::Trailler_Arquivo));
    // Reads the line counter at the moment the trailer is formed, so the lines written before it
    // must already have been counted.
    r.set("banco", bankCode(run))
        .set("lotes", qint64(run.lots().size()))
        .set("registros", qint64(run.counters.qtde_linhas));
    return r;
}

// --- detail segments

QString GenericWriter::chamber(const Line& l) { return l.item.text(ItemCol::CODIGO_COMPENSACAO); }

// Lets a bank choose another layout by the line's modality, while the code that fills in the
// fields stays the same.
const RecordLayout& GenericWriter::recordFor(const Line& l, Cnab240Record kind) { return layout(l.run, kind); }

Record GenericWriter::detail(const Line& l, Cnab240Record kind) { return detail(l, recordFor(l, kind)); }

// The three fields that place a detail record in the file. Builders start from here and add their
// own.
Record GenericWriter::detail(const Line& l, const RecordLayout& description)
{
    Record r(description);
    r.set("banco", bankCode(l.run)).set("lote", qint64(l.lot.NUMERO_LOTE)).set("numero_registro", qint64(l.sequencia));
    return r;
}

Record GenericWriter::segmentoA(const Line& l)
{
    const Row& i = l.item;
    // The text is held in a named variable because m is only a view of it.
    const RowText modality = i.textView(ItemCol::MODALIDADE_PAGAMENTO);
    const QStringView m = modality;
    QStringView complementary;
    // For other modalities the view stays null and the field is written empty. Account types "02"
    // and "12" give PP, the rest CC. The view points at a literal, so it stays valid after type
    // goes out of scope.
    if (m == kTedOutraTitularidade || m == kTedMesmaTitularidade) {
        const RowText type = i.textView(ItemCol::TIPO_CONTA_TITULO_PAGAR);
        const QStringView t = type;
        complementary = (t == u"02" || t == u"12") ? u"PP" : u"CC";
    }
    Record r = detail(l, Cnab240Record::Segmento_A);
    favouredAccount(r, l, chamber(l));
    // The DOC and TED purposes come from two different columns and are both passed for whatever
    // modality the item has.
    r.set("data_pagamento", l.run.batch().date(BatchCol::DATA_PAGAMENTO))
        .set("valor_pagamento", l.amounts.valor)
        .set("finalidade_doc", i.textView(ItemCol::COMP_TIPO_SERVICO))
        .set("finalidade_ted", i.textView(ItemCol::FINALIDADE_DOC))
        .set("finalidade_complementar", complementary);
    return r;
}

Record GenericWriter::segmentoB(const Line& l)
{
    const Row& i = l.item;
    Record r = detail(l, Cnab240Record::Segmento_B);
    favouredAddress(r, i);
    // The discount is the total from amounts, the same figure segment J shows, while the rebate,
    // interest and fine are read straight from the row.
    r.set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO))
        .set("valor_documento", l.amounts.valor)
        .set("abatimento", i.number(ItemCol::ABATIMENTO))
        .set("desconto", l.amounts.descontos)
        .set("mora", i.number(ItemCol::VALOR_MORA))
        .set("multa", i.number(ItemCol::MULTA))
        .set("ispb", i.textView(ItemCol::CODIGO_ISPB));
    return r;
}

// A bank can override this to take another due date or to build the code from its parts alone.
QString GenericWriter::barCode(const Line& l)
{
    return barCodeDue(l, ItemCol::DATA_VENCIMENTO_ORIGINAL,
                      C("Data de vencimento original não preenchida (ou anterior a 07/10/1997): o código de barras "
                        "do título não pode ser montado!"));
}

QString GenericWriter::barCodeDue(const Line& l, ItemCol due, const QString& noDueDate)
{
    const Row& i = l.item;
    const QString bank = RetZero(i.text(ItemCol::CODIGO_BANCO_FORNECEDOR), 3);
    const QString free = RetSpace(MaiusculasSemAcentos(i.text(ItemCol::CAMPO_LIVRE)), 25);
    // A filled document value means the bar code was read: its own check digit and due factor are
    // used as they stand. 1234.50 becomes 0000123450, and the code has 44 characters when its
    // digit and parts fit.
    if (i.number(ItemCol::VALOR_DOCUMENTO) != 0)
        return bank + u'9' + RetZero(i.text(ItemCol::DIGITO_CODIGO_BARRA).left(1), 1) +
               RetZero(i.text(ItemCol::FATOR_VENCIMENTO), 4) + RetZero(centsDigits(i.number(ItemCol::VALOR_DOCUMENTO)), 10) +
               free;
    // Without a document value the code is rebuilt from the due date and the gross value. A date
    // that has no factor throws, since the code cannot be formed without one.
    const auto factor = dueFactor(i.date(due));
    if (!factor) throw RecordError(noDueDate, C("Segmento_J"), C("código de barras"), 18, 61);
    // The 0 after the 9 holds the check digit's place, which withCheckDigit fills once the other
    // parts are known.
    return withCheckDigit(bank + C("90") + RetZero(QString::number(*factor), 4) +
                          RetZero(centsDigits(i.number(ItemCol::VALOR_BRUTO)), 10) + free);
}

Record GenericWriter::segmentoJ(const Line& l)
{
    const Row& i = l.item;
    const ItemAmounts& a = l.amounts;
    Record r = detail(l, Cnab240Record::Segmento_J);
    // The bar code may throw, and this ends the record before it is formed. The title's value is
    // worked back from the payment: 98.00 paid with 3.00 added and 5.00 off gives 98 - 3 + 5 =
    // 100.00, so the record's own figures lead to the amount paid.
    r.set("codigo_barras", MaiusculasSemAcentos(barCode(l)))
        .set("nome_favorecido", favouredName(i))
        .set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_ORIGINAL))
        .set("valor_titulo", a.valor - a.acrescimos + a.descontos)
        .set("desconto", a.descontos)
        .set("acrescimos", a.acrescimos)
        .set("data_pagamento", l.run.batch().date(BatchCol::DATA_PAGAMENTO))
        .set("valor_pagamento", a.valor)
        .set("seu_numero", a.seu_numero)
        .set("nosso_numero", i.text(ItemCol::NOSSO_NUMERO))
        .set("codigo_moeda", i.text(ItemCol::CODIGO_INDICE));
    return r;
}

void GenericWriter::payerAndBeneficiary(Record& r, const Row& i)
{
    r.set("tipo_inscricao_pagador", inscription(i, ItemCol::TIPO_PESSOA_PAGADOR))
        .set("inscricao_pagador", inscriptionNumber(i.text(ItemCol::CNPJ_CPF_PAGADOR)))
        .set("nome_pagador", i.text(ItemCol::RAZAO_SOCIAL_PAGADOR))
        .set("tipo_inscricao_beneficiario", inscription(i, ItemCol::TIPO_PESSOA_FAVORECIDO))
        .set("inscricao_beneficiario", inscriptionNumber(i.text(ItemCol::CNPJ_FAVORECIDO)))
        .set("nome_beneficiario", favouredName(i));
}

Record GenericWriter::segmentoJ52(const Line& l)
{
    const Row& i = l.item;
    Record r = detail(l, Cnab240Record::Segmento_J52);
    payerAndBeneficiary(r, i);
    // The third party has its own person type; a blank one is still written as "2", since
    // inscription tests for "F" only.
    r.set("tipo_inscricao_sacador", inscription(i, ItemCol::TIPO_PESSOA_SACADOR))
        .set("inscricao_sacador", inscriptionNumber(i.text(ItemCol::CNPJ_CPF_SACADOR)))
        .set("nome_sacador", i.text(ItemCol::RAZAO_SOCIAL_SACADOR));
    return r;
}

QDate GenericWriter::paymentDateO(const Line& l)
{
    // A bill without its own payment date is paid on the batch's date, never
    // on no date at all (its return could not be classified).
    const QDate own = l.item.date(ItemCol::DATA_PAGAMENTO_BOLETO);
    return own.isValid() ? own : l.run.batch().date(BatchCol::DATA_PAGAMENTO);
}

// Does not check the due date. Segmento_O does that first, so a bank that calls this directly has
// to make the check itself.
Record GenericWriter::segmentoO(const Line& l)
{
    const Row& i = l.item;
    Record r = detail(l, Cnab240Record::Segmento_O);
    r.set("codigo_barras", i.text(ItemCol::CODIGO_BARRA_BOLETO))
        .set("nome_favorecido", i.text(ItemCol::RAZAO_SOCIAL_FAVORECIDO))
        .set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_BOLETO))
        .set("data_pagamento", paymentDateO(l))
        .set("valor_pagamento", l.amounts.valor)
        .set("seu_numero", l.amounts.seu_numero)
        .set("nosso_numero", i.text(ItemCol::NOSSO_NUMERO));
    return r;
}

Record GenericWriter::segmentoW(const Line& l)
{
    const Row& i = l.item;
    // Takes the layout straight from the profile and the bank code from the batch, so overrides of
    // recordFor and bankCode do not reach this record. The contributor's number goes through
    // inscriptionAlphanumeric here, unlike in the tribute records.
    Record r(layout(l.run, Cnab240Record::Segmento_W));
    r.set("banco", l.run.batch().text(BatchCol::CODIGO_BANCO))
        .set("lote", qint64(l.lot.NUMERO_LOTE))
        .set("numero_registro", qint64(l.sequencia))
        .set("codigo_receita", i.text(ItemCol::CODIGO_RECEITA_TRIBUTO))
        .set("tipo_contribuinte", i.text(ItemCol::TIPO_CONTRIBUINTE))
        .set("inscricao_contribuinte", inscriptionAlphanumeric(i.text(ItemCol::ID_CONTRIBUINTE)))
        .set("identificador_fgts", i.text(ItemCol::ID_FGTS))
        .set("lacre", i.text(ItemCol::NUMERO_LACRE_CONECT_SOCIAL))
        .set("digito_lacre", i.text(ItemCol::DIGITO_LACRE_CONECT_SOCIAL));
    return r;
}

void GenericWriter::tributeCommon(Record& r, const Line& l)
{
    const Row& i = l.item;
    // The fields that the tribute forms share; the period, values and due date differ by form and
    // are left to tributeForm.
    r.set("seu_numero", l.amounts.seu_numero)
        .set("nome_contribuinte", i.text(ItemCol::NOME_CONTRIBUINTE))
        .set("data_pagamento", l.run.batch().date(BatchCol::DATA_PAGAMENTO))
        .set("valor_pagamento", l.amounts.valor)
        .set("codigo_receita", i.text(ItemCol::CODIGO_RECEITA_TRIBUTO))
        .set("tipo_contribuinte", i.text(ItemCol::TIPO_CONTRIBUINTE))
        .set("inscricao_contribuinte", inscriptionNumber(i.text(ItemCol::ID_CONTRIBUINTE)));
}

Record GenericWriter::segmentoN(const Line& l)
{
    const QString m = l.lot.MODALIDADE_PAGAMENTO;
    // Anything that is neither DARF nor GPS falls to the DARF Simples form, so only those three
    // modalities may get here. linesOf sees to that, and a bank with more tributes must turn them
    // aside first.
    const Cnab240Record form = m == kDarf  ? Cnab240Record::Segmento_N_DARF
                               : m == kGps ? Cnab240Record::Segmento_N_GPS
                                            : Cnab240Record::Segmento_N_DARF_Simples;
    Record r = detail(l, form);
    tributeCommon(r, l);
    tributeForm(r, l, form);
    return r;
}

void GenericWriter::tributeForm(Record& r, const Line& l, Cnab240Record form)
{
    const Row& i = l.item;
    const double valor = l.amounts.valor;
    r.set("codigo_tributo", i.text(ItemCol::MODALIDADE_PAGAMENTO));
    // Interest and the other entities' value share one field in the two DARF forms. The GPS writes
    // the latter in a field of its own and has no fine or interest.
    const double interest = i.number(ItemCol::VALOR_MORA) + i.number(ItemCol::VALOR_OUTRAS_ENTIDADES);
    if (form == Cnab240Record::Segmento_N_DARF) {
        r.set("periodo_apuracao", tributePeriod(r, "periodo_apuracao", i.text(ItemCol::EXERCICIO), PeriodForm::DDMMYYYY))
            .set("numero_referencia", i.text(ItemCol::NUMERO_REFERENCIA_TRIBUTO))
            .set("valor_principal", valor)
            .set("multa", i.number(ItemCol::MULTA))
            .set("juros", interest)
            .set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO));
    } else if (form == Cnab240Record::Segmento_N_GPS) {
        r.set("competencia", tributePeriod(r, "competencia", i.text(ItemCol::EXERCICIO), PeriodForm::MMYYYY))
            .set("valor_tributo", valor)
            .set("valor_outras_entidades", i.number(ItemCol::VALOR_OUTRAS_ENTIDADES));
    } else {
        // The gross revenue is the base of the percentage, so it has to be filled. The result is
        // padded to 7 digits: 150 is written as 0000150.
        const double revenue = i.number(ItemCol::VALOR_RECEITA_BRUTA_ACUMULADA);
        r.set("periodo_apuracao", tributePeriod(r, "periodo_apuracao", i.text(ItemCol::EXERCICIO), PeriodForm::DDMMYYYY))
            .set("receita_bruta", revenue)
            .setExact("percentual_receita", RetZero(QString::number(basisPoints(valor, revenue)), 7))
            .set("valor_principal", valor)
            .set("multa", i.number(ItemCol::MULTA))
            .set("juros", interest);
    }
}

// --- the records as lines

QString GenericWriter::Header_Arquivo(RunContext& run) { return headerArquivo(run).line(); }
// These wrappers are what the lot loop and linesFor reach. A bank overrides one to replace a whole
// line and can still call the record builder beneath it to change only a few fields.
QString GenericWriter::Header_Lote(RunContext& run, const Lot& lot) { return headerLote(run, lot).line(); }
QString GenericWriter::Trailler_Lote(RunContext& run, const Lot& lot, const LotTotals& t) { return trailerLote(run, lot, t).line(); }
QString GenericWriter::Trailler_Arquivo(RunContext& run) { return trailerArquivo(run).line(); }
QString GenericWriter::Segmento_A(const Line& l) { return segmentoA(l).line(); }
QString GenericWriter::Segmento_B(const Line& l) { return segmentoB(l).line(); }
QString GenericWriter::Segmento_J(const Line& l) { return segmentoJ(l).line(); }
QString GenericWriter::Segmento_J52(const Line& l) { return segmentoJ52(l).line(); }
QString GenericWriter::Segmento_O(const Line& l)
{
    // Checked before the record is formed, so the error names the date's positions, 92 to 99, and
    // the validation pass reports it against the item.
    if (!l.item.date(ItemCol::DATA_VENCIMENTO_BOLETO).isValid())
        throw RecordError(C("Data de vencimento do boleto não preenchida: o pagamento não pode ser enviado sem a data!"),
                          C("Segmento_O"), C("vencimento"), 92, 99);
    return segmentoO(l).line();
}
QString GenericWriter::Segmento_W(const Line& l) { return segmentoW(l).line(); }
QString GenericWriter::Segmento_N(const Line& l) { return segmentoN(l).line(); }

// The generic linesOf never lists D or I. A bank that adds either to its list must also override
// its method, or its items end in this fault.
QString GenericWriter::Segmento_D(const Line&)
{
    throw RecordError(C("O segmento D não faz parte deste leiaute."), C("Segmento_D"), {}, 14, 14);
}

QString GenericWriter::Segmento_I(const Line&)
{
    throw RecordError(C("O segmento I não faz parte deste leiaute."), C("Segmento_I"), {}, 14, 14);
}

}  // namespace remittance::cnab240
