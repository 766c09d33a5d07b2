// Check digits, the due-date factor and the fixed-width field.
#include "slip_engine/core/errors.h"
#include "slip_engine/model.h"
#include "slip_engine/routines.h"

#include <gtest/gtest.h>

using namespace slip;

namespace {

// Pins the routines that bank rules build on, with input and expected output side by side: the
// due-date factor, the check digits by modulo 10, modulo 11 and fixed weights, the fixed-width
// field, and small helpers for zeros, masks and decimal sums. The tests share no state and call
// the routines directly, so a failure points at one routine rather than at a bank rule.
TEST(DueFactor, PublishedRuleWithRestartAt1000)
{
    struct Row {
        int y, m, d;
        const char* factor;
    };
    // Day 0 is 7 October 1997. After 9999 the count restarts at 1000, so 22 February 2025 is 1000
    // again and 1 January 2030, 1774 days later, is 2774. Dates before the base give negative
    // text, and nothing is padded to four digits.
    const Row rows[] = {
        {1997, 10, 7, "0"},     {1997, 10, 6, "-1"},    {2000, 7, 3, "1000"},  {2025, 2, 21, "9999"},
        {2025, 2, 22, "1000"},  {2025, 2, 23, "1001"},  {2049, 10, 13, "9999"}, {1899, 12, 30, "-35710"},
        {2024, 12, 31, "9947"}, {2030, 1, 1, "2774"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ObterFatorVencimento(DateTime::fromDate(r.y, r.m, r.d)), r.factor)
            << r.d << "/" << r.m << "/" << r.y;
}

TEST(DueFactor, TimeOfDayDoesNotChangeTheFactor)
{
    EXPECT_EQ(ObterFatorVencimento(DateTime::fromDateTime(2025, 2, 22, 23, 59, 59)), "1000");
    // The time must be cut off, not rounded; otherwise the last second of the 21st would count as
    // the next day and give 1000.
    EXPECT_EQ(ObterFatorVencimento(DateTime::fromDateTime(2025, 2, 21, 23, 59, 59)), "9999");
    EXPECT_EQ(ObterFatorVencimento(DateTime::fromDateTime(2000, 7, 3, 12, 0, 0)), "1000");
    // Truncation towards zero: half a day before the base is still 0.
    EXPECT_EQ(ObterFatorVencimento(DateTime::fromDateTime(1997, 10, 6, 12, 0, 0)), "0");
}

TEST(CheckDigits, Modulo10)
{
    // Weights 2 and 1 alternate from the right, and two-digit products have their digits added:
    // 2615 gives 1 + 1 + 3 + 2 = 7, and 10 - 7 = 3. An empty text sums to 0 and gives 0.
    const std::pair<const char*, const char*> rows[] = {{"2615", "3"}, {"12345", "5"}, {"8888", "0"}, {"", "0"},
                                                        {"0", "0"},    {"9", "1"},     {"19", "0"}};
    for (auto [in, out] : rows)
        EXPECT_EQ(DigitoModulo10(in), out) << in;
}

TEST(CheckDigits, Modulo11)
{
    // Weights rise from 2 at the right: 14 + 9 + 8 = 31 leaves 9, and 11 - 9 = 2.
    EXPECT_EQ(DigitoModulo11("237", 9), "2");
    EXPECT_EQ(DigitoModulo11("12345678", 9), "9");
    // With 7 as the highest weight the sum is 138 instead of 156; remainder 6 gives 5.
    EXPECT_EQ(DigitoModulo11("12345678", 7), "5");
    // With true the function returns the remainder itself, which can be two characters long, so
    // the caller must turn it into a digit.
    EXPECT_EQ(DigitoModulo11("5", 9, true), "10");       // remainder 10 asked for
    EXPECT_EQ(DigitoModulo11("5", 9), "1");              // r = 10 gives 11 - 10
    EXPECT_EQ(DigitoModulo11("6", 9, true), "1");
    EXPECT_EQ(DigitoModulo11("6", 9), "0");              // remainder 1
    EXPECT_EQ(DigitoModulo11("14", 9, true), "0");
    EXPECT_EQ(DigitoModulo11("14", 9), "0");             // remainder 0
    EXPECT_EQ(DigitoModulo11Base9("12345678"), "9");
    // Weights restart at 2 after the highest: 2,3,2,3 for B = 3.
    EXPECT_EQ(DigitoModulo11("1111", 3, true), "10");
}

TEST(CheckDigits, Safra)
{
    EXPECT_EQ(DigitoModulo11Safra("5", 9), "1");  // r = 10
    EXPECT_EQ(DigitoModulo11Safra("6", 9), "0");  // r = 1
    // Differs from DigitoModulo11, where remainder 0 gives 0.
    EXPECT_EQ(DigitoModulo11Safra("14", 9), "1"); // r = 0
    EXPECT_EQ(DigitoModulo11Safra("2", 9), "7");
    EXPECT_EQ(DigitoModulo11Safra("6", 9, true), "1");
}

TEST(CheckDigits, Pesos1973)
{
    // Nothing is subtracted at the end: weights 0, 1, 9 give 2 + 27 = 29, and its last figure is
    // the digit. After the 0 the weights 1, 9, 7, 3 repeat.
    EXPECT_EQ(DigitoPesos1973("123"), "9");
    EXPECT_EQ(DigitoPesos1973("900000000000000000000"), "0"); // the first digit weighs 0
    EXPECT_EQ(DigitoPesos1973("123412123456781234567"), "8");
}

TEST(CheckDigits, NonDigitRaisesConversionError)
{
    EXPECT_THROW(DigitoModulo10("12a"), ConversionError);
    EXPECT_THROW(DigitoModulo11("1 2", 9), ConversionError);
    EXPECT_THROW(DigitoModulo11Safra("-1", 9), ConversionError);
    EXPECT_THROW(DigitoPesos1973("1.2"), ConversionError);
    EXPECT_THROW(DigitoModulo11("é", 9), ConversionError);
    try {
        DigitoModulo10("1x");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'x' não é um valor inteiro válido");
    }
}

struct FieldRow {
    const char* value;
    int width;
    // True fills on the right and keeps the first characters; false fills on the left and keeps
    // the last.
    bool right;
    char pad;
    const char* expected;
};

TEST(FormatarCampo, Table)
{
    const FieldRow rows[] = {
        {"1", 3, false, '0', "001"},
        {"12345", 3, false, '0', "345"},       // keeps the LAST characters
        {"ab", 6, true, ' ', "AB    "},        // the first ones on the right
        {"abcdefgh", 3, true, ' ', "ABC"},
        {"x", 0, false, '0', ""},
        {"7", 3, false, '*', "  7"},           // a symbol pads with blanks
        {"7", 3, false, 'z', "ZZ7"},           // a letter pads (upper-cased)
        {"   ", 4, false, '0', "0000"},
        {"  São Paulo  ", 12, true, ' ', "SAO PAULO   "},
        {"Ação", 4, true, ' ', "ACAO"},
        {"ÀÁÂÃÄ ÇÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ", 29, true, ' ', "AAAAA CEEEE IIII N OOOOO UUUU"},
        {"àáâãäçèéêëìíîïñòóôõöùúûü", 24, true, ' ', "AAAAACEEEEIIIINOOOOOUUUU"},
        {"ÅÆÐ×Ø", 5, true, '.', "     "},     // outside the folding list: blanks
        {"a?b", 3, true, ' ', "A B"},
        {"a\tb", 3, true, ' ', "A B"},
        {"\t x \r\n", 3, false, '0', "00X"},  // control characters trimmed at the ends
        {"ß ÿ ı", 5, true, ' ', "    I"},     // ß and ÿ have no plain capital; dotless i has
        {"`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>", 31, true, ' ', "`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>"},
        {"€", 1, true, ' ', " "},
        {"12.345.678/0001-90", 14, false, '0', "45.678/0001-90"}, // punctuation passes, the left is lost
    };
    for (const FieldRow& r : rows) {
        EXPECT_EQ(FormatarCampo(r.value, r.width, r.right, r.pad), r.expected) << "'" << r.value << "'";
    }
}

TEST(FormatarCampo, WidthIsExactAndAccentedTextCountsCharacters)
{
    // Each letter is two bytes in UTF-8 but counts as one character, so three zeros are added.
    EXPECT_EQ(FormatarCampo("Éé", 5, false, '0'), "000EE");
    EXPECT_EQ(FormatarCampo("ÉéÉéÉé", 3, false, '0'), "EEE");
    EXPECT_EQ(FormatarCampo("x", -2, true, ' '), "");
}

TEST(SmallRoutines, RemoverZerosEsquerda)
{
    EXPECT_EQ(RemoverZerosEsquerda("000120"), "120");
    EXPECT_EQ(RemoverZerosEsquerda("00-5"), "-5");
    EXPECT_EQ(RemoverZerosEsquerda("0000"), "");
    // Letters in front are dropped along with the zeros; a minus sign, as above, stops the
    // removal.
    EXPECT_EQ(RemoverZerosEsquerda("ab012"), "12");
    EXPECT_EQ(RemoverZerosEsquerda(""), "");
}

TEST(SmallRoutines, AplicarMascaraFullInputs)
{
    // A backslash puts the next character in as it is, ! sets the fill direction, and after the
    // semicolons come the literal flag and the blank character.
    EXPECT_EQ(AplicarMascara("!000\\.000\\.000\\-00;0; ", "12345678901"), "123.456.789-01");
    EXPECT_EQ(AplicarMascara("!00\\.000\\.000\\/0000\\-00;0; ", "12345678000190"), "12.345.678/0001-90");
    EXPECT_EQ(AplicarMascara("00000-000;0; ", "12345678"), "12345-678");
    EXPECT_EQ(AplicarMascara("!###\\.###\\.###\\.###\\-##;0; ", "00012345678901"), "000.123.456.789-01");
    EXPECT_EQ(AplicarMascara("#####\\-##;0; ", "1234567"), "12345-67");
}

TEST(SmallRoutines, AplicarMascaraShortAndLongInputs)
{
    // '!' fills from the right: a short value leaves the leading positions blank.
    EXPECT_EQ(AplicarMascara("!000\\.000\\.000\\-00;0; ", "123"), "   .   .  1-23");
    // Without '!' it fills from the left.
    EXPECT_EQ(AplicarMascara("00000-000;0; ", "123"), "123  -   ");
    EXPECT_EQ(AplicarMascara("00000-000;0;_", ""), "_____-___");
    // Too long: the first characters, or the last with '!'.
    EXPECT_EQ(AplicarMascara("00000-000;0; ", "1234567890"), "12345-678");
    EXPECT_EQ(AplicarMascara("!00000-000;0; ", "1234567890"), "34567-890");
    // Literals kept in the value.
    EXPECT_EQ(AplicarMascara("00000-000;1;_", "12345-678"), "12345-678");
}

TEST(SmallRoutines, ModuloHsbcSumsDecimalTexts)
{
    slip::TblTitulo t;
    EXPECT_EQ(t.ModuloHsbc("1,5", "2", "-0,25"), "3,25");
    // The sum must be exact in decimal; binary doubles would give slightly more than 0.3.
    EXPECT_EQ(t.ModuloHsbc("0,1", "0,2", "0"), "0,3");
    EXPECT_EQ(t.ModuloHsbc(" 10 ", "0", "0"), "10");
    // The comma is the decimal sign, so a point is refused, as is an empty text.
    EXPECT_THROW(t.ModuloHsbc("1.5", "0", "0"), ConversionError);
    EXPECT_THROW(t.ModuloHsbc("", "0", "0"), ConversionError);
}

} // namespace
