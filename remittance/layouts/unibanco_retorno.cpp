/*
 * Defines the 500-column records of Unibanco's return file. A type 2 line comes in three shapes,
 * for accounts, bar codes and taxes, which share most of their columns: Registro_2() holds the
 * common part and keeps the varying columns as blank fields named area_. Each of the three
 * variants replaces the areas it uses with named fields. Nothing here chooses the shape, so the
 * caller has to do that before reading the item number, the payment date or the occurrence codes.
 * Each layout is built on its first call and kept as a static object.
 */
#include "remittance/layouts/unibanco_retorno.h"

namespace remittance::layouts::unibanco_retorno {

using platform::text::Fill;

// Only the type in column 1 has a meaning here; one blank field covers the other 499 columns so
// that the layout still spans the whole line.
const RecordLayout& Header_Arquivo()
{
    static const RecordLayout r("Header_Arquivo", kLineLength,
                                {
                                    {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "0"},
                                    {"reservado_2", "reservado", 2, 500, Fill::Blank},
                                });
    return r;
}

// Needs no variants, as its item number, payment date and values have fixed columns. Columns 378
// to 383 are the payment date here but belong to the occurrences in a type 2 line, so the type in
// column 1 has to be known first; the status is at 376 to 377 in both. The bank has three columns
// against four in type 2, and the account six against ten, so compare them as numbers and not as
// text.
const RecordLayout& Registro_1()
{
    static const RecordLayout r("Registro_1", kLineLength,
                                {
                                    {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "1"},
                                    {"reservado_2", "reservado", 2, 164, Fill::Blank},
                                    {"nome_favorecido", "nome do favorecido", 165, 194, Fill::Text},
                                    {"agencia_favorecido", "agência do favorecido", 195, 198, Fill::Num},
                                    {"conta_favorecido", "conta do favorecido", 199, 204, Fill::Num},
                                    {"digito_conta_favorecido", "dígito da conta", 205, 205, Fill::Alpha},
                                    {"reservado_206", "reservado", 206, 214, Fill::Blank},
                                    {"banco_favorecido", "banco do favorecido", 215, 217, Fill::Num},
                                    {"reservado_218", "reservado", 218, 272, Fill::Blank},
                                    {"seu_numero", "número do item", 273, 282, Fill::Num},
                                    {"reservado_283", "reservado", 283, 375, Fill::Blank},
                                    {"status", "status", 376, 377, Fill::Alpha},
                                    {"data_pagamento", "data do pagamento (DDMMAA)", 378, 383, Fill::Num},
                                    {"reservado_384", "reservado", 384, 398, Fill::Blank},
                                    {"vencimento", "vencimento (DDMMAA)", 399, 404, Fill::Num},
                                    {"valor_documento", "valor do documento", 405, 417, Fill::Amount, {}, 2},
                                    {"reservado_418", "reservado", 418, 487, Fill::Blank},
                                    {"valor_pagamento", "valor do pagamento", 488, 500, Fill::Amount, {}, 2},
                                });
    return r;
}

// Read through this base, a line gives its status, value and due date, but no item number or
// payment date: those names exist only in the variants. The item number has three possible places,
// 79 to 93, 231 to 245 and 357 to 367, and the payment date two, 100 to 105 and 351 to 356.
const RecordLayout& Registro_2()
{
    // The fields that replace an area have to fill its whole span: area_2 runs from 2 to 43, and
    // the tax variant puts five fields there.
    static const RecordLayout r("Registro_2", kLineLength,
                                {
                                    {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "2"},
                                    {"area_2", "contribuinte (tributos)", 2, 43, Fill::Blank},
                                    {"banco_favorecido", "banco do favorecido", 44, 47, Fill::Num},
                                    {"agencia_favorecido", "agência do favorecido", 48, 51, Fill::Num},
                                    {"conta_favorecido", "conta do favorecido", 52, 61, Fill::Num},
                                    {"reservado_62", "reservado", 62, 64, Fill::Blank},
                                    {"subtipo", "subtipo", 65, 65, Fill::Num},
                                    {"valor_pagamento", "valor", 66, 78, Fill::Amount, {}, 2},
                                    {"area_79", "número do item (créditos)", 79, 93, Fill::Blank},
                                    {"reservado_94", "reservado", 94, 99, Fill::Blank},
                                    {"area_100", "data do pagamento (código de barras)", 100, 105, Fill::Blank},
                                    {"nome_favorecido", "nome do favorecido", 106, 135, Fill::Text},
                                    {"reservado_136", "reservado", 136, 230, Fill::Blank},
                                    {"area_231", "número do item (código de barras)", 231, 245, Fill::Blank},
                                    {"reservado_246", "reservado", 246, 252, Fill::Blank},
                                    {"vencimento", "vencimento (DDMMAA)", 253, 258, Fill::Num},
                                    {"reservado_259", "reservado", 259, 323, Fill::Blank},
                                    {"digito_agencia_favorecido", "dígito da agência", 324, 324, Fill::Alpha},
                                    {"digito_conta_favorecido", "dígito da conta", 325, 325, Fill::Alpha},
                                    {"reservado_326", "reservado", 326, 333, Fill::Blank},
                                    {"tipo_tributo", "guia (1 DARF, 2 GPS)", 334, 334, Fill::Num},
                                    {"reservado_335", "reservado", 335, 350, Fill::Blank},
                                    {"area_351", "data (por subtipo)", 351, 356, Fill::Blank},
                                    {"area_357", "número do item (tributos)", 357, 367, Fill::Blank},
                                    {"reservado_368", "reservado", 368, 375, Fill::Blank},
                                    {"status", "status", 376, 377, Fill::Alpha},
                                    {"area_378", "ocorrências", 378, 389, Fill::Blank},
                                    {"reservado_390", "reservado", 390, 399, Fill::Blank},
                                    {"area_400", "ocorrências", 400, 403, Fill::Blank},
                                    {"reservado_404", "reservado", 404, 500, Fill::Blank},
                                });
    return r;
}

namespace {

// The five occurrence codes of credits and tributes: 384-389, then 400-403.
const std::initializer_list<platform::text::FieldSpec> kOcorrencias = {
    {"reservado_378", "reservado", 378, 383, Fill::Blank},
    {"ocorrencia_1", "ocorrência 1", 384, 385, Fill::Alpha},
    {"ocorrencia_2", "ocorrência 2", 386, 387, Fill::Alpha},
    {"ocorrencia_3", "ocorrência 3", 388, 389, Fill::Alpha},
    {"ocorrencia_4", "ocorrência 4", 400, 401, Fill::Alpha},
    {"ocorrencia_5", "ocorrência 5", 402, 403, Fill::Alpha},
};

// Splits area_378 and area_400 into five codes of two columns each. The first six columns of
// area_378 become filler, and codes 4 and 5 come after a gap because 390 to 399 are reserved. The
// given layout is constant and the result is a new one, so the base stays usable for the other
// variants.
RecordLayout comOcorrencias(const RecordLayout& r, std::string name)
{
    return r.with(std::move(name), std::vector<platform::text::FieldSpec>(kOcorrencias));
}

}  // namespace

const RecordLayout& Registro_2_Conta()
{
    // The first step names the occurrences and the second the item number and the date. The areas
    // of the other shapes, at 2, 100, 231 and 357, stay blank fields. Both steps pass the same
    // name so that the finished layout carries it.
    static const RecordLayout r = comOcorrencias(Registro_2(), "Registro_2_Conta")
                                      .with("Registro_2_Conta", {
                                                                    {"seu_numero", "número do item", 79, 93, Fill::Num},
                                                                    {"data_pagamento", "data do pagamento (DDMMAA)", 351, 356, Fill::Num},
                                                                });
    return r;
}

const RecordLayout& Registro_2_CodigoBarras()
{
    // Starts from Registro_2() directly, because comOcorrencias() would put the codes in the wrong
    // columns: the third one is at 383 to 384 here but at 388 to 389 there. All five fit in 378 to
    // 388, so 389 and 400 to 403 become filler although the other two shapes read codes from them.
    static const RecordLayout r =
        Registro_2().with("Registro_2_CodigoBarras", {
                                                         {"data_pagamento", "data do pagamento (DDMMAA)", 100, 105, Fill::Num},
                                                         {"seu_numero", "número do item", 231, 245, Fill::Num},
                                                         // The codes of a bar-code payment skip 382.
                                                         {"ocorrencia_1", "ocorrência 1", 378, 379, Fill::Alpha},
                                                         {"ocorrencia_2", "ocorrência 2", 380, 381, Fill::Alpha},
                                                         {"reservado_382", "reservado", 382, 382, Fill::Blank},
                                                         {"ocorrencia_3", "ocorrência 3", 383, 384, Fill::Alpha},
                                                         {"ocorrencia_4", "ocorrência 4", 385, 386, Fill::Alpha},
                                                         {"ocorrencia_5", "ocorrência 5", 387, 388, Fill::Alpha},
                                                         {"reservado_389", "reservado", 389, 389, Fill::Blank},
                                                         {"reservado_400", "reservado", 400, 403, Fill::Blank},
                                                     });
    return r;
}

// The branch, account and check digit keep their names but move to columns 2 to 12. Their former
// places at 48 to 61 and 325 are therefore turned into filler, or one name would stand for two
// places. The bank at 44 to 47 becomes filler too, so this shape has no banco_favorecido to read.
const RecordLayout& Registro_2_Tributo()
{
    // The date is year first here and day first in the other shapes, though both are plain
    // six-digit numbers and the layout cannot tell them apart. The digits 070305 mean 5 March 2007
    // in this record and 7 March 2005 in the others, so the caller has to convert by variant.
    static const RecordLayout r = comOcorrencias(Registro_2(), "Registro_2_Tributo")
                                      .with("Registro_2_Tributo", {
                                                                      {"agencia_favorecido", "agência", 2, 5, Fill::Num},
                                                                      {"conta_favorecido", "conta", 6, 11, Fill::Num},
                                                                      {"digito_conta_favorecido", "dígito da conta", 12, 12, Fill::Alpha},
                                                                      {"nome_contribuinte", "nome do contribuinte", 13, 42, Fill::Text},
                                                                      {"reservado_43", "reservado", 43, 43, Fill::Blank},
                                                                      {"reservado_44", "reservado", 44, 47, Fill::Blank},
                                                                      {"reservado_48", "reservado", 48, 51, Fill::Blank},
                                                                      {"reservado_52", "reservado", 52, 61, Fill::Blank},
                                                                      {"reservado_325", "reservado", 325, 325, Fill::Blank},
                                                                      {"data_pagamento", "data do tributo (AAMMDD)", 351, 356, Fill::Num},
                                                                      {"seu_numero", "número do item", 357, 367, Fill::Num},
                                                                  });
    return r;
}

// Has the header's shape with the literal 9. No count or total is given a field, so none can be
// read from the trailer by name.
const RecordLayout& Trailler_Arquivo()
{
    static const RecordLayout r("Trailler_Arquivo", kLineLength,
                                {
                                    {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "9"},
                                    {"reservado_2", "reservado", 2, 500, Fill::Blank},
                                });
    return r;
}

}  // namespace remittance::layouts::unibanco_retorno
