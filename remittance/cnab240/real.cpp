/*
 * Writes Banco Real's payment lines on top of GenericWriter, which is handed the run itself. A
 * lot's modality decides everything: linesOf turns it into a list of segments, batchVersion into a
 * layout version, and Segmento_N into one of five tribute forms. Amounts come from
 * conditionalAmounts, and faceValue takes the additions out and puts the discounts back, both for
 * most detail lines and for the value of an item in its lot. validate refuses beforehand the data
 * that would leave a bar code or a percentage impossible to build. The gross totals are kept
 * apart, started in write and raised item by item.
 */
#include "remittance/cnab240/real.h"

#include "platform/text/texto.h"
#include "remittance/cnab240/bank_items.h"
#include "remittance/core/amounts.h"
#include "remittance/core/barcode.h"
#include "remittance/core/catalogue.h"
#include "remittance/core/inscription_number.h"
#include "remittance/core/tribute_period.h"
#include "remittance/layouts/codes.h"
#include "remittance/layouts/real.h"

namespace remittance::cnab240 {

// The argument must be a string literal, since QStringLiteral builds the QString at compile time.
// The macro is defined after the includes so that it cannot touch the headers.
#define C(name) QStringLiteral(name)

namespace {

namespace re = layouts::real;
namespace md = layouts::modality;

// The bank's own modality 26.
constexpr QStringView kLicenciamento = u"26";

// Segmento_N chooses its form by these same codes and sends whatever is not DARF, GPS, DARF
// Simples or a state tax to the vehicle form. A code added here alone would go out on that form
// with none of the vehicle fields filled, so both places change together.
bool isTribute(const QString& m)
{
    return layouts::isOneOf(m, {md::kDarf, md::kGps, md::kDarfSimples, md::kGareIcms, md::kGareDr, md::kGareItcmd, md::kIpva, kLicenciamento, md::kDpvat});
}
// The credits and transfers Banco Real writes as segments A and B.
bool isCredit(const QString& m)
{
    // These codes are matched as two-character text, unlike in batchVersion, which compares
    // numbers.
    return layouts::isOneOf(m, {md::kCreditoContaCorrente, md::kChequePagamento, md::kDocTed, md::kCreditoPoupanca, u"06", u"07", md::kOrdemPagamento, u"20", md::kDarj, md::kTedOutraTitularidade, md::kTedMesmaTitularidade, md::kTedContaInvestimento});
}

// For columns that may be typed with punctuation: 123.456-7 goes to the record as 1234567.
QString digitsOf(const Row& i, ItemCol column) { return SoNumeros(TiraAcentos(i.text(column))); }

}  // namespace

RealWriter::RealWriter()
{
    options_.cpfCnpj = WriterOptions::CpfCnpj::Once;
    options_.program = C("/*PRG #7863*/");
}

const layouts::BankProfile& RealWriter::profile(RunContext&) { return re::profile(); }

// A modality in none of these groups falls through to the empty list and so has no detail line.
std::vector<Segment> RealWriter::linesOf(RunContext&, const QString& m)
{
    if (m == md::kTituloProprioBanco || m == md::kTituloOutrosBancos) return {Segment::J};
    if (m == md::kContasComCodigoBarras) return {Segment::O, Segment::W};   // W only for an FGTS item
    // Modality 19 has no tribute form of its own: it is not written.
    if (isTribute(m)) return {Segment::N};
    if (isCredit(m)) return {Segment::A, Segment::B};
    return {};
}

// The modality is compared as a number: 18 and 24 fall inside the two ranges and give "010", while
// 21 sits in the gap between them and gives "030". A blank or non-numeric modality leaves ok false
// and also ends at "030", so this method always returns a version.
std::optional<QString> RealWriter::batchVersion(RunContext&, const Lot& lot)
{
    bool ok = false;
    const int m = lot.MODALIDADE_PAGAMENTO.toInt(&ok);
    if (ok && (m == 11 || (m >= 16 && m <= 20) || (m >= 22 && m <= 27))) return C("010");
    return C("030");
}

ItemAmounts RealWriter::amounts(RunContext& run, const Row& item) { return items::conditionalAmounts(run, item); }

double RealWriter::lotValue(const Row& item)
{
    // amounts needs a run, and writing() supplies one only while a file is being written; at other
    // times the plain gross value stands in. With a gross value of 1030, additions of 30 and
    // discounts of 10, the result is 1030 outside writing and 1010 during it.
    if (!writing()) return item.number(ItemCol::VALOR_BRUTO);
    return faceValue(amounts(*writing(), item));
}

// --- validation

void RealWriter::validate(RunContext& run, const Row& i, Validation& v)
{
    // Faults are gathered in v and the checks carry on, so one pass can report several problems of
    // the same item. Only the two early returns below cut it short, and both skip checkLines.
    v.paidTitle(i);
    v.cpfCnpj(i);
    v.modality(i, C("Modalidade/Lançamento de pagamento inválida ou não preenchida!"));
    items::checkFavouredName(*this, run, i, v);
    const QString m = i.text(ItemCol::MODALIDADE_PAGAMENTO);
    // Segmento_N divides by this revenue to get percentual_receita, so zero has to be refused
    // before any line is built.
    if (m == md::kDarfSimples && i.number(ItemCol::VALOR_RECEITA_BRUTA_ACUMULADA) == 0)
        v.fault(i, C("DARF Simples sem receita bruta acumulada: o percentual sobre a receita não pode ser calculado!"));
    // A title paid by the parts of its bar code needs its check digit.
    if ((m == md::kTituloProprioBanco || m == md::kTituloOutrosBancos) && i.number(ItemCol::VALOR_DOCUMENTO) != 0 && i.blank(ItemCol::DIGITO_CODIGO_BARRA)) {
        // The test on VALOR_DOCUMENTO mirrors the one in barCode. When it is zero the bar code is
        // rebuilt with a new check digit, so a blank stored digit is no fault in that case.
        v.fault(i, C("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"));
        return;
    }
    // Without a purpose the item is reported once by the shared rule and its lines are not tried.
    if (i.blank(ItemCol::FINALIDADE_DOC)) {
        rules::purposeMissing().check(run, i, v);
        return;
    }
    checkLines(run, i, v);
}

// --- writing

void RealWriter::write(RunContext& run, RemittanceFile& file)
{
    // The totals must be started before the generic writer runs, because item adds to valor_pagar
    // during that call.
    startGrossTotals(run);
    GenericWriter::write(run, file);
}

void RealWriter::item(RunContext& run, const Lot& lot, const Row& i, LotLines& out)
{
    GenericWriter::item(run, lot, i, out);
    // Added after the generic step, so an item whose lines throw is not counted. This is the gross
    // value, not the face value used by lotValue.
    run.counters.valor_pagar += i.number(ItemCol::VALOR_BRUTO);
}

// --- control records

namespace {

// Positions 18-102 of both headers.
void ownCompanyAccount(Record& r, RunContext& run)
{
    const Row& p = run.parameters();
    // The account digit column may hold two characters: "X1" gives "X" as the account's digit and
    // "1" as the digit of agency and account together. With a single character the second field
    // receives empty text.
    const QString dv = MaiusculasAscii(p.text(ParamCol::DIGITO_CONTA));
    r.set("tipo_inscricao", QString::number(p.integer(ParamCol::TIPO_INSCRICAO_EMPRESA)))
        .set("inscricao_empresa", inscriptionNumber(p.text(ParamCol::CNPJ_EMPRESA)))
        // The agreement: the agency, the account and "PG".
        .set("convenio", RetZero(p.text(ParamCol::CODIGO_AGENCIA).left(4), 4) + RetZero(p.text(ParamCol::NUMERO_CONTA).left(7), 7) +
                             C("PG"))
        .set("agencia", p.text(ParamCol::CODIGO_AGENCIA))
        .set("digito_agencia", p.text(ParamCol::DIGITO_AGENCIA))
        .set("conta", p.text(ParamCol::NUMERO_CONTA))
        .set("digito_conta", dv.mid(0, 1))
        .set("digito_agencia_conta", dv.mid(1, 1))
        .set("nome_empresa", p.text(ParamCol::RAZAO_SOCIAL_EMPRESA));
}

}  // namespace

QString RealWriter::Header_Arquivo(RunContext& run)
{
    // The account filler is passed as a function, and Header_Lote passes the same one, so both
    // headers carry identical company data.
    return ownFileHeader(run, re::Header_Arquivo(), ownCompanyAccount);
}

QString RealWriter::Header_Lote(RunContext& run, const Lot& lot)
{
    return ownLotHeader(run, lot, re::Header_Lote(), ownCompanyAccount);
}

// --- detail segments

QString RealWriter::Segmento_A(const Line& l)
{
    const Row& i = l.item;
    Record r = detail(l, Cnab240Record::Segmento_A);
    // The clearing code comes from the item as it stands; the amount set below is the face value,
    // not the gross one.
    favouredAccount(r, l, i.text(ItemCol::CODIGO_COMPENSACAO));
    // The bank takes the due date here.
    r.set("data_pagamento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO))
        .set("valor_pagamento", faceValue(l.amounts));
    return r.line();
}

QString RealWriter::Segmento_B(const Line& l)
{
    const Row& i = l.item;
    Record r = detail(l, Cnab240Record::Segmento_B);
    favouredAddress(r, i);
    // The discount is the computed one from the line's amounts, while the rebate, interest and
    // fine are taken from the item's own columns.
    r.set("abatimento", i.number(ItemCol::ABATIMENTO))
        .set("desconto", l.amounts.descontos)
        .set("mora", i.number(ItemCol::VALOR_MORA))
        .set("multa", i.number(ItemCol::MULTA));
    return r.line();
}

QString RealWriter::barCode(const Line& l)
{
    const Row& i = l.item;
    // A non-zero document amount means the title was entered with the parts of its bar code, so
    // those are joined as they are. The segment's name is passed along for use in errors.
    if (i.number(ItemCol::VALOR_DOCUMENTO) != 0) return items::barCodeFromParts(i, C("Segmento_J"));
    // Without the document's amount the bar code is rebuilt from the title:
    // its due date's factor and its gross value, with a new check digit.
    const auto factor = dueFactor(i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO));
    if (!factor)
        throw RecordError(C("Data de vencimento não preenchida (ou anterior a 07/10/1997): o código de barras do título "
                            "não pode ser montado!"),
                          C("Segmento_J"), C("código de barras"), 18, 61);
    // The amount takes ten digits in cents, so 150.75 becomes 0000015075. A negative or longer
    // value yields nothing and is raised as an overflow, since a cut amount would be a different
    // payment.
    const std::optional<QString> amount = centsField(i.number(ItemCol::VALOR_BRUTO), 10);
    if (!amount)
        throw FieldOverflow(C("O valor do título não cabe no código de barras (negativo ou maior que 10 dígitos)."),
                            C("Segmento_J"), C("código de barras"), 27, 36);
    const QString free = MaiusculasSemAcentos(i.text(ItemCol::CAMPO_LIVRE));
    // A short free field is filled with spaces below, but a long one is refused: cutting it would
    // change which title the code points to.
    if (free.size() > 25)
        throw FieldOverflow(C("O campo livre do código de barras tem mais de 25 posições; corrija o cadastro do título."),
                            C("Segmento_J"), C("código de barras"), 37, 61);
    // The pieces add up to 44 positions: 3 for the bank, 2 for "90", 4 for the due factor, 10 for
    // the amount and 25 for the free field. Starting at 18, that puts the amount at 27-36 and the
    // free field at 37-61, the ranges given in the errors above. The 0 in "90" holds the fifth
    // place, where the check digit goes.
    return withCheckDigit(RetZero(i.text(ItemCol::CODIGO_BANCO_FORNECEDOR), 3) + C("90") +
                          RetZero(QString::number(*factor), 4) + *amount + RetSpace(free, 25));
}

QString RealWriter::Segmento_J(const Line& l)
{
    const Row& i = l.item;
    const ItemAmounts& a = l.amounts;
    // The same column that picks the bar code's source in barCode also picks the amount paid, so
    // the two stay in agreement.
    const double documento = i.number(ItemCol::VALOR_DOCUMENTO);
    Record r = detail(l, Cnab240Record::Segmento_J);
    r.setExact("codigo_barras", barCode(l))
        .set("nome_favorecido", favouredName(i))
        .set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO))
        .set("valor_titulo", faceValue(a))
        .set("desconto", a.descontos)
        .set("acrescimos", a.acrescimos)
        .set("data_pagamento", l.run.batch().date(BatchCol::DATA_PAGAMENTO))
        // A title whose bar code was rebuilt pays its gross value.
        .set("valor_pagamento", documento != 0 ? documento : a.valor)
        .set("seu_numero", a.seu_numero)
        .set("nosso_numero", i.text(ItemCol::NOSSO_NUMERO));
    return r.line();
}

