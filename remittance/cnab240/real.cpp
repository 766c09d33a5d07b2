#include "remittance/cnab240/real.h"

#include "bridge/texto.h"
#include "remittance/cnab240/bank_items.h"
#include "remittance/engine/amounts.h"
#include "remittance/engine/barcode.h"
#include "remittance/engine/catalogue.h"
#include "remittance/layouts/real.h"

namespace remittance::cnab240 {

#define C(name) QStringLiteral(name)

namespace {

namespace re = layouts::real;
using items::modalityIs;

bool isTribute(const QString& m)
{
    return modalityIs(m, {u"16", u"17", u"18", u"22", u"23", u"24", u"25", u"26", u"27"});
}
// The credits and transfers Banco Real writes as segments A and B.
bool isCredit(const QString& m)
{
    return modalityIs(m, {u"01", u"02", u"03", u"05", u"06", u"07", u"10", u"20", u"21", u"41", u"43", u"44"});
}

QString digitsOf(const Row& i, const char* column) { return SoNumeros(TiraAcentos(i.text(QString::fromLatin1(column)))); }

}  // namespace

RealWriter::RealWriter()
{
    options_.cpfCnpj = WriterOptions::CpfCnpj::Once;
    options_.program = C("/*PRG #7863*/");
}

const layouts::BankProfile& RealWriter::profile(RunContext&) { return re::profile(); }

std::vector<Segment> RealWriter::linesOf(RunContext&, const QString& m)
{
    if (m == u"30" || m == u"31") return {Segment::J};
    if (m == u"11") return {Segment::O, Segment::W};   // W only for an FGTS item
    // Modality 19 has no tribute form of its own: it is not written.
    if (isTribute(m)) return {Segment::N};
    if (isCredit(m)) return {Segment::A, Segment::B};
    return {};
}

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
    if (!writing_) return item.number(C("VALOR_BRUTO"));
    return faceValue(amounts(*writing_, item));
}

// --- validation

