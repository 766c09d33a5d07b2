/*
 * Builds a remittance file of 500-character lines: one header, one detail line per item and one
 * trailer. validate() checks a single item and also builds its detail line as a trial, so its
 * conditions and those of Registro_Detalhe follow the same modality codes and have to change
 * together. write() produces the lines in order, numbering them and adding up the counters of the
 * run context, which the trailer reads back and so must come last. The version given at
 * construction decides the stop message and whose name and document the detail line may carry.
 */
#include "remittance_layouts/bradesco500.h"

#include "bridge/texto.h"
#include "remittance/engine/catalogue.h"
#include "remittance/engine/output.h"
#include "remittance/engine/record.h"
#include "remittance_layouts/adjustments.h"

namespace remittance::layouts {

// Takes string literals only, because QStringLiteral builds the QString at compile time; a
// variable would not compile here.
#define C(name) QStringLiteral(name)

namespace {

// The comparison is exact text, so a code stored as "1" does not match u"01", and an empty code
// matches none of the lists used below.
bool in(const QString& m, std::initializer_list<const char16_t*> list)
{
    for (const char16_t* s : list)
        if (m == QStringView(s)) return true;
    return false;
}

// Additions S and deductions R; none for a bar-code title without a
// document value.
struct Amounts {
    double S = 0, R = 0;
};
Amounts amountsOf(RunContext& run, const Row& i)
{
    const Adjustments a = adjustmentsOf(i, run.batch().date(C("DATA_PAGAMENTO")), run.today());
    Amounts s{a.acrescimos(), a.descontos()};
    // With S and R cleared, Registro_Detalhe writes zeros in both the deduction and the addition
    // fields, and it no longer falls back to the due date as the discount date, since that needs R
    // above zero.
    if (i.text(C("TIPO")) == u'D' && i.text(C("MODALIDADE_PAGAMENTO")) == u"31" && i.number(C("VALOR_DOCUMENTO")) == 0)
        s = Amounts{};
    return s;
}

}  // namespace

Bradesco500Writer::Bradesco500Writer(int version) : version_(version)
{
    options_.cpfCnpj = WriterOptions::CpfCnpj::Once;
    options_.extension = C(".REM");
    options_.writeFailure = WriterOptions::WriteFailure::Pass;
    options_.successSuffix = C(" gerado !");
    options_.program = C("/*PRG #7326*/");
    // Any version other than 1 keeps the default stop message and kind of the options.
    if (version == 1) {
        options_.stopMessage = C("Atenção: Envio do arquivo cancelado! Devido as inconsistência o arquivo não foi gerado");
        options_.stopKind = RunUi::Kind::Plain;
    }
}

// These eight codes are exactly the ones for which Registro_Detalhe fills the bank code at 96-98
// and the block at 374-413. A code added here needs a branch in both places, or its line misses
// those positions.
bool Bradesco500Writer::writes(const QString& m)
{
    return in(m, {u"01", u"02", u"03", u"05", u"07", u"08", u"30", u"31"});
}

// Faults accumulate: a failed check does not end the method, so one item can report several. Only
// a modality outside writes() returns early, before the trial line.
void Bradesco500Writer::validate(RunContext& run, const Row& i, Validation& v)
{
    v.paidTitle(i);
    v.cpfCnpj(i);
    v.modality(i);

    const QString m = i.text(C("MODALIDADE_PAGAMENTO"));
    const bool bank237 = i.number(C("CODIGO_BANCO_FORNECEDOR")) == 237;
    const bool m31 = m == u"31";
    // True as soon as one of the four values is blank. It is applied where the detail line takes
    // the whole account from the supplier: modalities 01 and 05, and 31 when the supplier's bank
    // is 237.
    const bool account4 = i.blank(C("CODIGO_AGENCIA_FORNECEDOR")) || i.blank(C("DIGITO_AGENCIA_FORNECEDOR")) ||
                          i.blank(C("CONTA_CORRENTE")) || i.blank(C("DIGITO_CONTA_CORRENTE"));
    const QString msgAccount4 = C("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");

    if (in(m, {u"03", u"07", u"08", u"31"}) && i.blank(C("CODIGO_BANCO_FORNECEDOR")))
        v.fault(i, C("Código banco fornecedor incorreto!"));
    if (m31 && bank237 && account4) v.fault(i, msgAccount4);
    // Modality 02 needs the agency and its digit but no account, because its detail line carries
    // zeros for the account and blanks for the account digit.
    if (m == u"02" && (i.blank(C("CODIGO_AGENCIA_FORNECEDOR")) || i.blank(C("DIGITO_AGENCIA_FORNECEDOR"))))
        v.fault(i, C("Verifique a Agencia e dígito da Agência!"));
    if (in(m, {u"01", u"05"}) && account4) v.fault(i, msgAccount4);
    // The agency digit is not demanded for these three modalities, although the detail line still
    // carries whatever is stored in it.
    if (in(m, {u"03", u"07", u"08"}) &&
        (i.blank(C("CODIGO_AGENCIA_FORNECEDOR")) || i.blank(C("CONTA_CORRENTE")) || i.blank(C("DIGITO_CONTA_CORRENTE"))))
        v.fault(i, C("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"));
    // The wallet and the bank's own title number go into the line only for modality 31 at bank
    // 237; other items get zeros at 136-150, so nothing is demanded of them.
    if (m31 && bank237 && i.blank(C("CARTEIRA")))
        v.fault(i, C("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    if (m31 && bank237 && i.blank(C("NOSSO_NUMERO")))
        v.fault(i, C("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    // The same condition decides in Registro_Detalhe whether the cleaned title number goes into
    // the numeric field at 252-261. Without this check a number that does not convert would reach
    // that field.
    if (i.text(C("TIPO")) == u'D' && m == u"01" && in(i.text(C("TIPO_DOCUMENTO")), {u"01", u"03"}) &&
        !convertsToNumber(cleanedTitleNumber(i.text(C("NUMERO_TITULO")))))
        v.fault(i, C("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é "
                     "válido!"));
    if (m31) {
        // The value tested depends on the supplier's bank: the title number for 237, the free
        // field for the others. Blanks are trimmed before counting, so "1234 " has four characters
        // and is a fault, while "12345" passes.
        const QString k = trimBlanks(i.text(C("CODIGO_BANCO_FORNECEDOR")) == u"237" ? i.text(C("NOSSO_NUMERO"))
                                                                                    : i.text(C("CAMPO_LIVRE")));
        if (k.size() < 5 || i.blank(C("DIGITO_CODIGO_BARRA")) || i.blank(C("CODIGO_INDICE")))
            v.fault(i, C("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"));
        if (i.blank(C("FATOR_VENCIMENTO")))
            v.fault(i, C("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    }

    // A modality the layout does not write would leave a short line: the
    // bank would refuse the whole file.
    if (!i.blank(C("MODALIDADE_PAGAMENTO")) && !writes(m)) {
        v.fault(i, modalityNotWrittenMessage(m));
        return;
    }
    // Builds the line that write() would build for this item and drops the result. The 2 merely
    // stands in for the line number, being that of the first detail line; a blank modality gets no
    // trial.
    if (!i.blank(C("MODALIDADE_PAGAMENTO"))) tryLine(v, i, [&] { (void)Registro_Detalhe(run, i, 2); });
}

void Bradesco500Writer::write(RunContext& run, RemittanceFile& file)
{
    Counters& c = run.counters;
    int numero_linha = 1;
    file.writeLine(Header_Arquivo(run));
    c.valor_pagar = 0;
    c.Qtde_Titulos = 0;
    // VALOR_TOTAL is read from the first item alone, not summed; a run without items leaves 0.
    c.total_pagamento = run.items().empty() ? 0.0 : run.items().front().number(C("VALOR_TOTAL"));
    for (const Row& item : run.items()) {
        ++numero_linha;
        c.valor_pagar += item.number(C("VALOR_BRUTO"));
        file.writeLine(Registro_Detalhe(run, item, numero_linha));
        // Counted after the line is written, while the amount is added before. If building or
        // writing an item throws, valor_pagar already includes that item and Qtde_Titulos does
        // not.
        c.Qtde_Titulos += 1;
    }
    ++numero_linha;
    file.writeLine(Trailler_Arquivo(run, numero_linha));
}

QString Bradesco500Writer::Header_Arquivo(RunContext& run)
{
    const Row& p = run.parameters();
    // Positions are 1-based and inclusive, and the fields follow one another without gaps up to
    // 500. The closing "000001" agrees with the line number 1 that write() starts from.
    Record r(C("Header_Arquivo"), 500);
    r.lit(1, 1, "tipo de registro", u"0")
        .num(2, 9, "identificação da empresa", p.text(C("IDENTIFICACAO_EMPRESA")))
        .lit(10, 10, "tipo de inscrição", u"2")
        .num(11, 25, "CNPJ da empresa", SoNumeros14(p.text(C("CNPJ_EMPRESA"))))
        .text(26, 65, "nome da empresa", p.text(C("RAZAO_SOCIAL_EMPRESA")))
        .lit(66, 67, "fixo", u"20")
        .lit(68, 68, "fixo", u"1")
        .num(69, 73, "número do pagamento", run.batch().text(C("NUMERO_PAGAMENTO")))
        .lit(74, 78, "fixo", u"00000")
        .lit(79, 86, "data da geração", run.today().toString(C("yyyyMMdd")))
        .lit(87, 92, "hora da geração", run.now().time().toString(C("HHmmss")))
        .blank(93, 97)
        .blank(98, 100)
        .blank(101, 105)
        .lit(106, 106, "reservado", u"0")
        .blank(107, 180)
        .blank(181, 260)
        .blank(261, 494)
        .lit(495, 500, "número da linha", u"000001");
    return r.line();
}

QString Bradesco500Writer::Registro_Detalhe(RunContext& run, const Row& i, int numero_linha)
{
    const QString m = i.text(C("MODALIDADE_PAGAMENTO"));
    const bool titulo = i.text(C("TIPO")) == u'D';
    const bool bank237 = i.number(C("CODIGO_BANCO_FORNECEDOR")) == 237;
    const Amounts a = amountsOf(run, i);
    const double bruto = i.number(C("VALOR_BRUTO"));

    Record r(C("Registro_Detalhe"), 500);
    r.lit(1, 1, "tipo de registro", u"1");

    // The party block.
    const bool favoured = version_ == 1 && !i.isNull(C("RAZAO_SOCIAL_FAVORECIDO"));
    // Version 1 takes the favoured party when its name is not null, even if that name is an empty
    // string. Version 2 does not look at it and uses the supplier.
    if (!favoured) {
        const bool pf = i.text(C("TIPO_PESSOA")) == u'F';
        r.lit(2, 2, "tipo de inscrição", pf ? QStringView(u"1") : QStringView(u"2"));
        // The CPF goes in as stored, whereas the CNPJ passes through SoNumeros14 first.
        if (pf)
            r.lit(3, 17, "CPF do fornecedor", i.text(C("CPF_FORNECEDOR")));
        else
            r.num(3, 17, "CNPJ do fornecedor", SoNumeros14(i.text(C("CGC_FORNECEDOR"))));
        r.text(18, 47, "nome do fornecedor", i.text(C("RAZAO_SOCIAL_FORNECEDOR")))
            .folded(48, 87, "endereço do fornecedor", i.text(C("ENDERECO_FORNECEDOR")))
            .numCut(88, 95, "CEP do fornecedor", SoNumeros8(i.text(C("CEP_FORNECEDOR"))));
    } else {
        const bool pf = i.text(C("TIPO_PESSOA_FAVORECIDO")) == u'F';
        r.lit(2, 2, "tipo de inscrição", pf ? QStringView(u"1") : QStringView(u"2"));
        if (pf)
            r.lit(3, 17, "CPF do favorecido", i.text(C("CPF_FAVORECIDO")));
        else
            r.num(3, 17, "CNPJ do favorecido", SoNumeros14(i.text(C("CNPJ_FAVORECIDO"))));
        r.text(18, 47, "nome do favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
            .blank(48, 87, "endereço")
            .zeros(88, 95, "CEP");
    }

    if (in(m, {u"01", u"02", u"05"}))
        r.lit(96, 98, "banco do favorecido", u"237");
    else if (in(m, {u"03", u"07", u"08", u"30", u"31"}))
        r.num(96, 98, "banco do favorecido", i.text(C("CODIGO_BANCO_FORNECEDOR")));

    if (in(m, {u"01", u"03", u"05", u"07", u"08"}) || (m == u"31" && bank237)) {
        // The account digit is padded with two blanks and cut to two characters, so "7" becomes "7
        // " and an empty digit becomes two blanks.
        r.num(99, 103, "agência do favorecido", i.text(C("CODIGO_AGENCIA_FORNECEDOR")))
            .alpha(104, 104, "dígito da agência", i.text(C("DIGITO_AGENCIA_FORNECEDOR")))
            .num(105, 117, "conta do favorecido", i.text(C("CONTA_CORRENTE")))
            .alpha(118, 119, "dígito da conta", (trimBlanks(i.text(C("DIGITO_CONTA_CORRENTE"))) + C("  ")).left(2));
    } else if (m == u"02") {
        r.num(99, 103, "agência do favorecido", i.text(C("CODIGO_AGENCIA_FORNECEDOR")))
            .num(104, 104, "dígito da agência", i.text(C("DIGITO_AGENCIA_FORNECEDOR")))
            .zeros(105, 117, "conta")
            .blank(118, 119, "dígito da conta");
    } else {
        // Reached by modality 30, and by 31 when the supplier's bank is not 237.
        r.zeros(99, 103, "agência").blank(104, 104, "dígito da agência").zeros(105, 117, "conta").blank(118, 119, "dígito da conta");
    }

    // Modality 30 is referenced by its tracking code. Other items join the type and the item's
    // sequence: type "D" with sequence "1234" gives "D1234".
    const QString reference = m == u"30" ? trimBlanks(i.text(C("CODIGO_RASTREAMENTO")))
                                         : trimBlanks(i.text(C("TIPO")) + i.text(C("SEQUENCIAL_ITEM_PAGAMENTO")));
    r.alpha(120, 135, "referência do item", reference);
    if (m == u"31" && bank237)
        r.num(136, 138, "carteira", i.text(C("CARTEIRA"))).num(139, 150, "nosso número", i.text(C("NOSSO_NUMERO")));
    else
        r.zeros(136, 138, "carteira").zeros(139, 150, "nosso número");
    r.blank(151, 165)
        .num(166, 173, "vencimento", i.text(C("DATA_VENCIMENTO")))
        .num(174, 181, "emissão", i.text(C("DATA_EMISSAO")));
    // A stored discount date wins. Without one, a deduction is dated with the due date, and an
    // item without deductions gets zeros.
    if (!i.isNull(C("DATA_DESCONTO")))
        r.num(182, 189, "data do desconto", i.text(C("DATA_DESCONTO")));
    else if (a.R > 0)
        r.num(182, 189, "data do desconto", i.text(C("DATA_VENCIMENTO")));
    else
        r.zeros(182, 189, "data do desconto");
    r.lit(190, 190, "fixo", u"0");
    if (m == u"31")
        r.num(191, 194, "fator de vencimento", i.text(C("FATOR_VENCIMENTO")));
    else
        r.zeros(191, 194, "fator de vencimento");

    // Except for modality 31, the document value of a title is worked back from the amount paid:
    // 110.00 paid with 10.00 of additions and no deductions gives 110 - 10 + 0 = 100.00.
    if (!titulo)
        r.zeros(195, 204, "valor do documento");
    else if (m == u"31")
        r.amount(195, 204, "valor do documento", i.number(C("VALOR_DOCUMENTO")));
    else
        r.amount(195, 204, "valor do documento", bruto - a.S + a.R);
    r.amount(205, 219, "valor do pagamento", bruto);
    if (a.R > 0)
        r.amount(220, 234, "deduções", a.R);
    else
        r.zeros(220, 234, "deduções");
    // Additions are written only when there are no deductions, so at most one of these two fields
    // is non-zero.
    if (a.R <= 0 && a.S > 0)
        r.amount(235, 249, "acréscimos", a.S);
    else
        r.zeros(235, 249, "acréscimos");

    // Only a title paid by modality 01 keeps its own document type; other titles get 04 and items
    // that are not titles get 01.
    if (!titulo)
        r.lit(250, 251, "tipo de documento", u"01");
    else if (m != u"01")
        r.lit(250, 251, "tipo de documento", u"04");
    else
        r.num(250, 251, "tipo de documento", i.text(C("TIPO_DOCUMENTO")));
    if (titulo && m == u"01" && in(i.text(C("TIPO_DOCUMENTO")), {u"01", u"03"}))
        r.num(252, 261, "número do documento", TiraAcentos(cleanedTitleNumber(i.text(C("NUMERO_TITULO")))));
    else
        r.zeros(252, 261, "número do documento");
    r.blank(262, 263)
        .num(264, 265, "modalidade", m)
        .num(266, 273, "data do pagamento", run.batch().text(C("DATA_PAGAMENTO_ARQUIVO")))
        .blank(274, 276)
        .lit(277, 278, "fixo", u"01")
        .blank(279, 288)
        .lit(289, 289, "indicador", m == u"30" ? QStringView(u"5") : QStringView(u"0"))
        .lit(290, 291, "fixo", u"00")
        .alpha(292, 295, "hora da consulta de saldo", i.text(C("HORA_CONSULTA_SALDO")))
        .blank(296, 310)
        .blank(311, 325)
        .blank(326, 331)
        .blank(332, 371)
        .blank(372, 372)
        .blank(373, 373);

    // The information block.
    if (in(m, {u"01", u"05"}) || (m == u"30" && bank237)) {
        // Modality 30 at bank 237 is caught here, so the later branch for 30 serves other banks
        // only. Each branch fills 374-413 completely, which keeps the following fields in place.
        r.blank(374, 413, "informações");
    } else if (m == u"02") {
        r.folded(374, 413, "instrução", i.text(C("INSTRUCAO")));
    } else if (in(m, {u"03", u"07", u"08"})) {
        r.folded(374, 374, "campo livre", i.text(C("CAMPO_LIVRE")))
            .lit(375, 380, "fixo", u"000000")
            .num(381, 382, "finalidade", i.text(C("FINALIDADE_DOC")))
            .num(383, 384, "tipo de conta", i.text(C("TIPO_CONTA_TITULO_PAGAR")))
            .blank(385, 413);
    } else if (m == u"31") {
        r.alphaCut(374, 398, "campo livre", upperAscii(i.text(C("CAMPO_LIVRE"))))
            .lit(399, 399, "dígito do código de barras", i.text(C("DIGITO_CODIGO_BARRA")).left(1))
            .lit(400, 400, "código da moeda", i.text(C("CODIGO_INDICE")).left(1))
            .blank(401, 413);
    } else if (m == u"30") {
        r.folded(374, 398, "campo livre", i.text(C("CAMPO_LIVRE")))
            .alphaCut(399, 399, "dígito do código de barras", i.text(C("DIGITO_CODIGO_BARRA")))
            .alphaCut(400, 400, "moeda", i.text(C("MOEDA")))
            .alpha(401, 402, "reconhecimento da dívida", i.text(C("RECONHECIMENTO_DIVIDA")))
            .alpha(403, 406, "motivo da alegação", i.text(C("CODIGO_MOTIVO_ALEGACAO")))
            .blank(407, 413);
    }
    r.lit(414, 415, "fixo", u"00")
        .alpha(416, 450, "número do título", trimBlanks(TiraAcentos(i.text(C("NUMERO_TITULO")))))
        .blank(451, 472)
        .lit(473, 477, "código de origem", i.text(C("ORIGEM")) == u'L' ? QStringView(u"00298") : QStringView(u"00000"))
        .blank(478, 478);
    if (in(m, {u"01", u"05"}))
        r.num(479, 479, "tipo de conta", i.text(C("TIPO_CONTA")));
    else
        r.lit(479, 479, "tipo de conta", u"0");
    r.num(480, 486, "conta complementar", run.parameters().text(C("CONTA_COMPLEMENTAR")))
        .blank(487, 494)
        .num(495, 500, "número da linha", qint64(numero_linha));
    return r.line();
}

QString Bradesco500Writer::Trailler_Arquivo(RunContext& run, int numero_linha)
{
    Record r(C("Trailler_Arquivo"), 500);
    // The line count appears twice, from two sources: numero_linha at 2-7 and the item count plus
    // header and trailer at 495-500. With three items both give 5, as long as write() raises both
    // counters once per item.
    r.lit(1, 1, "tipo de registro", u"9")
        .num(2, 7, "quantidade de linhas", qint64(numero_linha))
        .amount(8, 24, "total pago", run.counters.valor_pagar)
        .blank(25, 494)
        .num(495, 500, "número da linha", qint64(run.counters.Qtde_Titulos) + 2);
    return r.line();
}

}  // namespace remittance::layouts
