#include "remittance/cnab240/bradesco240.h"

#include "bridge/texto.h"
#include "remittance/cnab240/bank_items.h"
#include "remittance/engine/amounts.h"
#include "remittance/engine/catalogue.h"
#include "remittance/layouts/bradesco240.h"

namespace remittance::cnab240 {

#define C(name) QStringLiteral(name)

namespace {

namespace br = layouts::bradesco240;
using items::modalityIs;

bool isPix(const QString& m) { return m == u"45" || m == u"47"; }
bool isTed(const QString& m) { return modalityIs(m, {u"41", u"43", u"44"}); }
bool isCredit(const QString& m) { return modalityIs(m, {u"01", u"02", u"03", u"41", u"43", u"44"}); }
bool isTribute(const QString& m) { return modalityIs(m, {u"16", u"17", u"18", u"21", u"22", u"23", u"24"}); }

}  // namespace

BradescoCnab240Writer::BradescoCnab240Writer()
{
    options_.cpfCnpj = WriterOptions::CpfCnpj::None;
    options_.program = C("/*PRG #7863*/");
}

const layouts::BankProfile& BradescoCnab240Writer::profile(RunContext&) { return br::profile(); }

std::vector<Segment> BradescoCnab240Writer::linesOf(RunContext&, const QString& m)
{
    if (isCredit(m)) return {Segment::A, Segment::B};
    if (isPix(m)) return {Segment::A, Segment::B, Segment::J, Segment::J52};
    if (m == u"30" || m == u"31") return {Segment::J, Segment::J52};
    if (m == u"11") return {Segment::O, Segment::W};   // W only for an FGTS item
    if (isTribute(m)) return {Segment::N};
    return {};
}

std::optional<QString> BradescoCnab240Writer::batchVersion(RunContext&, const Lot& lot)
{
    const QString& m = lot.MODALIDADE_PAGAMENTO;
    if (isCredit(m) || isPix(m)) return C("045");
    if (m == u"30" || m == u"31") return C("040");
    if (m == u"11" || isTribute(m)) return C("012");
    return std::nullopt;
}

QString BradescoCnab240Writer::chamber(const Row& i)
{
    const QString m = i.text(C("MODALIDADE_PAGAMENTO"));
    if (isPix(m)) return C("009");
    if (i.number(C("CODIGO_BANCO_FORNECEDOR")) == 237) return C("000");
    if (m == u"03") return C("700");
    if (isTed(m)) return C("018");
    return C("000");
}

// --- validation

void BradescoCnab240Writer::validate(RunContext& run, const Row& i, Validation& v)
{
    v.paidTitle(i);
    v.modality(i);

    const QString m = i.text(C("MODALIDADE_PAGAMENTO"));
    const bool bank237 = i.number(C("CODIGO_BANCO_FORNECEDOR")) == 237;
    auto blank = [&](const char* c) { return i.blank(QString::fromLatin1(c)); };
    const bool noAgency = blank("CODIGO_AGENCIA_FORNECEDOR"), noAgencyDigit = blank("DIGITO_AGENCIA_FORNECEDOR");
    const bool noAccount = blank("CONTA_CORRENTE"), noDigit = blank("DIGITO_CONTA_CORRENTE");
    const QString full = C("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");

    if (modalityIs(m, {u"03", u"41", u"43", u"44", u"31"}) && blank("CODIGO_BANCO_FORNECEDOR"))
        v.fault(i, C("Código banco fornecedor incorreto!"));
    if (m == u"31" && bank237 && (noAgency || noAgencyDigit || noAccount || noDigit)) v.fault(i, full);
    if (m == u"02" && (noAgency || noAgencyDigit)) v.fault(i, C("Verifique a Agencia e dígito da Agência!"));
    if ((m == u"01" || m == u"05") && (noAgency || noAgencyDigit || noAccount || noDigit)) v.fault(i, full);
    if (modalityIs(m, {u"03", u"41", u"43", u"44"}) && (noAgency || noAccount || noDigit))
        v.fault(i, C("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"));
    if (m == u"31" && bank237 && blank("CARTEIRA"))
        v.fault(i, C("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    if (m == u"31" && bank237 && blank("NOSSO_NUMERO"))
        v.fault(i, C("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    if (i.text(C("TIPO")) == u'D' && m == u"01" &&
        (i.text(C("TIPO_DOCUMENTO")) == u"01" || i.text(C("TIPO_DOCUMENTO")) == u"03")) {
        // The first "-", then the first "/", removed from the first 10 characters.
        QString n = i.text(C("NUMERO_TITULO")).left(10);
        if (const qsizetype at = n.indexOf(u'-'); at >= 0) n.remove(at, 1);
        if (const qsizetype at = n.indexOf(u'/'); at >= 0) n.remove(at, 1);
        if (!convertsToNumber(n))
            v.fault(i, C("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é "
                         "válido!"));
    }
    if (m == u"31") {
        const QString ref = trimBlanks(bank237 ? i.text(C("NOSSO_NUMERO")) : i.text(C("CAMPO_LIVRE")));
        if (ref.size() < 5 || blank("DIGITO_CODIGO_BARRA") || blank("CODIGO_INDICE"))
            v.fault(i, C("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"));
    }
    rules::dueFactorMissing(C("31")).check(run, i, v);
    // The percentage of a DARF Simples is taken of the gross revenue.
    if (m == u"18" && i.number(C("VALOR_RECEITA_BRUTA_ACUMULADA")) == 0)
        v.fault(i, C("DARF Simples sem receita bruta acumulada: o percentual sobre a receita não pode ser calculado!"));

    if (i.blank(C("FINALIDADE_DOC"))) {
        rules::purposeMissing().check(run, i, v);
        return;
    }
    checkLines(run, i, v);
}

// --- control records

QString BradescoCnab240Writer::Header_Arquivo(RunContext& run)
{
    const Row& p = run.parameters();
    const Row& b = run.batch();
    const QString dv = upperAscii(p.text(C("DIGITO_CONTA")));
    Record r(br::Header_Arquivo());
    r.set("tipo_inscricao", QString::number(p.integer(C("TIPO_INSCRICAO_EMPRESA"))))
        .set("inscricao_empresa", SoNumeros(p.text(C("CNPJ_EMPRESA"))))
        .set("convenio", p.text(C("CODIGO_CONVENIO_PAGAMENTO")))
        .set("agencia", p.text(C("CODIGO_AGENCIA")))
        .set("digito_agencia", p.text(C("DIGITO_AGENCIA")))
        .set("conta", p.text(C("NUMERO_CONTA")))
        .set("digito_conta", dv.mid(0, 1))
        .set("digito_agencia_conta", dv.mid(1, 1))
        .set("nome_empresa", p.text(C("RAZAO_SOCIAL_EMPRESA")))
        .set("data_geracao", run.today())
        .set("hora_geracao", run.now().toString(C("hhmmss")))
        .set("sequencial_arquivo", b.text(C("NUMERO_PAGAMENTO")))
        .set("reservado_banco", b.integer(C("REMESSA_PIX")) == 1 ? C("PIX") : QString());
    return r.line();
}

QString BradescoCnab240Writer::Header_Lote(RunContext& run, const Lot& lot)
{
    const Row& p = run.parameters();
    const QString dv = upperAscii(p.text(C("DIGITO_CONTA")));
    Record r(br::Header_Lote());
    r.set("lote", qint64(lot.NUMERO_LOTE))
        .set("tipo_servico", lot.FINALIDADE_DOC)
        .set("forma_pagamento", lot.MODALIDADE_PAGAMENTO)
        .setExact("versao_lote", batchVersion(run, lot).value_or(QString()))
        .set("tipo_inscricao", QString::number(p.integer(C("TIPO_INSCRICAO_EMPRESA"))))
        .set("inscricao_empresa", SoNumeros(p.text(C("CNPJ_EMPRESA"))))
        .set("convenio", p.text(C("CODIGO_CONVENIO_PAGAMENTO")).left(9))
        .set("agencia", p.text(C("CODIGO_AGENCIA")))
        .set("digito_agencia", p.text(C("DIGITO_AGENCIA")))
        .set("conta", p.text(C("NUMERO_CONTA")))
        .set("digito_conta", dv.mid(0, 1))
        .set("digito_agencia_conta", dv.mid(1, 1))
        .set("nome_empresa", p.text(C("RAZAO_SOCIAL_EMPRESA")))
        .set("logradouro", p.text(C("ENDERECO")))
        .set("cidade", p.text(C("CIDADE")))
        .set("cep", p.text(C("CEP")))
        .set("complemento_cep", p.text(C("COMPLEMENTO_CEP")))
        .set("uf", p.text(C("UF")))
        .set("indicativo_forma_pagamento", C("01"));
    return r.line();
}

// --- detail segments

QString BradescoCnab240Writer::Segmento_A(const Line& l)
{
    const Row& i = l.item;
    const QString m = i.text(C("MODALIDADE_PAGAMENTO"));
    const QString dv = trimBlanks(i.text(C("DIGITO_CONTA_CORRENTE")));
    Record r = isPix(m) ? Record(br::Segmento_A_PIX()) : Record(br::Segmento_A());
    r.set("banco", bankCode(l.run)).set("lote", qint64(l.lot.NUMERO_LOTE)).set("numero_registro", qint64(l.sequencia));
    r.set("camara", chamber(i));
    if (isPix(m)) {
        r.set("informacao_2", i.text(C("INFORMACAO_PIX")));
    } else {
        r.set("banco_favorecido", i.text(C("CODIGO_BANCO_FORNECEDOR")))
            .set("agencia_favorecido", i.text(C("CODIGO_AGENCIA_FORNECEDOR")))
            .set("digito_agencia_favorecido", i.text(C("DIGITO_AGENCIA_FORNECEDOR")))
            .set("conta_favorecido", i.text(C("CONTA_CORRENTE")))
            .set("digito_conta_favorecido", dv.mid(0, 1))
            .set("digito_agencia_conta_favorecido", dv.mid(1, 1));
    }
    r.set("nome_favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .set("seu_numero", l.amounts.seu_numero)
        .set("data_pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .set("valor_pagamento", l.amounts.valor);
    if (m == u"03") r.set("finalidade_doc", RetZero(i.text(C("FINALIDADE_DOC")), 2));
    if (isTed(m)) r.set("finalidade_ted", RetZero(i.text(C("FINALIDADE_DOC")), 5));
    if (m == u"03" || isTed(m)) {
        const QString t = i.text(C("TIPO_CONTA_TITULO_PAGAR"));
        r.set("finalidade_complementar", t == u"02" || t == u"12" ? C("PP") : C("CC"));
    }
    return r.line();
}

QString BradescoCnab240Writer::Segmento_B(const Line& l)
{
    const Row& i = l.item;
    const QString m = i.text(C("MODALIDADE_PAGAMENTO"));
    const QString cep = SoNumeros8(i.text(C("CEP_FORNECEDOR")));
    if (isPix(m)) {
        Record r(br::Segmento_B_PIX());
        r.set("lote", qint64(l.lot.NUMERO_LOTE))
            .set("numero_registro", qint64(l.sequencia))
            .set("tipo_chave", i.text(C("TIPO_CHAVE")))
            .set("tipo_inscricao_favorecido", items::inscription(i, "TIPO_PESSOA_FAVORECIDO"))
            .set("inscricao_favorecido", SoNumeros(i.text(C("CNPJ_FAVORECIDO"))))
            // The QR code of a payment by QR code, the address of one by key.
            .set("logradouro", m == u"47" ? i.text(C("PIX_QRCODE"))
                                          : upperAscii(TiraAcentos(i.text(C("ENDERECO_FORNECEDOR")))).left(30))
            .set("informacao_pix", i.text(C("INFORMACAO_PIX")))
            .set("chave_pix", i.text(C("CHAVE_PIX")));
        return r.line();
    }
    Record r = detail(l, Cnab240Record::Segmento_B);
    r.set("tipo_inscricao_favorecido", items::inscription(i, "TIPO_PESSOA_FAVORECIDO"))
        .set("inscricao_favorecido", SoNumeros(i.text(C("CNPJ_FAVORECIDO"))))
        .set("logradouro", i.text(C("ENDERECO_FORNECEDOR")))
        .set("bairro", i.text(C("BAIRRO_FORNECEDOR")))
        .set("cidade", i.text(C("CIDADE_FORNECEDOR")))
        .set("cep", cep)
        .set("complemento_cep", cep.mid(5, 3))
        .set("uf", upperAscii(i.text(C("UF_FORNECEDOR"))))
        .set("vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
        .set("valor_documento", l.amounts.valor)
        .set("abatimento", i.number(C("ABATIMENTO")))
        .set("desconto", l.amounts.descontos)
        .set("mora", i.number(C("VALOR_MORA")));
    return r.line();
}

QString BradescoCnab240Writer::Segmento_J(const Line& l)
{
    if (!isPix(l.lot.MODALIDADE_PAGAMENTO)) return GenericWriter::Segmento_J(l);
    const Row& i = l.item;
    const ItemAmounts& a = l.amounts;
    // The PIX complement of the A line: no bar code (44 zeros).
    Record r(br::Segmento_J_PIX());
    r.set("lote", qint64(l.lot.NUMERO_LOTE))
        .set("numero_registro", qint64(l.sequencia))
        .set("nome_favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .set("vencimento", i.date(C("DATA_VENCIMENTO_ORIGINAL")))
        .set("valor_titulo", a.valor - a.acrescimos + a.descontos)
        .set("desconto", a.descontos)
        .set("acrescimos", a.acrescimos)
        .set("data_pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .set("valor_pagamento", a.valor)
        .set("seu_numero", a.seu_numero)
        .set("codigo_moeda", i.text(C("CODIGO_INDICE")));
    return r.line();
}

QString BradescoCnab240Writer::Segmento_J52(const Line& l)
{
    const QString m = l.lot.MODALIDADE_PAGAMENTO;
    if (!isPix(m)) return GenericWriter::Segmento_J52(l);
    const Row& i = l.item;
    Record r(br::Segmento_J52_PIX());
    r.set("lote", qint64(l.lot.NUMERO_LOTE))
        .set("numero_registro", qint64(l.sequencia))
        .set("tipo_inscricao_pagador", items::inscription(i, "TIPO_PESSOA_PAGADOR"))
        .set("inscricao_pagador", SoNumeros(i.text(C("CNPJ_CPF_PAGADOR"))))
        .set("nome_pagador", i.text(C("RAZAO_SOCIAL_PAGADOR")))
        .set("tipo_inscricao_beneficiario", items::inscription(i, "TIPO_PESSOA_FAVORECIDO"))
        .set("inscricao_beneficiario", SoNumeros(i.text(C("CNPJ_FAVORECIDO"))))
        .set("nome_beneficiario", i.text(C("RAZAO_SOCIAL_FAVORECIDO")));
    if (m == u"47") r.set("pix_qrcode", i.text(C("PIX_QRCODE"))).set("chave_pix", i.text(C("CHAVE_PIX")));
    return r.line();
}

QString BradescoCnab240Writer::Segmento_N(const Line& l)
{
    const QString m = l.lot.MODALIDADE_PAGAMENTO;
    if (m == u"16" || m == u"17" || m == u"18") return GenericWriter::Segmento_N(l);
    const Row& i = l.item;
    const bool darj = m == u"21";
    Record r(darj ? br::Segmento_N_DARJ() : br::Segmento_N_GARE());
    r.set("lote", qint64(l.lot.NUMERO_LOTE))
        .set("numero_registro", qint64(l.sequencia))
        .set("seu_numero", l.amounts.seu_numero)
        .set("nome_contribuinte", i.text(C("NOME_CONTRIBUINTE")))
        .set("data_pagamento", l.run.batch().date(C("DATA_PAGAMENTO")))
        .set("valor_pagamento", l.amounts.valor)
        .set("codigo_receita", i.text(C("CODIGO_RECEITA_TRIBUTO")))
        .set("tipo_contribuinte", i.text(C("TIPO_CONTRIBUINTE")))
        .set("inscricao_contribuinte", SoNumeros(i.text(C("ID_CONTRIBUINTE"))));
    const double interest = i.number(C("VALOR_MORA")) + i.number(C("VALOR_OUTRAS_ENTIDADES"));
    if (darj) {
        // The DARJ writes no tribute code: its state registration starts at 133.
        r.set("inscricao_estadual", SoNumeros(TiraAcentos(i.text(C("INSCRICAO_ESTADUAL_TRIBUTO")))))
            .set("documento_origem", SoNumeros(TiraAcentos(i.text(C("NUMERO_TITULO")))))
            .set("valor_principal", l.amounts.valor)
            .set("juros", i.number(C("VALOR_MORA")))
            .set("multa", i.number(C("MULTA")))
            .set("vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
            .set("periodo_parcela", i.text(C("EXERCICIO")));
    } else {
        r.set("codigo_tributo", RetZero(m.left(2), 2))
            .set("vencimento", i.date(C("DATA_VENCIMENTO_SEM_FORMATO")))
            .set("inscricao_estadual", SoNumeros(TiraAcentos(i.text(C("INSCRICAO_ESTADUAL_TRIBUTO")))))
            .set("divida_ativa", SoNumeros(TiraAcentos(i.text(C("CODIGO_DIVIDA_ATIVA")))))
            .set("periodo_referencia", i.text(C("EXERCICIO")))
            .set("parcela_notificacao", SoNumeros(TiraAcentos(i.text(C("NUMERO_PARCELA_NOTIFICACAO")))))
            .set("valor_principal", l.amounts.valor)
            .set("juros", interest)
            .set("multa", i.number(C("MULTA")));
    }
    return r.line();
}

}  // namespace remittance::cnab240
