/*
 * Builds a remittance file with one 600-character payment line per item and a closing
 * 100-character trailer; no header line is written. validate() checks an item and builds its
 * payment line as a trial, and write() builds the same line again for the file. The running total
 * kept in the run's counters feeds the trailer, so the trailer can only follow the last item. A
 * supplier at bank 745 has its account placed in different positions from those of other banks.
 */
#include "remittance_layouts/citibank.h"

#include "bridge/texto.h"
#include "remittance/engine/columns.h"
#include "remittance/engine/output.h"
#include "remittance/engine/record.h"

namespace remittance::layouts {

#define C(name) QStringLiteral(name)

namespace {
// Compared as text with the supplier's bank code, so only exactly "745" counts as this bank; a
// padded form such as "0745" does not.
const QString kCitibank = C("745");

}  // namespace

CitiBankWriter::CitiBankWriter()
{
    options_.cpfCnpj = WriterOptions::CpfCnpj::Once;
    options_.extension = C(".REM");
    options_.writeFailure = WriterOptions::WriteFailure::CheckThenPass;
    options_.successSuffix = C(" gerado !");
    options_.program = C("/*PRG #7977*/");
}

void CitiBankWriter::validate(RunContext& run, const Row& item, Validation& v)
{
    // The title, document and branch checks apply to items of type D only. The modality check and
    // the trial line below apply to every item.
    if (item.text(C("TIPO")) == u'D') {
        v.paidTitle(item);
        v.cpfCnpj(item);
        if (item.text(C("MODALIDADE_PAGAMENTO")) == u"073" && item.text(C("CODIGO_FILIAL")).isEmpty())
            v.fault(item, C("Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!"));
    }
    v.modality(item);

    // The trial runs even when faults were already found, and its result is dropped. The 2 is the
    // number of the first payment line, used here for every item.
    tryLine(v, item, [&] { (void)Registro_PAY(run, item, 2); });
}

void CitiBankWriter::write(RunContext& run, RemittanceFile& file)
{
    Counters& c = run.counters;
    // The counters are cleared before the first item, so totals left in the run context do not
    // carry over into this file.
    c.Erro_Remessa = 0;
    c.valor_pagar = 0;
    c.Qtde_Titulos = 0;
    c.qtde_linhas = 0;
    c.header_trailler = 0;
    c.total_pagamento = run.items().empty() ? 0.0 : run.items().front().number(C("VALOR_TOTAL"));

    // The first payment line carries 2.
    int numero_registro = 1;
    for (const Row& item : run.items()) {
        c.valor_pagar += item.number(C("VALOR_BRUTO"));
        ++numero_registro;
        file.writeLine(Registro_PAY(run, item, numero_registro));
        c.qtde_linhas += 1;
        c.Qtde_Titulos += 1;
    }
    // The trailer reads the payment count from the last item. Without items it gets an empty row
    // built on the item columns, so the lookup still has a row to work on.
    file.writeLine(Registro_TRL(run, run.items().empty() ? Row(itemColumns()) : run.items().back()));
    // Raised after the trailer is written, so it covers that line too: three items end with
    // Qtde_Titulos 4, qtde_linhas 3 and header_trailler 1.
    c.Qtde_Titulos += 1;
    c.header_trailler += 1;
}

QString CitiBankWriter::Registro_PAY(RunContext& run, const Row& i, int numero_registro)
{
    const Adjustments a = adjustmentsOf(i, run.batch().date(C("DATA_PAGAMENTO")), run.today());
    const bool citi = i.text(C("CODIGO_BANCO_FORNECEDOR")) == kCitibank;
    // The fields run without gaps from 1 to 600, and both sides of each bank choice below cover
    // the same positions, so the later fields do not move.
    Record r(C("Registro_PAY"), 600);
    r.lit(1, 3, "tipo de registro", u"PAY")
        .lit(4, 6, "código da transação", u"076")
        .numCut(7, 16, "conta de débito", run.parameters().text(C("NUMERO_CONTA")))
        .num(17, 22, "data do pagamento", yymmdd(run.batch().date(C("DATA_PAGAMENTO"))))
        .numCut(23, 25, "câmara de compensação", i.text(C("CODIGO_COMPENSACAO")))
        .num(26, 40, "referência do pagamento", trimBlanks(i.text(C("SEQUENCIAL_ITEM_PAGAMENTO"))))
        .num(41, 48, "número do registro", qint64(numero_registro))
        .numCut(49, 62, "CPF/CNPJ do favorecido", SoNumeros(i.text(C("CNPJ_FAVORECIDO"))))
        .lit(63, 65, "moeda", u"BRL")
        .blank(66, 75)
        .amount(76, 90, "valor", a.valor_face)
        .zeros(91, 96, "reservado")
        .blank(97, 126)
        .blank(127, 156)
        .zeros(157, 162, "reservado")
        .num(163, 164, "tipo de documento", trimBlanks(i.text(C("TIPO_DOCUMENTO"))))
        .lit(165, 166, "fixo", u"01")
        .text(167, 246, "nome do favorecido", i.text(C("RAZAO_SOCIAL_FAVORECIDO")))
        .text(247, 276, "endereço", i.text(C("ENDERECO_FORNECEDOR")))
        .text(277, 291, "cidade", i.text(C("CIDADE_FORNECEDOR")))
        .text(292, 293, "UF", i.text(C("UF_FORNECEDOR")))
        .numCut(294, 301, "CEP", SoNumeros8(i.text(C("CEP_FORNECEDOR"))))
        .zeros(302, 312, "reservado");
    // For bank 745 the bank, agency and usual account fields are zeros, the account goes to
    // 434-443 and the indicator at 444 is "01". For other banks it is the reverse: the account
    // stands at 324-338, 434-443 is zeros and the indicator is "00".
    if (citi) {
        r.zeros(313, 319, "banco e agência do favorecido");
    } else {
        r.numCut(313, 315, "banco do favorecido", i.text(C("CODIGO_BANCO_FORNECEDOR")))
            .numCut(316, 319, "agência do favorecido", i.text(C("CODIGO_AGENCIA_FORNECEDOR")));
    }
    r.blank(320, 323);
    if (citi)
        r.zeros(324, 338, "conta do favorecido");
    else
        r.numCut(324, 338, "conta do favorecido", i.text(C("CONTA_CORRENTE")));
    r.blank(339, 339)
        .lit(340, 341, "fixo", u"01")
        .blank(342, 371)
        .blank(372, 386)
        .blank(387, 388)
        .zeros(389, 398, "reservado")
        .zeros(399, 418, "reservado")
        .zeros(419, 433, "reservado");
    if (citi)
        r.numCut(434, 443, "conta Citibank", i.text(C("CONTA_CORRENTE")));
    else
        r.zeros(434, 443, "conta Citibank");
    r.lit(444, 445, "indicador de conta", citi ? QStringView(u"01") : QStringView(u"00"))
        .numCut(446, 448, "filial de destino", i.text(C("CODIGO_FILIAL")))
        .numCut(449, 498, "linha digitável", i.text(C("LINHA_DIGITAVEL_BOLETO")))
        .blank(499, 503)
        .blank(504, 548)
        .blank(549, 600);
    return r.line();
}

QString CitiBankWriter::Registro_TRL(RunContext& run, const Row& last)
{
    // The count is the query's own value, not the number of lines written, and it fills two
    // fields, at 4-18 and 49-63. The amount between them is the sum of VALOR_BRUTO gathered by
    // write().
    const QString qtd = last.text(C("QTD_PAGAMENTOS"));
    Record r(C("Registro_TRL"), 100);
    r.lit(1, 3, "tipo de registro", u"TRL")
        .numCut(4, 18, "quantidade de pagamentos", qtd)
        .amount(19, 33, "valor total", run.counters.valor_pagar)
        .zeros(34, 48, "reservado")
        .numCut(49, 63, "quantidade de pagamentos", qtd)
        .blank(64, 100);
    return r.line();
}

}  // namespace remittance::layouts
