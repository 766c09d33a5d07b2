/*
 * Turns a payment batch into a remittance file of 400-column records: a header, one detail for
 * each item and a trailer. validate forms an item's detail line without writing it, so that
 * whatever fails there is reported against the item; write forms the lines for the file and
 * numbers them. Registro_Detalhe picks one of three column blocks from the item's modality and
 * adds to the Totals its caller passes in, which the trailer prints. The sum of gross values
 * travels in the run's counters, so the trailer must be formed after the last detail.
 */
#include "remittance_layouts/safra.h"

#include "bridge/texto.h"
#include "remittance/engine/output.h"
#include "remittance/engine/record.h"
#include "remittance_layouts/adjustments.h"

namespace remittance::layouts {

#define C(name) QStringLiteral(name)

namespace {

// The modality is found inside the text (case as it is; nothing is not
// found).
bool occursIn(const QString& text, const QString& modality) { return !modality.isEmpty() && text.contains(modality); }

// The modality is looked for inside this text, so "CC", "DOC" and "TED" match, but so would a
// fragment such as "C". The comparison is case-sensitive.
const QString kAccount = C("CC, DOC, TED");
const QString kCheque = C("CHQ");

}  // namespace

SafraWriter::SafraWriter()
{
    options_.cpfCnpj = WriterOptions::CpfCnpj::Once;
    options_.extension = C(".REM");
    options_.writeFailure = WriterOptions::WriteFailure::Pass;
    options_.successSuffix = C(" gerado !");
    options_.program = C("/*PRG #7326*/");
}

// The account list is tried first, then the cheque. Whatever matches neither, an empty modality
// included, takes the bar code block: "TED" gives Account, "CHQ" gives Cheque, "COB" gives
// BarCode.
SafraWriter::Block SafraWriter::blockOf(const QString& m)
{
    if (occursIn(kAccount, m)) return Block::Account;
    if (occursIn(kCheque, m)) return Block::Cheque;
    return Block::BarCode;
}

void SafraWriter::validate(RunContext& run, const Row& item, Validation& v)
{
    v.paidTitle(item);
    v.cpfCnpj(item);
    v.modality(item);
    // Registro_Detalhe adds to the totals it is given. A throwaway set keeps this trial from
    // touching the sums of a real file.
    Totals scratch;
    // The formed line is dropped; only the exceptions matter, and tryLine turns them into faults
    // of this item. The 2 merely stands in for a line number.
    tryLine(v, item, [&] { (void)Registro_Detalhe(run, item, 2, scratch); });
}

void SafraWriter::write(RunContext& run, RemittanceFile& file)
{
    Counters& c = run.counters;
    int numero_linha = 1;
    file.writeLine(Header_Arquivo(run));
    // The counters belong to the run, not to this call, so they are reset before summing;
    // otherwise earlier values would reach the trailer.
    c.valor_pagar = 0;
    c.Qtde_Titulos = 0;
    // The batch total is read from the first item alone, hence the test for an empty list before
    // front().
    c.total_pagamento = run.items().empty() ? 0.0 : run.items().front().number(C("VALOR_TOTAL"));
    Totals totals;
    for (const Row& item : run.items()) {
        ++numero_linha;
        c.valor_pagar += item.number(C("VALOR_BRUTO"));
        file.writeLine(Registro_Detalhe(run, item, numero_linha, totals));
        c.Qtde_Titulos += 1;
    }
    ++numero_linha;
    file.writeLine(Trailler_Arquivo(run, totals, numero_linha));
}

QString SafraWriter::Header_Arquivo(RunContext& run)
{
    const Row& p = run.parameters();
    Record r(C("Header_Arquivo"), 400);
    // Positions are 1-based and inclusive, and the fields follow one another without a gap from 1
    // to 400. Moving one boundary means moving its neighbour too.
    r.lit(1, 1, "tipo de registro", u"0")
        .lit(2, 2, "fixo", u"1")
        .lit(3, 9, "tipo de arquivo", u"REMESSA")
        .lit(10, 11, "fixo", u"11")
        .lit(12, 26, "texto fixo", u"PAGTOS FORNECED")
        .numCut(27, 34, "identificação da empresa", p.text(C("IDENTIFICACAO_EMPRESA")))
        .lit(35, 35, "fixo", u"S")
        .blank(36, 37)
        .numCut(38, 44, "agência da empresa", p.text(C("CODIGO_AGENCIA")))
        .blank(45, 46)
        .text(47, 76, "nome da empresa", p.text(C("RAZAO_SOCIAL_EMPRESA")))
        .numCut(77, 79, "código do banco", p.text(C("CODIGO_BANCO")))
        .text(80, 94, "nome do banco", p.text(C("BANCO")))
        .lit(95, 100, "data da geração", ddmmyy(run.today()))
        .blank(101, 101)
        .blank(102, 103)
        .blank(104, 387)
        .lit(388, 388, "fixo", u"S")
        .numCut(389, 394, "número do pagamento", run.batch().text(C("NUMERO_PAGAMENTO")))
        .lit(395, 400, "número da linha", u"000001");
    return r.line();
}

QString SafraWriter::Registro_Detalhe(RunContext& run, const Row& i, int numero_linha, Totals& totals)
{
    const Row& p = run.parameters();
    const QString m = i.text(C("MODALIDADE_PAGAMENTO"));
    const Block block = blockOf(m);
    // The test is for null, not for empty text: a payee name that is present but empty is still
    // used. The same flag later selects the person type, so name and type describe the same party.
    const bool semFavorecido = i.isNull(C("RAZAO_SOCIAL_FAVORECIDO"));
    const QString nome = semFavorecido ? i.text(C("RAZAO_SOCIAL_FORNECEDOR")) : i.text(C("RAZAO_SOCIAL_FAVORECIDO"));

    Adjustments a = adjustmentsOf(i, run.batch().date(C("DATA_PAGAMENTO")), run.today());
    double S = a.acrescimos(), R = a.descontos();
    // For these items a document value of zero drops both adjustments, so the document value
    // worked out below equals the gross value.
    if (i.text(C("TIPO")) == u'D' && (m == u"COB" || m == u"CAB") && i.number(C("VALOR_DOCUMENTO")) == 0) S = R = 0;
    const double bruto = i.number(C("VALOR_BRUTO"));
    // The gross value already includes the adjustments, so they are undone here: gross 105.00 with
    // additions 8.00 and deductions 3.00 gives 100.00.
    const double valorDocumento = bruto - S + R;

    QString tipoPessoa = C(" ");
    // Only the account block states a person type: "1" for 'F' and "2" for anything else, a
    // missing type included. The other blocks leave column 107 blank.
    if (block == Block::Account)
        tipoPessoa = (semFavorecido ? i.text(C("TIPO_PESSOA")) : i.text(C("TIPO_PESSOA_FAVORECIDO"))) == u'F' ? C("1") : C("2");

    Record r(C("Registro_Detalhe"), 400);
    // This chain fills columns 1 to 142, common to all blocks. The reference in 38 to 62 is the
    // type followed by the item number at width 24, 25 columns for a one-letter type. The value in
    // 127 to 139 is the document value for a bar code and the gross value otherwise.
    r.lit(1, 1, "tipo de registro", u"1")
        .num(2, 3, "tipo de inscrição", p.text(C("TIPO_INSCRICAO_EMPRESA")))
        .numCut(4, 17, "CNPJ da empresa", SoNumeros(p.text(C("CNPJ_EMPRESA"))))
        .numCut(18, 25, "identificação da empresa", p.text(C("IDENTIFICACAO_EMPRESA")))
        .blank(26, 28)
        .numCut(29, 35, "agência da empresa", p.text(C("CODIGO_AGENCIA")))
        .blank(36, 37)
        .alpha(38, 62, "referência do item",
               i.text(C("TIPO")) + RetZero(trimBlanks(i.text(C("SEQUENCIAL_ITEM_PAGAMENTO"))), 24))
        .num(63, 76, "CPF/CNPJ do fornecedor", SoNumeros14(i.text(C("CGC_FORNECEDOR"))))
        .alpha(77, 79, "tipo de documento", TiraAcentos(upperAscii(i.text(C("TIPO_DOCUMENTO")))))
        .alpha(80, 89, "número do título", cleanedTitleNumber(i.text(C("NUMERO_TITULO"))))
        .lit(90, 90, "fixo", u"1")
        .blank(91, 106)
        .lit(107, 107, "tipo de pessoa", tipoPessoa)
        .lit(108, 108, "fixo", u"C")
        .num(109, 110, "forma de pagamento", i.text(C("INDICATIVO_FORMA_PAGAMENTO")))
        .num(111, 120, "chave do título", i.text(C("SEQUENCIAL_TITULO_PAGAR")))
        .num(121, 126, "vencimento", ddmmyy(i.date(C("DATA_VENCIMENTO_SEM_FORMATO"))))
        .amount(127, 139, "valor", block == Block::BarCode ? valorDocumento : bruto)
        .alphaCut(140, 142, "modalidade", m);

    // Each case must fill columns 143 to 394 completely, since the code after the switch writes
    // only the line number.
    switch (block) {
    case Block::Account:
        // The adjustments are not printed here: columns 248 to 263 and 348 to 360, which hold them
        // in the bar code block, are zeros.
        r.num(143, 145, "banco do favorecido", i.text(C("CODIGO_BANCO_FORNECEDOR")))
            .numCut(146, 152, "agência do favorecido", i.text(C("CODIGO_AGENCIA_FORNECEDOR")))
            .lit(153, 155, "fixo", u"000")
            .numCut(156, 165, "conta do favorecido", i.text(C("CONTA_CORRENTE")))
            .blank(166, 185)
            .numCut(186, 192, "agência da empresa", p.text(C("CODIGO_AGENCIA")))
            .blank(193, 208)
            .numCut(209, 216, "ISPB do banco do favorecido", i.text(C("CODIGO_ISPB")))
            .blank(217, 247)
            .zeros(248, 263, "reservado")
            .text(264, 293, "nome", nome)
            .blank(294, 347)
            .zeros(348, 360, "reservado")
            .num(361, 366, "data do pagamento", ddmmyy(i.date(C("DATA_PAGAMENTO_SEM_FORMATO"))))
            .amount(367, 379, "valor do pagamento", bruto)
            .alpha(380, 383, "moeda", C("R$"))
            .blank(384, 391)
            .alphaCut(392, 392, "dígito da agência", i.text(C("DIGITO_AGENCIA_FORNECEDOR")))
            .blank(393, 394);
        break;
    case Block::Cheque:
        // A cheque names no bank, branch or account, so those columns are zeros and only the
        // payee's name, the date and the gross value identify the payment.
        r.zeros(143, 165, "banco, agência e conta")
            .blank(166, 185)
            .zeros(186, 192, "agência")
            .blank(193, 247)
            .zeros(248, 263, "reservado")
            .text(264, 293, "nome", nome)
            .blank(294, 347)
            .zeros(348, 360, "reservado")
            .num(361, 366, "data do pagamento", ddmmyy(i.date(C("DATA_PAGAMENTO_SEM_FORMATO"))))
            .amount(367, 379, "valor do pagamento", bruto)
            .alpha(380, 383, "moeda", C("R$"))
            .blank(384, 394);
        break;
    case Block::BarCode:
        // Of the "nosso número" the first 15 characters are skipped; a text of 15 or fewer leaves
        // nothing to print. The bar code gets 44 columns, 304 to 347.
        r.numCut(143, 145, "banco do favorecido", i.text(C("CODIGO_BANCO_FORNECEDOR")))
            .zeros(146, 152, "agência")
            .lit(153, 155, "fixo", u"000")
            .zeros(156, 165, "conta")
            .blank(166, 185)
            .numCut(186, 192, "agência da empresa", p.text(C("CODIGO_AGENCIA")))
            .num(193, 208, "nosso número", i.text(C("NOSSO_NUMERO")).mid(15))
            .blank(209, 247)
            .num(248, 250, "banco do favorecido", i.text(C("CODIGO_BANCO_FORNECEDOR")))
            .amount(251, 263, "deduções", R)
            .text(264, 293, "nome", nome)
            .blank(294, 303)
            .numCut(304, 347, "código de barras", i.text(C("CODIGO_BARRA_BOLETO")))
            .amount(348, 360, "acréscimos", S)
            .num(361, 366, "data do pagamento", ddmmyy(i.date(C("DATA_PAGAMENTO_SEM_FORMATO"))))
            .amount(367, 379, "valor do pagamento", bruto)
            .alpha(380, 383, "moeda", C("R$"))
            .blank(384, 394);
        // Summed only in this case because only this block prints deductions and additions, so the
        // trailer's totals agree with the detail columns.
        totals.descontos += R;
        totals.acrescimos += S;
        break;
    }
    r.num(395, 400, "número da linha", qint64(numero_linha));
    return r.line();
}

QString SafraWriter::Trailler_Arquivo(RunContext& run, const Totals& totals, int numero_linha)
{
    Record r(C("Trailler_Arquivo"), 400);
    // The paid total appears twice, in 125 to 139 and in 365 to 379, both from the gross sum that
    // write accumulated.
    r.lit(1, 1, "tipo de registro", u"9")
        .blank(2, 124)
        .amount(125, 139, "total pago", run.counters.valor_pagar)
        .blank(140, 248)
        .amount(249, 263, "total de acréscimos", totals.acrescimos)
        .blank(264, 345)
        .amount(346, 360, "total de deduções", totals.descontos)
        .blank(361, 364)
        .amount(365, 379, "total pago", run.counters.valor_pagar)
        .blank(380, 394)
        .num(395, 400, "número da linha", qint64(numero_linha));
    return r.line();
}

}  // namespace remittance::layouts
