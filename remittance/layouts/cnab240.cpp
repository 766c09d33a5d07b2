/*
 * Describes the generic CNAB 240 payment records, field by field, as static layouts built on first
 * use and returned by reference, from which bank-specific layouts can derive. Position 8 tells the
 * levels of a file apart: 0 opens the file, 1 opens a lot, 3 is a detail, 5 closes the lot and 9
 * closes the file. Detail lines share their first 14 positions, where position 14 holds the
 * segment's letter, and add their own fields after them. The tax forms are made from segment N by
 * replacing its last free block.
 */
#include "remittance/layouts/cnab240.h"

#include <vector>

namespace remittance::layouts::cnab240 {

using platform::text::FieldSpec;
using platform::text::Fill;

namespace {

// The first list is taken by value, so the temporary that detail() returns is extended in place of
// being copied. The order of the arguments matters: detail() ends at position 14 and the added
// fields start at 15, which keeps the list in the order of the line.
std::vector<FieldSpec> join(std::vector<FieldSpec> a, std::initializer_list<FieldSpec> b)
{
    a.insert(a.end(), b);
    return a;
}

// Positions 1-14 of every detail line.
std::vector<FieldSpec> detail(std::string_view segment)
{
    // The letter becomes a fixed literal of the layout, so each segment needs a layout of its own.
    // It is passed on as a view and the layouts are static, so callers have to give a string
    // literal. numero_registro has five positions, which caps the number at 99999.
    return {
        {"banco", "banco", 1, 3, Fill::Num},
        {"lote", "lote", 4, 7, Fill::Num},
        {"tipo_registro", "tipo de registro", 8, 8, Fill::Literal, "3"},
        {"numero_registro", "número do registro", 9, 13, Fill::Num},
        {"segmento", "segmento", 14, 14, Fill::Literal, segment},
    };
}

// Positions 18-72 of both headers: the company and its account.
constexpr FieldSpec kInscriptionType{"tipo_inscricao", "tipo de inscrição", 18, 18, Fill::Num};
constexpr FieldSpec kInscription{"inscricao_empresa", "CNPJ da empresa", 19, 32, Fill::NumCut};
// The shared fields skip positions 33-52 because the headers divide them differently: the file
// header has one convenio of 20 characters, the lot header a numeric one of nine and a blank
// complement of eleven.
constexpr FieldSpec kAgency{"agencia", "agência", 53, 57, Fill::NumCut};
// Check digits are text fields, as some banks use a letter such as X for one.
constexpr FieldSpec kAgencyDigit{"digito_agencia", "dígito da agência", 58, 58, Fill::AlphaCut};
constexpr FieldSpec kAccount{"conta", "conta", 59, 70, Fill::NumCut};
constexpr FieldSpec kAccountDigit{"digito_conta", "dígito da conta", 71, 71, Fill::Alpha};
constexpr FieldSpec kAgencyAccountDigit{"digito_agencia_conta", "dígito agência/conta", 72, 72, Fill::Alpha};
constexpr FieldSpec kCompanyName{"nome_empresa", "nome da empresa", 73, 102, Fill::Text};

// The last ten positions of the lot's header and trailer and of the detail segments other than B,
// which uses them for other fields. They go out blank in a remittance and are where the bank's
// answer puts its occurrence codes.
constexpr FieldSpec kOccurrences{"ocorrencias", "ocorrências", 231, 240, Fill::Blank};

}  // namespace

const RecordLayout& Header_Arquivo()
{
    // The file's own records take the lot numbers at the two ends of the range, 0000 here and 9999
    // in the trailer, so the lots between them must use neither. File version and recording
    // density are values to set and not literals, which lets banks with different ones share this
    // layout.
    static const RecordLayout r("Header_Arquivo", kLineLength,
                                {
                                    {"banco", "banco", 1, 3, Fill::Num},
                                    {"lote", "lote", 4, 7, Fill::Literal, "0000"},
                                    {"tipo_registro", "tipo de registro", 8, 8, Fill::Literal, "0"},
                                    {"febraban_9", "reservado", 9, 17, Fill::Blank},
                                    kInscriptionType,
                                    kInscription,
                                    {"convenio", "convênio", 33, 52, Fill::Alpha},
                                    kAgency,
                                    kAgencyDigit,
                                    kAccount,
                                    kAccountDigit,
                                    kAgencyAccountDigit,
                                    kCompanyName,
                                    {"nome_banco", "nome do banco", 103, 132, Fill::Text},
                                    {"febraban_133", "reservado", 133, 142, Fill::Blank},
                                    // 1 remittance, 2 return.
                                    {"codigo_remessa", "código remessa", 143, 143, Fill::Literal, "1"},
                                    {"data_geracao", "data de geração", 144, 151, Fill::Date},
                                    {"hora_geracao", "hora de geração", 152, 157, Fill::Num},
                                    {"sequencial_arquivo", "sequencial do arquivo", 158, 163, Fill::Num},
                                    {"versao_arquivo", "versão do leiaute do arquivo", 164, 166, Fill::Num},
                                    {"densidade", "densidade de gravação", 167, 171, Fill::Num},
                                    {"reservado_banco", "reservado do banco", 172, 191, Fill::Alpha},
                                    {"reservado_empresa", "reservado da empresa", 192, 211, Fill::Blank},
                                    {"febraban_212", "reservado", 212, 240, Fill::Blank},
                                });
    return r;
}

const RecordLayout& Header_Lote()
{
    // Service, payment form and layout version are given once for the whole lot, so payments that
    // differ in one of them need separate lots. The postal code is split in five and three digits:
    // 01310-100 goes as 01310 at 213-217 and 100 at 218-220. The company fields repeat those of
    // the file header at the same positions, so both can be filled from the same data, except for
    // convenio.
    static const RecordLayout r(
        "Header_Lote", kLineLength,
        {
            {"banco", "banco", 1, 3, Fill::Num},
            {"lote", "lote", 4, 7, Fill::Num},
            {"tipo_registro", "tipo de registro", 8, 8, Fill::Literal, "1"},
            {"operacao", "operação", 9, 9, Fill::Literal, "C"},
            {"tipo_servico", "tipo de serviço", 10, 11, Fill::Num},
            {"forma_pagamento", "forma de pagamento", 12, 13, Fill::Num},
            // Set exactly: the version a lot of the modality takes.
            {"versao_lote", "versão do leiaute do lote", 14, 16, Fill::Num},
            {"febraban_17", "reservado", 17, 17, Fill::Blank},
            kInscriptionType,
            kInscription,
            {"convenio", "convênio", 33, 41, Fill::NumCut},
            {"convenio_complemento", "convênio (complemento)", 42, 52, Fill::Blank},
            kAgency,
            kAgencyDigit,
            kAccount,
            kAccountDigit,
            kAgencyAccountDigit,
            kCompanyName,
            {"mensagem", "mensagem", 103, 142, Fill::Blank},
            {"logradouro", "logradouro", 143, 172, Fill::Text},
            {"numero", "número", 173, 177, Fill::Blank},
            {"complemento", "complemento", 178, 192, Fill::Blank},
            {"cidade", "cidade", 193, 212, Fill::Text},
            {"cep", "CEP", 213, 217, Fill::Num},
            {"complemento_cep", "complemento do CEP", 218, 220, Fill::Num},
            {"uf", "UF", 221, 222, Fill::Text},
            {"indicativo_forma_pagamento", "indicativo de forma de pagamento", 223, 224, Fill::Alpha},
            {"febraban_225", "reservado", 225, 230, Fill::Blank},
            kOccurrences,
        });
    return r;
}

const RecordLayout& Segmento_A()
{
    // A credit to an account: this segment names the payee and the account but has no field for
    // the payee's CPF or CNPJ, which goes in segment B. Amounts have two implied decimals, so
    // 1,234.56 in the 15 positions of valor_pagamento reads 000000000123456. The currency is fixed
    // as BRL and the amount goes in valor_pagamento, so quantidade_moeda stays zero.
    static const RecordLayout r(
        "Segmento_A", kLineLength,
        join(detail("A"),
             {
                 {"tipo_movimento", "tipo de movimento", 15, 15, Fill::Literal, "0"},
                 {"codigo_instrucao", "instrução", 16, 17, Fill::Literal, "00"},
                 {"camara", "câmara de compensação", 18, 20, Fill::Num},
                 {"banco_favorecido", "banco do favorecido", 21, 23, Fill::Num},
                 {"agencia_favorecido", "agência do favorecido", 24, 28, Fill::Num},
                 {"digito_agencia_favorecido", "dígito da agência", 29, 29, Fill::AlphaCut},
                 {"conta_favorecido", "conta do favorecido", 30, 41, Fill::Num},
                 {"digito_conta_favorecido", "dígito da conta", 42, 42, Fill::Alpha},
                 {"digito_agencia_conta_favorecido", "dígito agência/conta", 43, 43, Fill::Alpha},
                 {"nome_favorecido", "nome do favorecido", 44, 73, Fill::Text},
                 {"seu_numero", "seu número", 74, 93, Fill::Alpha},
                 {"data_pagamento", "data do pagamento", 94, 101, Fill::Date},
                 {"moeda", "moeda", 102, 104, Fill::Literal, "BRL"},
                 {"quantidade_moeda", "quantidade de moeda", 105, 119, Fill::Zeros},
                 {"valor_pagamento", "valor do pagamento", 120, 134, Fill::Amount, {}, 2},
                 // The bank's own number, the real date and amount: filled
                 // in the return.
                 {"nosso_numero", "nosso número", 135, 154, Fill::Blank},
                 {"data_real", "data real", 155, 162, Fill::Zeros},
                 {"valor_real", "valor real", 163, 177, Fill::Zeros},
                 {"informacao_2", "informação 2", 178, 217, Fill::Blank},
                 {"finalidade_doc", "finalidade do DOC", 218, 219, Fill::Num},
                 {"finalidade_ted", "finalidade da TED", 220, 224, Fill::Num},
                 {"finalidade_complementar", "finalidade complementar", 225, 226, Fill::Alpha},
                 {"febraban_227", "reservado", 227, 229, Fill::Blank},
                 {"aviso", "aviso", 230, 230, Fill::Literal, "0"},
                 kOccurrences,
             }));
    return r;
}

const RecordLayout& Segmento_B()
{
    // Completes segment A with the payee's inscription, address and the parts of the amount. An
    // 11-digit CPF leaves three of the 14 positions of inscricao_favorecido over, so the type at
    // position 18 is what tells it from a CNPJ. The postal code is split as in the lot header, but
    // its last three characters are a text field here.
    static const RecordLayout r(
        "Segmento_B", kLineLength,
        join(detail("B"),
             {
                 {"febraban_15", "reservado", 15, 17, Fill::Blank},
                 {"tipo_inscricao_favorecido", "tipo de inscrição", 18, 18, Fill::Num},
                 {"inscricao_favorecido", "CPF/CNPJ do favorecido", 19, 32, Fill::NumCut},
                 {"logradouro", "logradouro", 33, 62, Fill::Folded},
                 {"numero", "número", 63, 67, Fill::Blank},
                 {"complemento", "complemento", 68, 82, Fill::Blank},
                 {"bairro", "bairro", 83, 97, Fill::Folded},
                 {"cidade", "cidade", 98, 117, Fill::Folded},
                 {"cep", "CEP", 118, 122, Fill::NumCut},
                 {"complemento_cep", "complemento do CEP", 123, 125, Fill::Alpha},
                 {"uf", "UF", 126, 127, Fill::Alpha},
                 {"vencimento", "vencimento", 128, 135, Fill::Date},
                 {"valor_documento", "valor do documento", 136, 150, Fill::Amount, {}, 2},
                 {"abatimento", "abatimento", 151, 165, Fill::Amount, {}, 2},
                 {"desconto", "desconto", 166, 180, Fill::Amount, {}, 2},
                 {"mora", "mora", 181, 195, Fill::Amount, {}, 2},
                 // Filled by the banks that ask for it.
                 {"multa", "multa", 196, 210, Fill::Zeros},
                 {"codigo_documento", "código do documento", 211, 225, Fill::Blank},
                 {"aviso", "aviso", 226, 226, Fill::Literal, "0"},
                 {"unidade_gestora", "unidade gestora", 227, 232, Fill::Zeros},
                 {"ispb", "ISPB", 233, 240, Fill::Blank},
             }));
    return r;
}

const RecordLayout& Segmento_J()
{
    // Positions 18-61 are exactly the 44 digits of a boleto's bar code; the typed line has 47
    // digits and must be converted first. The layout doesn't tie the amounts together, so the
    // caller has to keep them consistent: a title of 1,000.00 with 50.00 of discount and 10.00 of
    // charges is paid with 960.00.
    static const RecordLayout r(
        "Segmento_J", kLineLength,
        join(detail("J"),
             {
                 {"tipo_movimento", "tipo de movimento", 15, 15, Fill::Literal, "0"},
                 {"codigo_instrucao", "instrução", 16, 17, Fill::Literal, "00"},
                 {"codigo_barras", "código de barras", 18, 61, Fill::Num},
                 {"nome_favorecido", "nome do favorecido", 62, 91, Fill::Text},
                 {"vencimento", "vencimento", 92, 99, Fill::Date},
                 {"valor_titulo", "valor do título", 100, 114, Fill::Amount, {}, 2},
                 {"desconto", "desconto e abatimento", 115, 129, Fill::Amount, {}, 2},
                 {"acrescimos", "mora e multa", 130, 144, Fill::Amount, {}, 2},
                 {"data_pagamento", "data do pagamento", 145, 152, Fill::Date},
                 {"valor_pagamento", "valor do pagamento", 153, 167, Fill::Amount, {}, 2},
                 {"quantidade_moeda", "quantidade de moeda", 168, 182, Fill::Zeros},
                 {"seu_numero", "seu número", 183, 202, Fill::Alpha},
                 {"nosso_numero", "nosso número", 203, 222, Fill::Blank},
                 {"codigo_moeda", "código da moeda", 223, 224, Fill::Num},
                 {"febraban_225", "reservado", 225, 230, Fill::Blank},
                 kOccurrences,
             }));
    return r;
}

const RecordLayout& Segmento_J52()
{
    // Carries the same letter J as the title's segment, so position 14 can't tell the two apart.
    // This one has a blank at 15 and 52 at 18-19, where the other has 0 and the start of the bar
    // code. Payer, beneficiary and drawer each take 56 positions, 1 + 15 + 40, starting at 20, 76
    // and 132. The inscriptions are 15 wide and not 14 as in segment B, so a CNPJ needs one more
    // leading zero.
    static const RecordLayout r(
        "Segmento_J52", kLineLength,
        join(detail("J"),
             {
                 {"febraban_15", "reservado", 15, 15, Fill::Blank},
                 {"codigo_movimento", "código de movimento", 16, 17, Fill::Literal, "00"},
                 {"registro_opcional", "registro opcional", 18, 19, Fill::Literal, "52"},
                 {"tipo_inscricao_pagador", "tipo de inscrição do pagador", 20, 20, Fill::Num},
                 {"inscricao_pagador", "CPF/CNPJ do pagador", 21, 35, Fill::NumCut},
                 {"nome_pagador", "nome do pagador", 36, 75, Fill::Folded},
                 {"tipo_inscricao_beneficiario", "tipo de inscrição do beneficiário", 76, 76, Fill::Num},
                 {"inscricao_beneficiario", "CPF/CNPJ do beneficiário", 77, 91, Fill::NumCut},
                 {"nome_beneficiario", "nome do beneficiário", 92, 131, Fill::Folded},
                 {"tipo_inscricao_sacador", "tipo de inscrição do sacador", 132, 132, Fill::Num},
                 {"inscricao_sacador", "CPF/CNPJ do sacador", 133, 147, Fill::NumCut},
                 {"nome_sacador", "nome do sacador", 148, 187, Fill::Folded},
                 {"febraban_188", "reservado", 188, 230, Fill::Blank},
                 kOccurrences,
             }));
    return r;
}

const RecordLayout& Segmento_O()
{
    // The bar code has the 44 positions it has in segment J but is a text field here, not a
    // numeric one. There is a single amount, with no fields for a discount or charges, so
    // valor_pagamento has to be the final sum.
    static const RecordLayout r(
        "Segmento_O", kLineLength,
        join(detail("O"),
             {
                 {"tipo_movimento", "tipo de movimento", 15, 15, Fill::Literal, "0"},
                 {"codigo_instrucao", "instrução", 16, 17, Fill::Literal, "00"},
                 {"codigo_barras", "código de barras", 18, 61, Fill::Folded},
                 {"nome_favorecido", "nome do beneficiário", 62, 91, Fill::Text},
                 {"vencimento", "vencimento", 92, 99, Fill::Date},
                 {"data_pagamento", "data do pagamento", 100, 107, Fill::Date},
                 {"valor_pagamento", "valor do pagamento", 108, 122, Fill::Amount, {}, 2},
                 {"seu_numero", "seu número", 123, 142, Fill::Alpha},
                 {"nosso_numero", "nosso número", 143, 162, Fill::AlphaCut},
                 {"febraban_163", "reservado", 163, 230, Fill::Blank},
                 kOccurrences,
             }));
    return r;
}

const RecordLayout& Segmento_W()
{
    // The first 14 positions are written out because banco has another fill here than in detail();
    // a change to that shared start has to be repeated in this list. The literals at 15 and
    // 177-178 fix this form to the first complementary record and to one kind of tribute data,
    // whose fields fill 179-227.
    static const RecordLayout r(
        "Segmento_W", kLineLength,
        {
            {"banco", "banco", 1, 3, Fill::NumCut},
            {"lote", "lote", 4, 7, Fill::Num},
            {"tipo_registro", "tipo de registro", 8, 8, Fill::Literal, "3"},
            {"numero_registro", "número do registro", 9, 13, Fill::Num},
            {"segmento", "segmento", 14, 14, Fill::Literal, "W"},
            {"registro_complementar", "número do registro complementar", 15, 15, Fill::Literal, "1"},
            {"uso_informacoes", "uso das informações 1 e 2", 16, 16, Fill::Literal, "1"},
            {"informacao_1", "informação complementar 1", 17, 96, Fill::Blank},
            {"informacao_2", "informação complementar 2", 97, 176, Fill::Blank},
            {"identificador_tributo", "identificador de tributo", 177, 178, Fill::Literal, "01"},
            {"codigo_receita", "código da receita", 179, 184, Fill::AlphaCut},
            {"tipo_contribuinte", "tipo de contribuinte", 185, 186, Fill::AlphaCut},
            {"inscricao_contribuinte", "identificação do contribuinte", 187, 200, Fill::AlphaCut},
            {"identificador_fgts", "identificador do FGTS", 201, 216, Fill::AlphaCut},
            {"lacre", "lacre de conectividade social", 217, 225, Fill::NumCut},
            {"digito_lacre", "dígito do lacre", 226, 227, Fill::NumCut},
            {"febraban_228", "reservado", 228, 230, Fill::Blank},
            kOccurrences,
        });
    return r;
}

const RecordLayout& Segmento_N()
{
    // The part common to the taxes, with the 96 positions of 135-230 left as one blank field for
    // the tribute's own form. codigo_tributo lies before that block, at 133-134, so it stays at
    // the same place whichever form follows.
    static const RecordLayout r(
        "Segmento_N", kLineLength,
        join(detail("N"),
             {
                 {"tipo_movimento", "tipo de movimento", 15, 15, Fill::Literal, "0"},
                 {"codigo_instrucao", "instrução", 16, 17, Fill::Literal, "00"},
                 {"seu_numero", "seu número", 18, 37, Fill::Alpha},
                 {"nosso_numero", "nosso número", 38, 57, Fill::Blank},
                 {"nome_contribuinte", "nome do contribuinte", 58, 87, Fill::Text},
                 {"data_pagamento", "data do pagamento", 88, 95, Fill::Date},
                 {"valor_pagamento", "valor do pagamento", 96, 110, Fill::Amount, {}, 2},
                 {"codigo_receita", "código da receita", 111, 116, Fill::AlphaCut},
                 {"tipo_contribuinte", "tipo de contribuinte", 117, 118, Fill::NumCut},
                 {"inscricao_contribuinte", "identificação do contribuinte", 119, 132, Fill::NumCut},
                 {"codigo_tributo", "código do tributo", 133, 134, Fill::AlphaCut},
                 // The tribute's own form (DARF, GPS, DARF Simples, ...).
                 {"tributo", "informações do tributo", 135, 230, Fill::Blank},
                 kOccurrences,
             }));
    return r;
}

const RecordLayout& Segmento_N_DARF()
{
    // The seven fields fill the block of "tributo" without a gap: 8 + 17 + 15 + 15 + 15 + 8 + 18 =
    // 96. Keep that sum when changing a width, or a field would overlap its neighbour or leave
    // positions undescribed. The layout keeps the name Segmento_N, so the name alone doesn't tell
    // the tax forms apart.
    static const RecordLayout r = Segmento_N().with(
        "Segmento_N",
        {
            {"periodo_apuracao", "período de apuração", 135, 142, Fill::NumCut},
            {"numero_referencia", "número de referência", 143, 159, Fill::AlphaCut},
            {"valor_principal", "valor principal", 160, 174, Fill::Amount, {}, 2},
            {"multa", "multa", 175, 189, Fill::Amount, {}, 2},
            {"juros", "juros e encargos", 190, 204, Fill::Amount, {}, 2},
            {"vencimento", "vencimento", 205, 212, Fill::Date},
            {"febraban_213", "reservado", 213, 230, Fill::Blank},
        });
    return r;
}

const RecordLayout& Segmento_N_GPS()
{
    // competencia is a month and a year, six positions, where the DARF forms have a period of
    // eight, so every later field starts elsewhere than in those. The widths 6 + 15 + 15 + 15 + 45
    // again give 96. atualizacao_monetaria is zero-filled and takes no amount in this form.
    static const RecordLayout r = Segmento_N().with(
        "Segmento_N",
        {
            {"competencia", "competência", 135, 140, Fill::NumCut},
            {"valor_tributo", "valor do tributo", 141, 155, Fill::Amount, {}, 2},
            {"valor_outras_entidades", "valor de outras entidades", 156, 170, Fill::Amount, {}, 2},
            {"atualizacao_monetaria", "atualização monetária", 171, 185, Fill::Zeros},
            {"febraban_186", "reservado", 186, 230, Fill::Blank},
        });
    return r;
}

const RecordLayout& Segmento_N_DARF_Simples()
{
    // Gross revenue and its percentage stand where the plain DARF has the reference number, and
    // there is no due date. A percentage of 5.47 is 547 hundredths and goes as 0000547. The widths
    // are 8 + 15 + 7 + 15 + 15 + 15 + 21 = 96.
    static const RecordLayout r = Segmento_N().with(
        "Segmento_N",
        {
            {"periodo_apuracao", "período de apuração", 135, 142, Fill::NumCut},
            {"receita_bruta", "receita bruta acumulada", 143, 157, Fill::Amount, {}, 2},
            // Hundredths of a percent, set exactly (seven digits).
            {"percentual_receita", "percentual da receita", 158, 164, Fill::Num},
            {"valor_principal", "valor principal", 165, 179, Fill::Amount, {}, 2},
            {"multa", "multa", 180, 194, Fill::Amount, {}, 2},
            {"juros", "juros e encargos", 195, 209, Fill::Amount, {}, 2},
            {"febraban_210", "reservado", 210, 230, Fill::Blank},
        });
    return r;
}

const RecordLayout& Trailler_Lote()
{
    // By the CNAB standard registros_lote counts the lot's header and trailer along with its
    // details: three payments of one A and one B each give 6 + 2 = 8. valor_total has 18 positions
    // against the 15 of a payment, which leaves room for the sum.
    static const RecordLayout r("Trailler_Lote", kLineLength,
                                {
                                    {"banco", "banco", 1, 3, Fill::Num},
                                    {"lote", "lote", 4, 7, Fill::Num},
                                    {"tipo_registro", "tipo de registro", 8, 8, Fill::Literal, "5"},
                                    {"febraban_9", "reservado", 9, 17, Fill::Blank},
                                    {"registros_lote", "registros do lote", 18, 23, Fill::Num},
                                    {"valor_total", "valor total", 24, 41, Fill::Amount, {}, 2},
                                    {"quantidade_moeda", "quantidade de moeda", 42, 59, Fill::Zeros},
                                    {"aviso_debito", "aviso de débito", 60, 65, Fill::Literal, "000000"},
                                    {"febraban_66", "reservado", 66, 230, Fill::Blank},
                                    kOccurrences,
                                });
    return r;
}

const RecordLayout& Trailler_Arquivo()
{
    // registros counts the lines of the whole file, its own header and trailer included: a single
    // lot of 8 records gives 10, with 1 in lotes. Both totals are known only once the last lot is
    // closed, so this record has to be filled last.
    static const RecordLayout r("Trailler_Arquivo", kLineLength,
                                {
                                    {"banco", "banco", 1, 3, Fill::Num},
                                    {"lote", "lote", 4, 7, Fill::Literal, "9999"},
                                    {"tipo_registro", "tipo de registro", 8, 8, Fill::Literal, "9"},
                                    {"febraban_9", "reservado", 9, 17, Fill::Blank},
                                    {"lotes", "lotes", 18, 23, Fill::Num},
                                    {"registros", "registros", 24, 29, Fill::Num},
                                    {"contas", "contas", 30, 35, Fill::Literal, "000000"},
                                    {"febraban_36", "reservado", 36, 240, Fill::Blank},
                                });
    return r;
}

}  // namespace remittance::layouts::cnab240
