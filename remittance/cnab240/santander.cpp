/*
 * Writes Santander's payment lines on top of GenericWriter. The modality leads each item to its
 * segments through linesOf and its lot to a layout version through batchVersion, and the two must
 * cover the same codes. Each segment method fills one record from the item, the amounts worked out
 * for it and the company's parameters. Amounts appear in two forms, the item's valor and
 * documentValue, and which one a field takes differs from segment to segment. validate runs the
 * field checks first and tries the lines only for items that have a purpose, while the gross total
 * counts only items that produced lines.
 */
#include "remittance/cnab240/santander.h"

#include "platform/text/texto.h"
#include "remittance/cnab240/bank_items.h"
#include "remittance/core/amounts.h"
#include "remittance/core/catalogue.h"
#include "remittance/core/inscription_number.h"
#include "remittance/core/tribute_period.h"
#include "remittance/layouts/codes.h"
#include "remittance/layouts/santander.h"

namespace remittance::cnab240 {

#define C(name) QStringLiteral(name)

namespace {

namespace sa = layouts::santander;
namespace md = layouts::modality;

// The bank's own modality 26.
constexpr QStringView kLicenciamento = u"26";
// The bank's own modality 35.
constexpr QStringView kOctIdentificada = u"35";

// Shared by linesOf and batchVersion, so a code added here gets segments A and B and version "031"
// at once.
bool isCredit(const QString& m) { return layouts::isOneOf(m, {md::kCreditoContaCorrente, md::kDocTed, md::kCreditoPoupanca, md::kOrdemPagamento, u"20"}); }
// Segmento_N tells its forms apart by these codes, with vehicles as the fallback; a new code needs
// a branch there too, or its form goes out without a tribute code.
bool isTribute(const QString& m)
{
    return layouts::isOneOf(m, {md::kDarf, md::kGps, md::kDarfSimples, md::kGareIcms, md::kGareDr, md::kGareItcmd, md::kIpva, kLicenciamento, md::kDpvat});
}

QString digitsOf(const Row& i, ItemCol column) { return SoNumeros(i.text(column)); }

}  // namespace

SantanderWriter::SantanderWriter()
{
    // CPF/CNPJ handling is set to PerRow here, where Banco Real's writer uses Once.
    options_.cpfCnpj = WriterOptions::CpfCnpj::PerRow;
    options_.extension = C(".TXT");
    options_.successSuffix = C(" gerado!");
}

const layouts::BankProfile& SantanderWriter::profile(RunContext&) { return sa::profile(); }

LotLoopOptions SantanderWriter::lotLoopOptions(RunContext&)
{
    // Starts from the default options and changes a single flag, so later changes to the defaults
    // also reach this bank.
    LotLoopOptions o;
    o.lotHeaderWithFirstItem = true;
    return o;
}

// A modality outside these groups gets no segments, and batchVersion returns no version for the
// same codes. Keep the two in step: a code known to one and not the other would have lines without
// a version, or a version without lines.
std::vector<Segment> SantanderWriter::linesOf(RunContext&, const QString& m)
{
    if (isCredit(m)) return {Segment::A, Segment::B};
    if (m == kOctIdentificada) return {Segment::I};
    if (m == md::kTituloProprioBanco || m == md::kTituloOutrosBancos) return {Segment::J, Segment::J52};
    if (isTribute(m)) return {Segment::N, Segment::B};
    if (m == md::kContasComCodigoBarras) return {Segment::O};
    return {};
}

std::optional<QString> SantanderWriter::batchVersion(RunContext&, const Lot& lot)
{
    // Titles and the bank's own modality 35 share "030"; tributes and bar-code bills share "010".
    const QString& m = lot.MODALIDADE_PAGAMENTO;
    if (isCredit(m)) return C("031");
    if (m == kOctIdentificada || m == md::kTituloProprioBanco || m == md::kTituloOutrosBancos) return C("030");
    if (isTribute(m) || m == md::kContasComCodigoBarras) return C("010");
    return std::nullopt;
}

ItemAmounts SantanderWriter::amounts(RunContext& run, const Row& item) { return items::conditionalAmounts(run, item); }

// --- validation

void SantanderWriter::validate(RunContext& run, const Row& i, Validation& v)
{
    v.paidTitle(i);
    v.cpfCnpj(i);
    // Spaces are taken out before the comparisons below, so a padded code still matches.
    const QString m = TiraEspacos(i.text(ItemCol::MODALIDADE_PAGAMENTO));
    // Type 'D' marks the items held to the stricter checks: modality, purpose and, for three
    // modalities, the typeable line.
    const bool title = i.text(ItemCol::TIPO) == u'D';
    if (title) {
        if (m.isEmpty()) v.fault(i, C("Modalidade/Lançamento de pagamento inválida ou não preenchida!"));
        if (i.blank(ItemCol::FINALIDADE_DOC)) rules::purposeMissing().check(run, i, v);
        // Only these three modalities require the typeable line; blank is the only thing tested,
        // not its digits.
        if (layouts::isOneOf(m, {u"13", u"19", u"28"}) && i.blank(ItemCol::LINHA_DIGITAVEL_BOLETO))
            v.fault(i, C("\"Pagamento\" obriga que seja informado a linha digitável do boleto!"));
    }
    v.modality(i);
    items::checkFavouredName(*this, run, i, v);
    // The revenue is the base of the percentage in Segmento_N, which has no meaning over zero.
    if (m == md::kDarfSimples && i.number(ItemCol::VALOR_RECEITA_BRUTA_ACUMULADA) == 0)
        v.fault(i, C("DARF Simples sem receita bruta acumulada: o percentual sobre a receita não pode ser calculado!"));
    if (i.blank(ItemCol::FINALIDADE_DOC)) {
        // A transfer without a purpose would belong to no lot and be left out.
        if (!title) rules::purposeMissing().check(run, i, v);
        // Items of both kinds stop here, and checkLines sees only those with a purpose.
        return;
    }
    checkLines(run, i, v);
}

// --- writing

void SantanderWriter::write(RunContext& run, RemittanceFile& file)
{
    // Must precede the generic writer, which reaches item and its additions to valor_pagar during
    // the call.
    startGrossTotals(run);
    GenericWriter::write(run, file);
}

void SantanderWriter::item(RunContext& run, const Lot& lot, const Row& i, LotLines& out)
{
    GenericWriter::item(run, lot, i, out);
    // An item whose modality yields no line must not raise the total to pay, so the count of its
    // lines is read after the generic step has written them.
    if (out.linesOfItem() > 0) run.counters.valor_pagar += i.number(ItemCol::VALOR_BRUTO);
}

// --- control records

namespace {

// Positions 18-102 of both headers.
void ownCompanyAccount(Record& r, RunContext& run)
{
    const Row& p = run.parameters();
    // The agreement is read from a column kept for this bank, not composed from agency and account
    // as for Banco Real. Only the first character of each check digit is used, in upper case, so a
    // two-character account digit loses its second one.
    r.set("tipo_inscricao", QString::number(p.integer(ParamCol::TIPO_INSCRICAO_EMPRESA)))
        .set("inscricao_empresa", inscriptionNumber(p.text(ParamCol::CNPJ_EMPRESA)))
        .set("convenio", p.text(ParamCol::CODIGO_CONVENIO_SANTANDER))
        .set("agencia", p.text(ParamCol::CODIGO_AGENCIA))
        .set("digito_agencia", MaiusculasAscii(p.text(ParamCol::DIGITO_AGENCIA).left(1)))
        .set("conta", p.text(ParamCol::NUMERO_CONTA))
        .set("digito_conta", MaiusculasAscii(p.text(ParamCol::DIGITO_CONTA).left(1)))
        .set("nome_empresa", p.text(ParamCol::RAZAO_SOCIAL_EMPRESA));
}

}  // namespace

QString SantanderWriter::Header_Arquivo(RunContext& run)
{
    // The same filler serves the file header and the lot header, which keeps the company's
    // identification equal in both.
    return ownFileHeader(run, sa::Header_Arquivo(), ownCompanyAccount);
}

QString SantanderWriter::Header_Lote(RunContext& run, const Lot& lot)
{
    return ownLotHeader(run, lot, sa::Header_Lote(), ownCompanyAccount);
}

// --- detail segments

QString SantanderWriter::Segmento_A(const Line& l)
{
    const Row& i = l.item;
    Record r = detail(l, Cnab240Record::Segmento_A);
    // Santander leaves the favoured agency's digit blank.
    favouredAccount(r, l, i.text(ItemCol::CODIGO_COMPENSACAO), false);
    // The payment date is the item's own, while segments I, O and N take the batch's. The gross
    // amount goes in twice, as the amount to pay and as the real amount.
    r.set("data_pagamento", i.date(ItemCol::DATA_PAGAMENTO_SEM_FORMATO))
        .set("valor_pagamento", l.amounts.valor)
        .set("nosso_numero", i.text(ItemCol::NOSSO_NUMERO))
        .set("valor_real", l.amounts.valor)
        .set("informacao_2", i.text(ItemCol::OBSERVACAO_PAGFOR));
    return r.line();
}

QString SantanderWriter::Segmento_B(const Line& l)
{
    const Row& i = l.item;
    Record r = detail(l, Cnab240Record::Segmento_B);
    // This segment follows both credits and tributes, so its fields come from the item and its
    // amounts without looking at the modality. Rebate, discount, interest and fine are the item's
    // raw columns, beside the computed document value.
    r.set("tipo_inscricao_favorecido", inscription(i, ItemCol::TIPO_PESSOA_FAVORECIDO))
        .set("inscricao_favorecido", inscriptionNumber(i.text(ItemCol::CNPJ_FAVORECIDO)))
        .set("logradouro", i.text(ItemCol::ENDERECO_FORNECEDOR))
        .set("bairro", i.text(ItemCol::BAIRRO_FORNECEDOR))
        .set("cidade", i.text(ItemCol::CIDADE_FORNECEDOR))
        .set("cep", SoNumeros8(i.text(ItemCol::CEP_FORNECEDOR)))
        .set("uf", MaiusculasAscii(i.text(ItemCol::UF_FORNECEDOR)))
        .set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO))
        .set("valor_documento", documentValue(l.amounts))
        .set("abatimento", i.number(ItemCol::ABATIMENTO))
        .set("desconto", i.number(ItemCol::DESCONTO))
        .set("mora", i.number(ItemCol::VALOR_MORA))
        .set("multa", i.number(ItemCol::MULTA))
        .set("hora", l.run.now().toString(C("hhmm")));
    return r.line();
}

