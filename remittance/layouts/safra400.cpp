/*
 * Describes the lines of a 400-position supplier payment file and the profile under which the
 * registry finds that layout. The header, the trailer and the detail for a credit to an account
 * are written out in full, position by position. The cheque and bar-code details are derived from
 * the account detail by laying other fields over parts of it, so a change to the account detail
 * reaches them wherever they do not replace it. safra400() supplies the bank code, the layout name
 * and the line length, and does not refer to the record layouts.
 */
#include "remittance/layouts/safra400.h"

namespace remittance::layouts {

using platform::text::Fill;

namespace safra400_records {

const RecordLayout& Header_Arquivo()
{
    // The fields cover 1 to 400 without gap or overlap, and the literals are as long as their
    // fields: "PAGTOS FORNECED" has 15 characters for 12 to 26. The line number is the literal
    // "000001" because the header is the first line; the other records take theirs as a value.
    static const RecordLayout r("Header_Arquivo", kLineLength,
                                {
                                    {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "0"},
                                    {"fixo_2", "fixo", 2, 2, Fill::Literal, "1"},
                                    {"tipo_arquivo", "tipo de arquivo", 3, 9, Fill::Literal, "REMESSA"},
                                    {"fixo_10", "fixo", 10, 11, Fill::Literal, "11"},
                                    {"texto_fixo", "texto fixo", 12, 26, Fill::Literal, "PAGTOS FORNECED"},
                                    {"identificacao_empresa", "identificação da empresa", 27, 34, Fill::NumCut},
                                    {"fixo_35", "fixo", 35, 35, Fill::Literal, "S"},
                                    {"reservado_36", "reservado", 36, 37, Fill::Blank},
                                    {"agencia", "agência da empresa", 38, 44, Fill::NumCut},
                                    {"reservado_45", "reservado", 45, 46, Fill::Blank},
                                    {"nome_empresa", "nome da empresa", 47, 76, Fill::Text},
                                    {"banco", "código do banco", 77, 79, Fill::NumCut},
                                    {"nome_banco", "nome do banco", 80, 94, Fill::Text},
                                    // DDMMYY, set exactly.
                                    {"data_geracao", "data da geração", 95, 100, Fill::Num},
                                    {"reservado_101", "reservado", 101, 387, Fill::Blank},
                                    {"fixo_388", "fixo", 388, 388, Fill::Literal, "S"},
                                    {"numero_pagamento", "número do pagamento", 389, 394, Fill::NumCut},
                                    {"sequencial", "número da linha", 395, 400, Fill::Literal, "000001"},
                                });
    return r;
}

// Serves both as the layout of an account credit and as the base of the two other details. Before
// changing a field, see whether the cheque or bar-code detail replaces its positions; if so, the
// bounds have to be kept in step there as well.
const RecordLayout& Registro_Detalhe_conta()
{
    // The fields run from 1 to 400 without a gap, each starting one past the end of the one
    // before. Due and payment dates have six positions (121 to 126 and 361 to 366), so a date with
    // a four-digit year does not fit. Both amounts have 13 positions, and the empty braces in them
    // keep the place of the literal text, so that the 2 is passed as the argument after it. The
    // literal of moeda includes two trailing spaces to fill 380 to 383.
    static const RecordLayout r(
        "Registro_Detalhe", kLineLength,
        {
            {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "1"},
            {"tipo_inscricao", "tipo de inscrição", 2, 3, Fill::Num},
            {"inscricao_empresa", "CNPJ da empresa", 4, 17, Fill::NumCut},
            {"identificacao_empresa", "identificação da empresa", 18, 25, Fill::NumCut},
            {"reservado_26", "reservado", 26, 28, Fill::Blank},
            {"agencia", "agência da empresa", 29, 35, Fill::NumCut},
            {"reservado_36", "reservado", 36, 37, Fill::Blank},
            {"seu_numero", "referência do item", 38, 62, Fill::Alpha},
            {"inscricao_fornecedor", "CPF/CNPJ do fornecedor", 63, 76, Fill::Num},
            {"tipo_documento", "tipo de documento", 77, 79, Fill::Alpha},
            {"numero_titulo", "número do título", 80, 89, Fill::Alpha},
            {"fixo_90", "fixo", 90, 90, Fill::Literal, "1"},
            {"reservado_91", "reservado", 91, 106, Fill::Blank},
            {"tipo_pessoa", "tipo de pessoa", 107, 107, Fill::Alpha},
            {"fixo_108", "fixo", 108, 108, Fill::Literal, "C"},
            {"forma_pagamento", "forma de pagamento", 109, 110, Fill::Num},
            {"chave_titulo", "chave do título", 111, 120, Fill::Num},
            {"vencimento", "vencimento", 121, 126, Fill::Num},
            {"valor", "valor", 127, 139, Fill::Amount, {}, 2},
            {"modalidade", "modalidade", 140, 142, Fill::AlphaCut},
            {"banco_favorecido", "banco do favorecido", 143, 145, Fill::Num},
            {"agencia_favorecido", "agência do favorecido", 146, 152, Fill::NumCut},
            {"fixo_153", "fixo", 153, 155, Fill::Literal, "000"},
            {"conta_favorecido", "conta do favorecido", 156, 165, Fill::NumCut},
            {"reservado_166", "reservado", 166, 185, Fill::Blank},
            {"agencia_debito", "agência da empresa", 186, 192, Fill::NumCut},
            {"reservado_193", "reservado", 193, 208, Fill::Blank},
            {"ispb", "ISPB do banco do favorecido", 209, 216, Fill::NumCut},
            {"reservado_217", "reservado", 217, 247, Fill::Blank},
            {"zeros_248", "reservado", 248, 263, Fill::Zeros},
            {"nome_favorecido", "nome", 264, 293, Fill::Text},
            {"reservado_294", "reservado", 294, 347, Fill::Blank},
            {"zeros_348", "reservado", 348, 360, Fill::Zeros},
            {"data_pagamento", "data do pagamento", 361, 366, Fill::Num},
            {"valor_pagamento", "valor do pagamento", 367, 379, Fill::Amount, {}, 2},
            {"moeda", "moeda", 380, 383, Fill::Literal, "R$  "},
            {"reservado_384", "reservado", 384, 391, Fill::Blank},
            {"digito_agencia_favorecido", "dígito da agência", 392, 392, Fill::AlphaCut},
            {"reservado_393", "reservado", 393, 394, Fill::Blank},
            {"sequencial", "número da linha", 395, 400, Fill::Num},
        });
    return r;
}

// A cheque has no favoured bank, agency or account, so those places are filled with zeros instead
// of values. The record keeps the name "Registro_Detalhe", so the name alone does not tell the
// three details apart.
const RecordLayout& Registro_Detalhe_cheque()
{
    // Replacements cover whole fields of the base: 143 to 165 takes in the bank, the agency, the
    // fixed zeros and the account (3 + 7 + 3 + 10 = 23 positions). In the same way 193 to 247
    // takes in the ISPB with the blanks around it, and 384 to 394 the agency digit with its
    // neighbours. A range that cut through a base field would leave part of that field undescribed
    // or described twice.
    static const RecordLayout r = Registro_Detalhe_conta().with(
        "Registro_Detalhe", {
                                {"zeros_143", "banco, agência e conta", 143, 165, Fill::Zeros},
                                {"agencia_debito", "agência", 186, 192, Fill::Zeros},
                                {"reservado_193", "reservado", 193, 247, Fill::Blank},
                                {"reservado_384", "reservado", 384, 394, Fill::Blank},
                            });
    return r;
}

const RecordLayout& Registro_Detalhe_codigo_barras()
{
    // The base's reserved areas are split to hold the title's data, and the parts add up to the
    // old widths. The 16 zeros from 248 become a 3-position bank and a 13-position deduction; the
    // 54 blanks from 294 become 10 blanks and the 44 positions of the bar code. The favoured bank
    // stays a value while agency and account turn to zeros. The literal "000" at 153 to 155 is not
    // listed and so comes from the base.
    static const RecordLayout r = Registro_Detalhe_conta().with(
        "Registro_Detalhe", {
                                {"banco_favorecido", "banco do favorecido", 143, 145, Fill::NumCut},
                                {"agencia_favorecido", "agência", 146, 152, Fill::Zeros},
                                {"conta_favorecido", "conta", 156, 165, Fill::Zeros},
                                {"nosso_numero", "nosso número", 193, 208, Fill::Num},
                                {"reservado_209", "reservado", 209, 247, Fill::Blank},
                                {"banco_cobranca", "banco do favorecido", 248, 250, Fill::Num},
                                {"desconto", "deduções", 251, 263, Fill::Amount, {}, 2},
                                {"reservado_294", "reservado", 294, 303, Fill::Blank},
                                {"codigo_barras", "código de barras", 304, 347, Fill::NumCut},
                                {"acrescimos", "acréscimos", 348, 360, Fill::Amount, {}, 2},
                                {"reservado_384", "reservado", 384, 394, Fill::Blank},
                            });
    return r;
}

const RecordLayout& Trailler_Arquivo()
{
    // The totals have 15 positions where the detail amounts have 13, which leaves room for the sum
    // of many lines. Two fields are labelled as the total paid, valor_total and valor_total_pago,
    // and they are separate fields that both need a value.
    static const RecordLayout r("Trailler_Arquivo", kLineLength,
                                {
                                    {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "9"},
                                    {"reservado_2", "reservado", 2, 124, Fill::Blank},
                                    {"valor_total", "total pago", 125, 139, Fill::Amount, {}, 2},
                                    {"reservado_140", "reservado", 140, 248, Fill::Blank},
                                    {"acrescimos", "total de acréscimos", 249, 263, Fill::Amount, {}, 2},
                                    {"reservado_264", "reservado", 264, 345, Fill::Blank},
                                    {"desconto", "total de deduções", 346, 360, Fill::Amount, {}, 2},
                                    {"reservado_361", "reservado", 361, 364, Fill::Blank},
                                    {"valor_total_pago", "total pago", 365, 379, Fill::Amount, {}, 2},
                                    {"reservado_380", "reservado", 380, 394, Fill::Blank},
                                    {"sequencial", "número da linha", 395, 400, Fill::Num},
                                });
    return r;
}

}  // namespace safra400_records

const BankProfile& safra400()
{
    static const BankProfile p = [] {
        // Starts from a default BankProfile, not from the generic CNAB 240 one, so what is not
        // assigned here keeps the type's defaults.
        BankProfile p;
        p.bank = 422;
        // findProfile() compares this text with the layout name it is given, so the spelling and
        // the space count.
        p.layout = "CNAB 400";
        p.name = "Safra 400";
        p.genericWriter = false;
        p.lineLength = safra400_records::kLineLength;
        // Copied from the field set just above; in the other order the check would get the default
        // length instead of 400.
        p.check.lineLength = p.lineLength;
        return p;
    }();
    return p;
}

}  // namespace remittance::layouts
