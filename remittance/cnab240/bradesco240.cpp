/*
 * Writes the CNAB 240 records of bank 237 by overriding the generic writer where this bank
 * differs. The modality decides nearly everything: it picks the segments of an item, the batch
 * version of its lot and the form of each record. PIX payments and the state tributes are built
 * here from the bank's own layouts, while titles, bills and federal tributes go back to the
 * generic methods, which read the same profile. Validation runs the bank's rules first and then
 * has the inherited checkLines form the lines, so a value that does not fit is found before the
 * file is written.
 */
#include "remittance/cnab240/bradesco240.h"

#include "platform/text/texto.h"
#include "remittance/cnab240/bank_items.h"
#include "remittance/core/amounts.h"
#include "remittance/core/catalogue.h"
#include "remittance/core/inscription_number.h"
#include "remittance/core/tribute_period.h"
#include "remittance/layouts/codes.h"
#include "remittance/layouts/bradesco240.h"

namespace remittance::cnab240 {

#define C(name) QStringLiteral(name)

namespace {

namespace br = layouts::bradesco240;
namespace md = layouts::modality;

bool isPix(const QString& m) { return m == md::kPixTransferencia || m == md::kPixQrCode; }
bool isTed(const QString& m) { return layouts::isOneOf(m, {md::kTedOutraTitularidade, md::kTedMesmaTitularidade, md::kTedContaInvestimento}); }
// DOC and TED modalities count as credits too, so code that treats them apart must also ask isTed
// or compare with kDocTed. kCreditoPoupanca is absent: linesOf gives it no segments and checkLines
// refuses it.
bool isCredit(const QString& m) { return layouts::isOneOf(m, {md::kCreditoContaCorrente, md::kChequePagamento, md::kDocTed, md::kTedOutraTitularidade, md::kTedMesmaTitularidade, md::kTedContaInvestimento}); }
// The first three take the generic segment N; the other four are formed by Segmento_N below.
bool isTribute(const QString& m) { return layouts::isOneOf(m, {md::kDarf, md::kGps, md::kDarfSimples, md::kDarj, md::kGareIcms, md::kGareDr, md::kGareItcmd}); }

}  // namespace

// Runs after the generic constructor, so writeFailure keeps the value set there.
BradescoCnab240Writer::BradescoCnab240Writer()
{
    options_.cpfCnpj = WriterOptions::CpfCnpj::None;
    options_.program = C("/*PRG #7863*/");
}

// Fixed, whatever bank code the parameters hold. The inherited record methods find their layouts
// through it, so a generic segment called from here still comes out in this bank's form.
const layouts::BankProfile& BradescoCnab240Writer::profile(RunContext&) { return br::profile(); }

// The order of the list is the order of the lines in the file and of their record numbers. A PIX
// item takes four records, so where records are numbered one by one a lot holds at most 24,999 of
// them (99,996 records; one more item makes 100,000). An empty list means the modality is not
// written, which checkLines reports as a fault.
std::vector<Segment> BradescoCnab240Writer::linesOf(RunContext&, const QString& m)
{
    if (isCredit(m)) return {Segment::A, Segment::B};
    if (isPix(m)) return {Segment::A, Segment::B, Segment::J, Segment::J52};
    if (m == md::kTituloProprioBanco || m == md::kTituloOutrosBancos) return {Segment::J, Segment::J52};
    if (m == md::kContasComCodigoBarras) return {Segment::O, Segment::W};   // W only for an FGTS item
    if (isTribute(m)) return {Segment::N};
    return {};
}

// Must cover the same modalities as linesOf: one that has segments but no version here would get
// an empty version in its lot header.
std::optional<QString> BradescoCnab240Writer::batchVersion(RunContext&, const Lot& lot)
{
    const QString& m = lot.MODALIDADE_PAGAMENTO;
    if (isCredit(m) || isPix(m)) return C("045");
    if (m == md::kTituloProprioBanco || m == md::kTituloOutrosBancos) return C("040");
    if (m == md::kContasComCodigoBarras || isTribute(m)) return C("012");
    return std::nullopt;
}

// The order of the tests matters. PIX comes first, so a PIX item to bank 237 still gets 009; bank
// 237 comes next, so a TED to it gets 000 and not 018. This overload takes a Row and does not
// override the generic chamber(const Line&): the generic segment A, if used for this bank, would
// read CODIGO_COMPENSACAO instead.
QString BradescoCnab240Writer::chamber(const Row& i)
{
    const QString m = i.text(ItemCol::MODALIDADE_PAGAMENTO);
    if (isPix(m)) return C("009");
    if (i.number(ItemCol::CODIGO_BANCO_FORNECEDOR) == 237) return C("000");
    if (m == md::kDocTed) return C("700");
    if (isTed(m)) return C("018");
    return C("000");
}

// --- validation

void BradescoCnab240Writer::validate(RunContext& run, const Row& i, Validation& v)
{
    v.paidTitle(i);
    v.modality(i);
    // Looks up the segments through this writer's linesOf, so PIX items, which have both A and J,
    // are held to the name rule as well.
    items::checkFavouredName(*this, run, i, v);

    const QString m = i.text(ItemCol::MODALIDADE_PAGAMENTO);
    // Compared as a number, so leading zeros in the column make no difference.
    const bool bank237 = i.number(ItemCol::CODIGO_BANCO_FORNECEDOR) == 237;
    auto blank = [&](ItemCol c) { return i.blank(c); };
    const bool noAgency = blank(ItemCol::CODIGO_AGENCIA_FORNECEDOR), noAgencyDigit = blank(ItemCol::DIGITO_AGENCIA_FORNECEDOR);
    const bool noAccount = blank(ItemCol::CONTA_CORRENTE), noDigit = blank(ItemCol::DIGITO_CONTA_CORRENTE);
    const QString full = C("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");

    if (layouts::isOneOf(m, {md::kDocTed, md::kTedOutraTitularidade, md::kTedMesmaTitularidade, md::kTedContaInvestimento, md::kTituloOutrosBancos}) && blank(ItemCol::CODIGO_BANCO_FORNECEDOR))
        v.fault(i, C("Código banco fornecedor incorreto!"));
    // A title of modality 31 drawn on bank 237 is held to more than one of another bank: agency,
    // account and both digits here, then the wallet and NOSSO_NUMERO below.
    if (m == md::kTituloOutrosBancos && bank237 && (noAgency || noAgencyDigit || noAccount || noDigit)) v.fault(i, full);
    if (m == md::kChequePagamento && (noAgency || noAgencyDigit)) v.fault(i, C("Verifique a Agencia e dígito da Agência!"));
    if ((m == md::kCreditoContaCorrente || m == md::kCreditoPoupanca) && (noAgency || noAgencyDigit || noAccount || noDigit)) v.fault(i, full);
    // Unlike a credit to an account, DOC and TED do not ask for the agency's digit.
    if (layouts::isOneOf(m, {md::kDocTed, md::kTedOutraTitularidade, md::kTedMesmaTitularidade, md::kTedContaInvestimento}) && (noAgency || noAccount || noDigit))
        v.fault(i, C("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"));
    if (m == md::kTituloOutrosBancos && bank237 && blank(ItemCol::CARTEIRA))
        v.fault(i, C("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    if (m == md::kTituloOutrosBancos && bank237 && blank(ItemCol::NOSSO_NUMERO))
        v.fault(i, C("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    if (i.text(ItemCol::TIPO) == u'D' && m == md::kCreditoContaCorrente &&
        (i.text(ItemCol::TIPO_DOCUMENTO) == u"01" || i.text(ItemCol::TIPO_DOCUMENTO) == u"03")) {
        // The first "-", then the first "/", removed from the first 10 characters.
        QString n = i.text(ItemCol::NUMERO_TITULO).left(10);
        // The cut to 10 characters comes before the removals: "1234-56/789" becomes "1234-56/78"
        // and then "12345678". Only one of each sign goes, so "1-2-3" reaches the number test as
        // "12-3".
        if (const qsizetype at = n.indexOf(u'-'); at >= 0) n.remove(at, 1);
        if (const qsizetype at = n.indexOf(u'/'); at >= 0) n.remove(at, 1);
        if (!convertsToNumber(n))
            v.fault(i, C("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é "
                         "válido!"));
    }
    if (m == md::kTituloOutrosBancos) {
        // The reference is NOSSO_NUMERO for bank 237 and the free field for the others. Fewer than
        // 5 characters after trimming counts as a bad reading of the bar code.
        const QString ref = TiraEspacos(bank237 ? i.text(ItemCol::NOSSO_NUMERO) : i.text(ItemCol::CAMPO_LIVRE));
        if (ref.size() < 5 || blank(ItemCol::DIGITO_CODIGO_BARRA) || blank(ItemCol::CODIGO_INDICE))
            v.fault(i, C("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"));
    }
    rules::dueFactorMissing(md::kTituloOutrosBancos.toString()).check(run, i, v);
    // The percentage of a DARF Simples is taken of the gross revenue.
    if (m == md::kDarfSimples && i.number(ItemCol::VALOR_RECEITA_BRUTA_ACUMULADA) == 0)
        v.fault(i, C("DARF Simples sem receita bruta acumulada: o percentual sobre a receita não pode ser calculado!"));

    // Without a purpose the lot would have no service type (tipo_servico), so the fault is given
    // and forming the lines is skipped.
    if (i.blank(ItemCol::FINALIDADE_DOC)) {
        rules::purposeMissing().check(run, i, v);
        return;
    }
    // Comes last because it forms the real lines and reports what they throw.
    checkLines(run, i, v);
}

// --- control records

QString BradescoCnab240Writer::Header_Arquivo(RunContext& run)
{
    const Row& p = run.parameters();
    const Row& b = run.batch();
    // One column holds two digits: "X1" gives X for the account and 1 for agency plus account,
    // while "5" leaves the second empty, since mid past the end returns an empty string.
    const QString dv = MaiusculasAscii(p.text(ParamCol::DIGITO_CONTA));
    // The bank's code and name, the file version and the density are not set here, so they have to
    // come from the layout. The PIX mark depends on the batch alone, not on the modalities of its
    // lots.
    Record r(br::Header_Arquivo());
    r.set("tipo_inscricao", QString::number(p.integer(ParamCol::TIPO_INSCRICAO_EMPRESA)))
        .set("inscricao_empresa", inscriptionNumber(p.text(ParamCol::CNPJ_EMPRESA)))
        .set("convenio", p.text(ParamCol::CODIGO_CONVENIO_PAGAMENTO))
        .set("agencia", p.text(ParamCol::CODIGO_AGENCIA))
        .set("digito_agencia", p.text(ParamCol::DIGITO_AGENCIA))
        .set("conta", p.text(ParamCol::NUMERO_CONTA))
        .set("digito_conta", dv.mid(0, 1))
        .set("digito_agencia_conta", dv.mid(1, 1))
        .set("nome_empresa", p.text(ParamCol::RAZAO_SOCIAL_EMPRESA))
        .set("data_geracao", run.today())
        .set("hora_geracao", run.now().toString(C("hhmmss")))
        .set("sequencial_arquivo", b.text(BatchCol::NUMERO_PAGAMENTO))
        .set("reservado_banco", b.integer(BatchCol::REMESSA_PIX) == 1 ? C("PIX") : QString());
    return r.line();
}

// Differs from the file header in the agreement, cut to its first 9 characters, and from the
// generic lot header in writing "01" as the payment indicator for whatever modality the lot has.
QString BradescoCnab240Writer::Header_Lote(RunContext& run, const Lot& lot)
{
    const Row& p = run.parameters();
    const QString dv = MaiusculasAscii(p.text(ParamCol::DIGITO_CONTA));
    Record r(br::Header_Lote());
    r.set("lote", qint64(lot.NUMERO_LOTE))
        .set("tipo_servico", lot.FINALIDADE_DOC)
        .set("forma_pagamento", lot.MODALIDADE_PAGAMENTO)
        .setExact("versao_lote", batchVersion(run, lot).value_or(QString()))
        .set("tipo_inscricao", QString::number(p.integer(ParamCol::TIPO_INSCRICAO_EMPRESA)))
        .set("inscricao_empresa", inscriptionNumber(p.text(ParamCol::CNPJ_EMPRESA)))
        .set("convenio", p.text(ParamCol::CODIGO_CONVENIO_PAGAMENTO).left(9))
        .set("agencia", p.text(ParamCol::CODIGO_AGENCIA))
        .set("digito_agencia", p.text(ParamCol::DIGITO_AGENCIA))
        .set("conta", p.text(ParamCol::NUMERO_CONTA))
        .set("digito_conta", dv.mid(0, 1))
        .set("digito_agencia_conta", dv.mid(1, 1))
        .set("nome_empresa", p.text(ParamCol::RAZAO_SOCIAL_EMPRESA))
        .set("logradouro", p.text(ParamCol::ENDERECO))
        .set("cidade", p.text(ParamCol::CIDADE))
        .set("cep", p.text(ParamCol::CEP))
        .set("complemento_cep", p.text(ParamCol::COMPLEMENTO_CEP))
        .set("uf", p.text(ParamCol::UF))
        .set("indicativo_forma_pagamento", C("01"));
    return r.line();
}

// --- detail segments

QString BradescoCnab240Writer::Segmento_A(const Line& l)
{
    const Row& i = l.item;
    // Segments A and B choose their form by the item's modality, J, J-52 and N by the lot's. The
    // two must agree, or one PIX item would mix PIX and ordinary records.
    const QString m = i.text(ItemCol::MODALIDADE_PAGAMENTO);
    const QString dv = TiraEspacos(i.text(ItemCol::DIGITO_CONTA_CORRENTE));
    // Two layouts with different fields: the PIX form is given no bank, agency or account of the
    // payee, and the key or QR code travels in segment B instead.
    Record r = isPix(m) ? Record(br::Segmento_A_PIX()) : Record(br::Segmento_A());
    r.set("banco", bankCode(l.run)).set("lote", qint64(l.lot.NUMERO_LOTE)).set("numero_registro", qint64(l.sequencia));
    r.set("camara", chamber(i));
    if (isPix(m)) {
        r.set("informacao_2", i.text(ItemCol::INFORMACAO_PIX));
    } else {
        r.set("banco_favorecido", i.text(ItemCol::CODIGO_BANCO_FORNECEDOR))
            .set("agencia_favorecido", i.text(ItemCol::CODIGO_AGENCIA_FORNECEDOR))
            .set("digito_agencia_favorecido", i.text(ItemCol::DIGITO_AGENCIA_FORNECEDOR))
            .set("conta_favorecido", i.text(ItemCol::CONTA_CORRENTE))
            .set("digito_conta_favorecido", dv.mid(0, 1))
            .set("digito_agencia_conta_favorecido", dv.mid(1, 1));
    }
    r.set("nome_favorecido", favouredName(i))
        .set("seu_numero", l.amounts.seu_numero)
        .set("data_pagamento", l.run.batch().date(BatchCol::DATA_PAGAMENTO))
        .set("valor_pagamento", l.amounts.valor);
    // One column feeds both purposes at different widths: "1" is written as "01" for a DOC and as
    // "00001" for a TED. kDocTed is not among the isTed modalities, so an item fills one of them
    // at most.
    if (m == md::kDocTed) r.set("finalidade_doc", RetZero(i.text(ItemCol::FINALIDADE_DOC), 2));
    if (isTed(m)) r.set("finalidade_ted", RetZero(i.text(ItemCol::FINALIDADE_DOC), 5));
    if (m == md::kDocTed || isTed(m)) {
        const QString t = i.text(ItemCol::TIPO_CONTA_TITULO_PAGAR);
        // Account types "02" and "12" give PP; anything else, a blank included, gives CC.
        r.set("finalidade_complementar", t == u"02" || t == u"12" ? C("PP") : C("CC"));
    }
    return r.line();
}

QString BradescoCnab240Writer::Segmento_B(const Line& l)
{
    const Row& i = l.item;
    const QString m = i.text(ItemCol::MODALIDADE_PAGAMENTO);
    // The complement is taken from the sixth digit on: 01310100 gives 100, and a code of only 5
    // digits leaves it empty.
    const QString cep = SoNumeros8(i.text(ItemCol::CEP_FORNECEDOR));
    // The PIX form returns early: it has no due date, amounts or city, and its address field
    // doubles as the place of the QR code.
    if (isPix(m)) {
        Record r(br::Segmento_B_PIX());
        r.set("lote", qint64(l.lot.NUMERO_LOTE))
            .set("numero_registro", qint64(l.sequencia))
            .set("tipo_chave", i.text(ItemCol::TIPO_CHAVE))
            .set("tipo_inscricao_favorecido", inscription(i, ItemCol::TIPO_PESSOA_FAVORECIDO))
            .set("inscricao_favorecido", inscriptionNumber(i.text(ItemCol::CNPJ_FAVORECIDO)))
            // The QR code of a payment by QR code, the address of one by key.
            .set("logradouro", m == md::kPixQrCode ? i.text(ItemCol::PIX_QRCODE)
                                          : MaiusculasSemAcentos(i.text(ItemCol::ENDERECO_FORNECEDOR)).left(30))
            .set("informacao_pix", i.text(ItemCol::INFORMACAO_PIX))
            .set("chave_pix", i.text(ItemCol::CHAVE_PIX));
        return r.line();
    }
    // From here the record is the ordinary one, and detail fills in the bank, lot and record
    // number.
    Record r = detail(l, Cnab240Record::Segmento_B);
    r.set("tipo_inscricao_favorecido", inscription(i, ItemCol::TIPO_PESSOA_FAVORECIDO))
        .set("inscricao_favorecido", inscriptionNumber(i.text(ItemCol::CNPJ_FAVORECIDO)))
        .set("logradouro", i.text(ItemCol::ENDERECO_FORNECEDOR))
        .set("bairro", i.text(ItemCol::BAIRRO_FORNECEDOR))
        .set("cidade", i.text(ItemCol::CIDADE_FORNECEDOR))
        .set("cep", cep)
        .set("complemento_cep", cep.mid(5, 3))
        .set("uf", MaiusculasAscii(i.text(ItemCol::UF_FORNECEDOR)))
        .set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO))
        .set("valor_documento", l.amounts.valor)
        .set("abatimento", i.number(ItemCol::ABATIMENTO))
        .set("desconto", l.amounts.descontos)
        .set("mora", i.number(ItemCol::VALOR_MORA));
    return r.line();
}

QString BradescoCnab240Writer::Segmento_J(const Line& l)
{
    // Titles take the generic record, bar code included.
    if (!isPix(l.lot.MODALIDADE_PAGAMENTO)) return GenericWriter::Segmento_J(l);
    const Row& i = l.item;
    const ItemAmounts& a = l.amounts;
    // The PIX complement of the A line: no bar code (44 zeros).
    Record r(br::Segmento_J_PIX());
    // The title's value is worked back from the payment so that the record adds up: value less
    // discount plus additions equals the amount paid. Paid 105.00 with 10.00 added and 5.00 taken
    // off gives a title of 100.00.
    r.set("lote", qint64(l.lot.NUMERO_LOTE))
        .set("numero_registro", qint64(l.sequencia))
        .set("nome_favorecido", favouredName(i))
        .set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_ORIGINAL))
        .set("valor_titulo", a.valor - a.acrescimos + a.descontos)
        .set("desconto", a.descontos)
        .set("acrescimos", a.acrescimos)
        .set("data_pagamento", l.run.batch().date(BatchCol::DATA_PAGAMENTO))
        .set("valor_pagamento", a.valor)
        .set("seu_numero", a.seu_numero)
        .set("codigo_moeda", i.text(ItemCol::CODIGO_INDICE));
    return r.line();
}