QString SantanderWriter::Segmento_I(const Line& l)
{
    const Row& p = l.run.parameters();
    // This record is made straight from its layout, so its lot and record number are set here and
    // not by detail().
    Record r(sa::Segmento_I());
    r.set("lote", qint64(l.lot.NUMERO_LOTE))
        .set("numero_registro", qint64(l.sequencia))
        .set("nome_empresa", p.text(ParamCol::RAZAO_SOCIAL_EMPRESA))
        .set("valor_pagamento", documentValue(l.amounts))
        .set("data_pagamento", l.run.batch().date(BatchCol::DATA_PAGAMENTO))
        .set("seu_numero", l.amounts.seu_numero)
        .set("identificacao_empresa", p.text(ParamCol::IDENTIFICACAO_EMPRESA))
        // The agreement's last nine characters: the company's code at the
        // agency, without the bank and agency that lead it.
        .set("convenio", p.text(ParamCol::CODIGO_CONVENIO_SANTANDER).right(9));
    return r.line();
}

QString SantanderWriter::Segmento_J(const Line& l)
{
    const Row& i = l.item;
    // The document value fills both the title's value and the currency quantity, while the amount
    // paid below is valor. The two differ when the item has additions or discounts.
    const double v = documentValue(l.amounts);
    Record r = detail(l, Cnab240Record::Segmento_J);
    // The bar code is copied from the item as stored; nothing is rebuilt from its parts here.
    r.set("codigo_barras", i.text(ItemCol::CODIGO_BARRA_BOLETO))
        .set("nome_favorecido", favouredName(i))
        .set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO))
        .set("valor_titulo", v)
        .set("data_pagamento", i.date(ItemCol::DATA_PAGAMENTO_SEM_FORMATO))
        .set("valor_pagamento", l.amounts.valor)
        .set("quantidade_moeda", v)
        .set("seu_numero", l.amounts.seu_numero)
        .set("identificacao_empresa", l.run.parameters().text(ParamCol::IDENTIFICACAO_EMPRESA));
    return r.line();
}

