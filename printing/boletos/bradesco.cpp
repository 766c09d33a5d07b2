// Slip of outgoing invoices on the Bradesco pre-printed form.
#include "bridge/services.h"
#include "printing/boletos/quadro.h"
#include "printing/formatos.h"

namespace printing::boletos {
namespace {
// Only a slip below the collection kind's minimum carries the additional fee.
std::optional<QString> taxaAdicional(const Linha& l)
{
    // The test is strict: with a minimum of 100, a slip of 99.99 carries the fee and one of 100
    // does not. Returning nothing makes imprimir skip the field, so its line stays blank.
    if (!(l.valor("VALOR") < l.valor("VALOR_MINIMO_BOLETO"))) return std::nullopt;
    return QStringLiteral("Taxa Adicional: ") + formatFloat(QStringLiteral("###,##0.00"), l.valor("TAXA_ADICIONAL"));
}

// Gives the form's field table, whose contents are evaluated again for each row.
const Formulario& bradesco()
{
    using platform::textprint::Fonte;
    // taxaAdicional goes into the table as a plain function because its signature fits Conteudo.
    // The two codes at the foot are joined before they are aligned, so "12/345", six characters
    // long, starts at column 72 and ends at 77.
    static const Formulario f{
        Pagina{24, 82, Fonte::S12cpp, std::nullopt},
        false,
        {
            em(1, 68, data("DATA_VENCIMENTO"), negrito | comp12),
            em(2, 1, coluna("CIDADE")),
            em(5, 1, data("DATA_EMISSAO")),
            em(5, 13, coluna("NUMERO_TITULO")),
            em(5, 43, data("DATA_EMISSAO")),
            terminaEm(6, 77, numero("VALOR")),
            em(8, 1, moeda("VALOR_DESCONTO")),
            em(8, 23, data("DATA_DESCONTO")),
            em(8, 35, moeda("MORA_DIARIA")),
            em(10, 1, numeroBoleto()),
            em(11, 1, juntar({literal("CNPJ cedente: "), coluna("CNPJ")})),
            em(12, 1, literal("PROTESTAR 05 DIAS APÓS O VENCIMENTO")),
            em(13, 1, taxaAdicional),
            em(14, 1, coluna("observacao_especie")),
            em(15, 5, juntar({coluna("RAZAO_SOCIAL"), literal(" - "), coluna("CNPJ_CLIENTE")})),
            em(16, 5, juntar({coluna("ENDERECO"), literal(" - "), coluna("BAIRRO")})),
            em(17, 5, juntar({coluna("CEP"), literal(" - "), coluna("CIDADE"), literal(" - "), coluna("UF")})),
            terminaEm(17, 77, juntar({coluna("CODIGO_CLIENTE"), literal("/"), coluna("CODIGO_REPRESENTANTE")})),
        }};
    return f;
}
}  // namespace
}  // namespace printing::boletos

// Prints a slip for each row and numbers the titles through imprimir, which also takes the
// numbering back when the report does not print.
void Imprime_Boletos_Nota_Saida_Bradesco(platform::db::Query** dataSet, platform::textprint::TextPrinter** printer)
{
    printing::boletos::imprimir(dataSet, printer, printing::boletos::bradesco());
}