QString BradescoCnab240Writer::Segmento_J52(const Line& l)
{
    const QString m = l.lot.MODALIDADE_PAGAMENTO;
    // The ordinary J-52 also names a third party (sacador); the PIX form below has the payer and
    // the beneficiary only.
    if (!isPix(m)) return GenericWriter::Segmento_J52(l);
    const Row& i = l.item;
    Record r(br::Segmento_J52_PIX());
    r.set("lote", qint64(l.lot.NUMERO_LOTE))
        .set("numero_registro", qint64(l.sequencia))
        .set("tipo_inscricao_pagador", inscription(i, ItemCol::TIPO_PESSOA_PAGADOR))
        .set("inscricao_pagador", inscriptionNumber(i.text(ItemCol::CNPJ_CPF_PAGADOR)))
        .set("nome_pagador", i.text(ItemCol::RAZAO_SOCIAL_PAGADOR))
        .set("tipo_inscricao_beneficiario", inscription(i, ItemCol::TIPO_PESSOA_FAVORECIDO))
        .set("inscricao_beneficiario", inscriptionNumber(i.text(ItemCol::CNPJ_FAVORECIDO)))
        .set("nome_beneficiario", favouredName(i));
    // A PIX transfer leaves both fields unset here; its key is already in segment B.
    if (m == md::kPixQrCode) r.set("pix_qrcode", i.text(ItemCol::PIX_QRCODE)).set("chave_pix", i.text(ItemCol::CHAVE_PIX));
    return r.line();
}

