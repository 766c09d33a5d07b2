// Slip of outgoing invoices on the Banco do Brasil pre-printed form.
#include "bridge/services.h"
#include "printing/boletos/quadro.h"

namespace printing::boletos {
namespace {
// Gives the field table of this form, built on the first call and shared by later ones. It holds
// no row data: each content is a function that imprimir calls with the current row.
const Formulario& bancoDoBrasil()
{
    using platform::textprint::Fonte;
    // The page sets no line spacing, and the false flag spares each row the observation query.
    // Positions are line and column on the pre-printed paper, so they change only with the paper
    // itself.
    static const Formulario f{
        Pagina{24, 82, Fonte::S12cpp, std::nullopt},
        false,
        {
            em(2, 67, data("DATA_VENCIMENTO"), negrito | comp12),
            em(5, 2, data("DATA_EMISSAO")),
            em(5, 14, coluna("NUMERO_TITULO")),
            em(5, 38, literal("DM")),
            em(5, 47, literal("N")),
            em(5, 51, data("DATA_EMISSAO")),
            terminaEm(6, 80, numero("VALOR")),
            em(8, 2, numeroBoleto()),
            em(9, 2, juntar({literal("Permanencia por dia: "), moeda("MORA_DIARIA")})),
            em(10, 2, literal("Apos o vencimento pagar somente no Banco do Brasil.")),
            em(11, 2, juntar({literal("CNPJ cedente : "), coluna("CNPJ")})),
            em(12, 2, literal("PROTESTAR 05 DIAS APÓS O VENCIMENTO")),
            em(15, 6, coluna("NOME_CGC_CLIENTE")),
            em(16, 6, juntar({coluna("ENDERECO"), literal(" - "), coluna("BAIRRO")})),
            em(17, 6, juntar({coluna("CEP"), literal(" - "), coluna("CIDADE")})),
            terminaEm(17, 80, coluna("CODIGO_CLIENTE_REPRESENTANTE")),
        }};
    return f;
}
}  // namespace
}  // namespace printing::boletos

// Both pointers must lead to an object, or imprimir throws before it opens the data set.
void Imprime_Boletos_Nota_Saida_Banco_do_Brasil(platform::db::Query** dataSet, platform::textprint::TextPrinter** printer)
{
    printing::boletos::imprimir(dataSet, printer, printing::boletos::bancoDoBrasil());
}
