// Banks whose title digit is modulo 11 with weights 2 to 7 and "P".
#include "slip_test_support.h"

#include "slip_engine/core/clock.h"
#include "slip_engine/core/errors.h"

using namespace sliptest;

namespace {

// Agency 1234-5, wallet 9, title number 2, account 12345, beneficiary 12345-6.
void base(TblTitulo& t)
{
    auto& a = t.Cedente.ContaBancaria;
    a.CodigoAgencia = "1234";
    a.DigitoAgencia = "5";
    // The account equals the beneficiary code, so a row that must show which of the two was used
    // changes one of them.
    a.NumeroConta = "12345";
    t.Carteira = "9";
    // With wallet 09 in front, 2 * 2 + 9 * 7 = 67 leaves 1 when divided by 11, the remainder
    // written as P.
    t.NossoNumero = "2";
    t.Cedente.CodigoCedente = "12345";
    t.Cedente.DigitoCodigoCedente = "6";
}

// Runs base first so that more can overwrite what base set. The returned lambda holds its own copy
// of more, because it is called after this function has returned.
auto with(std::function<void(TblTitulo&)> more)
{
    return [more](TblTitulo& t) {
        base(t);
        more(t);
    };
}

// Agency 1234, wallet 09, the number in eleven digits, account 0012345 and a closing 0: 4 + 2 + 11
// + 7 + 1 = 25.
const std::string kPlainField = "1234090000000000200123450";

class PRuleFamily : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PRuleFamily, DigitFreeFieldAndSlipTexts)
{
    // The 422-correspondent branch reads the year of the clock.
    FixedClock at(DateTime::fromDate(2024, 6, 1));
    // The clock object is declared first, so it is still alive when scoped is destroyed.
    ScopedClock scoped(at);
    checkRuleCase(GetParam());
}