QString BradescoCnab240Writer::Segmento_N(const Line& l)
{
    const QString m = l.lot.MODALIDADE_PAGAMENTO;
    // What passes this line is a DARJ or one of the three GARE modalities, the only others for
    // which linesOf gives segment N.
    if (m == md::kDarf || m == md::kGps || m == md::kDarfSimples) return GenericWriter::Segmento_N(l);
    const Row& i = l.item;
    const bool darj = m == md::kDarj;
    // The fields set next exist in both forms; those that differ are set in the branches below.
    Record r(darj ? br::Segmento_N_DARJ() : br::Segmento_N_GARE());
    r.set("lote", qint64(l.lot.NUMERO_LOTE))
        .set("numero_registro", qint64(l.sequencia))
        .set("seu_numero", l.amounts.seu_numero)
        .set("nome_contribuinte", i.text(ItemCol::NOME_CONTRIBUINTE))
        .set("data_pagamento", l.run.batch().date(BatchCol::DATA_PAGAMENTO))
        .set("valor_pagamento", l.amounts.valor)
        .set("codigo_receita", i.text(ItemCol::CODIGO_RECEITA_TRIBUTO))
        .set("tipo_contribuinte", i.text(ItemCol::TIPO_CONTRIBUINTE))
        .set("inscricao_contribuinte", inscriptionNumber(i.text(ItemCol::ID_CONTRIBUINTE)));
    // Used by the GARE forms alone: the DARJ writes VALOR_MORA by itself as its interest.
    const double interest = i.number(ItemCol::VALOR_MORA) + i.number(ItemCol::VALOR_OUTRAS_ENTIDADES);
    if (darj) {
        // The DARJ writes no tribute code: its state registration starts at 133.
        r.set("inscricao_estadual", SoNumeros(TiraAcentos(i.text(ItemCol::INSCRICAO_ESTADUAL_TRIBUTO))))
            .set("documento_origem", SoNumeros(TiraAcentos(i.text(ItemCol::NUMERO_TITULO))))
            .set("valor_principal", l.amounts.valor)
            .set("juros", i.number(ItemCol::VALOR_MORA))
            .set("multa", i.number(ItemCol::MULTA))
            .set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO))
            .set("periodo_parcela", i.text(ItemCol::EXERCICIO));
    } else {
        // The tribute code is the first two characters of the lot's modality. Registration, active
        // debt and instalment keep their digits only, so "123.456-7" is written as 1234567.
        r.set("codigo_tributo", RetZero(m.left(2), 2))
            .set("vencimento", i.date(ItemCol::DATA_VENCIMENTO_SEM_FORMATO))
            .set("inscricao_estadual", SoNumeros(TiraAcentos(i.text(ItemCol::INSCRICAO_ESTADUAL_TRIBUTO))))
            .set("divida_ativa", SoNumeros(TiraAcentos(i.text(ItemCol::CODIGO_DIVIDA_ATIVA))))
            .set("periodo_referencia",
                 tributePeriod(r, "periodo_referencia", i.text(ItemCol::EXERCICIO), PeriodForm::MMYYYY))
            .set("parcela_notificacao", SoNumeros(TiraAcentos(i.text(ItemCol::NUMERO_PARCELA_NOTIFICACAO))))
            .set("valor_principal", l.amounts.valor)
            .set("juros", interest)
            .set("multa", i.number(ItemCol::MULTA));
    }
    return r.line();
}

}  // namespace remittance::cnab240
