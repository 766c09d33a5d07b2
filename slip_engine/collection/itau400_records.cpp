/*
 * Describes the record kinds of a 400-position collection exchange as tables, one row per field
 * with its id, its name for messages, its 1-based inclusive first and last position, its fill and,
 * for some, a fixed content. Each function builds its table on the first call and then hands out
 * the same object. A Record made from a table finds a row by id and takes positions and name from
 * it. In every table the rows run from position 1 to kLineLength without gap or overlap, so moving
 * one boundary means moving its neighbour too.
 */
#include "slip_engine/collection/itau400_records.h"

namespace slip::collection::itau400_records {

using platform::text::Fill;

// The opening record of a remittance. Its sequential number is a literal because the header is
// written first; the detail and the trailer have a numeric field at the same positions 395-400,
// which the writer has to fill.
const RecordLayout& Remessa_Header()
{
    // Static because Record stores the address of the layout it is built from: a table made anew
    // per call would leave that pointer dangling. The language runs the initialisation once, even
    // when two threads make the first call together. A literal must fill its field exactly, as
    // "01REMESSA01" does with 11 characters for positions 1-11, since Record::lit refuses any
    // other length.
    static const RecordLayout r("header", kLineLength,
                                {
                                    {"literal", "literal", 1, 11, Fill::Literal, "01REMESSA01"},
                                    {"servico", "serviço", 12, 26, Fill::Text},
                                    {"agencia", "CodigoAgencia", 27, 30, Fill::Num},
                                    {"zeros_31", "zeros", 31, 32, Fill::Literal, "00"},
                                    {"conta", "NumeroConta", 33, 37, Fill::Num},
                                    {"digito_conta", "DigitoConta", 38, 38, Fill::Text},
                                    {"brancos_39", "brancos", 39, 46, Fill::Blank},
                                    {"nome_cedente", "Cedente.Nome", 47, 76, Fill::Text},
                                    {"banco", "Banco.Codigo", 77, 79, Fill::Num},
                                    {"nome_banco", "Banco.Nome", 80, 94, Fill::Text},
                                    {"data_arquivo", "DataArquivo", 95, 100, Fill::Num},
                                    {"brancos_101", "brancos", 101, 394, Fill::Blank},
                                    {"sequencial", "sequencial", 395, 400, Fill::Literal, "000001"},
                                });
    return r;
}

// One title of the remittance. Agency, account and account digit stand nine positions further left
// than in the header: 27-30, 33-37 and 38 there are 18-21, 24-28 and 29 here. The ids are the same
// in both tables, so code that goes by id is not touched by the shift.
const RecordLayout& Remessa_Detalhe()
{
    // Amounts take 13 positions and are written in whole cents without a separator: 1234.56 goes
    // into 127-139 as 0000000123456, and the largest amount that fits is 99,999,999,999.99. The
    // zero rows come in two forms: zeros_22 is a literal that spells out its two characters, while
    // zeros_71 and zeros_143 are Fill::Zeros, which Record::fixed widens to the field, here 13 and
    // 5 digits.
    static const RecordLayout r("detalhe", kLineLength,
                                {
                                    {"tipo_registro", "tipo", 1, 1, Fill::Literal, "1"},
                                    {"tipo_inscricao_cedente", "Cedente.TipoInscricao", 2, 3, Fill::Num},
                                    {"inscricao_cedente", "Cedente.NumeroCPFCGC", 4, 17, Fill::Num},
                                    {"agencia", "CodigoAgencia", 18, 21, Fill::Num},
                                    {"zeros_22", "zeros", 22, 23, Fill::Literal, "00"},
                                    {"conta", "NumeroConta", 24, 28, Fill::Num},
                                    {"digito_conta", "DigitoConta", 29, 29, Fill::Text},
                                    {"brancos_30", "brancos", 30, 37, Fill::Blank},
                                    {"seu_numero", "SeuNumero", 38, 62, Fill::Text},
                                    {"nosso_numero", "NossoNumero", 63, 70, Fill::Num},
                                    {"zeros_71", "zeros", 71, 83, Fill::Zeros},
                                    {"carteira", "Carteira", 84, 86, Fill::Num},
                                    {"brancos_87", "brancos", 87, 107, Fill::Blank},
                                    {"codigo_carteira", "literal", 108, 108, Fill::Literal, "I"},
                                    {"ocorrencia", "TipoOcorrencia", 109, 110, Fill::Num},
                                    {"numero_documento", "NumeroDocumento", 111, 120, Fill::Text},
                                    {"vencimento", "DataVencimento", 121, 126, Fill::Num},
                                    {"valor_documento", "ValorDocumento", 127, 139, Fill::Amount, {}, 2},
                                    {"banco", "Banco.Codigo", 140, 142, Fill::Num},
                                    {"zeros_143", "zeros", 143, 147, Fill::Zeros},
                                    {"especie", "EspecieDocumento", 148, 149, Fill::Num},
                                    {"aceite", "AceiteDocumento", 150, 150, Fill::Alpha},
                                    {"data_documento", "DataDocumento", 151, 156, Fill::Num},
                                    {"brancos_157", "brancos", 157, 160, Fill::Blank},
                                    {"valor_mora", "ValorMoraJuros", 161, 173, Fill::Amount, {}, 2},
                                    {"data_desconto", "DataDesconto", 174, 179, Fill::Num},
                                    {"valor_desconto", "ValorDesconto", 180, 192, Fill::Amount, {}, 2},
                                    {"valor_iof", "ValorIOF", 193, 205, Fill::Amount, {}, 2},
                                    {"valor_abatimento", "ValorAbatimento", 206, 218, Fill::Amount, {}, 2},
                                    {"tipo_inscricao_sacado", "Sacado.TipoInscricao", 219, 220, Fill::Num},
                                    {"inscricao_sacado", "Sacado.NumeroCPFCGC", 221, 234, Fill::Num},
                                    {"nome_sacado", "Sacado.Nome", 235, 264, Fill::Text},
                                    {"brancos_265", "brancos", 265, 274, Fill::Blank},
                                    {"endereco_sacado", "Sacado.Endereco", 275, 314, Fill::Text},
                                    {"bairro", "Bairro", 315, 326, Fill::Text},
                                    {"cep", "CEP", 327, 334, Fill::Num},
                                    {"cidade", "Cidade", 335, 349, Fill::Text},
                                    {"estado", "Estado", 350, 351, Fill::Alpha},
                                    {"brancos_352", "brancos", 352, 394, Fill::Blank},
                                    {"sequencial", "sequencial", 395, 400, Fill::Num},
                                });
    return r;
}

// The closing record: one type digit, 393 blanks and six digits of sequential number make 400
// positions. The three remittance records differ in their first character, "0" for the header, "1"
// for a detail and "9" here.
const RecordLayout& Remessa_Trailer()
{
    static const RecordLayout r("trailer", kLineLength,
                                {
                                    {"tipo_registro", "tipo", 1, 1, Fill::Literal, "9"},
                                    {"brancos_2", "brancos", 2, 394, Fill::Blank},
                                    {"sequencial", "sequencial", 395, 400, Fill::Num},
                                });
    return r;
}

// The opening record of a return. Its 19-character literal differs from the start of a remittance
// header in the second character already, "02" against "01". Payee name, bank code, bank name and
// file date keep the remittance header's positions 47-100, but the agency and account of 27-38
// have no field here and fall into the reserved stretch 20-46.
const RecordLayout& Retorno_Header()
{
    // Filler ids end in their start position, as in reservado_20 and reservado_101, because rows
    // are looked up by id and the fillers all share one name. The file number at 109-113 has no
    // counterpart in the remittance header.
    static const RecordLayout r("header", kLineLength,
                                {
                                    {"identificacao", "identificação do retorno", 1, 19, Fill::Literal, "02RETORNO01COBRANCA"},
                                    {"reservado_20", "reservado", 20, 46, Fill::Blank},
                                    {"nome_cedente", "Cedente.Nome", 47, 76, Fill::Text},
                                    {"banco", "Banco.Codigo", 77, 79, Fill::Num},
                                    {"nome_banco", "Banco.Nome", 80, 94, Fill::Text},
                                    {"data_arquivo", "DataArquivo", 95, 100, Fill::Num},
                                    {"reservado_101", "reservado", 101, 108, Fill::Blank},
                                    {"numero_arquivo", "NumeroArquivo", 109, 113, Fill::Num},
                                    {"reservado_114", "reservado", 114, 400, Fill::Blank},
                                });
    return r;
}

// One title as it comes back from the bank. Positions 1-70 and the occurrence at 109-110 agree
// with the remittance detail, but other shared fields move: the carteira is at 83-85 instead of
// 84-86, the document amount at 153-165 instead of 127-139 and the payer's name at 325-354 instead
// of 235-264. A position copied from one table to the other would cut through a neighbouring
// field.
const RecordLayout& Retorno_Detalhe()
{
    // The reserved rows keep the coverage unbroken, so giving a name to a field inside one means
    // splitting it: a new field at 111-116 would leave a reserved row for 117-152. Amounts are
    // read as whole cents here too, with 0000000123456 standing for 1234.56.
    static const RecordLayout r("detalhe", kLineLength,
                                {
                                    {"tipo_registro", "tipo", 1, 1, Fill::Literal, "1"},
                                    {"tipo_inscricao_cedente", "Cedente.TipoInscricao", 2, 3, Fill::Num},
                                    {"inscricao_cedente", "Cedente.NumeroCPFCGC", 4, 17, Fill::Num},
                                    {"agencia", "CodigoAgencia", 18, 21, Fill::Num},
                                    {"zeros_22", "zeros", 22, 23, Fill::Zeros},
                                    {"conta", "NumeroConta", 24, 28, Fill::Num},
                                    {"digito_conta", "DigitoConta", 29, 29, Fill::Alpha},
                                    {"reservado_30", "reservado", 30, 37, Fill::Blank},
                                    {"seu_numero", "SeuNumero", 38, 62, Fill::Alpha},
                                    {"nosso_numero", "NossoNumero", 63, 70, Fill::Num},
                                    {"reservado_71", "reservado", 71, 82, Fill::Blank},
                                    {"carteira", "Carteira", 83, 85, Fill::Num},
                                    {"reservado_86", "reservado", 86, 108, Fill::Blank},
                                    {"ocorrencia", "ocorrência", 109, 110, Fill::Num},
                                    {"reservado_111", "reservado", 111, 152, Fill::Blank},
                                    {"valor_documento", "ValorDocumento", 153, 165, Fill::Amount, {}, 2},
                                    {"reservado_166", "reservado", 166, 173, Fill::Blank},
                                    {"especie", "EspecieDocumento", 174, 175, Fill::Num},
                                    {"valor_despesa", "ValorDespesaCobranca", 176, 188, Fill::Amount, {}, 2},
                                    {"reservado_189", "reservado", 189, 214, Fill::Blank},
                                    {"valor_iof", "ValorIOF", 215, 227, Fill::Amount, {}, 2},
                                    {"valor_abatimento", "ValorAbatimento", 228, 240, Fill::Amount, {}, 2},
                                    {"valor_desconto", "ValorDesconto", 241, 253, Fill::Amount, {}, 2},
                                    {"reservado_254", "reservado", 254, 266, Fill::Blank},
                                    {"valor_mora", "ValorMoraJuros", 267, 279, Fill::Amount, {}, 2},
                                    {"valor_outros_creditos", "ValorOutrosCreditos", 280, 292, Fill::Amount, {}, 2},
                                    {"reservado_293", "reservado", 293, 295, Fill::Blank},
                                    {"data_credito", "DataCredito", 296, 301, Fill::Num},
                                    {"reservado_302", "reservado", 302, 324, Fill::Blank},
                                    {"nome_sacado", "Sacado.Nome", 325, 354, Fill::Text},
                                    {"reservado_355", "reservado", 355, 400, Fill::Blank},
                                });
    return r;
}

}  // namespace slip::collection::itau400_records
