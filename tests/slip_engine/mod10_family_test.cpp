// Banks with the modulo 10 agency-wallet digit and one shared free field.
#include "slip_test_support.h"

#include "slip_engine/core/errors.h"

using namespace sliptest;

namespace {

// Agency 1234-5, wallet 123, title number 1, agreement 7654321, beneficiary 12345-6.
void base(TblTitulo& t)
{
    auto& a = t.Cedente.ContaBancaria;
    // The agency enters the digit calculation and opens the free field. DigitoAgencia enters
    // neither and shows only in some printed agency texts, such as 1234-5 for 707 or 12345 for
    // 604.
    a.CodigoAgencia = "1234";
    a.DigitoAgencia = "5";
    // The blanks on both sides tell the banks apart: 707, 643 and 224 are expected to keep them,
    // 246, 212 and 604 to trim them, and 594 and 637 to print the text in capitals, zero-filled to
    // seven places.
    a.UsoBanco = " uso ";
    t.Carteira = "123";
    // A single digit makes the padding visible: ten places in the free field, eleven in the text
    // of 594.
    t.NossoNumero = "1";
    t.Cedente.CodigoConvenio = "7654321";
    t.Cedente.CodigoCedente = "12345";
    t.Cedente.DigitoCodigoCedente = "6";
}

// Splits into agency 1234, wallet 123, agreement 7654321, number 0000000001 and digit 4, 25
// positions in all. The 4 agrees with modulo 10 over agency, wallet and ten-place number: weights
// 2 and 1 alternate from the right, the sum is 26 and 30 - 26 = 4.
const std::string kField = "1234123765432100000000014";

class Mod10Family : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Mod10Family, DigitFreeFieldAndSlipTexts)
{
    checkRuleCase(GetParam());
}

// A row holds the label, the bank code, the function that fills the title, then the expected
// digit, free field and slip texts. Labels become test names, so they must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Mod10Family,
    ::testing::Values(
        RuleCase{"707", "707", base, "4", kField,
                 SlipTexts{"1234-5/0012345-6", "12345/123/0000000001-4", "123", "DM", " uso "}},
        RuleCase{"246", "246", base, "4", kField,
                 SlipTexts{"01234/000123456", "12345/123/0000000001-4", "123", "DM", "uso"}},
        RuleCase{"212", "212", base, "4", kField,
                 SlipTexts{"01234/000123456", "12345/123/0000000001-4", "123", "DM", "uso"}},
        RuleCase{"643_no_dash_before_digit", "643", base, "4", kField,
                 SlipTexts{"1234/0012345", "1234/123/00000000014", "123", "DM", " uso "}},
        RuleCase{"224", "224", base, "4", kField,
                 SlipTexts{"1234/0000123456", "1234/123/0000000001-4", "123", "DM", " uso "}},
        RuleCase{"604", "604", base, "4", kField,
                 SlipTexts{"12345/000123456", "12345/123/0000000001-4", "123", "DM", "uso"}},
        RuleCase{"594_prints_eleven_places", "594", base, "4", kField,
                 SlipTexts{"1234/0012345-6", "00000000001-4", "123", "DM", "0000USO"}},
        RuleCase{"637", "637", base, "4", kField,
                 SlipTexts{"1234/00123456", "1234/123/0000000001-4", "123", "DM", "0000USO"}},
        RuleCase{"637_long_code_whole_and_empty_bank_use", "637",
                 [](TblTitulo& t) {
                     // base has to run first, as it would overwrite the changes that follow.
                     base(t);
                     // Nine digits plus the digit 6 give 1234567896, printed whole, where the
                     // shorter 12345 and 6 are padded to eight places as 00123456. The field stays
                     // kField because the beneficiary code is not part of it.
                     t.Cedente.CodigoCedente = "123456789";
                     t.Cedente.ContaBancaria.UsoBanco = "  ";
                 },
                 "4", kField, SlipTexts{"1234/1234567896", "1234/123/0000000001-4", "123", "DM", kCaller}},
        RuleCase{"707_empty_agreement_gives_seven_zeros", "707",
                 [](TblTitulo& t) {
                     base(t);
                     // Zeros fill the seven agreement positions, so the number and digit do not
                     // shift. The digit stays 4 because the agreement takes no part in it.
                     t.Cedente.CodigoConvenio.clear();
                 },
                 "4", "1234123000000000000000014"},
        RuleCase{"224_empty_agreement_gives_seven_zeros", "224",
                 [](TblTitulo& t) {
                     base(t);
                     t.Cedente.CodigoConvenio.clear();
                 },
                 "4", "1234123000000000000000014"}),
    [](const auto& info) { return info.param.label; });

