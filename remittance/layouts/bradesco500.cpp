/*
 * Describes the lines of a 500-character supplier payment file and the profile by which such a
 * file is checked. Each layout is built once in a function-local static and handed out by
 * reference, so the profile can keep the addresses of the header and trailer. A detail line starts
 * from one base form, and Registro_Detalhe picks among its variants by three independent choices:
 * who is paid, into what account, and what the information block holds. The return layouts derive
 * from these same records, so a change of span here reaches them too.
 */
#include "remittance/layouts/bradesco500.h"

#include "remittance/layouts/forms.h"

namespace remittance::layouts {

using platform::text::FieldSpec;
using platform::text::Fill;

namespace bradesco500_records {

const RecordLayout& Header_Arquivo()
{
    // Positions 68 and 106 are fields of one character because the return layout puts
    // tipo_confirmacao and codigo_remessa over exactly those spans; merging either with its
    // neighbour would break that match. The header is the first line, so its number is the literal
    // 000001.
    static const RecordLayout r(
        "Header_Arquivo", kLineLength,
        {
            {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "0"},
            {"identificacao_empresa", "identificação da empresa", 2, 9, Fill::Num},
            {"tipo_inscricao", "tipo de inscrição", 10, 10, Fill::Literal, "2"},
            {"inscricao_empresa", "CNPJ da empresa", 11, 25, Fill::Num},
            {"nome_empresa", "nome da empresa", 26, 65, Fill::Text},
            {"fixo_66", "fixo", 66, 67, Fill::Literal, "20"},
            {"fixo_68", "fixo", 68, 68, Fill::Literal, "1"},
            {"numero_pagamento", "número do pagamento", 69, 73, Fill::Num},
            {"fixo_74", "fixo", 74, 78, Fill::Literal, "00000"},
            // YYYYMMDD and HHMMSS, set exactly.
            {"data_geracao", "data da geração", 79, 86, Fill::Num},
            {"hora_geracao", "hora da geração", 87, 92, Fill::Num},
            {"reservado_93", "reservado", 93, 105, Fill::Blank},
            {"reservado_106", "reservado", 106, 106, Fill::Literal, "0"},
            {"reservado_107", "reservado", 107, 494, Fill::Blank},
            {"sequencial", "número da linha", 495, 500, Fill::Literal, "000001"},
        });
    return r;
}

const RecordLayout& Trailler_Arquivo()
{
    // valor_total has 17 positions against the 15 of a detail's valor_pagamento, which leaves room
    // for the sum of many payments. The line number varies with the details before it: after a
    // header and three of them the trailer is 000005.
    static const RecordLayout r("Trailler_Arquivo", kLineLength,
                                {
                                    {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "9"},
                                    {"quantidade_linhas", "quantidade de linhas", 2, 7, Fill::Num},
                                    {"valor_total", "total pago", 8, 24, Fill::Amount, {}, 2},
                                    {"reservado_25", "reservado", 25, 494, Fill::Blank},
                                    {"sequencial", "número da linha", 495, 500, Fill::Num},
                                });
    return r;
}

namespace {

// The detail of a supplier by CNPJ, with a full account and no information.
const RecordLayout& detail()
{
    // What a variant doesn't name keeps the span and fill given here. For a bar-code payment the
    // line holds the 44 digits in pieces: bank (3), factor (4), the ten-position valor_documento,
    // and 25 + 1 + 1 in the information block. Positions 279-288 must stay a field of their own,
    // as the return layout puts the occurrence codes there.
    static const RecordLayout r(
        "Registro_Detalhe", kLineLength,
        {
            {"tipo_registro", "tipo de registro", 1, 1, Fill::Literal, "1"},
            {"tipo_inscricao", "tipo de inscrição", 2, 2, Fill::Num},
            // A CPF is set exactly, a CNPJ in 14 digits.
            {"inscricao", "CNPJ do fornecedor", 3, 17, Fill::Num},
            {"nome", "nome do fornecedor", 18, 47, Fill::Text},
            {"endereco", "endereço do fornecedor", 48, 87, Fill::Folded},
            {"cep", "CEP do fornecedor", 88, 95, Fill::NumCut},
            {"banco_favorecido", "banco do favorecido", 96, 98, Fill::Num},
            {"agencia_favorecido", "agência do favorecido", 99, 103, Fill::Num},
            {"digito_agencia_favorecido", "dígito da agência", 104, 104, Fill::Alpha},
            {"conta_favorecido", "conta do favorecido", 105, 117, Fill::Num},
            {"digito_conta_favorecido", "dígito da conta", 118, 119, Fill::Alpha},
            {"seu_numero", "referência do item", 120, 135, Fill::Alpha},
            {"carteira", "carteira", 136, 138, Fill::Num},
            {"nosso_numero", "nosso número", 139, 150, Fill::Num},
            {"reservado_151", "reservado", 151, 165, Fill::Blank},
            {"vencimento", "vencimento", 166, 173, Fill::Num},
            {"emissao", "emissão", 174, 181, Fill::Num},
            {"data_desconto", "data do desconto", 182, 189, Fill::Num},
            {"fixo_190", "fixo", 190, 190, Fill::Literal, "0"},
            {"fator_vencimento", "fator de vencimento", 191, 194, Fill::Num},
            {"valor_documento", "valor do documento", 195, 204, Fill::Amount, {}, 2},
            {"valor_pagamento", "valor do pagamento", 205, 219, Fill::Amount, {}, 2},
            {"desconto", "deduções", 220, 234, Fill::Amount, {}, 2},
            {"acrescimos", "acréscimos", 235, 249, Fill::Amount, {}, 2},
            {"tipo_documento", "tipo de documento", 250, 251, Fill::Num},
            {"numero_documento", "número do documento", 252, 261, Fill::Num},
            {"reservado_262", "reservado", 262, 263, Fill::Blank},
            {"modalidade", "modalidade", 264, 265, Fill::Num},
            {"data_pagamento", "data do pagamento", 266, 273, Fill::Num},
            {"reservado_274", "reservado", 274, 276, Fill::Blank},
            {"fixo_277", "fixo", 277, 278, Fill::Literal, "01"},
            {"reservado_279", "reservado", 279, 288, Fill::Blank},
            {"indicador", "indicador", 289, 289, Fill::Num},
            {"fixo_290", "fixo", 290, 291, Fill::Literal, "00"},
            {"hora_consulta_saldo", "hora da consulta de saldo", 292, 295, Fill::Alpha},
            {"reservado_296", "reservado", 296, 373, Fill::Blank},
            {"informacoes", "informações", 374, 413, Fill::Blank},
            {"fixo_414", "fixo", 414, 415, Fill::Literal, "00"},
            {"numero_titulo", "número do título", 416, 450, Fill::Alpha},
            {"reservado_451", "reservado", 451, 472, Fill::Blank},
            {"codigo_origem", "código de origem", 473, 477, Fill::Num},
            {"reservado_478", "reservado", 478, 478, Fill::Blank},
            {"tipo_conta", "tipo de conta", 479, 479, Fill::Num},
            {"conta_complementar", "conta complementar", 480, 486, Fill::Num},
            {"reservado_487", "reservado", 487, 494, Fill::Blank},
            {"sequencial", "número da linha", 495, 500, Fill::Num},
        });
    return r;
}

// Serves both favoured parties, which differ only in the label of the inscription. The address
// goes blank and the postal code to zeros; inscription and name keep the spans and fills of
// detail(). The label is passed on as a view into static forms, so it has to be a string literal.
RecordForms::Changes favoured(std::string_view inscription)
{
    return {{"inscricao", inscription, 3, 17, Fill::Num},
            {"nome", "nome do favorecido", 18, 47, Fill::Text},
            {"endereco", "endereço", 48, 87, Fill::Blank},
            {"cep", "CEP", 88, 95, Fill::Zeros}};
}

}  // namespace

// The choices touch separate spans, 3-95 for the party, 104-119 for the account and 374-413 for
// the information, so they combine freely into 4 x 2 x 5 = 40 forms.
const RecordLayout& Registro_Detalhe(Party party, Account account, Info info)
{
    // One list per parameter, and in each list one entry per enumerator, in the enum's order. An
    // empty entry keeps the base form, which is why Supplier, Full and None come first. A new
    // enumerator needs its entry at the same place, or later values would pick the wrong fields.
    // Each information variant covers 374-413 without a gap, like the blank field it replaces.
    static const RecordForms forms(
        detail(),
        {
            {{}, {{"inscricao", "CPF do fornecedor", 3, 17, Fill::Num}}, favoured("CNPJ do favorecido"),
             favoured("CPF do favorecido")},
            {{},
             {{"digito_agencia_favorecido", "dígito da agência", 104, 104, Fill::Num},
              {"conta_favorecido", "conta", 105, 117, Fill::Zeros},
              {"digito_conta_favorecido", "dígito da conta", 118, 119, Fill::Blank}}},
            {
                {},
                {{"instrucao", "instrução", 374, 413, Fill::Folded}},
                {{"campo_livre", "campo livre", 374, 374, Fill::Folded},
                 {"fixo_375", "fixo", 375, 380, Fill::Literal, "000000"},
                 {"finalidade", "finalidade", 381, 382, Fill::Num},
                 {"tipo_conta_favorecido", "tipo de conta", 383, 384, Fill::Num},
                 {"reservado_385", "reservado", 385, 413, Fill::Blank}},
                // The bar code's digit and currency are set exactly.
                {{"campo_livre", "campo livre", 374, 398, Fill::AlphaCut},
                 {"digito_codigo_barras", "dígito do código de barras", 399, 399, Fill::Alpha},
                 {"codigo_moeda", "código da moeda", 400, 400, Fill::Alpha},
                 {"reservado_401", "reservado", 401, 413, Fill::Blank}},
                {{"campo_livre", "campo livre", 374, 398, Fill::Folded},
                 {"digito_codigo_barras", "dígito do código de barras", 399, 399, Fill::AlphaCut},
                 {"codigo_moeda", "moeda", 400, 400, Fill::AlphaCut},
                 {"reconhecimento_divida", "reconhecimento da dívida", 401, 402, Fill::Alpha},
                 {"motivo_alegacao", "motivo da alegação", 403, 406, Fill::Alpha},
                 {"reservado_407", "reservado", 407, 413, Fill::Blank}},
            },
        });
    // The enumerators serve as indexes, in the order of the lists above: FavouredCpf, Order and
    // Purpose become {3, 1, 2}, which gives the CPF label with no address, a zeroed account and
    // the purpose fields.
    return forms.form({size_t(party), size_t(account), size_t(info)});
}

}  // namespace bradesco500_records

const BankProfile& bradesco500()
{
    // Filled in by a lambda so that the profile can be const and is built once, on the first call.
    // Its pointers lead to static layouts and not into the local p, so they still hold after the
    // return.
    static const BankProfile p = [] {
        using C = FileCheckRules;
        BankProfile p;
        p.bank = 237;
        // The bank's CNAB 240 payments have a profile too, so the number 237 alone doesn't
        // identify this one.
        p.layout = "CNAB 500";
        p.name = "Bradesco PAGFOR 500";
        p.genericWriter = false;
        p.lineLength = bradesco500_records::kLineLength;
        p.check.lineLength = p.lineLength;
        p.check.header = C::Header::TypeAndSequence;
        p.check.fileHeader = &bradesco500_records::Header_Arquivo();
        p.check.headerFault = CheckMessage::HeaderFile;
        p.check.trailer = C::Trailer::TypeAndSequence;
        p.check.fileTrailer = &bradesco500_records::Trailler_Arquivo();
        p.check.trailerFault = CheckMessage::Final;
        // The two lines left out are the header and the trailer: with three details the file has
        // five lines and the count is 3.
        p.check.count = C::Count::FileLinesMinusTwo;
        p.check.countFault = CheckMessage::Count1;
        return p;
    }();
    return p;
}

}  // namespace remittance::layouts
