#include "remittance/layouts/santander.h"

#include "remittance/layouts/cnab240.h"
#include "remittance/layouts/cnab240_tributos.h"

namespace remittance::layouts::santander {

using platform::text::FieldSpec;
using platform::text::Fill;
using layouts::CheckMessage;
using layouts::Cnab240Record;
using layouts::FileCheckRules;
using layouts::genericCnab240Profile;

namespace {

// Listed in the layouts below, except segment J52, to put kBankCode at positions 1 to 3.
constexpr FieldSpec kBank{"banco", "banco", 1, 3, Fill::Literal, kBankCode};
// Positions 33-72 of both headers: the agreement, the agency and the account
// with their digits zero-filled, no agency/account digit.
constexpr FieldSpec kAgreement{"convenio", "convênio", 33, 52, Fill::Num};
constexpr FieldSpec kAgencyDigit{"digito_agencia", "dígito da agência", 58, 58, Fill::NumCut};
constexpr FieldSpec kAccountDigit{"digito_conta", "dígito da conta", 71, 71, Fill::NumCut};
constexpr FieldSpec kReserved72{"febraban_72", "reservado", 72, 72, Fill::Blank};
// The bounds 0 and 0 are placeholders, as real positions start at 1. Use it through companyId(),
// not directly in a layout.
constexpr FieldSpec kCompanyId{"identificacao_empresa", "identificação da empresa", 0, 0, Fill::Num};

// The company's identification sits at a different place in each segment that has it, while its
// name, label and fill stay the same. The bounds are taken unchecked; the calls below all pass 20
// positions, such as 38 to 57.
FieldSpec companyId(int start, int end)
{
    // Works on a copy, so the constant keeps its placeholder bounds for the next call.
    FieldSpec f = kCompanyId;
    f.start = start;
    f.end = end;
    return f;
}

// The common part of segment N in every form: the company's number folded,
// its identification, the taxpayer's name as bank text.
RecordLayout nForm(const RecordLayout& form)
{
    // After the bank code the fields follow one another from 18 to 87: 20 positions for the
    // number, 20 for the identification and 30 for the name. The change of the name field applies
    // to every form, so a form with a special need has to override it afterwards.
    return form.with("Segmento_N", {
                                       kBank,
                                       {"seu_numero", "seu número", 18, 37, Fill::Text},
                                       companyId(38, 57),
                                       {"nome_contribuinte", "nome do contribuinte", 58, 87, Fill::Folded},
                                   });
}

}  // namespace

const RecordLayout& Header_Arquivo()
{
    // The bank name is padded to the 30 positions of 103 to 132. The four header constants are
    // shared with the batch header, so a change to one of them alters both records.
    static const RecordLayout r = cnab240::Header_Arquivo().with(
        "Header_Arquivo",
        {
            kBank,
            kAgreement,
            kAgencyDigit,
            kAccountDigit,
            kReserved72,
            {"nome_banco", "nome do banco", 103, 132, Fill::Literal, "Banco Santander               "},
            {"versao_arquivo", "versão do leiaute do arquivo", 164, 166, Fill::Literal, "060"},
            {"densidade", "densidade de gravação", 167, 171, Fill::Literal, "00000"},
            {"reservado_banco", "reservado do banco", 172, 191, Fill::Blank},
        });
    return r;
}

const RecordLayout& Header_Lote()
{
    // Besides the fields shared with the file header, the address number at 173 to 177 is set to
    // zeros, so no value for it reaches the line.
    static const RecordLayout r = cnab240::Header_Lote().with(
        "Header_Lote",
        {
            kBank,
            kAgreement,
            kAgencyDigit,
            kAccountDigit,
            kReserved72,
            {"numero", "número", 173, 177, Fill::Zeros},
            {"febraban_223", "reservado", 223, 230, Fill::Blank},
        });
    return r;
}

const RecordLayout& Segmento_A()
{
    // Position 29 is blanked between the agency and the account, so an agency digit has no place
    // in this record. From 163 on, the amount, the second information and the blanks join without
    // a gap (15 + 40 + 12 positions, up to 229).
    static const RecordLayout r = cnab240::Segmento_A().with(
        "Segmento_A",
        {
            kBank,
            {"agencia_favorecido", "agência do favorecido", 24, 28, Fill::NumCut},
            {"febraban_29", "reservado", 29, 29, Fill::Blank},
            {"conta_favorecido", "conta do favorecido", 30, 41, Fill::NumCut},
            {"nosso_numero", "nosso número", 135, 154, Fill::Num},
            {"valor_real", "valor real", 163, 177, Fill::Amount, {}, 2},
            {"informacao_2", "informação 2", 178, 217, Fill::Folded},
            {"febraban_218", "reservado", 218, 229, Fill::Blank},
        });
    return r;
}

const RecordLayout& Segmento_B()
{
    // The tail from 196 is redefined completely up to the end of the line: 15 + 4 + 11 + 4 + 1 +
    // 10 = 45 positions, ending at 240. Changing the width of one field therefore means changing a
    // neighbour too. The literal "0183" has exactly the four characters of 226 to 229.
    static const RecordLayout r = cnab240::Segmento_B().with(
        "Segmento_B",
        {
            kBank,
            {"cep", "CEP", 118, 125, Fill::NumCut},
            {"multa", "multa", 196, 210, Fill::Amount, {}, 2},
            {"hora", "hora", 211, 214, Fill::Num},
            {"febraban_215", "reservado", 215, 225, Fill::Blank},
            {"codigo_banco_226", "código", 226, 229, Fill::Literal, "0183"},
            {"aviso", "aviso", 230, 230, Fill::Literal, "0"},
            {"ocorrencias", "ocorrências", 231, 240, Fill::Blank},
        });
    return r;
}

const RecordLayout& Segmento_I()
{
    // There is no base layout here, so changes to the shared ones do not reach this record, and
    // the list itself has to cover 1 to 240 without a gap. The fixed text is padded to 40
    // characters for 73 to 112. The agreement has 9 positions here (176 to 184), against 20 in the
    // headers, so a value that fits there may be too long here.
    static const RecordLayout r("Segmento_I", cnab240::kLineLength,
                                {
                                    kBank,
                                    {"lote", "lote", 4, 7, Fill::Num},
                                    {"tipo_registro", "tipo de registro", 8, 8, Fill::Literal, "3"},
                                    {"numero_registro", "número do registro", 9, 13, Fill::Num},
                                    {"segmento", "segmento", 14, 14, Fill::Literal, "I"},
                                    {"tipo_movimento", "tipo de movimento", 15, 15, Fill::Literal, "0"},
                                    {"codigo_instrucao", "instrução", 16, 17, Fill::Literal, "00"},
                                    {"febraban_18", "reservado", 18, 32, Fill::Blank},
                                    {"nome_empresa", "nome da empresa", 33, 72, Fill::Text},
                                    {"texto", "texto", 73, 112, Fill::Literal, "OCT identificada                        "},
                                    {"valor_pagamento", "valor do pagamento", 113, 127, Fill::Amount, {}, 2},
                                    {"data_pagamento", "data do pagamento", 128, 135, Fill::Date},
                                    {"seu_numero", "seu número", 136, 155, Fill::Text},
                                    companyId(156, 175),
                                    {"convenio", "convênio", 176, 184, Fill::Num},
                                    {"febraban_185", "reservado", 185, 230, Fill::Blank},
                                    {"ocorrencias", "ocorrências", 231, 240, Fill::Blank},
                                });
    return r;
}

const RecordLayout& Segmento_J()
{
    // The number, the company's identification and the blanks take up 183 to 230 together, as 20 +
    // 20 + 8 positions. The empty braces in quantidade_moeda keep the place of the literal text,
    // so that the 2 goes to the argument after it.
    static const RecordLayout r = cnab240::Segmento_J().with(
        "Segmento_J",
        {
            kBank,
            {"codigo_barras", "código de barras", 18, 61, Fill::NumCut},
            {"nome_favorecido", "nome do favorecido", 62, 91, Fill::Folded},
            {"quantidade_moeda", "quantidade de moeda", 168, 182, Fill::Amount, {}, 2},
            {"seu_numero", "seu número", 183, 202, Fill::Text},
            companyId(203, 222),
            {"febraban_223", "reservado", 223, 230, Fill::Blank},
        });
    return r;
}

const RecordLayout& Segmento_J52()
{
    // The bank code is the account's own.
    static const RecordLayout r = cnab240::Segmento_J52();
    return r;
}

const RecordLayout& Segmento_O()
{
    // The company's identification follows the number directly: 123 to 142, then 143 to 162. The
    // field keeps the name nome_favorecido although its label speaks of the taxpayer, so code that
    // looks it up needs the old name.
    static const RecordLayout r = cnab240::Segmento_O().with(
        "Segmento_O",
        {
            kBank,
            {"codigo_barras", "código de barras", 18, 61, Fill::NumCut},
            {"nome_favorecido", "nome do contribuinte", 62, 91, Fill::Folded},
            {"seu_numero", "seu número", 123, 142, Fill::Text},
            companyId(143, 162),
        });
    return r;
}

const RecordLayout& Segmento_N_DARF()
{
    // The reference number is changed after nForm(), on its result, so that the common changes
    // stay in force; it has 17 positions, 143 to 159.
    static const RecordLayout r = nForm(cnab240::Segmento_N_DARF())
                                      .with("Segmento_N", {{"numero_referencia", "número de referência", 143, 159,
                                                            Fill::NumCut}});
    return r;
}

const RecordLayout& Segmento_N_GPS()
{
    static const RecordLayout r = nForm(cnab240::Segmento_N_GPS());
    return r;
}

const RecordLayout& Segmento_N_DARF_Simples()
{
    static const RecordLayout r = nForm(cnab240::Segmento_N_DARF_Simples());
    return r;
}

const RecordLayout& Segmento_N_GARE()
{
    static const RecordLayout r = nForm(cnab240::Segmento_N_GARE());
    return r;
}

const RecordLayout& Segmento_N_Veiculo()
{
    static const RecordLayout r = nForm(cnab240::Segmento_N_Veiculo());
    return r;
}

const RecordLayout& Trailler_Lote()
{
    static const RecordLayout r = cnab240::Trailler_Lote().with("Trailler_Lote", {kBank});
    return r;
}

const RecordLayout& Trailler_Arquivo()
{
    // Everything after position 29 is one blank field of 211 positions, so no value placed there
    // by the shared layout remains.
    static const RecordLayout r = cnab240::Trailler_Arquivo().with(
        "Trailler_Arquivo", {kBank, {"febraban_30", "reservado", 30, 240, Fill::Blank}});
    return r;
}

const BankProfile& profile()
{
    // Runs once, on the first call. The inner p is a local that is returned into the static of the
    // same name, and the layouts it points to are statics, so the pointers stay valid.
    static const BankProfile p = [] {
        // Slots and settings not assigned below, the file check among them, keep the generic
        // profile's values.
        BankProfile p = genericCnab240Profile();
        // The number the registry searches by; the records write kBankCode instead, so the two are
        // changed separately.
        p.bank = 33;
        p.name = "Santander CNAB 240";
        // Keeps this entry out of what cnab240Profile() can return, so the generic writer does not
        // work with these layouts through that lookup.
        p.genericWriter = false;
        p.records[size_t(Cnab240Record::Header_Arquivo)] = &Header_Arquivo();
        p.records[size_t(Cnab240Record::Header_Lote)] = &Header_Lote();
        p.records[size_t(Cnab240Record::Segmento_A)] = &Segmento_A();
        p.records[size_t(Cnab240Record::Segmento_B)] = &Segmento_B();
        p.records[size_t(Cnab240Record::Segmento_J)] = &Segmento_J();
        p.records[size_t(Cnab240Record::Segmento_J52)] = &Segmento_J52();
        p.records[size_t(Cnab240Record::Segmento_O)] = &Segmento_O();
        p.records[size_t(Cnab240Record::Segmento_N_DARF)] = &Segmento_N_DARF();
        p.records[size_t(Cnab240Record::Segmento_N_GPS)] = &Segmento_N_GPS();
        p.records[size_t(Cnab240Record::Segmento_N_DARF_Simples)] = &Segmento_N_DARF_Simples();
        p.records[size_t(Cnab240Record::Trailler_Lote)] = &Trailler_Lote();
        p.records[size_t(Cnab240Record::Trailler_Arquivo)] = &Trailler_Arquivo();
        // Lets findProfile() return this entry for a layout name that no entry of the bank
        // carries. For example, bank 33 with an unknown name ends here and not at
        // genericProfile().
        p.anyLayout = true;
        // Santander's files are checked for their line length and total only.
        p.quirks.accountTypeAsIs = true;
        return p;
    }();
    return p;
}

}  // namespace remittance::layouts::santander
