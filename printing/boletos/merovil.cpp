// Slip made for the customer Merovil, on the printer component's own page
// settings.
#include "bridge/services.h"
#include "printing/boletos/quadro.h"
#include "printing/formatos.h"

namespace printing::boletos {
namespace {
// The late charge per day, from the daily rate.
std::optional<QString> moraDiaria(const Linha& l) { return printing::moeda(l.valor("VALOR") * l.valor("MORA")); }

// Gives the form's field table, with the late charge computed from the row instead of read from a
// column.
const Formulario& merovil()
{
    // With no page given, imprimir leaves the printer's lines, columns and font as the caller set
    // them. moraDiaria multiplies the amount by MORA as a plain factor, not a percentage: 1500 at
    // 0.002 is charged 3 per day.
    static const Formulario f{
        std::nullopt,
        false,
        {
            em(2, 2, coluna("CIDADE")),
            em(2, 62, data("DATA_VENCIMENTO")),
            em(6, 2, data("DATA_EMISSAO")),
            em(6, 14, coluna("NUMERO_TITULO")),
            em(6, 30, literal("DUPL.")),
            em(6, 39, literal("N")),
            terminaEm(7, 71, numero("VALOR")),
            em(9, 36, moraDiaria),
            em(11, 2, literal("PROTESTAR APOS 03 DIAS DO VENCIMENTO")),
            em(12, 2, literal("NAO EFETUAR DEPOSITOS")),
            em(16, 9, coluna("NOME_CGC_CLIENTE")),
            em(17, 9, juntar({coluna("ENDERECO"), literal(" - "), coluna("BAIRRO")})),
            em(18, 9, juntar({coluna("CEP"), literal(" - "), coluna("CIDADE")})),
        }};
    return f;
}
}  // namespace
}  // namespace printing::boletos

// The data set must supply VALOR and MORA as well as the columns named in the table.
void Impressao_Boleto_Merovil(platform::db::Query** dataSet, platform::textprint::TextPrinter** printer)
{
    printing::boletos::imprimir(dataSet, printer, printing::boletos::merovil());
}
