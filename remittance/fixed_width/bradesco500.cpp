/*
 * Checks payment items and turns them into a fixed-width file of numbered lines. The validation
 * pass builds each item's detail line once as a trial, so a value the record refuses becomes a
 * fault of the item. Writing goes through writeNumbered, which calls back for each line and keeps
 * the run's counters, and the trailer takes its totals from those counters. A detail line first
 * chooses its layout from the kind of party, account and extra information, then sets fields by
 * name. The version given at construction changes only the party block and the stop message.
 */
#include "remittance/fixed_width/bradesco500.h"
#include "platform/text/texto.h"
#include "remittance/core/columns.h"

#include "remittance/core/catalogue.h"
#include "remittance/core/inscription_number.h"
#include "remittance/core/output.h"
#include "remittance/core/record.h"
#include "remittance/layouts/bradesco500.h"
#include "remittance/fixed_width/adjustments.h"

namespace remittance::fixed_width {

#define C(name) QStringLiteral(name)

namespace {

// The match is exact and case-sensitive: "1" does not match u"01". Codes must therefore arrive
// with their leading zero.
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
// Registro_Detalhe takes the document value, the discount, the surcharge and the fallback discount
// date from this one pair, so clearing it here drops all of them together for such a title.
Amounts amountsOf(RunContext& run, const Row& i)
{
    const Adjustments a = adjustmentsOf(i, run.batch().date(BatchCol::DATA_PAGAMENTO), run.today());
    Amounts s{a.acrescimos(), a.descontos()};
    if (i.text(ItemCol::TIPO) == u'D' && i.text(ItemCol::MODALIDADE_PAGAMENTO) == u"31" && i.number(ItemCol::VALOR_DOCUMENTO) == 0)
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
    // Version 2 sets neither stop field and keeps the defaults of WriterOptions.
    if (version == 1) {
        options_.stopMessage = C("Atenção: Envio do arquivo cancelado! Devido as inconsistência o arquivo não foi gerado");
        options_.stopKind = RunUi::Kind::Plain;
    }
}

// Adding a code here is not enough. Registro_Detalhe picks bank, account and info by its own
// lists, and a code missing from them would get no bank, no account data and Info::None.
bool Bradesco500Writer::writes(const QString& m)
{
    return in(m, {u"01", u"02", u"03", u"05", u"07", u"08", u"30", u"31"});
}

// Faults accumulate, so one item can report several at once; only a modality outside the layout
// ends the checks early. The conditions mirror what Registro_Detalhe later reads for the same
// modality, so the two must change together.
void Bradesco500Writer::validate(RunContext& run, const Row& i, Validation& v)
{
    v.paidTitle(i);
    v.cpfCnpj(i);
    v.modality(i);

    const QString m = i.text(ItemCol::MODALIDADE_PAGAMENTO);
    const bool bank237 = i.number(ItemCol::CODIGO_BANCO_FORNECEDOR) == 237;
    const bool m31 = m == u"31";
    // True when at least one of the four account parts is blank, both check digits included.
    const bool account4 = i.blank(ItemCol::CODIGO_AGENCIA_FORNECEDOR) || i.blank(ItemCol::DIGITO_AGENCIA_FORNECEDOR) ||
                          i.blank(ItemCol::CONTA_CORRENTE) || i.blank(ItemCol::DIGITO_CONTA_CORRENTE);
    const QString msgAccount4 = C("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");

    if (in(m, {u"03", u"07", u"08", u"31"}) && i.blank(ItemCol::CODIGO_BANCO_FORNECEDOR))
        v.fault(i, C("Código banco fornecedor incorreto!"));
    if (m31 && bank237 && account4) v.fault(i, msgAccount4);
    if (m == u"02" && (i.blank(ItemCol::CODIGO_AGENCIA_FORNECEDOR) || i.blank(ItemCol::DIGITO_AGENCIA_FORNECEDOR)))
        v.fault(i, C("Verifique a Agencia e dígito da Agência!"));
    if (in(m, {u"01", u"05"}) && account4) v.fault(i, msgAccount4);
    // These modalities may come without the agency digit, which is why account4 is not used for
    // them.
    if (in(m, {u"03", u"07", u"08"}) &&
        (i.blank(ItemCol::CODIGO_AGENCIA_FORNECEDOR) || i.blank(ItemCol::CONTA_CORRENTE) || i.blank(ItemCol::DIGITO_CONTA_CORRENTE)))
        v.fault(i, C("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"));
    if (m31 && bank237 && i.blank(ItemCol::CARTEIRA))
        v.fault(i, C("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    if (m31 && bank237 && i.blank(ItemCol::NOSSO_NUMERO))
        v.fault(i, C("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    // Same condition under which Registro_Detalhe fills numero_documento from the cleaned title
    // number, so what is tested is what will be written. For example "12345-6/78" is cleaned to
    // "12345678".
    if (i.text(ItemCol::TIPO) == u'D' && m == u"01" && in(i.text(ItemCol::TIPO_DOCUMENTO), {u"01", u"03"}) &&
        !convertsToNumber(cleanedTitleNumber(i.text(ItemCol::NUMERO_TITULO))))
        v.fault(i, C("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é "
                     "válido!"));
    if (m31) {
        // The text that stands for the slip depends on the bank: NOSSO_NUMERO for 237, CAMPO_LIVRE
        // for the others. Fewer than 5 characters count as a bad reading, so "1234" is refused and
        // "12345" passes this test.
        const QString k = TiraEspacos(i.text(ItemCol::CODIGO_BANCO_FORNECEDOR) == u"237" ? i.text(ItemCol::NOSSO_NUMERO)
                                                                                    : i.text(ItemCol::CAMPO_LIVRE));
        if (k.size() < 5 || i.blank(ItemCol::DIGITO_CODIGO_BARRA) || i.blank(ItemCol::CODIGO_INDICE))
            v.fault(i, C("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"));
        if (i.blank(ItemCol::FATOR_VENCIMENTO))
            v.fault(i, C("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"));
    }

    // A modality the layout does not write would leave a short line: the
    // bank would refuse the whole file.
    if (!i.blank(ItemCol::MODALIDADE_PAGAMENTO) && !writes(m)) {
        v.fault(i, modalityNotWrittenMessage(m));
        // Leaves before the trial line: without a layout for the modality the trial could say
        // nothing useful.
        return;
    }
    // The line is built only for the errors it may raise, and its text is thrown away. The 2 is
    // the number of the first detail line, standing in for a position not yet known.
    if (!i.blank(ItemCol::MODALIDADE_PAGAMENTO)) tryLine(v, i, [&] { (void)Registro_Detalhe(run, i, 2); });
}

// The header is built before writeNumbered resets the counters, so it must not depend on them. The
// trailer callback runs last, when they hold the totals of all the items.
void Bradesco500Writer::write(RunContext& run, RemittanceFile& file)
{
    writeNumbered(
        run, file, Header_Arquivo(run), [&](const Row& item, int line) { return Registro_Detalhe(run, item, line); },
        [&](int line) { return Trailler_Arquivo(run, line); });
}

// Takes the company from the run's parameters and the payment number from the batch. The time is
// on the 24-hour clock without separators, so half past two in the afternoon is 143000.
QString Bradesco500Writer::Header_Arquivo(RunContext& run)
{
    const Row& p = run.parameters();
    Record r(layouts::bradesco500_records::Header_Arquivo());
    r.set("identificacao_empresa", p.text(ParamCol::IDENTIFICACAO_EMPRESA))
        .set("inscricao_empresa", inscriptionNumber14(p.text(ParamCol::CNPJ_EMPRESA)))
        .set("nome_empresa", p.text(ParamCol::RAZAO_SOCIAL_EMPRESA))
        .set("numero_pagamento", run.batch().text(BatchCol::NUMERO_PAGAMENTO))
        .setExact("data_geracao", run.today().toString(C("yyyyMMdd")))
        .setExact("hora_geracao", run.now().time().toString(C("HHmmss")));
    return r.line();
}

// Called for the trial in validate as well as for the real line, so it must not change the run:
// anything added up here would be counted twice.
QString Bradesco500Writer::Registro_Detalhe(RunContext& run, const Row& i, int numero_linha)
{
    using namespace layouts::bradesco500_records;
    const QString m = i.text(ItemCol::MODALIDADE_PAGAMENTO);
    const bool titulo = i.text(ItemCol::TIPO) == u'D';
    const bool bank237 = i.number(ItemCol::CODIGO_BANCO_FORNECEDOR) == 237;
    const Amounts a = amountsOf(run, i);
    const double bruto = i.number(ItemCol::VALOR_BRUTO);

    // The party block: the favoured party's data, or the supplier's.
    const bool favoured = version_ == 1 && !i.isNull(ItemCol::RAZAO_SOCIAL_FAVORECIDO);
    // Type and number must come from the same party, hence the same switch on favoured. Any type
    // other than F, a blank one included, is treated as a company.
    const bool pf = i.text(favoured ? ItemCol::TIPO_PESSOA_FAVORECIDO : ItemCol::TIPO_PESSOA) == u'F';
    const Party party = favoured ? (pf ? Party::FavouredCpf : Party::Favoured) : (pf ? Party::SupplierCpf : Party::Supplier);
    // Modality 31 carries the account only when the bank is 237, and 30 never does; 02 carries the
    // agency alone and so is handled apart.
    const bool fullAccount = in(m, {u"01", u"03", u"05", u"07", u"08"}) || (m == u"31" && bank237);
    // The order matters: modality 30 at bank 237 is caught by the first test and gets no
    // information block, and only 30 at other banks reaches Info::Title.
    const Info info = in(m, {u"01", u"05"}) || (m == u"30" && bank237) ? Info::None
                      : m == u"02"                                     ? Info::Instruction
                      : in(m, {u"03", u"07", u"08"})                   ? Info::Purpose
                      : m == u"31"                                     ? Info::BarCode
                      : m == u"30"                                     ? Info::Title
                                                                       : Info::None;
    Record r(layouts::bradesco500_records::Registro_Detalhe(party, m == u"02" ? Account::Order : Account::Full, info));
    // The code and the source of the number go together: 1 with the CPF as the item has it, 2 with
    // the CNPJ passed through inscriptionNumber14.
    r.set("tipo_inscricao", pf ? C("1") : C("2"));
    if (pf)
        r.setExact("inscricao", i.text(favoured ? ItemCol::CPF_FAVORECIDO : ItemCol::CPF_FORNECEDOR));
    else
        r.set("inscricao", inscriptionNumber14(i.text(favoured ? ItemCol::CNPJ_FAVORECIDO : ItemCol::CGC_FORNECEDOR)));
    // Only the name follows the favoured party here; address and postcode are read from the
    // supplier's columns in both cases.
    r.set("nome", i.text(favoured ? ItemCol::RAZAO_SOCIAL_FAVORECIDO : ItemCol::RAZAO_SOCIAL_FORNECEDOR))
        .set("endereco", i.text(ItemCol::ENDERECO_FORNECEDOR))
        .set("cep", SoNumeros8(i.text(ItemCol::CEP_FORNECEDOR)));

    // For 01, 02 and 05 the bank is fixed at 237 whatever the item says, and validate does not ask
    // for a bank code there. The other modalities use the item's own code.
    if (in(m, {u"01", u"02", u"05"}))
        r.set("banco_favorecido", u"237");
    else if (in(m, {u"03", u"07", u"08", u"30", u"31"}))
        r.set("banco_favorecido", i.text(ItemCol::CODIGO_BANCO_FORNECEDOR));
    // Other payments leave the account zero.
    if (fullAccount || m == u"02")
        r.set("agencia_favorecido", i.text(ItemCol::CODIGO_AGENCIA_FORNECEDOR))
            .set("digito_agencia_favorecido", i.text(ItemCol::DIGITO_AGENCIA_FORNECEDOR));
    // The digit is brought to exactly two characters by adding two blanks and cutting: "5" becomes
    // "5 ", an empty digit two blanks, and a longer text keeps its first two characters.
    if (fullAccount)
        r.set("conta_favorecido", i.text(ItemCol::CONTA_CORRENTE))
            .set("digito_conta_favorecido", (TiraEspacos(i.text(ItemCol::DIGITO_CONTA_CORRENTE)) + C("  ")).left(2));

    // Modality 30 is identified by its tracking code, any other payment by type and item sequence
    // joined, so type D with sequence 1234 gives D1234.
    r.set("seu_numero", m == u"30" ? TiraEspacos(i.text(ItemCol::CODIGO_RASTREAMENTO))
                                   : TiraEspacos(i.text(ItemCol::TIPO) + i.text(ItemCol::SEQUENCIAL_ITEM_PAGAMENTO)));
    if (m == u"31" && bank237) r.set("carteira", i.text(ItemCol::CARTEIRA)).set("nosso_numero", i.text(ItemCol::NOSSO_NUMERO));
    r.set("vencimento", i.text(ItemCol::DATA_VENCIMENTO)).set("emissao", i.text(ItemCol::DATA_EMISSAO));
    // The item's own discount date wins. Without one, a deduction takes the due date, so that a
    // discount is not written without a date; with no deduction the field is left unset.
    if (!i.isNull(ItemCol::DATA_DESCONTO))
        r.set("data_desconto", i.text(ItemCol::DATA_DESCONTO));
    else if (a.R > 0)
        r.set("data_desconto", i.text(ItemCol::DATA_VENCIMENTO));
    if (m == u"31") r.set("fator_vencimento", i.text(ItemCol::FATOR_VENCIMENTO));

    // The gross value already includes the adjustments, so the document value is found by undoing
    // them: 100.00 with a deduction of 2.00 gives 102.00, and with an addition of 5.00 gives
    // 95.00. Modality 31 uses the item's own document value, and items that are not titles leave
    // the field unset.
    if (titulo) r.set("valor_documento", m == u"31" ? i.number(ItemCol::VALOR_DOCUMENTO) : bruto - a.S + a.R);
    r.set("valor_pagamento", bruto);
    // At most one of the two fields is written, and a deduction takes precedence over an addition.
    if (a.R > 0) r.set("desconto", a.R);
    if (a.R <= 0 && a.S > 0) r.set("acrescimos", a.S);

    // An item that is not a title is 01; a title is 04 unless its modality is 01, when it keeps
    // its own document type.
    r.set("tipo_documento", !titulo ? C("01") : m != u"01" ? C("04") : i.text(ItemCol::TIPO_DOCUMENTO));
    if (titulo && m == u"01" && in(i.text(ItemCol::TIPO_DOCUMENTO), {u"01", u"03"}))
        r.set("numero_documento", TiraAcentos(cleanedTitleNumber(i.text(ItemCol::NUMERO_TITULO))));
    r.set("modalidade", m)
        .set("data_pagamento", run.batch().text(BatchCol::DATA_PAGAMENTO_ARQUIVO))
        .set("indicador", m == u"30" ? u"5" : u"0")
        .set("hora_consulta_saldo", i.text(ItemCol::HORA_CONSULTA_SALDO));

    // Driven by the same info that chose the layout above, so the fields set here are those of the
    // chosen variant. A new kind needs a case here as well.
    switch (info) {
    case Info::None: break;
    case Info::Instruction: r.set("instrucao", i.text(ItemCol::INSTRUCAO)); break;
    case Info::Purpose:
        r.set("campo_livre", i.text(ItemCol::CAMPO_LIVRE))
            .set("finalidade", i.text(ItemCol::FINALIDADE_DOC))
            .set("tipo_conta_favorecido", i.text(ItemCol::TIPO_CONTA_TITULO_PAGAR));
        break;
    case Info::BarCode:
        // The check digit and the currency are cut to one character before being set. The currency
        // comes from CODIGO_INDICE here, but from MOEDA in the Title case.
        r.set("campo_livre", MaiusculasAscii(i.text(ItemCol::CAMPO_LIVRE)))
            .setExact("digito_codigo_barras", i.text(ItemCol::DIGITO_CODIGO_BARRA).left(1))
            .setExact("codigo_moeda", i.text(ItemCol::CODIGO_INDICE).left(1));
        break;
    case Info::Title:
        r.set("campo_livre", i.text(ItemCol::CAMPO_LIVRE))
            .set("digito_codigo_barras", i.text(ItemCol::DIGITO_CODIGO_BARRA))
            .set("codigo_moeda", i.text(ItemCol::MOEDA))
            .set("reconhecimento_divida", i.text(ItemCol::RECONHECIMENTO_DIVIDA))
            .set("motivo_alegacao", i.text(ItemCol::CODIGO_MOTIVO_ALEGACAO));
        break;
    }
    r.set("numero_titulo", TiraEspacos(TiraAcentos(i.text(ItemCol::NUMERO_TITULO))))
        .set("codigo_origem", i.text(ItemCol::ORIGEM) == u'L' ? u"00298" : u"00000")
        .set("tipo_conta", in(m, {u"01", u"05"}) ? i.text(ItemCol::TIPO_CONTA) : C("0"))
        .set("conta_complementar", run.parameters().text(ParamCol::CONTA_COMPLEMENTAR))
        .set("sequencial", qint64(numero_linha));
    return r.line();
}

QString Bradesco500Writer::Trailler_Arquivo(RunContext& run, int numero_linha)
{
    Record r(layouts::bradesco500_records::Trailler_Arquivo());
    r.set("quantidade_linhas", qint64(numero_linha))
        .set("valor_total", run.counters.valor_pagar)
        .set("sequencial", qint64(run.counters.Qtde_Titulos) + 2);
    return r.line();
}

}  // namespace remittance::fixed_width
