/*
 * Describes the CNAB 240 records of bank 399 and gathers them into one profile. Each record
 * function builds its layout on the first call and returns that same object from then on. Segment
 * D is written out whole; the others are the generic record with some fields changed. The
 * constants in the unnamed namespace hold the bank field and what the two headers share, so a
 * change there reaches each layout that lists them. profile() stores pointers to these layouts
 * over a copy of the generic profile.
 */
#include "remittance/layouts/hsbc.h"

#include "remittance/layouts/cnab240.h"

namespace remittance::layouts::hsbc {

using platform::text::FieldSpec;
using platform::text::Fill;
using layouts::CheckMessage;
using layouts::Cnab240Record;
using layouts::FileCheckRules;
using layouts::genericCnab240Profile;

namespace {

// Each of the eight layouts below takes this field, so the writers need not supply the bank
// number.
constexpr FieldSpec kBank{"banco", "banco", 1, 3, Fill::Literal, kBankCode};
// Positions 18-72 of both headers: inscription type always 2 (CNPJ), the
// company's code at the bank, the agency and the account, neither cut.
constexpr FieldSpec kInscriptionType{"tipo_inscricao", "tipo de inscrição", 18, 18, Fill::Literal, "2"};
// Fourteen positions, the full length of a CNPJ.
constexpr FieldSpec kInscription{"inscricao_empresa", "CNPJ da empresa", 19, 32, Fill::Num};
constexpr FieldSpec kCompanyCode{"codigo_empresa", "código da empresa no banco", 33, 38, Fill::Num};
// Together with the six positions of the company's code this fills 33-52, up to the agency at 53.
constexpr FieldSpec kReserved39{"febraban_39", "reservado", 39, 52, Fill::Blank};
constexpr FieldSpec kAgency{"agencia", "agência", 53, 57, Fill::Num};
// The position between agency and account, which Itaú's headers blank under the id digito_agencia.
constexpr FieldSpec kReserved58{"febraban_58", "reservado", 58, 58, Fill::Blank};
constexpr FieldSpec kAccount{"conta", "conta", 59, 70, Fill::Num};
// The blank after digito_conta at 71. That field is not among these constants because the file
// header gives it Fill::Alpha and the lot header Fill::AlphaCut.
constexpr FieldSpec kReserved72{"febraban_72", "reservado", 72, 72, Fill::Blank};

}  // namespace

// The last five changes join without a gap: 3 + 5 + 3 + 3 + 14 positions fill 164-191. Widening
// one of them means moving its neighbours too.
const RecordLayout& Header_Arquivo()
{
    static const RecordLayout r = cnab240::Header_Arquivo().with(
        "Header_Arquivo",
        {
            kBank,
            kInscriptionType,
            kInscription,
            kCompanyCode,
            kReserved39,
            kAgency,
            kReserved58,
            kAccount,
            {"digito_conta", "dígito da conta", 71, 71, Fill::Alpha},
            kReserved72,
            {"versao_arquivo", "versão do leiaute do arquivo", 164, 166, Fill::Literal, "020"},
            {"densidade", "densidade de gravação", 167, 171, Fill::Literal, "01600"},
            {"reservado_banco", "reservado do banco", 172, 174, Fill::Literal, "CPG"},
            {"reservado_banco_ano", "reservado do banco", 175, 177, Fill::Literal, "Y2K"},
            {"febraban_178", "reservado", 178, 191, Fill::Blank},
        });
    return r;
}

// Positions 18-70 and 72 come from the same constants as in the file header. The version sits at
// 14-16 here, so the two "020" literals are separate fields and can change apart.
const RecordLayout& Header_Lote()
{
    static const RecordLayout r = cnab240::Header_Lote().with(
        "Header_Lote",
        {
            kBank,
            {"versao_lote", "versão do leiaute do lote", 14, 16, Fill::Literal, "020"},
            kInscriptionType,
            kInscription,
            kCompanyCode,
            kReserved39,
            kAgency,
            kReserved58,
            kAccount,
            {"digito_conta", "dígito da conta", 71, 71, Fill::AlphaCut},
            kReserved72,
            {"reservado_banco", "reservado do banco", 223, 223, Fill::Literal, "N"},
            {"febraban_224", "reservado", 224, 230, Fill::Blank},
        });
    return r;
}

// The currency literal ends in a space because its field is three positions wide. The amount has
// 13 positions, two of them decimals: 1,234.56 goes as 0000000123456 at 122-134, and the largest
// that fits is 99,999,999,999.99. seu_numero has 16 positions, with 90-93 blank after it.
const RecordLayout& Segmento_A()
{
    static const RecordLayout r = cnab240::Segmento_A().with(
        "Segmento_A",
        {
            kBank,
            {"camara", "câmara de compensação", 18, 20, Fill::Text},
            {"febraban_29", "reservado", 29, 29, Fill::Blank},
            {"febraban_43", "reservado", 43, 43, Fill::Blank},
            {"seu_numero", "seu número", 74, 89, Fill::Alpha},
            {"febraban_90", "reservado", 90, 93, Fill::Blank},
            {"moeda", "moeda", 102, 104, Fill::Literal, "R$ "},
            {"febraban_105", "reservado", 105, 121, Fill::Blank},
            {"valor_pagamento", "valor do pagamento", 122, 134, Fill::Amount, {}, 2},
            {"reservado_banco", "reservado do banco", 135, 135, Fill::Literal, "N"},
            {"febraban_136", "reservado", 136, 177, Fill::Blank},
            {"febraban_218", "reservado", 218, 229, Fill::Blank},
        });
    return r;
}

// The blank from 128 runs to the end of the line, so it also covers 231-240, where the generic
// records have the occurrences.
const RecordLayout& Segmento_B()
{
    static const RecordLayout r = cnab240::Segmento_B().with(
        "Segmento_B",
        {
            kBank,
            {"inscricao_favorecido", "CPF/CNPJ do favorecido", 19, 32, Fill::Num},
            {"cep", "CEP", 118, 122, Fill::AlphaCut},
            {"febraban_128", "reservado", 128, 240, Fill::Blank},
        });
    return r;
}

// cnab240 has no segment D to start from, so this list must cover all of 1-240 itself, the common
// fields at 1-14 included. The amounts have 15 positions here, not the 13 of segments A and J.
// profile() sets no slot for this record; code that needs it calls this function.
const RecordLayout& Segmento_D()
{
    static const RecordLayout r("Segmento_D", cnab240::kLineLength,
                                {
                                    kBank,
                                    {"lote", "lote", 4, 7, Fill::Num},
                                    {"tipo_registro", "tipo de registro", 8, 8, Fill::Literal, "3"},
                                    {"numero_registro", "número do registro", 9, 13, Fill::Num},
                                    {"segmento", "segmento", 14, 14, Fill::Literal, "D"},
                                    {"febraban_15", "reservado", 15, 39, Fill::Blank},
                                    {"inscricao_contribuinte", "CNPJ do contribuinte", 40, 53, Fill::Num},
                                    {"codigo_pagamento", "código de pagamento", 54, 57, Fill::Num},
                                    {"competencia", "competência", 58, 63, Fill::Num},
                                    {"valor_tributo", "valor do INSS", 64, 78, Fill::Amount, {}, 2},
                                    {"valor_outras_entidades", "valor de outras entidades", 79, 93, Fill::Zeros},
                                    {"acrescimos", "atualização monetária", 94, 108, Fill::Amount, {}, 2},
                                    {"febraban_109", "reservado", 109, 240, Fill::Blank},
                                });
    return r;
}

// Each 15-position slot is split into two blanks and 13 digits: 100-101 and 102-114, 115-116 and
// 117-129, and so on up to 168-169 and 170-182. Each blank must change along with its amount, or
// the two would overlap or leave a gap. Positions 145-152, between the second and third groups of
// amounts, are not changed here.
const RecordLayout& Segmento_J()
{
    static const RecordLayout r = cnab240::Segmento_J().with(
        "Segmento_J",
        {
            kBank,
            // The due date as the item gives it (DDMMYYYY for this bank).
            {"vencimento", "vencimento", 92, 99, Fill::Num},
            {"febraban_100", "reservado", 100, 101, Fill::Blank},
            {"valor_titulo", "valor do título", 102, 114, Fill::Amount, {}, 2},
            {"febraban_115", "reservado", 115, 116, Fill::Blank},
            {"desconto", "desconto e abatimento", 117, 129, Fill::Amount, {}, 2},
            {"febraban_130", "reservado", 130, 131, Fill::Blank},
            {"acrescimos", "mora e multa", 132, 144, Fill::Amount, {}, 2},
            {"febraban_153", "reservado", 153, 154, Fill::Blank},
            {"valor_pagamento", "valor do pagamento", 155, 167, Fill::Amount, {}, 2},
            {"febraban_168", "reservado", 168, 169, Fill::Blank},
            {"quantidade_moeda", "quantidade de moeda", 170, 182, Fill::Zeros},
            {"seu_numero", "seu número", 183, 202, Fill::Text},
            {"febraban_223", "reservado", 223, 224, Fill::Blank},
            {"reservado_banco", "reservado do banco", 225, 225, Fill::Literal, "N"},
            {"febraban_226", "reservado", 226, 230, Fill::Blank},
        });
    return r;
}

// quantidade_moeda is Fill::Alpha so that one layout can hold either content; whoever fills the
// trailer has to supply the zeros or the blanks. The total has 15 positions, 27-41, wider than the
// 13-digit amounts it adds up.
const RecordLayout& Trailler_Lote()
{
    static const RecordLayout r = cnab240::Trailler_Lote().with(
        "Trailler_Lote",
        {
            kBank,
            {"febraban_24", "reservado", 24, 26, Fill::Blank},
            {"valor_total", "valor total", 27, 41, Fill::Amount, {}, 2},
            {"febraban_42", "reservado", 42, 42, Fill::Blank},
            // Zeros in a lot of titles, blanks in any other.
            {"quantidade_moeda", "quantidade de moeda", 43, 57, Fill::Alpha},
            {"febraban_58", "reservado", 58, 230, Fill::Blank},
        });
    return r;
}

// One blank field takes the 211 positions after 29.
const RecordLayout& Trailler_Arquivo()
{
    static const RecordLayout r = cnab240::Trailler_Arquivo().with(
        "Trailler_Arquivo", {kBank, {"febraban_30", "reservado", 30, 240, Fill::Blank}});
    return r;
}

const BankProfile& profile()
{
    // The lambda lets a constant be set up in steps; it runs once, on the first call.
    static const BankProfile p = [] {
        BankProfile p = genericCnab240Profile();
        // The same number as kBankCode, which the records carry as text; the two must agree.
        p.bank = 399;
        p.name = "HSBC CNAB 240";
        p.genericWriter = false;
        // The slots take addresses of function-local statics, which stay put until the program
        // ends, so the profile can keep plain pointers. A slot not set here keeps what the generic
        // profile has.
        p.records[size_t(Cnab240Record::Header_Arquivo)] = &Header_Arquivo();
        p.records[size_t(Cnab240Record::Header_Lote)] = &Header_Lote();
        p.records[size_t(Cnab240Record::Segmento_A)] = &Segmento_A();
        p.records[size_t(Cnab240Record::Segmento_B)] = &Segmento_B();
        p.records[size_t(Cnab240Record::Segmento_J)] = &Segmento_J();
        p.records[size_t(Cnab240Record::Trailler_Lote)] = &Trailler_Lote();
        p.records[size_t(Cnab240Record::Trailler_Arquivo)] = &Trailler_Arquivo();
        p.anyLayout = true;
        // The check is built from p.records, so it must come after the slots are set; any earlier,
        // it would be given the generic layouts in place of the bank's.
        p.check = FileCheckRules::cnab240(p.records, CheckMessage::Final, CheckMessage::Count1);
        // Goes with segment J's vencimento, a Fill::Num field that takes its digits in the order
        // given: 31 December is 3112 followed by the year.
        p.quirks.dueDateDayFirst = true;
        p.quirks.favouredFallsBackToSupplier = true;
        return p;
    }();
    return p;
}

}  // namespace remittance::layouts::hsbc
