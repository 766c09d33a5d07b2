/*
 * Checks payment rows for HSBC and turns them into fixed-width records. The modality code steers
 * nearly everything: linesOf() picks the segments from it, itemValue() picks the amount formula,
 * and the lot header and trailer change with it. validate() collects faults on a row and, if its
 * key fields are there, ends by handing it to checkLines(). Writing starts in write(), which
 * prepares the gross totals before the generic writer runs; item() then adds each row's gross
 * value to the run's counter. Segments print amounts net of additions, so the counter and the
 * printed values can differ.
 */
#include "remittance/cnab240/hsbc.h"

#include "platform/text/texto.h"
#include "remittance/cnab240/bank_items.h"
#include "remittance/core/catalogue.h"
#include "remittance/core/inscription_number.h"
#include "remittance/layouts/codes.h"
#include "remittance/layouts/hsbc.h"

namespace remittance::cnab240 {

// Takes a string literal only: QStringLiteral builds the string at compile time, so a variable
// cannot be passed.
#define C(name) QStringLiteral(name)

namespace {

namespace hs = layouts::hsbc;
namespace md = layouts::modality;

// The bank's own modality 07.
constexpr QStringView kOrdemEmEspecie = u"07";
// The bank's own modality 34.
constexpr QStringView kContribuicaoInss = u"34";

// The answer decides more than the segment: it also selects the formula in itemValue(), the
// service type in the lot header, the currency quantity in the lot trailer and the bar-code checks
// in validate().
bool isTitle(const QString& m) { return m == md::kTituloProprioBanco || m == md::kTituloOutrosBancos; }

// The modalities HSBC takes as credits or transfers (segments A and B).
bool isCredit(const QString& m)
{
    return layouts::isOneOf(m, {md::kCreditoContaCorrente, md::kChequePagamento, md::kDocTed, md::kCreditoPoupanca, kOrdemEmEspecie, kContribuicaoInss, md::kTedOutraTitularidade, md::kTedMesmaTitularidade, md::kTedContaInvestimento});
}

}  // namespace

HsbcWriter::HsbcWriter()
{
    options_.cpfCnpj = WriterOptions::CpfCnpj::PerRow;
    options_.writeFailure = WriterOptions::WriteFailure::Pass;
    options_.program = C("/*PRG #7325*/");
}

const layouts::BankProfile& HsbcWriter::profile(RunContext&) { return hs::profile(); }

LotLoopOptions HsbcWriter::lotLoopOptions(RunContext&)
{
    LotLoopOptions o;
    o.fileHeaderAtOpen = true;
    o.sequencePerItem = true;
    return o;
}

std::vector<Segment> HsbcWriter::linesOf(RunContext&, const QString& m)
{
    if (isTitle(m)) return {Segment::J};
    // Modality 34 is in isCredit()'s list too, so this test has to come first; placed after it,
    // the item would lose its segment D.
    if (m == kContribuicaoInss) return {Segment::A, Segment::B, Segment::D};
    if (isCredit(m)) return {Segment::A, Segment::B};
    // A modality in neither group gets no segments at all.
    return {};
}

ItemAmounts HsbcWriter::amounts(RunContext& run, const Row& item) { return items::conditionalAmounts(run, item); }

double HsbcWriter::itemValue(const QString& m, const ItemAmounts& a)
{
    // With valor 100, acrescimos 5 and descontos 10, a title gives 100 - 5 + 10 = 105 and any
    // other modality gives 95, its discount being ignored.
    return isTitle(m) ? a.valor - a.acrescimos + a.descontos : a.valor - a.acrescimos;
}

double HsbcWriter::lotValue(const Row& item)
{
    // amounts() needs the run being written, and outside writing there is none to pass, so the
    // plain gross value stands in.
    if (!writing()) return item.number(ItemCol::VALOR_BRUTO);
    return itemValue(item.text(ItemCol::MODALIDADE_PAGAMENTO), amounts(*writing(), item));
}

// --- validation

void HsbcWriter::validate(RunContext& run, const Row& i, Validation& v)
{
    // Faults add up: a row can collect several in one pass. Just two conditions end the check
    // early, a title without its bar-code digit and a missing purpose.
    v.paidTitle(i);
    v.cpfCnpj(i);
    v.modality(i);
    items::checkFavouredName(*this, run, i, v);

    const QString m = i.text(ItemCol::MODALIDADE_PAGAMENTO);
    const bool bank399 = i.number(ItemCol::CODIGO_BANCO_FORNECEDOR) == 399;
    const bool noAgency = i.text(ItemCol::CODIGO_AGENCIA_FORNECEDOR).isEmpty();
    const bool noAccount = i.blank(ItemCol::CONTA_CORRENTE);
    const bool noDigit = i.text(ItemCol::DIGITO_CONTA_CORRENTE).isEmpty();
    const QString account = C("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
    if (layouts::isOneOf(m, {md::kCreditoContaCorrente, md::kChequePagamento, md::kDocTed, md::kCreditoPoupanca, kOrdemEmEspecie, md::kTituloProprioBanco, md::kTituloOutrosBancos, kContribuicaoInss}) && i.blank(ItemCol::CODIGO_BANCO_FORNECEDOR))
        v.fault(i, C("Código banco fornecedor incorreto!"));
    // The agency and account tests belong to the modality (and bank) they
    // name; a title of another bank needs no account.
    if (layouts::isOneOf(m, {md::kCreditoContaCorrente, md::kTituloProprioBanco, md::kTituloOutrosBancos}) && bank399 && (noAgency || noAccount || noDigit)) v.fault(i, account);
    // This modality is tested for its agency alone, since Segmento_A() replaces its account and
    // digit with zeros.
    if (m == md::kChequePagamento && i.blank(ItemCol::CODIGO_AGENCIA_FORNECEDOR)) v.fault(i, C("Verifique a Agencia e dígito da Agência!"));
    // Applies whatever the supplier's bank is, unlike the test above, which needs bank 399.
    if (m == md::kDocTed && (i.blank(ItemCol::CODIGO_AGENCIA_FORNECEDOR) || noAccount || noDigit)) v.fault(i, account);
    if (isTitle(m) && bank399 && i.blank(ItemCol::CARTEIRA))
        v.fault(i, C("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!"));
    // A row with purpose 50 is let through without NOSSO_NUMERO; modality 30 is not tested for it
    // at all.
    if (m == md::kTituloOutrosBancos && bank399 && i.number(ItemCol::FINALIDADE_DOC) != 50 && i.blank(ItemCol::NOSSO_NUMERO))
        v.fault(i, C("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    // Without its check digit the bar code would be one character short.
    if (isTitle(m) && i.blank(ItemCol::DIGITO_CODIGO_BARRA)) {
        v.fault(i, C("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"));
        // Leaving here keeps the row away from checkLines(), as its bar code cannot be completed.
        return;
    }

    // The lot header prints the purpose as the service type of every lot that is not of titles.
    // Titles are held to the same rule even though their header uses a fixed 01.
    if (i.blank(ItemCol::FINALIDADE_DOC)) {
        rules::purposeMissing().check(run, i, v);
        return;
    }
    checkLines(run, i, v);
}

// --- writing

void HsbcWriter::write(RunContext& run, RemittanceFile& file)
{
    // Has to run before the generic write, because item() adds to run.counters.valor_pagar while
    // that call is working through the lots.
    startGrossTotals(run);
    GenericWriter::write(run, file);
}

void HsbcWriter::item(RunContext& run, const Lot& lot, const Row& i, LotLines& out)
{
    GenericWriter::item(run, lot, i, out);
    // Added after the base call, so an item whose lines throw is not counted. The gross value is
    // used, not itemValue(): an item of 100 with 5 of additions counts as 100 here while its
    // segment A shows 95.
    run.counters.valor_pagar += i.number(ItemCol::VALOR_BRUTO);
}

// --- control records

QString HsbcWriter::Header_Arquivo(RunContext& run)
{
    const Row& p = run.parameters();
    Record r(hs::Header_Arquivo());
    // The account digit is upper-cased because a check digit may be a letter.
    r.set("inscricao_empresa", inscriptionNumber14(p.text(ParamCol::CNPJ_EMPRESA)))
        .set("codigo_empresa", p.text(ParamCol::IDENTIFICACAO_EMPRESA))
        .set("agencia", p.text(ParamCol::CODIGO_AGENCIA))
        .set("conta", p.text(ParamCol::NUMERO_CONTA_HSBC))
        .set("digito_conta", MaiusculasAscii(p.text(ParamCol::DIGITO_CONTA_HSBC)))
        .set("nome_empresa", p.text(ParamCol::RAZAO_SOCIAL_EMPRESA))
        .set("nome_banco", p.text(ParamCol::BANCO));
    generation(r, run);
    return r.line();
}

QString HsbcWriter::Header_Lote(RunContext& run, const Lot& lot)
{
    const Row& p = run.parameters();
    Record r(hs::Header_Lote());
    // A lot of titles always goes out with service type 01; any other lot uses the purpose it
    // carries, which is why validate() refuses a row without one.
    r.set("lote", qint64(lot.NUMERO_LOTE))
        .set("tipo_servico", isTitle(lot.MODALIDADE_PAGAMENTO) ? C("01") : lot.FINALIDADE_DOC)
        .set("forma_pagamento", lot.MODALIDADE_PAGAMENTO)
        .set("inscricao_empresa", inscriptionNumber14(p.text(ParamCol::CNPJ_EMPRESA)))
        .set("codigo_empresa", p.text(ParamCol::IDENTIFICACAO_EMPRESA))
        .set("agencia", p.text(ParamCol::CODIGO_AGENCIA))
        .set("conta", p.text(ParamCol::NUMERO_CONTA_HSBC))
        .set("digito_conta", MaiusculasAscii(p.text(ParamCol::DIGITO_CONTA_HSBC)))
        .set("nome_empresa", p.text(ParamCol::RAZAO_SOCIAL_EMPRESA));
    companyAddress(r, run);
    return r.line();
}

QString HsbcWriter::Trailler_Lote(RunContext&, const Lot& lot, const LotTotals& t)
{
    Record r(hs::Trailler_Lote());
    // Titles get fifteen explicit zeros as currency quantity, while other lots pass an empty value
    // and leave the field to the layout.
    r.set("lote", qint64(lot.NUMERO_LOTE))
        .set("registros_lote", qint64(t.registros_lote))
        .set("valor_total", t.total_lote)
        .set("quantidade_moeda", isTitle(lot.MODALIDADE_PAGAMENTO) ? QString(15, u'0') : QString());
    return r.line();
}

QString HsbcWriter::Trailler_Arquivo(RunContext& run)
{
    Record r(hs::Trailler_Arquivo());
    // The record count is read from the counter as it stands at this moment, so this record must
    // be built after the lots' lines have been counted.
    r.set("lotes", qint64(run.lots().size())).set("registros", qint64(run.counters.qtde_linhas));
    return r.line();
}

// --- detail segments

QString HsbcWriter::Segmento_A(const Line& l)
{
    const Row& i = l.item;
    const QString m = i.text(ItemCol::MODALIDADE_PAGAMENTO);
    // A payment order (02) and a contribution (34) go to no account, a cash
    // order (07) to the bank's own; savings (05) keep the account only.
    QString agency = i.text(ItemCol::CODIGO_AGENCIA_FORNECEDOR), account = i.text(ItemCol::CONTA_CORRENTE_HSBC);
    // Only the first character left after the spaces are removed is kept, so " 12" gives "1".
    QString digit = TiraEspacos(i.text(ItemCol::DIGITO_CONTA_CORRENTE_HSBC)).left(1);
    // Modality 02 is left out on purpose of this list: it has no account but keeps its agency,
    // which validate() demands.
    if (layouts::isOneOf(m, {md::kCreditoPoupanca, kOrdemEmEspecie, kContribuicaoInss})) agency = C("00000");
    if (m == md::kChequePagamento || m == kContribuicaoInss) {
        account = QString(12, u'0');
        digit = C("0");
    } else if (m == kOrdemEmEspecie) {
        account = QString(12, u'1');
        digit = C("1");
    }
    Record r = detail(l, Cnab240Record::Segmento_A);
    // The payment date here is the item's own due date, where segment J takes the batch's payment
    // date. The value is net of additions, so 100 with 5 of additions is paid as 95.
    r.set("camara", i.text(ItemCol::CODIGO_COMPENSACAO))
        .set("banco_favorecido", i.text(ItemCol::CODIGO_BANCO_FORNECEDOR))
        .set("agencia_favorecido", agency)
        .set("conta_favorecido", account)
        .set("digito_conta_favorecido", digit)
        .set("nome_favorecido", favouredName(i))
        .set("seu_numero", l.amounts.seu_numero)
        .set("data_pagamento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO))
        .set("valor_pagamento", itemValue(m, l.amounts));
    return r.line();
}

QString HsbcWriter::Segmento_B(const Line& l)
{
    const Row& i = l.item;
    const QString cep = MaiusculasAscii(i.text(ItemCol::CEP_FORNECEDOR));
    Record r = detail(l, Cnab240Record::Segmento_B);
    // Both postal code pieces rely on the hyphen at index 5: "12345-678" gives "12345" from
    // left(5) and "678" from mid(6, 3), skipping the hyphen.
    r.set("tipo_inscricao_favorecido", inscription(i, ItemCol::TIPO_PESSOA_FAVORECIDO))
        .set("inscricao_favorecido", inscriptionNumber14(i.text(ItemCol::CNPJ_FAVORECIDO)))
        .set("logradouro", i.text(ItemCol::ENDERECO_FORNECEDOR))
        .set("bairro", i.text(ItemCol::BAIRRO_FORNECEDOR))
        .set("cidade", i.text(ItemCol::CIDADE_FORNECEDOR))
        .set("cep", cep.left(5))
        // The suffix after the hyphen of "99999-999".
        .set("complemento_cep", cep.mid(6, 3))
        .set("uf", MaiusculasAscii(i.text(ItemCol::UF_FORNECEDOR)));
    return r.line();
}

QString HsbcWriter::Segmento_D(const Line& l)
{
    const Row& i = l.item;
    // Built straight from its layout rather than through detail(), so the lot and record numbers
    // have to be set by hand below.
    Record r(hs::Segmento_D());
    // The tax value excludes the additions, which have a field of their own, so the two add up to
    // the gross value: 100 with 5 of additions is written as 95 and 5.
    r.set("lote", qint64(l.lot.NUMERO_LOTE))
        .set("numero_registro", qint64(l.sequencia))
        .set("inscricao_contribuinte", inscriptionNumber14(i.text(ItemCol::CNPJ_FAVORECIDO)))
        .set("codigo_pagamento", i.text(ItemCol::CODIGO_PARAMETRO_PAG_INSS))
        // Month and year of the due date (DDMMYYYY).
        .set("competencia", i.text(ItemCol::DATA_VENCIMENTO).mid(2, 6))
        .set("valor_tributo", itemValue(kContribuicaoInss.toString(), l.amounts))
        .set("acrescimos", l.amounts.acrescimos);
    return r.line();
}

QString HsbcWriter::Segmento_J(const Line& l)
{
    const Row& i = l.item;
    const ItemAmounts& a = l.amounts;
    Record r = detail(l, Cnab240Record::Segmento_J);
    // Modality 30 is passed just to select the title formula, which is the same for 31. Discount
    // and additions are never both filled: with a discount of 10 and additions of 5, desconto is
    // 10 and acrescimos 0, yet valor_titulo reflects both (100 - 5 + 10 = 105). Without a discount
    // the additions appear.
    r.setExact("codigo_barras", items::barCodeFromParts(i, C("Segmento_J")))
        .set("nome_favorecido", favouredName(i))
        .set("vencimento", i.text(ItemCol::DATA_VENCIMENTO))
        .set("valor_titulo", itemValue(md::kTituloProprioBanco.toString(), a))
        .set("desconto", a.descontos > 0 ? a.descontos : 0.0)
        .set("acrescimos", a.descontos <= 0 && a.acrescimos > 0 ? a.acrescimos : 0.0)
        .set("data_pagamento", l.run.batch().date(BatchCol::DATA_PAGAMENTO))
        .set("valor_pagamento", i.number(ItemCol::VALOR_DOCUMENTO))
        .set("seu_numero", items::bareNumber(i));
    return r.line();
}

}  // namespace remittance::cnab240