TEST(Mod10Family, FileMethodsAnswerFalseOrRaiseWithTheBanksName)
{
    struct Row {
        const char* code;
        const char* remessa; // nullptr: answers false
        const char* retorno;
    };
    // The names are compared to the letter, including the second blank before the name of 212.
    const Row rows[] = {
        {"707", nullptr, nullptr},
        {"224", nullptr, nullptr},
        {"246", "Geração de arquivo remessa não está disponível para o banco 246 - ABC do Brasil",
         "Processamento de arquivo retorno não está disponível para o banco 246 - ABC do Brasil"},
        {"212", "Geração de arquivo remessa não está disponível para o banco 212 -  Banco Original S/A",
         "Processamento de arquivo retorno não está disponível para o banco 212 -  Banco Original S/A"},
        {"643", "Geração de arquivo remessa não está disponível para o banco 643 - Banco Pine S/A",
         "Processamento de arquivo retorno não está disponível para o banco 643 - Banco Pine S/A"},
        {"604", "Geração de arquivo remessa não está disponível para o banco 604 - BANCO INDUSTRIAL DO BRASIL",
         "Processamento de arquivo retorno não está disponível para o banco 604 - BANCO INDUSTRIAL DO BRASIL"},
        {"594", "Geração de arquivo remessa não está disponível para o banco 594 - ASA SCD.",
         "Processamento de arquivo retorno não está disponível para o banco 594 - ASA SCD."},
        {"637", "Geração de arquivo remessa não está disponível para o banco 637 - Banco Sofisa S.A.",
         "Processamento de arquivo retorno não está disponível para o banco 637 - Banco Sofisa S.A."},
    };
    for (const Row& r : rows) {
        const BankRule* rule = RuleRegistry::global().findCode(r.code);
        // A fatal check, so an unknown code ends the test before the pointer is used.
        ASSERT_NE(rule, nullptr);
        TblCobranca cobranca;
        // The marker line shows whether a refused call touched the caller's lines; it is compared
        // after both calls, for both kinds of refusal.
        std::vector<std::string> lines{"kept"};
        if (!r.remessa) {
            EXPECT_FALSE(rule->GerarRemessa(cobranca, lines)) << r.code;
            EXPECT_FALSE(rule->LerRetorno(cobranca, lines)) << r.code;
        } else {
            try {
                rule->GerarRemessa(cobranca, lines);
                // Reached only when nothing was thrown. The failure is recorded without leaving
                // the test, so LerRetorno and the remaining banks are still checked.
                ADD_FAILURE() << r.code << " did not raise";
            } catch (const EngineError& e) {
                EXPECT_STREQ(e.what(), r.remessa);
            }
            try {
                rule->LerRetorno(cobranca, lines);
                ADD_FAILURE() << r.code << " did not raise";
            } catch (const EngineError& e) {
                EXPECT_STREQ(e.what(), r.retorno);
            }
        }
        EXPECT_EQ(lines, std::vector<std::string>{"kept"}) << r.code;
    }
}

TEST(Mod10Family, NonDigitInAgencyRaisesConversionError)
{
    TblTitulo t = titleOf("707");
    base(t);
    // The X stands inside the agency, which the digit calculation has to read as digits, so asking
    // for the digit is enough to raise the error.
    t.Cedente.ContaBancaria.CodigoAgencia = "12X4";
    EXPECT_THROW(t.DigitoNossoNumero(), ConversionError);
}

} // namespace
