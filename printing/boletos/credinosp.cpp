// Slip of outgoing invoices on the Credinosp cooperative's pre-printed form
// (8 lines per inch).
#include "bridge/services.h"
#include "printing/boletos/quadro.h"

namespace printing::boletos {
namespace {
// Gives the form's field table; the text pieces and columns are read from the row only while its
// page is composed.
const Formulario& credinosp()
{
    using platform::textprint::Fonte;
    using platform::textprint::LinhasPorPolegada;
    // At eight lines per inch the 32 lines make a page four inches high, so the line count and the
    // spacing must change together. The true flag loads the observation text; without it both
    // observation fields would be empty. They print characters 1 to 55 and then 56 to 166, the
    // second line holding up to 111 characters.
    static const Formulario f{
        Pagina{32, 82, Fonte::S12cpp, LinhasPorPolegada::Oito},
        true,
        {
            em(3, 62, data("DATA_VENCIMENTO"), negrito | comp12),
            em(7, 1, data("DATA_EMISSAO")),
            em(7, 13, coluna("NUMERO_TITULO")),
            em(7, 44, data("DATA_EMISSAO"), comp17),
            terminaEm(9, 69, numero("VALOR")),
            em(12, 1, literal("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"), comp12),
            em(13, 1, literal("DE 5% AO MES"), comp12),
            em(15, 1, observacao(1, 55), comp20),
            em(16, 1, observacao(56, 166), comp20),
            em(21, 3, juntar({coluna("RAZAO_SOCIAL"), literal(" - "), coluna("CNPJ_CLIENTE")}), comp20),
            em(22, 3, juntar({coluna("ENDERECO"), literal(" - "), coluna("BAIRRO")}), comp20),
            em(23, 3, juntar({coluna("CEP"), literal(" - "), coluna("CIDADE"), literal(" - "), coluna("UF")}), comp20),
        }};
    return f;
}
}  // namespace
}  // namespace printing::boletos

void Imprime_Boletos_Nota_Saida_Credinosp(platform::db::Query** dataSet, platform::textprint::TextPrinter** printer)
{
    printing::boletos::imprimir(dataSet, printer, printing::boletos::credinosp());
}
