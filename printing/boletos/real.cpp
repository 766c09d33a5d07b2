// Slip of outgoing invoices on the Banco Real pre-printed form.
#include "bridge/services.h"
#include "printing/boletos/quadro.h"

namespace printing::boletos {
namespace {
// Gives the form's field table, created at the first call and reused unchanged afterwards.
const Formulario& real()
{
    using platform::textprint::Fonte;
    // The true flag makes each row load its observations, which the two observation fields share:
    // the first 55 characters, then the next 111. A text of 55 characters or fewer leaves the
    // second line blank. The amount is aligned by its last column, 77, so amounts of different
    // lengths end at the same place.
    static const Formulario f{
        Pagina{24, 82, Fonte::S12cpp, std::nullopt},
        true,
        {
            em(2, 1, coluna("CIDADE")),
            em(2, 68, data("DATA_VENCIMENTO"), negrito | comp12),
            em(6, 1, data("DATA_EMISSAO")),
            em(6, 13, coluna("NUMERO_TITULO")),
            em(6, 47, data("DATA_EMISSAO")),
            terminaEm(7, 77, numero("VALOR")),
            em(9, 1, literal("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%")),
            em(10, 1, literal("AO MES")),
            em(12, 1, observacao(1, 55), comp20),
            em(13, 1, observacao(56, 166), comp20),
            em(15, 5, juntar({coluna("RAZAO_SOCIAL"), literal(" - "), coluna("CNPJ_CLIENTE")}), comp20),
            em(16, 5, juntar({coluna("ENDERECO"), literal(" - "), coluna("BAIRRO")}), comp20),
            em(17, 5, juntar({coluna("CEP"), literal(" - "), coluna("CIDADE"), literal(" - "), coluna("UF")}), comp20),
        }};
    return f;
}
}  // namespace
}  // namespace printing::boletos

// Needs an existing data set and printer behind the two pointers; imprimir opens the set and
// closes the report.
void Imprime_Boletos_Nota_Saida_Real(platform::db::Query** dataSet, platform::textprint::TextPrinter** printer)
{
    printing::boletos::imprimir(dataSet, printer, printing::boletos::real());
}