// The 237 digit rows share one sum: the wallet's 9 adds 63, and title numbers 7, 3 and 1 bring it
// to 77, 69 and 65, leaving 0, 3 and 10, hence 0, 8 and 1. Banks 094 and 336 use a ten-digit
// number, which moves the 9 to weight 6: 4 + 54 = 58 leaves 3 and gives 8.
INSTANTIATE_TEST_SUITE_P(
    Table, PRuleFamily,
    ::testing::Values(
        RuleCase{"237_nn2_remainder1_gives_P", "237", base, "P", kPlainField,
                 SlipTexts{"1234-5/0012345-6", "09/00000000002-P", "09", "DM", ""}},
        RuleCase{"237_nn7_remainder0_gives_0", "237", with([](TblTitulo& t) { t.NossoNumero = "7"; }), "0", ""},
        RuleCase{"237_nn3_gives_8", "237", with([](TblTitulo& t) { t.NossoNumero = "3"; }), "8", ""},
        RuleCase{"237_nn1_remainder10_gives_1", "237", with([](TblTitulo& t) { t.NossoNumero = "1"; }), "1", ""},
        RuleCase{"237_standard_rule_number", "237",
                 with([](TblTitulo& t) {
                     t.NossoNumero = "12345678901";
                     // This flag changes how the slip shows the number: wallet in three digits,
                     // the number's first four digits, then the other seven. Digit and free field
                     // are built as without it, and an empty UsoBanco now leaves the caller's text
                     // instead of blanking it.
                     t.Cedente.ContaBancaria.NossoNumeroRegraPadrao = 1;
                 }),
                 "0", "1234091234567890100123450",
                 SlipTexts{"1234-5/0012345-6", "009/1234/5678901-0", "009", "DM", kCaller}},
        RuleCase{"237_standard_rule_with_bank_use", "237",
                 with([](TblTitulo& t) {
                     t.NossoNumero = "12345678901";
                     t.Cedente.ContaBancaria.NossoNumeroRegraPadrao = 1;
                     // Trimmed, then zero-filled to seven characters.
                     t.Cedente.ContaBancaria.UsoBanco = " 12 ";
                 }),
                 "0", "", SlipTexts{"1234-5/0012345-6", "009/1234/5678901-0", "009", "DM", "0000012"}},
        RuleCase{"237_rule_0_number", "237", with([](TblTitulo& t) { t.NossoNumero = "12345678901"; }), "0", "",
                 SlipTexts{"1234-5/0012345-6", "09/12345678901-0", "09", "DM", ""}},
        RuleCase{"237_long_beneficiary_code_shown_whole", "237",
                 with([](TblTitulo& t) { t.Cedente.CodigoCedente = "123456789"; }), "", "",
                 SlipTexts{"1234-5/123456789-6", "09/00000000002-P", "09", "DM", ""}},
        RuleCase{"237_correspondent_707_uses_beneficiary_code", "237",
                 with([](TblTitulo& t) {
                     t.Cedente.ContaBancaria.BancoCorrespondente = "707";
                     // Differs from the account so that the field proves the source: 7654321
                     // stands where kPlainField has 0012345.
                     t.Cedente.CodigoCedente = "7654321";
                 }),
                 "P", "1234090000000000276543210"},
        RuleCase{"237_correspondent_229_uses_beneficiary_code", "237",
                 with([](TblTitulo& t) {
                     t.Cedente.ContaBancaria.BancoCorrespondente = "229";
                     t.Cedente.CodigoCedente = "7654321";
                 }),
                 "P", "1234090000000000276543210"},
        RuleCase{"237_correspondent_320_same_field_other_digit", "237",
                 with([](TblTitulo& t) {
                     t.Cedente.ContaBancaria.BancoCorrespondente = "320";
                     // The digit turns from P to 5 while the field stays the same, since the
                     // title's digit is not part of this free field.
                     t.Cedente.ContaBancaria.CodigoAgenciaCorrespondente = "12";
                 }),
                 "5", kPlainField, SlipTexts{"1234-5/0012345-6", "09/00000000002-5", "09", "DM", ""}},
        RuleCase{"237_correspondent_422_year_and_safra_digit", "237",
                 with([](TblTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "422"; }), "6",
                 "1234092400000002700123450",
                 SlipTexts{"1234-5/0012345-6", "09/24000000027-6", "09", "DM", "CIP130"}},
        RuleCase{"237_correspondent_422_keeps_bank_use", "237",
                 with([](TblTitulo& t) {
                     t.Cedente.ContaBancaria.BancoCorrespondente = "422";
                     // A filled UsoBanco wins over the CIP130 that the row above gets with an
                     // empty one; outer blanks go, the inner one stays.
                     t.Cedente.ContaBancaria.UsoBanco = " CIP 9 ";
                 }),
                 "", "", SlipTexts{"1234-5/0012345-6", "09/24000000027-6", "09", "DM", "CIP 9"}},
        RuleCase{"208_as_237", "208", base, "P", kPlainField,
                 SlipTexts{"1234-5/0012345-6", "09/00000000002-P", "09", "DM", ""}},
        RuleCase{"208_correspondent_707", "208",
                 with([](TblTitulo& t) {
                     t.Cedente.ContaBancaria.BancoCorrespondente = "707";
                     t.Cedente.CodigoCedente = "7654321";
                 }),
                 "P", "1234090000000000276543210"},
        RuleCase{"208_correspondent_422_texts_stay_standard", "208",
                 with([](TblTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "422"; }), "6",
                 "1234092400000002700123450", SlipTexts{"1234-5/0012345-6", "09/00000000002-6", "09", "DM", ""}},
        RuleCase{"457", "457", base, "P", kPlainField,
                 SlipTexts{"1234-5/0012345-6", "09/00000000002-P", "09", "DM", ""}},
        RuleCase{"133", "133", base, "P", kPlainField,
                 SlipTexts{"1234-5/0012345-6", "09/00000000002-P", "09", "DM", ""}},
        RuleCase{"274", "274", base, "P", kPlainField,
                 SlipTexts{"1234-5/0012345-6", "09/00000000002-P", "09", "DM", ""}},
        RuleCase{"274_ignores_correspondent", "274",
                 with([](TblTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "707"; }), "P", kPlainField},
        RuleCase{"329", "329", with([](TblTitulo& t) { t.Cedente.ContaBancaria.UsoBanco = "5"; }), "P", kPlainField,
                 SlipTexts{"1234/0012345-6", "00000000002-P", "009", "DM", "0000005"}},
        RuleCase{"329_empty_bank_use_keeps_caller", "329", base, "", "",
                 SlipTexts{"1234/0012345-6", "00000000002-P", "009", "DM", kCaller}},
        RuleCase{"094", "094", base, "8", "0000000123450000000002093",
                 SlipTexts{"1234-5/0012345-6", "0000000002-8", "09", "DM", kCaller}},
        RuleCase{"336_printed_by_beneficiary_ends_3", "336", base, "8", "0000000123450000000002093",
                 SlipTexts{"1234-5/0012345-6", "00900000000028", "009", "DM", ""}},
        RuleCase{"336_other_printing_ends_4", "336", with([](TblTitulo& t) { t.TipoImpressaoBoleto = 1; }), "8",
                 "0000000123450000000002094"}),
    [](const auto& info) { return info.param.label; });

