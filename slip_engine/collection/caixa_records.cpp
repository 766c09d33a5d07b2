/*
 * Describes, column by column, the lines of a bank collection file in 240 and 400 columns, both
 * going out and coming back. Each function builds one RecordLayout on its first call and hands out
 * that same constant object afterwards, so its users share a single table per record. An entry
 * gives a key, a label, the first and last column, the way it is filled and, for some, a fixed
 * text or a number of decimals. Nothing here formats or parses a line: literals, blanks and zeros
 * are settled by the table, and other values must come from the code using it.
 */
#include "slip_engine/collection/caixa_records.h"

namespace slip::collection::caixa_records {

using platform::text::Fill;

// Opens a 240-column file. Its lote "0000" and tipo "0" set it apart from the batch, whose lines
// carry "0001". Retorno240_HeaderArquivo is derived from this layout, so a column moved here moves
// in the return as well.
const RecordLayout& Remessa240_HeaderArquivo()
{
    // Columns count from 1 and both ends are included, so codigo_cedente at 33 to 48 is 16 wide.
    // The CPF/CNPJ takes 14 columns here but 15 in the batch header, which puts the fields from
    // codigo_cedente to cedente_nome one column earlier than their namesakes there; ranges cannot
    // be copied between the two. NumeroArquivo has 6 columns here and 8 in the batch header, so
    // 999999 is the largest number that fits both.
    static const RecordLayout r("Remessa240_HeaderArquivo", 240,
                                {
                                    {"banco", "banco", 1, 3, Fill::Num},
                                    {"lote", "lote", 4, 7, Fill::Literal, "0000"},
                                    {"tipo", "tipo", 8, 8, Fill::Literal, "0"},
                                    {"brancos_9", "brancos", 9, 17, Fill::Blank},
                                    {"cedente_tipo_inscricao", "Cedente.TipoInscricao", 18, 18, Fill::Alpha},
                                    {"cedente_numero_cpfcgc", "Cedente.NumeroCPFCGC", 19, 32, Fill::Num},
                                    {"codigo_cedente", "CodigoCedente", 33, 48, Fill::Num},
                                    {"brancos_49", "brancos", 49, 52, Fill::Blank},
                                    {"codigo_agencia", "CodigoAgencia", 53, 57, Fill::Num},
                                    {"digito_agencia", "DigitoAgencia", 58, 58, Fill::Num},
                                    {"numero_conta", "NumeroConta", 59, 70, Fill::Num},
                                    {"digito_conta", "DigitoConta", 71, 71, Fill::Num},
                                    {"digito_agencia_conta", "dígito agência/conta", 72, 72, Fill::Alpha},
                                    {"cedente_nome", "Cedente.Nome", 73, 102, Fill::Text},
                                    {"nome_do_banco", "nome do banco", 103, 132, Fill::Text},
                                    {"brancos_133", "brancos", 133, 142, Fill::Blank},
                                    {"remessa", "remessa", 143, 143, Fill::Literal, "1"},
                                    {"data_arquivo", "DataArquivo", 144, 151, Fill::Num},
                                    {"hora", "hora", 152, 157, Fill::Num},
                                    {"numero_arquivo", "NumeroArquivo", 158, 163, Fill::Num},
                                    {"versao", "versão", 164, 166, Fill::Literal, "030"},
                                    {"zeros_167", "zeros", 167, 171, Fill::Zeros},
                                    {"brancos_172", "brancos", 172, 191, Fill::Blank},
                                    {"uso_da_empresa", "uso da empresa", 192, 211, Fill::Text},
                                    {"brancos_212", "brancos", 212, 240, Fill::Blank},
                                });
    // The static lives until the program ends, so a caller may keep the reference. The language
    // runs its initialiser once, even when several threads make the first call together, and the
    // const result means that nobody can alter the table for the others.
    return r;
}

// Opens the one batch of the file. The lote "0001" is a literal here, in both segments and in the
// batch trailer, so these layouts describe a file with a single batch. Writing a second one would
// mean turning lote into a filled field in all four and no longer fixing the batch count in the
// file trailer.
const RecordLayout& Remessa240_HeaderLote()
{
    // Column 9 tells the direction: "R" followed by service "01" here, against the "T01" that
    // Retorno240_HeaderLote takes from the same three columns. The versao "020" belongs to the
    // batch and differs from the file header's "030"; the two are separate values and need not
    // match. NumeroArquivo at 184 and DataArquivo at 192 sit where the return has them too, so a
    // change on one side has to be weighed against the other.
    static const RecordLayout r("Remessa240_HeaderLote", 240,
                                {
                                    {"banco", "banco", 1, 3, Fill::Num},
                                    {"lote", "lote", 4, 7, Fill::Literal, "0001"},
                                    {"tipo", "tipo", 8, 8, Fill::Literal, "1"},
                                    {"operacao", "operação", 9, 9, Fill::Literal, "R"},
                                    {"servico", "serviço", 10, 11, Fill::Literal, "01"},
                                    {"zeros", "zeros", 12, 13, Fill::Literal, "00"},
                                    {"versao", "versão", 14, 16, Fill::Literal, "020"},
                                    {"brancos_17", "brancos", 17, 17, Fill::Blank},
                                    {"cedente_tipo_inscricao", "Cedente.TipoInscricao", 18, 18, Fill::Alpha},
                                    {"cedente_numero_cpfcgc", "Cedente.NumeroCPFCGC", 19, 33, Fill::Num},
                                    {"codigo_cedente", "CodigoCedente", 34, 49, Fill::Num},
                                    {"brancos_50", "brancos", 50, 53, Fill::Blank},
                                    {"codigo_agencia", "CodigoAgencia", 54, 58, Fill::Num},
                                    {"digito_agencia", "DigitoAgencia", 59, 59, Fill::Num},
                                    {"numero_conta", "NumeroConta", 60, 71, Fill::Num},
                                    {"digito_conta", "DigitoConta", 72, 72, Fill::Num},
                                    {"digito_agencia_conta", "dígito agência/conta", 73, 73, Fill::Alpha},
                                    {"cedente_nome", "Cedente.Nome", 74, 103, Fill::Text},
                                    {"brancos_104", "brancos", 104, 183, Fill::Blank},
                                    {"numero_arquivo", "NumeroArquivo", 184, 191, Fill::Num},
                                    {"data_arquivo", "DataArquivo", 192, 199, Fill::Num},
                                    {"brancos_200", "brancos", 200, 240, Fill::Blank},
                                });
    return r;
}

// Carries the title itself: account, numbers, dates, amounts and instructions. Segment Q adds the
// payer but has no title number of its own, so it belongs to a title only by following that
// title's P. Both take the running registro in 9 to 13, whose five columns end at 99999; numbered
// one by one, that leaves room for 49999 pairs.
const RecordLayout& Remessa240_SegmentoP()
{
    // The {} before the 2 is the empty literal, needed to reach the decimals argument. Amounts
    // have 15 columns with two implied decimals and no separator, so 1234.56 stands as
    // 000000000123456. SeuNumero goes out twice, in 11 columns at 63 and in 25 at 196, which is
    // why the second key bears its start column: the keys within a layout stay distinct even where
    // labels repeat. IOF comes before the rebate here, while segment U of the return has them the
    // other way round.
    static const RecordLayout r("Remessa240_SegmentoP", 240,
                                {
                                    {"banco", "banco", 1, 3, Fill::Num},
                                    {"lote", "lote", 4, 7, Fill::Literal, "0001"},
                                    {"tipo", "tipo", 8, 8, Fill::Literal, "3"},
                                    {"registro", "registro", 9, 13, Fill::Num},
                                    {"segmento", "segmento", 14, 14, Fill::Literal, "P"},
                                    {"brancos_15", "brancos", 15, 15, Fill::Blank},
                                    {"tipo_ocorrencia", "TipoOcorrencia", 16, 17, Fill::Alpha},
                                    {"codigo_agencia", "CodigoAgencia", 18, 22, Fill::Num},
                                    {"digito_agencia", "DigitoAgencia", 23, 23, Fill::Num},
                                    {"numero_conta", "NumeroConta", 24, 35, Fill::Num},
                                    {"digito_conta", "DigitoConta", 36, 36, Fill::Num},
                                    {"digito_agencia_conta", "dígito agência/conta", 37, 37, Fill::Alpha},
                                    {"brancos_38", "brancos", 38, 46, Fill::Blank},
                                    {"nosso_numero", "NossoNumero", 47, 57, Fill::Num},
                                    {"carteira", "carteira", 58, 60, Fill::Literal, "111"},
                                    {"emissao_boleto", "EmissaoBoleto", 61, 62, Fill::Alpha},
                                    {"seu_numero", "SeuNumero", 63, 73, Fill::Alpha},
                                    {"brancos_74", "brancos", 74, 77, Fill::Blank},
                                    {"data_vencimento", "DataVencimento", 78, 85, Fill::Num},
                                    {"valor_documento", "ValorDocumento", 86, 100, Fill::Amount, {}, 2},
                                    {"zeros_101", "zeros", 101, 105, Fill::Zeros},
                                    {"brancos_106", "brancos", 106, 106, Fill::Blank},
                                    {"especie_documento", "EspecieDocumento", 107, 108, Fill::Alpha},
                                    {"aceite_documento", "AceiteDocumento", 109, 109, Fill::Alpha},
                                    {"data_documento", "DataDocumento", 110, 117, Fill::Num},
                                    {"codigo_de_juros", "código de juros", 118, 118, Fill::Alpha},
                                    {"data_mora_juros", "DataMoraJuros", 119, 126, Fill::Num},
                                    {"valor_mora_juros", "ValorMoraJuros", 127, 141, Fill::Amount, {}, 2},
                                    {"codigo_de_desconto", "código de desconto", 142, 142, Fill::Alpha},
                                    {"data_desconto", "DataDesconto", 143, 150, Fill::Num},
                                    {"valor_desconto", "ValorDesconto", 151, 165, Fill::Amount, {}, 2},
                                    {"valor_iof", "ValorIOF", 166, 180, Fill::Amount, {}, 2},
                                    {"valor_abatimento", "ValorAbatimento", 181, 195, Fill::Amount, {}, 2},
                                    {"seu_numero_196", "SeuNumero", 196, 220, Fill::Text},
                                    {"codigo_de_protesto", "código de protesto", 221, 221, Fill::Alpha},
                                    {"dias_de_protesto", "dias de protesto", 222, 223, Fill::Num},
                                    {"codigo_de_baixa", "código de baixa", 224, 224, Fill::Alpha},
                                    {"dias_de_baixa", "dias de baixa", 225, 227, Fill::Num},
                                    {"moeda", "moeda", 228, 229, Fill::Literal, "09"},
                                    {"brancos_230", "brancos", 230, 240, Fill::Blank},
                                });
    return r;
}

// Carries the payer of the title in the segment P just before it. TipoOcorrencia is repeated at 16
// to 17, in the same columns as in P, so both lines of a pair have to be filled with the same
// command.
const RecordLayout& Remessa240_SegmentoQ()
{
    // The texts have fixed room: 40 columns each for name and address, 15 each for district and
    // city. The CPF/CNPJ has 15 columns, one more than the 14 digits of a CNPJ, so a full number
    // still leaves a column in front. The guarantor is fixed as absent, with "0" at 154 and zeros
    // for its number; sending one would need these entries, and part of the blanks after them, to
    // become filled fields.
    static const RecordLayout r("Remessa240_SegmentoQ", 240,
                                {
                                    {"banco", "banco", 1, 3, Fill::Num},
                                    {"lote", "lote", 4, 7, Fill::Literal, "0001"},
                                    {"tipo", "tipo", 8, 8, Fill::Literal, "3"},
                                    {"registro", "registro", 9, 13, Fill::Num},
                                    {"segmento", "segmento", 14, 14, Fill::Literal, "Q"},
                                    {"brancos_15", "brancos", 15, 15, Fill::Blank},
                                    {"tipo_ocorrencia", "TipoOcorrencia", 16, 17, Fill::Alpha},
                                    {"sacado_tipo_inscricao", "Sacado.TipoInscricao", 18, 18, Fill::Alpha},
                                    {"sacado_numero_cpfcgc", "Sacado.NumeroCPFCGC", 19, 33, Fill::Num},
                                    {"sacado_nome", "Sacado.Nome", 34, 73, Fill::Text},
                                    {"sacado_endereco", "Sacado.Endereco", 74, 113, Fill::Text},
                                    {"bairro", "Bairro", 114, 128, Fill::Text},
                                    {"cep", "CEP", 129, 136, Fill::Alpha},
                                    {"cidade", "Cidade", 137, 151, Fill::Text},
                                    {"estado", "Estado", 152, 153, Fill::Alpha},
                                    {"avalista", "avalista", 154, 154, Fill::Literal, "0"},
                                    {"zeros_155", "zeros", 155, 169, Fill::Zeros},
                                    {"brancos_170", "brancos", 170, 240, Fill::Blank},
                                });
    return r;
}

// Closes batch 0001 and must come after its last segment and before the file trailer. Of its
// contents only the bank and the record count come from the writer; the rest is fixed.
const RecordLayout& Remessa240_TrailerLote()
{
    // The count in registros has six columns and is a different figure from the one in the file
    // trailer, which stands at 24 to 29. The neighbouring zero fields, 24 to 29 with 30 to 46 and
    // 70 to 75 with 76 to 92, are kept as separate entries of 6 and 17 columns, so a total can
    // later be filled in without recounting the columns around it.
    static const RecordLayout r("Remessa240_TrailerLote", 240,
                                {
                                    {"banco", "banco", 1, 3, Fill::Num},
                                    {"lote", "lote", 4, 7, Fill::Literal, "0001"},
                                    {"tipo", "tipo", 8, 8, Fill::Literal, "5"},
                                    {"brancos_9", "brancos", 9, 17, Fill::Blank},
                                    {"registros", "registros", 18, 23, Fill::Num},
                                    {"zeros_24", "zeros", 24, 29, Fill::Zeros},
                                    {"zeros_30", "zeros", 30, 46, Fill::Zeros},
                                    {"brancos_47", "brancos", 47, 69, Fill::Blank},
                                    {"zeros_70", "zeros", 70, 75, Fill::Zeros},
                                    {"zeros_76", "zeros", 76, 92, Fill::Zeros},
                                    {"brancos_93", "brancos", 93, 240, Fill::Blank},
                                });
    return r;
}

// Last line of the 240 file. The lote "9999" with tipo "9" marks it as belonging to no batch, as
// "0000" does for the file header.
const RecordLayout& Remessa240_TrailerArquivo()
{
    // The batch count is the literal "000001", which holds only while the batch lines all carry
    // lote "0001". The registros beside it is left to the writer, since it grows with the number
    // of titles.
    static const RecordLayout r("Remessa240_TrailerArquivo", 240,
                                {
                                    {"banco", "banco", 1, 3, Fill::Num},
                                    {"lote", "lote", 4, 7, Fill::Literal, "9999"},
                                    {"tipo", "tipo", 8, 8, Fill::Literal, "9"},
                                    {"brancos_9", "brancos", 9, 17, Fill::Blank},
                                    {"lotes", "lotes", 18, 23, Fill::Literal, "000001"},
                                    {"registros", "registros", 24, 29, Fill::Num},
                                    {"brancos_30", "brancos", 30, 240, Fill::Blank},
                                });
    return r;
}

// Opens a 400-column file. This format has no batches: one header, one detail line per title and
// one trailer, tied together by the sequencial in the last six columns.
const RecordLayout& Remessa400_Header()
{
    // The opening literal "01REMESSA01" joins record type, direction, the word itself and the
    // service in exactly 11 columns; changing its length would break the range. Fields are
    // narrower than in the 240 header: the agency has 4 columns instead of 5, the account 11
    // instead of 12, and NumeroArquivo 5 instead of 6, so a file number above 99999 fits the 240
    // layout but not this one. The date has 6 columns, which leaves two for the year.
    static const RecordLayout r("Remessa400_Header", 400,
                                {
                                    {"literal", "literal", 1, 11, Fill::Literal, "01REMESSA01"},
                                    {"servico", "serviço", 12, 26, Fill::Text},
                                    {"codigo_agencia", "CodigoAgencia", 27, 30, Fill::Num},
                                    {"numero_conta", "NumeroConta", 31, 41, Fill::Num},
                                    {"digito_conta", "DigitoConta", 42, 42, Fill::Text},
                                    {"brancos_43", "brancos", 43, 46, Fill::Blank},
                                    {"cedente_nome", "Cedente.Nome", 47, 76, Fill::Text},
                                    {"banco_codigo", "Banco.Codigo", 77, 79, Fill::Num},
                                    {"nome_do_banco", "nome do banco", 80, 94, Fill::Text},
                                    {"data_arquivo", "DataArquivo", 95, 100, Fill::Num},
                                    {"brancos_101", "brancos", 101, 389, Fill::Blank},
                                    {"numero_arquivo", "NumeroArquivo", 390, 394, Fill::Num},
                                    {"sequencial", "sequencial", 395, 400, Fill::Literal, "000001"},
                                });
    return r;
}

const RecordLayout& Remessa400_Detalhe()
{
    // Occurrence "01", kind "09" and acceptance "N" are literals, so a line built from this layout
    // has the same three values whatever the title holds; segment P takes them from the title
    // instead. Interest, discount, IOF and rebate have no entries either, as 161 to 218 is filled
    // with zeros. NossoNumero has 10 columns with its digit apart at 73, while segment P has one
    // field of 11. Amounts have 13 columns, two of them decimals: 1234.56 stands as 0000000123456.
    // SeuNumero again goes out twice, in 25 and in 10 columns, so a longer one fits only the
    // first.
    static const RecordLayout r("Remessa400_Detalhe", 400,
                                {
                                    {"tipo", "tipo", 1, 1, Fill::Literal, "1"},
                                    {"cedente_tipo_inscricao", "Cedente.TipoInscricao", 2, 3, Fill::Alpha},
                                    {"cedente_numero_cpfcgc", "Cedente.NumeroCPFCGC", 4, 17, Fill::Num},
                                    {"codigo_agencia", "CodigoAgencia", 18, 21, Fill::Num},
                                    {"numero_conta", "NumeroConta", 22, 32, Fill::Num},
                                    {"digito_conta", "DigitoConta", 33, 33, Fill::Text},
                                    {"brancos_34", "brancos", 34, 35, Fill::Blank},
                                    {"zeros", "zeros", 36, 37, Fill::Literal, "00"},
                                    {"seu_numero", "SeuNumero", 38, 62, Fill::Text},
                                    {"nosso_numero", "NossoNumero", 63, 72, Fill::Num},
                                    {"digito_do_nosso_numero", "dígito do nosso número", 73, 73, Fill::Num},
                                    {"brancos_74", "brancos", 74, 76, Fill::Blank},
                                    {"instrucoes", "Instrucoes", 77, 106, Fill::Text},
                                    {"carteira", "Carteira", 107, 108, Fill::Alpha},
                                    {"ocorrencia", "ocorrência", 109, 110, Fill::Literal, "01"},
                                    {"seu_numero_111", "SeuNumero", 111, 120, Fill::Text},
                                    {"data_vencimento", "DataVencimento", 121, 126, Fill::Num},
                                    {"valor_documento", "ValorDocumento", 127, 139, Fill::Amount, {}, 2},
                                    {"banco_codigo", "Banco.Codigo", 140, 142, Fill::Num},
                                    {"zeros_143", "zeros", 143, 147, Fill::Zeros},
                                    {"especie", "espécie", 148, 149, Fill::Literal, "09"},
                                    {"aceite", "aceite", 150, 150, Fill::Literal, "N"},
                                    {"data_documento", "DataDocumento", 151, 156, Fill::Num},
                                    {"brancos_157", "brancos", 157, 160, Fill::Blank},
                                    {"zeros_161", "zeros", 161, 218, Fill::Zeros},
                                    {"sacado_tipo_inscricao", "Sacado.TipoInscricao", 219, 220, Fill::Alpha},
                                    {"sacado_numero_cpfcgc", "Sacado.NumeroCPFCGC", 221, 234, Fill::Num},
                                    {"sacado_nome", "Sacado.Nome", 235, 274, Fill::Text},
                                    {"sacado_endereco", "Sacado.Endereco", 275, 314, Fill::Text},
                                    {"bairro", "Bairro", 315, 326, Fill::Text},
                                    {"cep", "CEP", 327, 334, Fill::Alpha},
                                    {"cidade", "Cidade", 335, 349, Fill::Text},
                                    {"estado", "Estado", 350, 351, Fill::Alpha},
                                    {"zeros_352", "zeros", 352, 367, Fill::Zeros},
                                    {"brancos_368", "brancos", 368, 389, Fill::Blank},
                                    {"zeros_390", "zeros", 390, 393, Fill::Literal, "0000"},
                                    {"moeda", "moeda", 394, 394, Fill::Literal, "1"},
                                    {"sequencial", "sequencial", 395, 400, Fill::Num},
                                });
    return r;
}

// Closes the 400-column file. It carries no totals, only its own place in the sequence.
const RecordLayout& Remessa400_Trailer()
{
    // Numbering goes on from the details: with three titles the header is 000001, the details are
    // 000002 to 000004 and the trailer is 000005. The blanks from 2 to 394 take up all the room
    // between the record type and that number.
    static const RecordLayout r("Remessa400_Trailer", 400,
                                {
                                    {"tipo", "tipo", 1, 1, Fill::Literal, "9"},
                                    {"brancos_2", "brancos", 2, 394, Fill::Blank},
                                    {"sequencial", "sequencial", 395, 400, Fill::Num},
                                });
    return r;
}

// The returns: the fields the readers take, the rest reserved.

// The remittance's file header, the return marked at 143 ("2").
const RecordLayout& Retorno240_HeaderArquivo()
{
    // Reuses the remittance's columns and restates two entries under their existing keys and
    // ranges. Both are literals in the base, "0" and "1"; as numbers they give the reader the
    // value actually found, which it needs to tell a return, marked 2, from a remittance, marked
    // 1. Calling the base function, rather than naming a shared object, makes sure the base is
    // built before it is copied from, whichever layout is asked for first.
    static const RecordLayout r =
        Remessa240_HeaderArquivo().with("Retorno240_HeaderArquivo", {
                                                                        {"tipo", "tipo", 8, 8, Fill::Num},
                                                                        {"remessa", "remessa/retorno", 143, 143, Fill::Num},
                                                                    });
    return r;
}

// Supplies the number and date of the file from the batch line of a 240 return, along with the
// mark of operation and service.
const RecordLayout& Retorno240_HeaderLote()
{
    // Operation and service are taken as one text, "T01", so a single comparison settles both. The
    // record type at column 8 lies inside the reserved stretch: a reader has to know from
    // elsewhere that the line is a batch header before applying this layout.
    static const RecordLayout r("Retorno240_HeaderLote", 240,
                                {
                                    {"reservado_1", "reservado", 1, 8, Fill::Blank},
                                    {"operacao_servico", "operação e serviço", 9, 11, Fill::Alpha},   // "T01"
                                    {"reservado_12", "reservado", 12, 183, Fill::Blank},
                                    {"numero_arquivo", "NumeroArquivo", 184, 191, Fill::Num},
                                    {"data_arquivo", "DataArquivo", 192, 199, Fill::Num},
                                    {"reservado_200", "reservado", 200, 240, Fill::Blank},
                                });
    return r;
}

// First half of a title in the 240 return: it identifies the title and says what happened to it.
// Segment U, which follows, has the amounts but no number to find the title by, so a reader must
// hold on to the title from T until its U has been read.
const RecordLayout& Retorno240_SegmentoT()
{
    // The columns are not those of segment P. SeuNumero, the due date and the amount start at 59,
    // 74 and 82, each four columns earlier than the 63, 78 and 86 they go out at. NossoNumero
    // starts at 47 in both but is 10 wide here against 11 there, so the last column written is not
    // among those read. The occurrence is numeric, as caixaReturnOccurrence240 takes a number:
    // "06" is looked up as 6. The rejection reason stays text, which keeps its leading zeros.
    static const RecordLayout r("Retorno240_SegmentoT", 240,
                                {
                                    {"reservado_1", "reservado", 1, 13, Fill::Blank},
                                    {"segmento", "segmento", 14, 14, Fill::Literal, "T"},
                                    {"reservado_15", "reservado", 15, 15, Fill::Blank},
                                    {"ocorrencia", "ocorrência", 16, 17, Fill::Num},
                                    {"reservado_18", "reservado", 18, 46, Fill::Blank},
                                    {"nosso_numero", "NossoNumero", 47, 56, Fill::Num},
                                    {"reservado_57", "reservado", 57, 58, Fill::Blank},
                                    {"seu_numero", "SeuNumero", 59, 69, Fill::Alpha},
                                    {"reservado_70", "reservado", 70, 73, Fill::Blank},
                                    {"data_vencimento", "DataVencimento", 74, 81, Fill::Num},
                                    {"valor_documento", "ValorDocumento", 82, 96, Fill::Amount, {}, 2},
                                    {"reservado_97", "reservado", 97, 132, Fill::Blank},
                                    {"sacado_tipo_inscricao", "Sacado.TipoInscricao", 133, 133, Fill::Num},
                                    {"sacado_numero_cpfcgc", "Sacado.NumeroCPFCGC", 134, 148, Fill::Num},
                                    {"sacado_nome", "Sacado.Nome", 149, 188, Fill::Text},
                                    {"reservado_189", "reservado", 189, 198, Fill::Blank},
                                    {"valor_despesa_cobranca", "ValorDespesaCobranca", 199, 213, Fill::Amount, {}, 2},
                                    {"motivo_rejeicao", "MotivoRejeicaoComando", 214, 223, Fill::Alpha},
                                    {"reservado_224", "reservado", 224, 240, Fill::Blank},
                                });
    return r;
}

// Second half of a title in the 240 return: charges, deductions, credits and the credit date. None
// of its fields names the title, so it means nothing without the segment T before it.
const RecordLayout& Retorno240_SegmentoU()
{
    // The amounts run interest, discount, rebate, IOF. Segment P ends with IOF and then rebate,
    // and Retorno400_Detalhe has yet another order, so match these by key and never by position.
    // The fixed "U" at 14 stands in the column where T has its own letter, and that column tells
    // the two segments apart.
    static const RecordLayout r("Retorno240_SegmentoU", 240,
                                {
                                    {"reservado_1", "reservado", 1, 13, Fill::Blank},
                                    {"segmento", "segmento", 14, 14, Fill::Literal, "U"},
                                    {"reservado_15", "reservado", 15, 17, Fill::Blank},
                                    {"valor_mora_juros", "ValorMoraJuros", 18, 32, Fill::Amount, {}, 2},
                                    {"valor_desconto", "ValorDesconto", 33, 47, Fill::Amount, {}, 2},
                                    {"valor_abatimento", "ValorAbatimento", 48, 62, Fill::Amount, {}, 2},
                                    {"valor_iof", "ValorIOF", 63, 77, Fill::Amount, {}, 2},
                                    {"reservado_78", "reservado", 78, 107, Fill::Blank},
                                    {"valor_outras_despesas", "ValorOutrasDespesas", 108, 122, Fill::Amount, {}, 2},
                                    {"valor_outros_creditos", "ValorOutrosCreditos", 123, 137, Fill::Amount, {}, 2},
                                    {"reservado_138", "reservado", 138, 145, Fill::Blank},
                                    {"data_credito", "DataCredito", 146, 153, Fill::Num},
                                    {"reservado_154", "reservado", 154, 240, Fill::Blank},
                                });
    return r;
}

// First line of a 400-column return. It gives the assignor's name, the bank, and the date and
// number of the file; the agency and account are not taken here but from the detail lines.
const RecordLayout& Retorno400_Header()
{
    // The 19-column literal starts with "02", where the remittance header has "01", so a
    // remittance handed in by mistake does not match it. Name, bank, date and file number stand in
    // the same columns as in Remessa400_Header.
    static const RecordLayout r("Retorno400_Header", 400,
                                {
                                    {"identificacao", "identificação do retorno", 1, 19, Fill::Literal, "02RETORNO01COBRANCA"},
                                    {"reservado_20", "reservado", 20, 46, Fill::Blank},
                                    {"cedente_nome", "Cedente.Nome", 47, 76, Fill::Text},
                                    {"banco", "Banco.Codigo", 77, 79, Fill::Num},
                                    {"reservado_80", "reservado", 80, 94, Fill::Blank},
                                    {"data_arquivo", "DataArquivo", 95, 100, Fill::Num},
                                    {"reservado_101", "reservado", 101, 389, Fill::Blank},
                                    {"numero_arquivo", "NumeroArquivo", 390, 394, Fill::Num},
                                    {"reservado_395", "reservado", 395, 400, Fill::Blank},
                                });
    return r;
}

// One line per title, holding what the 240 return splits between T and U, so no state has to be
// carried from one line to the next. It has no entry for the due date, which in a return only
// segment T supplies.
const RecordLayout& Retorno400_Detalhe()
{
    // Up to NossoNumero the columns match the remittance detail, then they part: the title's
    // amount is at 153 to 165 here and at 127 to 139 there. The occurrence has three columns
    // against two in segment T, and its codes go through a table of their own,
    // caixaReturnOccurrence400. The amounts run IOF, rebate, discount and then interest. The
    // payer's name has 30 columns where 40 are sent, so a long name comes back cut and should not
    // be used to match a title.
    static const RecordLayout r("Retorno400_Detalhe", 400,
                                {
                                    {"tipo", "tipo", 1, 1, Fill::Literal, "1"},
                                    {"cedente_tipo_inscricao", "Cedente.TipoInscricao", 2, 3, Fill::Num},
                                    {"cedente_numero_cpfcgc", "Cedente.NumeroCPFCGC", 4, 17, Fill::Num},
                                    {"codigo_agencia", "CodigoAgencia", 18, 21, Fill::Num},
                                    {"numero_conta", "NumeroConta", 22, 32, Fill::Num},
                                    {"digito_conta", "DigitoConta", 33, 33, Fill::Alpha},
                                    {"reservado_34", "reservado", 34, 37, Fill::Blank},
                                    {"seu_numero", "SeuNumero", 38, 62, Fill::Alpha},
                                    {"nosso_numero", "NossoNumero", 63, 72, Fill::Num},
                                    {"reservado_73", "reservado", 73, 79, Fill::Blank},
                                    // The occurrence, which is also the reason of a rejected command.
                                    {"ocorrencia", "ocorrência", 80, 82, Fill::Num},
                                    {"reservado_83", "reservado", 83, 106, Fill::Blank},
                                    {"carteira", "Carteira", 107, 108, Fill::Num},
                                    {"reservado_109", "reservado", 109, 152, Fill::Blank},
                                    {"valor_documento", "ValorDocumento", 153, 165, Fill::Amount, {}, 2},
                                    {"reservado_166", "reservado", 166, 175, Fill::Blank},
                                    {"valor_despesa_cobranca", "ValorDespesaCobranca", 176, 188, Fill::Amount, {}, 2},
                                    {"reservado_189", "reservado", 189, 214, Fill::Blank},
                                    {"valor_iof", "ValorIOF", 215, 227, Fill::Amount, {}, 2},
                                    {"valor_abatimento", "ValorAbatimento", 228, 240, Fill::Amount, {}, 2},
                                    {"valor_desconto", "ValorDesconto", 241, 253, Fill::Amount, {}, 2},
                                    {"reservado_254", "reservado", 254, 266, Fill::Blank},
                                    {"valor_mora_juros", "ValorMoraJuros", 267, 279, Fill::Amount, {}, 2},
                                    {"valor_outros_creditos", "ValorOutrosCreditos", 280, 292, Fill::Amount, {}, 2},
                                    {"reservado_293", "reservado", 293, 293, Fill::Blank},
                                    {"data_credito", "DataCredito", 294, 299, Fill::Num},
                                    {"reservado_300", "reservado", 300, 324, Fill::Blank},
                                    {"sacado_nome", "Sacado.Nome", 325, 354, Fill::Text},
                                    {"reservado_355", "reservado", 355, 400, Fill::Blank},
                                });
    return r;
}

}  // namespace slip::collection::caixa_records