void RealWriter::validate(RunContext& run, const Row& i, Validation& v)
{
    v.paidTitle(i);
    v.cpfCnpj(i);
    v.modality(i, C("Modalidade/Lançamento de pagamento inválida ou não preenchida!"));
    const QString m = i.text(C("MODALIDADE_PAGAMENTO"));
    if (m == u"18" && i.number(C("VALOR_RECEITA_BRUTA_ACUMULADA")) == 0)
        v.fault(i, C("DARF Simples sem receita bruta acumulada: o percentual sobre a receita não pode ser calculado!"));
    // A title paid by the parts of its bar code needs its check digit.
    if ((m == u"30" || m == u"31") && i.number(C("VALOR_DOCUMENTO")) != 0 && i.blank(C("DIGITO_CODIGO_BARRA"))) {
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

void RealWriter::write(RunContext& run, RemittanceFile& file)
{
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

void RealWriter::item(RunContext& run, const Lot& lot, const Row& i, LotLines& out)
{
    GenericWriter::item(run, lot, i, out);
    run.counters.valor_pagar += i.number(C("VALOR_BRUTO"));
}

// --- control records

namespace {

// Positions 18-102 of both headers.
void companyAccount(Record& r, RunContext& run)
{
    const Row& p = run.parameters();
    const QString dv = upperAscii(p.text(C("DIGITO_CONTA")));
    r.set("tipo_inscricao", QString::number(p.integer(C("TIPO_INSCRICAO_EMPRESA"))))
        .set("inscricao_empresa", SoNumeros(p.text(C("CNPJ_EMPRESA"))))
        // The agreement: the agency, the account and "PG".
        .set("convenio", RetZero(p.text(C("CODIGO_AGENCIA")).left(4), 4) + RetZero(p.text(C("NUMERO_CONTA")).left(7), 7) +
                             C("PG"))
        .set("agencia", p.text(C("CODIGO_AGENCIA")))
        .set("digito_agencia", p.text(C("DIGITO_AGENCIA")))
        .set("conta", p.text(C("NUMERO_CONTA")))
        .set("digito_conta", dv.mid(0, 1))
        .set("digito_agencia_conta", dv.mid(1, 1))
        .set("nome_empresa", p.text(C("RAZAO_SOCIAL_EMPRESA")));
}

}  // namespace

QString RealWriter::Header_Arquivo(RunContext& run)
{
    Record r(re::Header_Arquivo());
    companyAccount(r, run);
    r.set("data_geracao", run.today())
        .set("hora_geracao", run.now().toString(C("hhmmss")))
        .set("sequencial_arquivo", run.batch().text(C("NUMERO_PAGAMENTO")));
    return r.line();
}

QString RealWriter::Header_Lote(RunContext& run, const Lot& lot)
{
    const Row& p = run.parameters();
    Record r(re::Header_Lote());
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

QString RealWriter::Segmento_A(const Line& l)
{
    const Row& i = l.item;
    const QString dv = trimBlanks(i.text(C("DIGITO_CONTA_CORRENTE")));
    Record r = detail(l, Cnab240Record::Segmento_A);
    r.set("camara", i.text(C("CODIGO_COMPENSACAO")))
        .set("banco_favorecido", i.text(C("CODIGO_BANCO_FORNECEDOR")))
        .set("agencia_favorecido", i.text(C("CODIGO_AGENCIA_FORNECEDOR")))
        .set("digito_agencia_favorecido", i.text(C("DIGITO_AGENCIA_FORNECEDOR")))
        .set("conta_favorecido", i.text(C("CONTA_CORRENTE")))
        .set("digito_conta_favorecido", dv.mid(0, 1))
        .set("digito_agencia_conta_favorecido", dv.mid(1, 1))
        .set("nome_favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .set("seu_numero", l.amounts.seu_numero)
        // The bank takes the due date here.
        .set("data_pagamento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
        .set("valor_pagamento", faceValue(l.amounts));
    return r.line();
}

QString RealWriter::Segmento_B(const Line& l)
{
    const Row& i = l.item;
    const QString cep = SoNumeros8(i.text(C("CEP_FORNECEDOR")));
    Record r = detail(l, Cnab240Record::Segmento_B);
    r.set("tipo_inscricao_favorecido", items::inscription(i, "TIPO_PESSOA_FAVORECIDO"))
        .set("inscricao_favorecido", SoNumeros(i.text(C("CNPJ_FAVORECIDO"))))
        .set("logradouro", i.text(C("ENDERECO_FORNECEDOR")))
        .set("bairro", i.text(C("BAIRRO_FORNECEDOR")))
        .set("cidade", i.text(C("CIDADE_FORNECEDOR")))
        .set("cep", cep)
        .set("complemento_cep", cep.mid(5, 3))
        .set("uf", upperAscii(i.text(C("UF_FORNECEDOR"))))
        .set("abatimento", i.number(C("ABATIMENTO")))
        .set("desconto", l.amounts.descontos)
        .set("mora", i.number(C("VALOR_MORA")))
        .set("multa", i.number(C("MULTA")));
    return r.line();
}

QString RealWriter::barCode(const Line& l)
{
    const Row& i = l.item;
    if (i.number(C("VALOR_DOCUMENTO")) != 0) return items::barCodeFromParts(i, C("Segmento_J"));
    // Without the document's amount the bar code is rebuilt from the title:
    // its due date's factor and its gross value, with a new check digit.
    const auto factor = dueFactor(i.date(C("DATA_VENCIMENTO_SEM_FORMATO")));
    if (!factor)
        throw RecordError(C("Data de vencimento não preenchida (ou anterior a 07/10/1997): o código de barras do título "
                            "não pode ser montado!"),
                          C("Segmento_J"), C("código de barras"), 18, 61);
    const std::optional<QString> amount = centsField(i.number(C("VALOR_BRUTO")), 10);
    if (!amount)
        throw FieldOverflow(C("O valor do título não cabe no código de barras (negativo ou maior que 10 dígitos)."),
                            C("Segmento_J"), C("código de barras"), 27, 36);
    const QString free = upperAscii(TiraAcentos(i.text(C("CAMPO_LIVRE"))));
    if (free.size() > 25)
        throw FieldOverflow(C("O campo livre do código de barras tem mais de 25 posições; corrija o cadastro do título."),
                            C("Segmento_J"), C("código de barras"), 37, 61);
    return withCheckDigit(RetZero(i.text(C("CODIGO_BANCO_FORNECEDOR")), 3) + C("90") +
                          RetZero(QString::number(*factor), 4) + *amount + RetSpace(free, 25));
}

QString RealWriter::Segmento_J(const Line& l)
{
    const Row& i = l.item;
    const ItemAmounts& a = l.amounts;
    const double documento = i.number(C("VALOR_DOCUMENTO"));
    Record r = detail(l, Cnab240Record::Segmento_J);
    r.setExact("codigo_barras", barCode(l))
        .set("nome_favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .set("vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
        .set("valor_titulo", faceValue(a))
        .set("desconto", a.descontos)
        .set("acrescimos", a.acrescimos)
        .set("data_pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        // A title whose bar code was rebuilt pays its gross value.
        .set("valor_pagamento", documento != 0 ? documento : a.valor)
        .set("seu_numero", a.seu_numero)
        .set("nosso_numero", i.text(C("NOSSO_NUMERO")));
    return r.line();
}

QString RealWriter::Segmento_O(const Line& l)
{
    const Row& i = l.item;
    Record r = detail(l, Cnab240Record::Segmento_O);
    r.set("codigo_barras", i.text(C("CODIGO_BARRA_BOLETO")))
        .set("nome_favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .set("vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
        .set("data_pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .set("valor_pagamento", faceValue(l.amounts))
        .set("seu_numero", l.amounts.seu_numero)
        .set("nosso_numero", i.text(C("NOSSO_NUMERO")));
    return r.line();
}

QString RealWriter::Segmento_W(const Line& l)
{
    const Row& i = l.item;
    Record r(re::Segmento_W());
    r.set("lote", qint64(l.lot.NUMERO_LOTE))
        .set("numero_registro", qint64(l.sequencia))
        .set("codigo_receita", i.text(C("CODIGO_RECEITA_TRIBUTO")))
        .set("tipo_contribuinte", i.text(C("TIPO_CONTRIBUINTE")))
        .set("inscricao_contribuinte", SoAlfaNumericos(i.text(C("ID_CONTRIBUINTE"))))
        .set("identificador_fgts", i.text(C("ID_FGTS")))
        .set("lacre", i.text(C("NUMERO_LACRE_CONECT_SOCIAL")))
        .set("digito_lacre", i.text(C("DIGITO_LACRE_CONECT_SOCIAL")));
    return r.line();
}

QString RealWriter::Segmento_N(const Line& l)
{
    const Row& i = l.item;
    const QString m = l.lot.MODALIDADE_PAGAMENTO;
    const double valor = faceValue(l.amounts);
    const bool vehicle = modalityIs(m, {u"25", u"26", u"27"});
    const bool state = modalityIs(m, {u"22", u"23", u"24"});
    const RecordLayout& form = m == u"16"   ? re::Segmento_N_DARF()
                               : m == u"17" ? re::Segmento_N_GPS()
                               : m == u"18" ? re::Segmento_N_DARF_Simples()
                               : state      ? re::Segmento_N_GARE()
                                            : re::Segmento_N_Veiculo();
    Record r(form);
    r.set("lote", qint64(l.lot.NUMERO_LOTE))
        .set("numero_registro", qint64(l.sequencia))
        .set("seu_numero", l.amounts.seu_numero)
        .set("nome_contribuinte", i.text(C("NOME_CONTRIBUINTE")))
        .set("data_pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .set("valor_pagamento", valor)
        .set("codigo_receita", i.text(C("CODIGO_RECEITA_TRIBUTO")))
        .set("tipo_contribuinte", i.text(C("TIPO_CONTRIBUINTE")))
        .set("inscricao_contribuinte", SoNumeros(i.text(C("ID_CONTRIBUINTE"))))
        .set("codigo_tributo", m.left(2));
    if (m == u"17") {
        r.set("competencia", i.text(C("EXERCICIO")))
            .set("valor_tributo", valor)
            .set("valor_outras_entidades", l.amounts.acrescimos);
    } else if (m == u"16") {
        r.set("periodo_apuracao", i.text(C("EXERCICIO")))
            .set("numero_referencia", i.text(C("NUMERO_REFERENCIA_TRIBUTO")))
            .set("valor_principal", valor)
            .set("multa", i.number(C("MULTA")))
            .set("juros", i.number(C("VALOR_MORA")))
            .set("vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")));
    } else if (m == u"18") {
        const double receita = i.number(C("VALOR_RECEITA_BRUTA_ACUMULADA"));
        r.set("periodo_apuracao", i.text(C("EXERCICIO")))
            .set("receita_bruta", receita)
            .setExact("percentual_receita", RetZero(QString::number(basisPoints(valor, receita)), 7))
            .set("valor_principal", valor)
            .set("multa", i.number(C("MULTA")))
            .set("juros", i.number(C("VALOR_MORA")));
    } else if (state) {
        r.set("vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
            .set("inscricao_estadual", digitsOf(i, "INSCRICAO_ESTADUAL_TRIBUTO"))
            .set("divida_ativa", digitsOf(i, "CODIGO_DIVIDA_ATIVA"))
            .set("periodo_referencia", i.text(C("EXERCICIO")))
            .set("parcela_notificacao", digitsOf(i, "NUMERO_PARCELA_NOTIFICACAO"))
            .set("valor_principal", valor)
            .set("juros", i.number(C("VALOR_MORA")))
            .set("multa", i.number(C("MULTA")));
    } else if (vehicle) {
        r.set("exercicio", i.text(C("EXERCICIO")))
            .set("renavam", digitsOf(i, "RENAVAM"))
            .set("uf_veiculo", i.text(C("UNIDADE_FEDERATIVA")))
            .set("municipio", digitsOf(i, "CODIGO_MUNICIPIO"))
            .set("placa", digitsOf(i, "PLACA"))
            .set("opcao_pagamento", i.text(C("NUMERO_PARCELA_NOTIFICACAO")))
            .set("opcao_retirada", m == u"26" ? C("1") : QString());
    }
    return r.line();
}

}  // namespace remittance::cnab240