// The number is rebuilt as year, eight digits and the DigitoModulo11Safra digit: 24, 00000002, 7.
// Its sum with the wallet is 115, remainder 5, digit 6; with 25 in front it is 120, remainder 10,
// digit 1.
TEST(PRuleFamily, Correspondent422FollowsTheClockYear)
{
    TblTitulo t = titleOf("237");
    base(t);
    t.Cedente.ContaBancaria.BancoCorrespondente = "422";
    FixedClock at(DateTime::fromDate(2024, 12, 31));
    ScopedClock scoped(at);
    std::string field2024 = t.CodigoBarra().Codigo.substr(19);
    // Agency and wallet take the first six places, so the year starts at index 6.
    EXPECT_EQ(field2024.substr(6, 2), "24");
    EXPECT_EQ(t.DigitoNossoNumero(), "6");
    // Changes the clock already in force. The title itself is untouched, yet a bar code rebuilt
    // after New Year differs from the one built before it.
    at.set(DateTime::fromDate(2025, 1, 1));
    std::string field2025 = t.CodigoBarra().Codigo.substr(19);
    EXPECT_EQ(field2025.substr(6, 2), "25");
    EXPECT_EQ(t.DigitoNossoNumero(), "1");
    EXPECT_NE(field2024, field2025);
}

TEST(PRuleFamily, FileMethodsAnswerFalseAndAddNothing)
{
    for (const char* code : {"237", "208", "329", "457", "274", "133", "094", "336"}) {
        const BankRule* rule = RuleRegistry::global().findCode(code);
        // Fatal on a missing rule, since the lines below dereference the pointer.
        ASSERT_NE(rule, nullptr);
        TblCobranca cobranca;
        // Starting with one entry shows that the list is not cleared either.
        std::vector<std::string> lines{"kept"};
        EXPECT_FALSE(rule->GerarRemessa(cobranca, lines)) << code;
        EXPECT_EQ(lines, std::vector<std::string>{"kept"}) << code;
        EXPECT_FALSE(rule->LerRetorno(cobranca, lines)) << code;
    }
}

TEST(PRuleFamily, LetterInWalletIsAConversionError)
{
    TblTitulo t = titleOf("237");
    base(t);
    // The wallet is part of the digits summed, so a letter in it stops the calculation instead of
    // being skipped.
    t.Carteira = "9A";
    EXPECT_THROW(t.DigitoNossoNumero(), ConversionError);
}

} // namespace
