#include "remittance/cnab240/hsbc.h"

#include "bridge/texto.h"
#include "remittance/cnab240/bank_items.h"
#include "remittance/engine/catalogue.h"
#include "remittance/layouts/hsbc.h"

namespace remittance::cnab240 {

#define C(name) QStringLiteral(name)

namespace {

namespace hs = layouts::hsbc;
using items::modalityIs;

bool isTitle(const QString& m) { return m == u"30" || m == u"31"; }

// The modalities HSBC takes as credits or transfers (segments A and B).
bool isCredit(const QString& m)
{
    return modalityIs(m, {u"01", u"02", u"03", u"05", u"07", u"34", u"41", u"43", u"44"});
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
    if (m == u"34") return {Segment::A, Segment::B, Segment::D};
    if (isCredit(m)) return {Segment::A, Segment::B};
    return {};
}

ItemAmounts HsbcWriter::amounts(RunContext& run, const Row& item) { return items::conditionalAmounts(run, item); }

double HsbcWriter::itemValue(const QString& m, const ItemAmounts& a)
{
    return isTitle(m) ? a.valor - a.acrescimos + a.descontos : a.valor - a.acrescimos;
}

double HsbcWriter::lotValue(const Row& item)
{
    if (!writing_) return item.number(C("VALOR_BRUTO"));
    return itemValue(item.text(C("MODALIDADE_PAGAMENTO")), amounts(*writing_, item));
}

// --- validation

void HsbcWriter::validate(RunContext& run, const Row& i, Validation& v)
{
    v.paidTitle(i);
    v.cpfCnpj(i);
    v.modality(i);

    const QString m = i.text(C("MODALIDADE_PAGAMENTO"));
    const bool bank399 = i.number(C("CODIGO_BANCO_FORNECEDOR")) == 399;
    const bool noAgency = i.text(C("CODIGO_AGENCIA_FORNECEDOR")).isEmpty();
    const bool noAccount = i.blank(C("CONTA_CORRENTE"));
    const bool noDigit = i.text(C("DIGITO_CONTA_CORRENTE")).isEmpty();
    const QString account = C("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
    if (modalityIs(m, {u"01", u"02", u"03", u"05", u"07", u"30", u"31", u"34"}) && i.blank(C("CODIGO_BANCO_FORNECEDOR")))
        v.fault(i, C("Código banco fornecedor incorreto!"));
    // The agency and account tests belong to the modality (and bank) they
    // name; a title of another bank needs no account.
    if (modalityIs(m, {u"01", u"30", u"31"}) && bank399 && (noAgency || noAccount || noDigit)) v.fault(i, account);
    if (m == u"02" && i.blank(C("CODIGO_AGENCIA_FORNECEDOR"))) v.fault(i, C("Verifique a Agencia e dígito da Agência!"));
    if (m == u"03" && (i.blank(C("CODIGO_AGENCIA_FORNECEDOR")) || noAccount || noDigit)) v.fault(i, account);
    if (isTitle(m) && bank399 && i.blank(C("CARTEIRA")))
        v.fault(i, C("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!"));
    if (m == u"31" && bank399 && i.number(C("FINALIDADE_DOC")) != 50 && i.blank(C("NOSSO_NUMERO")))
        v.fault(i, C("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    // Without its check digit the bar code would be one character short.
    if (isTitle(m) && i.blank(C("DIGITO_CODIGO_BARRA"))) {
        v.fault(i, C("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"));
        return;
    }

    if (i.blank(C("FINALIDADE_DOC"))) {
        rules::purposeMissing().check(run, i, v);
        return;
    }
    checkLines(run, i, v);
}

// --- writing

void HsbcWriter::write(RunContext& run, RemittanceFile& file)
{
    // The total test compares the gross values written with the payment's.
    run.counters.total_pagamento = run.items().empty() ? 0.0 : run.items().front().number(C("VALOR_TOTAL"));
    run.counters.valor_pagar = 0;
    writing_ = &run;
    try {
        GenericWriter::write(run, file);
    } catch (...) {
        writing_ = nullptr;
        throw;
    }
    writing_ = nullptr;
}

void HsbcWriter::item(RunContext& run, const Lot& lot, const Row& i, LotLines& out)
{
    GenericWriter::item(run, lot, i, out);
    run.counters.valor_pagar += i.number(C("VALOR_BRUTO"));
}

// --- control records

QString HsbcWriter::Header_Arquivo(RunContext& run)
{
    const Row& p = run.parameters();
    Record r(hs::Header_Arquivo());
    r.set("inscricao_empresa", SoNumeros14(p.text(C("CNPJ_EMPRESA"))))
        .set("codigo_empresa", p.text(C("IDENTIFICACAO_EMPRESA")))
        .set("agencia", p.text(C("CODIGO_AGENCIA")))
        .set("conta", p.text(C("NUMERO_CONTA_HSBC")))
        .set("digito_conta", upperAscii(p.text(C("DIGITO_CONTA_HSBC"))))
        .set("nome_empresa", p.text(C("RAZAO_SOCIAL_EMPRESA")))
        .set("nome_banco", p.text(C("BANCO")))
        .set("data_geracao", run.today())
        .set("hora_geracao", run.now().toString(C("hhmmss")))
        .set("sequencial_arquivo", run.batch().text(C("NUMERO_PAGAMENTO")));
    return r.line();
}

QString HsbcWriter::Header_Lote(RunContext& run, const Lot& lot)
{
    const Row& p = run.parameters();
    Record r(hs::Header_Lote());
    r.set("lote", qint64(lot.NUMERO_LOTE))
        .set("tipo_servico", isTitle(lot.MODALIDADE_PAGAMENTO) ? C("01") : lot.FINALIDADE_DOC)
        .set("forma_pagamento", lot.MODALIDADE_PAGAMENTO)
        .set("inscricao_empresa", SoNumeros14(p.text(C("CNPJ_EMPRESA"))))
        .set("codigo_empresa", p.text(C("IDENTIFICACAO_EMPRESA")))
        .set("agencia", p.text(C("CODIGO_AGENCIA")))
        .set("conta", p.text(C("NUMERO_CONTA_HSBC")))
        .set("digito_conta", upperAscii(p.text(C("DIGITO_CONTA_HSBC"))))
        .set("nome_empresa", p.text(C("RAZAO_SOCIAL_EMPRESA")))
        .set("logradouro", p.text(C("ENDERECO")))
        .set("cidade", p.text(C("CIDADE")))
        .set("cep", p.text(C("CEP")))
        .set("complemento_cep", p.text(C("COMPLEMENTO_CEP")))
        .set("uf", p.text(C("UF")));
    return r.line();
}

QString HsbcWriter::Trailler_Lote(RunContext&, const Lot& lot, const LotTotals& t)
{
    Record r(hs::Trailler_Lote());
    r.set("lote", qint64(lot.NUMERO_LOTE))
        .set("registros_lote", qint64(t.registros_lote))
        .set("valor_total", t.total_lote)
        .set("quantidade_moeda", isTitle(lot.MODALIDADE_PAGAMENTO) ? QString(15, u'0') : QString());
    return r.line();
}

QString HsbcWriter::Trailler_Arquivo(RunContext& run)
{
    Record r(hs::Trailler_Arquivo());
    r.set("lotes", qint64(run.lots().size())).set("registros", qint64(run.counters.qtde_linhas));
    return r.line();
}

// --- detail segments

QString HsbcWriter::Segmento_A(const Line& l)
{
    const Row& i = l.item;
    const QString m = i.text(C("MODALIDADE_PAGAMENTO"));
    // A payment order (02) and a contribution (34) go to no account, a cash
    // order (07) to the bank's own; savings (05) keep the account only.
    QString agency = i.text(C("CODIGO_AGENCIA_FORNECEDOR")), account = i.text(C("CONTA_CORRENTE_HSBC"));
    QString digit = trimBlanks(i.text(C("DIGITO_CONTA_CORRENTE_HSBC"))).left(1);
    if (modalityIs(m, {u"05", u"07", u"34"})) agency = C("00000");
    if (m == u"02" || m == u"34") {
        account = QString(12, u'0');
        digit = C("0");
    } else if (m == u"07") {
        account = QString(12, u'1');
        digit = C("1");
    }
    Record r = detail(l, Cnab240Record::Segmento_A);
    r.set("camara", i.text(C("CODIGO_COMPENSACAO")))
        .set("banco_favorecido", i.text(C("CODIGO_BANCO_FORNECEDOR")))
        .set("agencia_favorecido", agency)
        .set("conta_favorecido", account)
        .set("digito_conta_favorecido", digit)
        .set("nome_favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .set("seu_numero", l.amounts.seu_numero)
        .set("data_pagamento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
        .set("valor_pagamento", itemValue(m, l.amounts));
    return r.line();
}

QString HsbcWriter::Segmento_B(const Line& l)
{
    const Row& i = l.item;
    const QString cep = upperAscii(i.text(C("CEP_FORNECEDOR")));
    Record r = detail(l, Cnab240Record::Segmento_B);
    r.set("tipo_inscricao_favorecido", items::inscription(i, "TIPO_PESSOA_FAVORECIDO"))
        .set("inscricao_favorecido", SoNumeros14(i.text(C("CNPJ_FAVORECIDO"))))
        .set("logradouro", i.text(C("ENDERECO_FORNECEDOR")))
        .set("bairro", i.text(C("BAIRRO_FORNECEDOR")))
        .set("cidade", i.text(C("CIDADE_FORNECEDOR")))
        .set("cep", cep.left(5))
        // The suffix after the hyphen of "99999-999".
        .set("complemento_cep", cep.mid(6, 3))
        .set("uf", upperAscii(i.text(C("UF_FORNECEDOR"))));
    return r.line();
}

QString HsbcWriter::Segmento_D(const Line& l)
{
    const Row& i = l.item;
    Record r(hs::Segmento_D());
    r.set("lote", qint64(l.lot.NUMERO_LOTE))
        .set("numero_registro", qint64(l.sequencia))
        .set("inscricao_contribuinte", SoNumeros14(i.text(C("CNPJ_FAVORECIDO"))))
        .set("codigo_pagamento", i.text(C("CODIGO_PARAMETRO_PAG_INSS")))
        // Month and year of the due date (DDMMYYYY).
        .set("competencia", i.text(C("DATA_VENCIMENTO")).mid(2, 6))
        .set("valor_tributo", itemValue(C("34"), l.amounts))
        .set("acrescimos", l.amounts.acrescimos);
    return r.line();
}

QString HsbcWriter::Segmento_J(const Line& l)
{
    const Row& i = l.item;
    const ItemAmounts& a = l.amounts;
    Record r = detail(l, Cnab240Record::Segmento_J);
    r.setExact("codigo_barras", items::barCodeFromParts(i, C("Segmento_J")))
        .set("nome_favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .set("vencimento", i.text(C("DATA_VENCIMENTO")))
        .set("valor_titulo", itemValue(C("30"), a))
        .set("desconto", a.descontos > 0 ? a.descontos : 0.0)
        .set("acrescimos", a.descontos <= 0 && a.acrescimos > 0 ? a.acrescimos : 0.0)
        .set("data_pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .set("valor_pagamento", i.number(C("VALOR_DOCUMENTO")))
        .set("seu_numero", items::bareNumber(i));
    return r.line();
}

}  // namespace remittance::cnab240