QString SantanderWriter::Segmento_O(const Line& l)
{
    const Row& i = l.item;
    // Bills take their due date from the shared helper, and the favoured name from the
    // contributor's name column.
    const QDate due = items::billDueDate(i);
    Record r = detail(l, Cnab240Record::Segmento_O);
    r.set("codigo_barras", i.text(ItemCol::CODIGO_BARRA_BOLETO))
        .set("nome_favorecido", i.text(ItemCol::NOME_CONTRIBUINTE))
        .set("vencimento", due)
        .set("data_pagamento", l.run.batch().date(BatchCol::DATA_PAGAMENTO))
        .set("valor_pagamento", l.amounts.valor)
        .set("seu_numero", l.amounts.seu_numero)
        .set("identificacao_empresa", l.run.parameters().text(ParamCol::IDENTIFICACAO_EMPRESA));
    return r.line();
}

QString SantanderWriter::Segmento_N(const Line& l)
{
    const Row& i = l.item;
    const QString m = l.lot.MODALIDADE_PAGAMENTO;
    const ItemAmounts& a = l.amounts;
    const bool state = layouts::isOneOf(m, {md::kGareIcms, md::kGareDr, md::kGareItcmd});
    const bool vehicle = layouts::isOneOf(m, {md::kIpva, kLicenciamento, md::kDpvat});
    // The vehicle form is the fallback. It is right only because linesOf sends no other code here
    // once the four kinds above are taken.
    const RecordLayout& form = m == md::kDarf   ? sa::Segmento_N_DARF()
                               : m == md::kGps ? sa::Segmento_N_GPS()
                               : m == md::kDarfSimples ? sa::Segmento_N_DARF_Simples()
                               : state      ? sa::Segmento_N_GARE()
                                            : sa::Segmento_N_Veiculo();
    // The assessment period is set as text, so the date is formatted beforehand: 5 March 2024
    // becomes 05032024. An invalid batch date gives empty text.
    const QString paid = l.run.batch().date(BatchCol::DATA_PAGAMENTO).toString(C("ddMMyyyy"));
    Record r(form);
    // The fields common to the five forms come first; codigo_tributo is left to the branches
    // because each kind derives it differently. GPS keeps just the digits of the contributor type,
    // and the others take it as typed.
    r.set("lote", qint64(l.lot.NUMERO_LOTE))
        .set("numero_registro", qint64(l.sequencia))
        .set("seu_numero", a.seu_numero)
        .set("identificacao_empresa", l.run.parameters().text(ParamCol::IDENTIFICACAO_EMPRESA))
        .set("nome_contribuinte", i.text(ItemCol::NOME_CONTRIBUINTE))
        .set("data_pagamento", l.run.batch().date(BatchCol::DATA_PAGAMENTO))
        .set("valor_pagamento", a.valor)
        .set("codigo_receita", i.text(ItemCol::CODIGO_RECEITA_TRIBUTO))
        .set("tipo_contribuinte", m == md::kGps ? SoNumeros(i.text(ItemCol::TIPO_CONTRIBUINTE)) : i.text(ItemCol::TIPO_CONTRIBUINTE))
        .set("inscricao_contribuinte", inscriptionNumber(i.text(ItemCol::ID_CONTRIBUINTE)));
    if (m == md::kGps) {
        // A fixed tribute code, like 16 for DARF and 18 for DARF Simples below; these do not
        // follow from the modality's text.
        r.set("codigo_tributo", C("17"))
            .set("competencia", tributePeriod(r, "competencia", i.text(ItemCol::EXERCICIO), PeriodForm::MMYYYY))
            .set("valor_tributo", a.valor)
            .set("valor_outras_entidades", a.acrescimos);
    } else if (m == md::kDarf) {
        // The assessment period is the payment date.
        r.set("codigo_tributo", C("16"))
            .set("periodo_apuracao", paid)
            .set("numero_referencia", i.text(ItemCol::NUMERO_REFERENCIA_TRIBUTO))
            .set("valor_principal", a.valor)
            .set("juros", a.acrescimos)
            .set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO));
    } else if (m == md::kDarfSimples) {
        // The share is taken from the document value, not from the valor written as principal. A
        // document value of 300 on a revenue of 12000 is 2.5%, 250 basis points, written as
        // 0000250.
        const double receita = i.number(ItemCol::VALOR_RECEITA_BRUTA_ACUMULADA);
        r.set("codigo_tributo", C("18"))
            .set("periodo_apuracao", paid)
            .set("receita_bruta", receita)
            .setExact("percentual_receita", RetZero(QString::number(basisPoints(documentValue(a), receita)), 7))
            .set("valor_principal", a.valor)
            .set("multa", i.number(ItemCol::MULTA))
            .set("juros", i.number(ItemCol::VALOR_MORA));
    } else if (state) {
        // For state taxes the modality itself serves as the tribute code.
        r.set("codigo_tributo", m)
            .set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO))
            .set("inscricao_estadual", digitsOf(i, ItemCol::INSCRICAO_ESTADUAL_TRIBUTO))
            .set("divida_ativa", digitsOf(i, ItemCol::CODIGO_DIVIDA_ATIVA))
            .set("periodo_referencia",
                 tributePeriod(r, "periodo_referencia", i.text(ItemCol::EXERCICIO), PeriodForm::MMYYYY))
            .set("parcela_notificacao", digitsOf(i, ItemCol::NUMERO_PARCELA_NOTIFICACAO))
            .set("valor_principal", a.valor)
            .set("juros", i.number(ItemCol::VALOR_MORA))
            .set("multa", i.number(ItemCol::MULTA));
    } else if (vehicle) {
        // A blank withdrawal option (163) for 25 and 27 keeps the line at 240.
        r.set("codigo_tributo", RetZero(SoNumeros(m), 2))
            .set("exercicio", tributePeriod(r, "exercicio", i.text(ItemCol::EXERCICIO), PeriodForm::YYYY))
            .set("renavam", digitsOf(i, ItemCol::RENAVAM))
            .set("uf_veiculo", i.text(ItemCol::UNIDADE_FEDERATIVA))
            .set("municipio", digitsOf(i, ItemCol::CODIGO_MUNICIPIO))
            .set("placa", digitsOf(i, ItemCol::PLACA))
            .set("opcao_pagamento", m == md::kIpva ? i.text(ItemCol::NUMERO_PARCELA_NOTIFICACAO) : C("5"))
            .set("opcao_retirada", m == kLicenciamento ? C("1") : QString())
            .set("novo_renavam", digitsOf(i, ItemCol::NOVO_RENAVAM));
    }
    return r.line();
}

}  // namespace remittance::cnab240