QString RealWriter::Segmento_O(const Line& l)
{
    const Row& i = l.item;
    // The due date of a bill comes from the shared helper, not straight from the due date column
    // as in a title.
    const QDate due = items::billDueDate(i);
    Record r = detail(l, Cnab240Record::Segmento_O);
    r.set("codigo_barras", i.text(ItemCol::CODIGO_BARRA_BOLETO))
        .set("nome_favorecido", i.text(ItemCol::RAZAO_SOCIAL_FAVORECIDO))
        .set("vencimento", due)
        .set("data_pagamento", l.run.batch().date(BatchCol::DATA_PAGAMENTO))
        .set("valor_pagamento", faceValue(l.amounts))
        .set("seu_numero", l.amounts.seu_numero)
        .set("nosso_numero", i.text(ItemCol::NOSSO_NUMERO));
    return r.line();
}

QString RealWriter::Segmento_W(const Line& l)
{
    const Row& i = l.item;
    // Built from its layout and not through detail(), so the lot and the record number have to be
    // set by hand here.
    Record r(re::Segmento_W());
    r.set("lote", qint64(l.lot.NUMERO_LOTE))
        .set("numero_registro", qint64(l.sequencia))
        .set("codigo_receita", i.text(ItemCol::CODIGO_RECEITA_TRIBUTO))
        .set("tipo_contribuinte", i.text(ItemCol::TIPO_CONTRIBUINTE))
        .set("inscricao_contribuinte", inscriptionAlphanumeric(i.text(ItemCol::ID_CONTRIBUINTE)))
        .set("identificador_fgts", i.text(ItemCol::ID_FGTS))
        .set("lacre", i.text(ItemCol::NUMERO_LACRE_CONECT_SOCIAL))
        .set("digito_lacre", i.text(ItemCol::DIGITO_LACRE_CONECT_SOCIAL));
    return r.line();
}

