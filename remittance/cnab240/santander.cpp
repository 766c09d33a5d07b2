#include "remittance/cnab240/santander.h"

#include "bridge/texto.h"
#include "remittance/cnab240/bank_items.h"
#include "remittance/engine/amounts.h"
#include "remittance/engine/catalogue.h"
#include "remittance/layouts/santander.h"

namespace remittance::cnab240 {

#define C(name) QStringLiteral(name)

namespace {

namespace sa = layouts::santander;
using items::modalityIs;

bool isCredit(const QString& m) { return modalityIs(m, {u"01", u"03", u"05", u"10", u"20"}); }
bool isTribute(const QString& m)
{
    return modalityIs(m, {u"16", u"17", u"18", u"22", u"23", u"24", u"25", u"26", u"27"});
}

QString digitsOf(const Row& i, const char* column) { return SoNumeros(i.text(QString::fromLatin1(column))); }

}  // namespace

SantanderWriter::SantanderWriter()
{
    options_.cpfCnpj = WriterOptions::CpfCnpj::PerRow;
    options_.extension = C(".TXT");
    options_.successSuffix = C(" gerado!");
}

const layouts::BankProfile& SantanderWriter::profile(RunContext&) { return sa::profile(); }

LotLoopOptions SantanderWriter::lotLoopOptions(RunContext&)
{
    LotLoopOptions o;
    o.lotHeaderWithFirstItem = true;
    return o;
}

std::vector<Segment> SantanderWriter::linesOf(RunContext&, const QString& m)
{
    if (isCredit(m)) return {Segment::A, Segment::B};
    if (m == u"35") return {Segment::I};
    if (m == u"30" || m == u"31") return {Segment::J, Segment::J52};
    if (isTribute(m)) return {Segment::N, Segment::B};
    if (m == u"11") return {Segment::O};
    return {};
}

std::optional<QString> SantanderWriter::batchVersion(RunContext&, const Lot& lot)
{
    const QString& m = lot.MODALIDADE_PAGAMENTO;
    if (isCredit(m)) return C("031");
    if (m == u"35" || m == u"30" || m == u"31") return C("030");
    if (isTribute(m) || m == u"11") return C("010");
    return std::nullopt;
}

ItemAmounts SantanderWriter::amounts(RunContext& run, const Row& item) { return items::conditionalAmounts(run, item); }

// --- validation

void SantanderWriter::validate(RunContext& run, const Row& i, Validation& v)
{
    v.paidTitle(i);
    v.cpfCnpj(i);
    const QString m = trimBlanks(i.text(C("MODALIDADE_PAGAMENTO")));
    const bool title = i.text(C("TIPO")) == u'D';
    if (title) {
        if (m.isEmpty()) v.fault(i, C("Modalidade/Lançamento de pagamento inválida ou não preenchida!"));
        if (i.blank(C("FINALIDADE_DOC"))) rules::purposeMissing().check(run, i, v);
        if (modalityIs(m, {u"13", u"19", u"28"}) && i.blank(C("LINHA_DIGITAVEL_BOLETO")))
            v.fault(i, C("\"Pagamento\" obriga que seja informado a linha digitável do boleto!"));
    }
    v.modality(i);
    if (m == u"18" && i.number(C("VALOR_RECEITA_BRUTA_ACUMULADA")) == 0)
        v.fault(i, C("DARF Simples sem receita bruta acumulada: o percentual sobre a receita não pode ser calculado!"));
    if (i.blank(C("FINALIDADE_DOC"))) {
        // A transfer without a purpose would belong to no lot and be left out.
        if (!title) rules::purposeMissing().check(run, i, v);
        return;
    }
    checkLines(run, i, v);
}

// --- writing

void SantanderWriter::write(RunContext& run, RemittanceFile& file)
{
    run.counters.total_pagamento = run.items().empty() ? 0.0 : run.items().front().number(C("VALOR_TOTAL"));
    run.counters.valor_pagar = 0;
    GenericWriter::write(run, file);
}

void SantanderWriter::item(RunContext& run, const Lot& lot, const Row& i, LotLines& out)
{
    GenericWriter::item(run, lot, i, out);
    if (out.linesOfItem() > 0) run.counters.valor_pagar += i.number(C("VALOR_BRUTO"));
}

// --- control records

namespace {

// Positions 18-102 of both headers.
void companyAccount(Record& r, RunContext& run)
{
    const Row& p = run.parameters();
    r.set("tipo_inscricao", QString::number(p.integer(C("TIPO_INSCRICAO_EMPRESA"))))
        .set("inscricao_empresa", SoNumeros(p.text(C("CNPJ_EMPRESA"))))
        .set("convenio", p.text(C("CODIGO_CONVENIO_SANTANDER")))
        .set("agencia", p.text(C("CODIGO_AGENCIA")))
        .set("digito_agencia", upperAscii(p.text(C("DIGITO_AGENCIA")).left(1)))
        .set("conta", p.text(C("NUMERO_CONTA")))
        .set("digito_conta", upperAscii(p.text(C("DIGITO_CONTA")).left(1)))
        .set("nome_empresa", p.text(C("RAZAO_SOCIAL_EMPRESA")));
}

}  // namespace

QString SantanderWriter::Header_Arquivo(RunContext& run)
{
    Record r(sa::Header_Arquivo());
    companyAccount(r, run);
    r.set("data_geracao", run.today())
        .set("hora_geracao", run.now().toString(C("hhmmss")))
        .set("sequencial_arquivo", run.batch().text(C("NUMERO_PAGAMENTO")));
    return r.line();
}

QString SantanderWriter::Header_Lote(RunContext& run, const Lot& lot)
{
    const Row& p = run.parameters();
    Record r(sa::Header_Lote());
    r.set("lote", qint64(lot.NUMERO_LOTE))
        .set("tipo_servico", lot.FINALIDADE_DOC)
        .set("forma_pagamento", lot.MODALIDADE_PAGAMENTO)
        .setExact("versao_lote", batchVersion(run, lot).value_or(QString()));
    companyAccount(r, run);
    r.set("logradouro", p.text(C("ENDERECO")))
        .set("cidade", p.text(C("CIDADE")))
        .set("cep", p.text(C("CEP")))
        .set("complemento_cep", p.text(C("COMPLEMENTO_CEP")))
        .set("uf", p.text(C("UF")));
    return r.line();
}

// --- detail segments

QString SantanderWriter::Segmento_A(const Line& l)
{
    const Row& i = l.item;
    const QString dv = trimBlanks(i.text(C("DIGITO_CONTA_CORRENTE")));
    Record r = detail(l, Cnab240Record::Segmento_A);
    r.set("camara", i.text(C("CODIGO_COMPENSACAO")))
        .set("banco_favorecido", i.text(C("CODIGO_BANCO_FORNECEDOR")))
        .set("agencia_favorecido", i.text(C("CODIGO_AGENCIA_FORNECEDOR")))
        .set("conta_favorecido", i.text(C("CONTA_CORRENTE")))
        .set("digito_conta_favorecido", dv.mid(0, 1))
        .set("digito_agencia_conta_favorecido", dv.mid(1, 1))
        .set("nome_favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .set("seu_numero", l.amounts.seu_numero)
        .set("data_pagamento", i.date(C("DATA_PAGAMENTO_SEM_FORMATO")))
        .set("valor_pagamento", l.amounts.valor)
        .set("nosso_numero", i.text(C("NOSSO_NUMERO")))
        .set("valor_real", l.amounts.valor)
        .set("informacao_2", i.text(C("OBSERVACAO_PAGFOR")));
    return r.line();
}

QString SantanderWriter::Segmento_B(const Line& l)
{
    const Row& i = l.item;
    Record r = detail(l, Cnab240Record::Segmento_B);
    r.set("tipo_inscricao_favorecido", items::inscription(i, "TIPO_PESSOA_FAVORECIDO"))
        .set("inscricao_favorecido", SoNumeros(i.text(C("CNPJ_FAVORECIDO"))))
        .set("logradouro", i.text(C("ENDERECO_FORNECEDOR")))
        .set("bairro", i.text(C("BAIRRO_FORNECEDOR")))
        .set("cidade", i.text(C("CIDADE_FORNECEDOR")))
        .set("cep", SoNumeros8(i.text(C("CEP_FORNECEDOR"))))
        .set("uf", upperAscii(i.text(C("UF_FORNECEDOR"))))
        .set("vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
        .set("valor_documento", documentValue(l.amounts))
        .set("abatimento", i.number(C("ABATIMENTO")))
        .set("desconto", i.number(C("DESCONTO")))
        .set("mora", i.number(C("VALOR_MORA")))
        .set("multa", i.number(C("MULTA")))
        .set("hora", l.run.now().toString(C("hhmm")));
    return r.line();
}

QString SantanderWriter::Segmento_I(const Line& l)
{
    const Row& p = l.run.parameters();
    Record r(sa::Segmento_I());
    r.set("lote", qint64(l.lot.NUMERO_LOTE))
        .set("numero_registro", qint64(l.sequencia))
        .set("nome_empresa", p.text(C("RAZAO_SOCIAL_EMPRESA")))
        .set("valor_pagamento", documentValue(l.amounts))
        .set("data_pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .set("seu_numero", l.amounts.seu_numero)
        .set("identificacao_empresa", p.text(C("IDENTIFICACAO_EMPRESA")))
        // The agreement's last nine characters: the company's code at the
        // agency, without the bank and agency that lead it.
        .set("convenio", p.text(C("CODIGO_CONVENIO_SANTANDER")).right(9));
    return r.line();
}

QString SantanderWriter::Segmento_J(const Line& l)
{
    const Row& i = l.item;
    const double v = documentValue(l.amounts);
    Record r = detail(l, Cnab240Record::Segmento_J);
    r.set("codigo_barras", i.text(C("CODIGO_BARRA_BOLETO")))
        .set("nome_favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .set("vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
        .set("valor_titulo", v)
        .set("data_pagamento", i.date(C("DATA_PAGAMENTO_SEM_FORMATO")))
        .set("valor_pagamento", l.amounts.valor)
        .set("quantidade_moeda", v)
        .set("seu_numero", l.amounts.seu_numero)
        .set("identificacao_empresa", l.run.parameters().text(C("IDENTIFICACAO_EMPRESA")));
    return r.line();
}

QString SantanderWriter::Segmento_O(const Line& l)
{
    const Row& i = l.item;
    Record r = detail(l, Cnab240Record::Segmento_O);
    r.set("codigo_barras", i.text(C("CODIGO_BARRA_BOLETO")))
        .set("nome_favorecido", i.text(C("NOME_CONTRIBUINTE")))
        .set("vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
        .set("data_pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .set("valor_pagamento", l.amounts.valor)
        .set("seu_numero", l.amounts.seu_numero)
        .set("identificacao_empresa", l.run.parameters().text(C("IDENTIFICACAO_EMPRESA")));
    return r.line();
}

QString SantanderWriter::Segmento_N(const Line& l)
{
    const Row& i = l.item;
    const QString m = l.lot.MODALIDADE_PAGAMENTO;
    const ItemAmounts& a = l.amounts;
    const bool state = modalityIs(m, {u"22", u"23", u"24"});
    const bool vehicle = modalityIs(m, {u"25", u"26", u"27"});
    const RecordLayout& form = m == u"16"   ? sa::Segmento_N_DARF()
                               : m == u"17" ? sa::Segmento_N_GPS()
                               : m == u"18" ? sa::Segmento_N_DARF_Simples()
                               : state      ? sa::Segmento_N_GARE()
                                            : sa::Segmento_N_Veiculo();
    const QString paid = l.run.batch().date(C("DATA_PAGAMENTO")).toString(C("ddMMyyyy"));
    Record r(form);
    r.set("lote", qint64(l.lot.NUMERO_LOTE))
        .set("numero_registro", qint64(l.sequencia))
        .set("seu_numero", a.seu_numero)
        .set("identificacao_empresa", l.run.parameters().text(C("IDENTIFICACAO_EMPRESA")))
        .set("nome_contribuinte", i.text(C("NOME_CONTRIBUINTE")))
        .set("data_pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .set("valor_pagamento", a.valor)
        .set("codigo_receita", i.text(C("CODIGO_RECEITA_TRIBUTO")))
        .set("tipo_contribuinte", m == u"17" ? SoNumeros(i.text(C("TIPO_CONTRIBUINTE"))) : i.text(C("TIPO_CONTRIBUINTE")))
        .set("inscricao_contribuinte", digitsOf(i, "ID_CONTRIBUINTE"));
    if (m == u"17") {
        r.set("codigo_tributo", C("17"))
            .set("competencia", i.text(C("EXERCICIO")))
            .set("valor_tributo", a.valor)
            .set("valor_outras_entidades", a.acrescimos);
    } else if (m == u"16") {
        // The assessment period is the payment date.
        r.set("codigo_tributo", C("16"))
            .set("periodo_apuracao", paid)
            .set("numero_referencia", i.text(C("NUMERO_REFERENCIA_TRIBUTO")))
            .set("valor_principal", a.valor)
            .set("juros", a.acrescimos)
            .set("vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")));
    } else if (m == u"18") {
        const double receita = i.number(C("VALOR_RECEITA_BRUTA_ACUMULADA"));
        r.set("codigo_tributo", C("18"))
            .set("periodo_apuracao", paid)
            .set("receita_bruta", receita)
            .setExact("percentual_receita", RetZero(QString::number(basisPoints(documentValue(a), receita)), 7))
            .set("valor_principal", a.valor)
            .set("multa", i.number(C("MULTA")))
            .set("juros", i.number(C("VALOR_MORA")));
    } else if (state) {
        r.set("codigo_tributo", m)
            .set("vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
            .set("inscricao_estadual", digitsOf(i, "INSCRICAO_ESTADUAL_TRIBUTO"))
            .set("divida_ativa", digitsOf(i, "CODIGO_DIVIDA_ATIVA"))
            .set("periodo_referencia", i.text(C("EXERCICIO")))
            .set("parcela_notificacao", digitsOf(i, "NUMERO_PARCELA_NOTIFICACAO"))
            .set("valor_principal", a.valor)
            .set("juros", i.number(C("VALOR_MORA")))
            .set("multa", i.number(C("MULTA")));
    } else if (vehicle) {
        // A blank withdrawal option (163) for 25 and 27 keeps the line at 240.
        r.set("codigo_tributo", RetZero(SoNumeros(m), 2))
            .set("exercicio", i.text(C("EXERCICIO")))
            .set("renavam", digitsOf(i, "RENAVAM"))
            .set("uf_veiculo", i.text(C("UNIDADE_FEDERATIVA")))
            .set("municipio", digitsOf(i, "CODIGO_MUNICIPIO"))
            .set("placa", digitsOf(i, "PLACA"))
            .set("opcao_pagamento", m == u"25" ? i.text(C("NUMERO_PARCELA_NOTIFICACAO")) : C("5"))
            .set("opcao_retirada", m == u"26" ? C("1") : QString())
            .set("novo_renavam", digitsOf(i, "NOVO_RENAVAM"));
    }
    return r.line();
}

}  // namespace remittance::cnab240
