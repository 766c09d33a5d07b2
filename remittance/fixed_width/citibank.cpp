/*
 * Validates payment items and writes one line per item followed by a closing line of totals. The
 * writing loop is its own, not writeNumbered, because there is no header line: it resets the run's
 * counters, adds up the gross values and passes the last item on to the closing line. The item
 * line is built both as a trial during validation and for the file, so building it leaves the run
 * unchanged.
 */
#include "remittance/fixed_width/citibank.h"

#include "platform/text/texto.h"
#include "remittance/core/catalogue.h"
#include "remittance/core/columns.h"
#include "remittance/core/inscription_number.h"
#include "remittance/core/output.h"
#include "remittance/core/record.h"
#include "remittance/layouts/citibank.h"

namespace remittance::fixed_width {

#define C(name) QStringLiteral(name)

namespace {
// Compared as text with the item's bank code, so only exactly "745" selects the bank's own account
// field.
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
    // Title, tax number and destination branch are checked only for items of type D; the modality,
    // the favoured name and the trial line below apply to every item.
    if (item.text(ItemCol::TIPO) == u'D') {
        v.paidTitle(item);
        v.cpfCnpj(item);
        if (item.text(ItemCol::MODALIDADE_PAGAMENTO) == u"073" && item.text(ItemCol::CODIGO_FILIAL).isEmpty())
            v.fault(item, C("Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!"));
    }
    v.modality(item);
    rules::favouredNameMissing().check(run, item, v);

    // Any number would do for the trial; 2 is the one the first item gets in write.
    tryLine(v, item, [&] { (void)Registro_PAY(run, item, 2); });
}

// Counters start from zero so that nothing is carried over from earlier use of the run. At the end
// qtde_linhas holds the item lines alone, while Qtde_Titulos also counts the closing line: 3 items
// leave 3 and 4.
void CitiBankWriter::write(RunContext& run, RemittanceFile& file)
{
    Counters& c = run.counters;
    c.Erro_Remessa = 0;
    c.valor_pagar = 0;
    c.Qtde_Titulos = 0;
    c.qtde_linhas = 0;
    c.header_trailler = 0;
    // Read once from the first item rather than summed over the items.
    c.total_pagamento = run.items().empty() ? 0.0 : run.items().front().number(ItemCol::VALOR_TOTAL);

    // The first payment line carries 2.
    int numero_registro = 1;
    for (const Row& item : run.items()) {
        c.valor_pagar += item.number(ItemCol::VALOR_BRUTO);
        ++numero_registro;
        file.writeLine(Registro_PAY(run, item, numero_registro));
        c.qtde_linhas += 1;
        c.Qtde_Titulos += 1;
    }
    // Must follow the loop, since the closing line reads the finished valor_pagar. Without items
    // an empty row takes the place of the last one, because back() on an empty list is undefined.
    file.writeLine(Registro_TRL(run, run.items().empty() ? Row(itemColumns()) : run.items().back()));
    c.Qtde_Titulos += 1;
    c.header_trailler += 1;
}

// The amount is valor_face from the adjustments, so it can differ from the gross value that write
// adds to the total.
QString CitiBankWriter::Registro_PAY(RunContext& run, const Row& i, int numero_registro)
{
    const Adjustments a = adjustmentsOf(i, run.batch().date(BatchCol::DATA_PAGAMENTO), run.today());
    const bool citi = i.text(ItemCol::CODIGO_BANCO_FORNECEDOR) == kCitibank;
    Record r(layouts::citibank_records::Registro_PAY());
    r.set("conta_debito", run.parameters().text(ParamCol::NUMERO_CONTA))
        .set("data_pagamento", yymmdd(run.batch().date(BatchCol::DATA_PAGAMENTO)))
        .set("camara", i.text(ItemCol::CODIGO_COMPENSACAO))
        .set("seu_numero", TiraEspacos(i.text(ItemCol::SEQUENCIAL_ITEM_PAGAMENTO)))
        .set("numero_registro", qint64(numero_registro))
        .set("inscricao_favorecido", inscriptionNumber(i.text(ItemCol::CNPJ_FAVORECIDO)))
        .set("valor", a.valor_face)
        .set("tipo_documento", TiraEspacos(i.text(ItemCol::TIPO_DOCUMENTO)))
        .set("nome_favorecido", favouredName(i))
        .set("endereco", i.text(ItemCol::ENDERECO_FORNECEDOR))
        .set("cidade", i.text(ItemCol::CIDADE_FORNECEDOR))
        .set("uf", i.text(ItemCol::UF_FORNECEDOR))
        .set("cep", SoNumeros8(i.text(ItemCol::CEP_FORNECEDOR)));
    // A Citibank account goes in the bank's own field; another bank's
    // account in the payee's fields (the others stay zero).
    if (citi)
        r.set("conta_citibank", i.text(ItemCol::CONTA_CORRENTE)).set("indicador_conta", u"01");
    else
        r.set("banco_favorecido", i.text(ItemCol::CODIGO_BANCO_FORNECEDOR))
            .set("agencia_favorecido", i.text(ItemCol::CODIGO_AGENCIA_FORNECEDOR))
            .set("conta_favorecido", i.text(ItemCol::CONTA_CORRENTE));
    r.set("filial_destino", i.text(ItemCol::CODIGO_FILIAL)).set("linha_digitavel", i.text(ItemCol::LINHA_DIGITAVEL_BOLETO));
    return r.line();
}

// The quantity is the one stored in the last item, not a count of the lines written, and it fills
// both quantity fields.
QString CitiBankWriter::Registro_TRL(RunContext& run, const Row& last)
{
    const QString qtd = last.text(ItemCol::QTD_PAGAMENTOS);
    Record r(layouts::citibank_records::Registro_TRL());
    r.set("quantidade", qtd).set("valor_total", run.counters.valor_pagar).set("quantidade_2", qtd);
    return r.line();
}

}  // namespace remittance::fixed_width