QString RealWriter::Segmento_N(const Line& l)
{
    const Row& i = l.item;
    const QString m = l.lot.MODALIDADE_PAGAMENTO;
    // Used both as the amount paid and as the principal. A gross value of 1030 with additions of
    // 30 gives 1000, and DARF, DARF Simples and state forms then carry fine and interest in fields
    // of their own.
    const double valor = faceValue(l.amounts);
    const bool vehicle = layouts::isOneOf(m, {md::kIpva, kLicenciamento, md::kDpvat});
    const bool state = layouts::isOneOf(m, {md::kGareIcms, md::kGareDr, md::kGareItcmd});
    // The last form is the fallback. linesOf gives segment N only to the codes of isTribute, and
    // once the four kinds above are taken, just the three vehicle codes remain.
    const RecordLayout& form = m == md::kDarf   ? re::Segmento_N_DARF()
                               : m == md::kGps ? re::Segmento_N_GPS()
                               : m == md::kDarfSimples ? re::Segmento_N_DARF_Simples()
                               : state      ? re::Segmento_N_GARE()
                                            : re::Segmento_N_Veiculo();
    Record r(form);
    r.set("lote", qint64(l.lot.NUMERO_LOTE))
        .set("numero_registro", qint64(l.sequencia))
        .set("seu_numero", l.amounts.seu_numero)
        .set("nome_contribuinte", i.text(ItemCol::NOME_CONTRIBUINTE))
        .set("data_pagamento", l.run.batch().date(BatchCol::DATA_PAGAMENTO))
        .set("valor_pagamento", valor)
        .set("codigo_receita", i.text(ItemCol::CODIGO_RECEITA_TRIBUTO))
        .set("tipo_contribuinte", i.text(ItemCol::TIPO_CONTRIBUINTE))
        .set("inscricao_contribuinte", inscriptionNumber(i.text(ItemCol::ID_CONTRIBUINTE)))
        .set("codigo_tributo", m.left(2));
    if (m == md::kGps) {
        // tributePeriod receives the record and the field's name along with the typed text; the
        // form asked for differs by tribute: month and year here, a full date for DARF, the year
        // alone for vehicles.
        r.set("competencia", tributePeriod(r, "competencia", i.text(ItemCol::EXERCICIO), PeriodForm::MMYYYY))
            .set("valor_tributo", valor)
            .set("valor_outras_entidades", l.amounts.acrescimos);
    } else if (m == md::kDarf) {
        r.set("periodo_apuracao", tributePeriod(r, "periodo_apuracao", i.text(ItemCol::EXERCICIO), PeriodForm::DDMMYYYY))
            .set("numero_referencia", i.text(ItemCol::NUMERO_REFERENCIA_TRIBUTO))
            .set("valor_principal", valor)
            .set("multa", i.number(ItemCol::MULTA))
            .set("juros", i.number(ItemCol::VALOR_MORA))
            .set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO));
    } else if (m == md::kDarfSimples) {
        const double receita = i.number(ItemCol::VALOR_RECEITA_BRUTA_ACUMULADA);
        // The percentage is the tax over the accumulated revenue in basis points: 500 on 20000 is
        // 2.5%, or 250, written as 0000250.
        r.set("periodo_apuracao", tributePeriod(r, "periodo_apuracao", i.text(ItemCol::EXERCICIO), PeriodForm::DDMMYYYY))
            .set("receita_bruta", receita)
            .setExact("percentual_receita", RetZero(QString::number(basisPoints(valor, receita)), 7))
            .set("valor_principal", valor)
            .set("multa", i.number(ItemCol::MULTA))
            .set("juros", i.number(ItemCol::VALOR_MORA));
    } else if (state) {
        // Registration, debt and instalment numbers are reduced to digits, as users may type them
        // with dots and dashes.
        r.set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO))
            .set("inscricao_estadual", digitsOf(i, ItemCol::INSCRICAO_ESTADUAL_TRIBUTO))
            .set("divida_ativa", digitsOf(i, ItemCol::CODIGO_DIVIDA_ATIVA))
            .set("periodo_referencia",
                 tributePeriod(r, "periodo_referencia", i.text(ItemCol::EXERCICIO), PeriodForm::MMYYYY))
            .set("parcela_notificacao", digitsOf(i, ItemCol::NUMERO_PARCELA_NOTIFICACAO))
            .set("valor_principal", valor)
            .set("juros", i.number(ItemCol::VALOR_MORA))
            .set("multa", i.number(ItemCol::MULTA));
    } else if (vehicle) {
        // Only licensing fills the withdrawal option; the other two vehicle codes pass empty text.
        r.set("exercicio", tributePeriod(r, "exercicio", i.text(ItemCol::EXERCICIO), PeriodForm::YYYY))
            .set("renavam", digitsOf(i, ItemCol::RENAVAM))
            .set("uf_veiculo", i.text(ItemCol::UNIDADE_FEDERATIVA))
            .set("municipio", digitsOf(i, ItemCol::CODIGO_MUNICIPIO))
            .set("placa", digitsOf(i, ItemCol::PLACA))
            .set("opcao_pagamento", i.text(ItemCol::NUMERO_PARCELA_NOTIFICACAO))
            .set("opcao_retirada", m == kLicenciamento ? C("1") : QString());
    }
    return r.line();
}

}  // namespace remittance::cnab240
