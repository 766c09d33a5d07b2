/*
 * Describes the lines of a 400-position return file so that a reader can take values from them by
 * field name. Registro_Detalhe() holds what the details have in common and keeps the parts that
 * depend on the kind of line as wide placeholder areas. Detalhe_C(), Detalhe_L() and Detalhe_K()
 * split those areas into fields. A reader can therefore take the kind letter at 108 through the
 * common layout first and then choose the layout that fits the line.
 */
#include "remittance/layouts/safra400_retorno.h"

namespace remittance::layouts::safra400_retorno {

using platform::text::Fill;

const RecordLayout& Header_Arquivo()
{
    // Position 2 is a value here, not a fixed digit, so a reader can compare it with kRemittance
    // and kReturn and tell which way the file goes. literal_remessa is likewise read as text
    // instead of being fixed to one word.
    static const RecordLayout r("Header_Arquivo", kLineLength,
                                {
                                    {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "0"},
                                    {"codigo_remessa", "código remessa/retorno", 2, 2, Fill::Num},
                                    {"literal_remessa", "tipo de arquivo", 3, 9, Fill::Alpha},
                                    {"reservado_10", "reservado", 10, 76, Fill::Blank},
                                    {"banco", "código do banco", 77, 79, Fill::Num},
                                    {"nome_banco", "nome do banco", 80, 94, Fill::Text},
                                    {"reservado_95", "reservado", 95, 394, Fill::Blank},
                                    {"sequencial", "número da linha", 395, 400, Fill::Num},
                                });
    return r;
}

const RecordLayout& Registro_Detalhe()
{
    // The 25 positions from 38 that the remittance detail fills as one seu_numero are two fields
    // here: a letter at 38 and a 24-position number from 39. The areas at 127, 169 and 346 are
    // declared blank only as placeholders, as their content depends on the line. Read as status
    // codes, 169 to 273 has 105 positions, room for 35 codes of three characters, besides the
    // single code at 166 to 168.
    static const RecordLayout r("Registro_Detalhe", kLineLength,
                                {
                                    {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "1"},
                                    {"reservado_2", "reservado", 2, 37, Fill::Blank},
                                    {"tipo_item", "tipo do item", 38, 38, Fill::Alpha},   // "T": a transfer
                                    {"seu_numero", "número do item", 39, 62, Fill::Num},
                                    {"inscricao_favorecido", "CPF/CNPJ do favorecido", 63, 76, Fill::Num},
                                    {"reservado_77", "reservado", 77, 79, Fill::Blank},
                                    {"numero_titulo", "número do título", 80, 89, Fill::Alpha},
                                    {"reservado_90", "reservado", 90, 107, Fill::Blank},
                                    {"especie", "espécie da linha", 108, 108, Fill::Alpha},
                                    {"status", "status", 109, 110, Fill::Alpha},
                                    {"reservado_111", "reservado", 111, 126, Fill::Blank},
                                    {"area_127", "banco (espécie C)", 127, 146, Fill::Blank},
                                    {"vencimento", "vencimento (DDMMAA)", 147, 152, Fill::Num},
                                    {"valor_documento", "valor do documento", 153, 165, Fill::Amount, {}, 2},
                                    {"ocorrencia", "ocorrência", 166, 168, Fill::Alpha},
                                    // Three-character codes, on a status line.
                                    {"ocorrencias", "ocorrências", 169, 273, Fill::Blank},
                                    {"reservado_274", "reservado", 274, 295, Fill::Blank},
                                    {"nome_favorecido", "nome do favorecido", 296, 325, Fill::Text},
                                    {"reservado_326", "reservado", 326, 345, Fill::Blank},
                                    {"area_346", "conta, valor e data (por espécie)", 346, 394, Fill::Blank},
                                    {"sequencial", "número da linha", 395, 400, Fill::Num},
                                });
    return r;
}

const RecordLayout& Detalhe_C()
{
    // Splits two placeholders exactly: 127 to 146 into a 3-position bank and 17 blanks, 346 to 394
    // into agency, account and 32 blanks. The bank thus lies far from its agency and account. No
    // payment amount or date is declared for this kind; the due date and the document amount come
    // from the common fields.
    static const RecordLayout r = Registro_Detalhe().with(
        "Detalhe_C", {
                         {"banco_favorecido", "banco do favorecido", 127, 129, Fill::Num},
                         {"reservado_130", "reservado", 130, 146, Fill::Blank},
                         {"agencia_favorecido", "agência do favorecido", 346, 352, Fill::Num},
                         {"conta_favorecido", "conta do favorecido", 353, 362, Fill::Num},
                         {"reservado_363", "reservado", 363, 394, Fill::Blank},
                     });
    return r;
}

const RecordLayout& Detalhe_L()
{
    // The only kind that divides 169 to 273, so a line read this way offers the payment amount and
    // the favoured account there and not occurrence codes. The eight parts add up to the 105
    // positions of the area: 49 + 13 + 16 + 3 + 7 + 3 + 10 + 4. The payment date sits apart from
    // them, in the second area at 385 to 390.
    static const RecordLayout r = Registro_Detalhe().with(
        "Detalhe_L", {
                         {"reservado_169", "reservado", 169, 217, Fill::Blank},
                         {"valor_pagamento", "valor do pagamento", 218, 230, Fill::Amount, {}, 2},
                         {"reservado_231", "reservado", 231, 246, Fill::Blank},
                         {"banco_favorecido", "banco do favorecido", 247, 249, Fill::Num},
                         {"agencia_favorecido", "agência do favorecido", 250, 256, Fill::Num},
                         {"reservado_257", "reservado", 257, 259, Fill::Blank},
                         {"conta_favorecido", "conta do favorecido", 260, 269, Fill::Num},
                         {"reservado_270", "reservado", 270, 273, Fill::Blank},
                         {"reservado_346", "reservado", 346, 384, Fill::Blank},
                         {"data_pagamento", "data do pagamento (DDMMAA)", 385, 390, Fill::Num},
                         {"reservado_391", "reservado", 391, 394, Fill::Blank},
                     });
    return r;
}

const RecordLayout& Detalhe_K()
{
    // Only the area from 346 is split, into 12 + 13 + 6 + 18 = 49 positions. Amount and date are
    // next to each other here, unlike in Detalhe_L(), so the same field name stands for different
    // positions in the two layouts. There is no field for a favoured bank, agency or account.
    static const RecordLayout r = Registro_Detalhe().with(
        "Detalhe_K", {
                         {"reservado_346", "reservado", 346, 357, Fill::Blank},
                         {"valor_pagamento", "valor do pagamento", 358, 370, Fill::Amount, {}, 2},
                         {"data_pagamento", "data do pagamento (DDMMAA)", 371, 376, Fill::Num},
                         {"reservado_377", "reservado", 377, 394, Fill::Blank},
                     });
    return r;
}

const RecordLayout& Trailler_Arquivo()
{
    // Declares no totals, unlike the remittance's trailer; the line number is the one figure to
    // compare with what was read.
    static const RecordLayout r("Trailler_Arquivo", kLineLength,
                                {
                                    {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "9"},
                                    {"reservado_2", "reservado", 2, 394, Fill::Blank},
                                    // The trailer's line number is the count of lines.
                                    {"sequencial", "número da linha", 395, 400, Fill::Num},
                                });
    return r;
}

}  // namespace remittance::layouts::safra400_retorno
