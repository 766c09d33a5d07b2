// Number and document texts of the prints, in Brazilian form.
#include <gtest/gtest.h>

#include "printing/duplicatas/mascaras.h"
#include "printing/formatos.h"
#include "support/qt_print.h"

namespace {

// In a picture the comma asks for grouping and the point marks the decimals, while the result uses
// the Brazilian signs the other way round. A 0 forces a digit, so "000000" turns 123 into 000123,
// but a longer number such as 1234567 is not cut.
TEST(Formatos, FloatPictures)
{
    // Rounding comes before grouping: 999.5 with "#,##0" becomes 1000 and so gains its separator,
    // giving 1.000.
    const struct {
        const char* picture;
        double valor;
        const char* texto;
    } casos[] = {
        {"#,##0.00", 1234.56, "1.234,56"},
        {"#,##0.00", 8, "8,00"},
        {"#,##0.00", 0, "0,00"},
        {"#,##0.00", 0.005, "0,01"},          // half away from zero
        {"#,##0.00", 2.675, "2,68"},          // on the 15 significant digits, not the binary value
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0.00", -1234.5, "-1.234,50"},
        {"#,##0.00", 9999999999999.99, "9.999.999.999.999,99"},
        {"###,##0.00", 2.5, "2,50"},
        {"###,###,##0.00", 1000000, "1.000.000,00"},
        {",0.00", 1234.5, "1.234,50"},
        {",0.00", 0.3, "0,30"},
        {"0.00", 1234.5, "1234,50"},
        {"0.00", 0, "0,00"},
        {"000000", 123, "000123"},
        {"000000", 1234567, "1234567"},
        {"#,##0", 1000, "1.000"},
        {"#,##0", 999.5, "1.000"},
        {"#,##0", 0, "0"},
    };
    for (const auto& c : casos) EXPECT_EQ(printing::formatFloat(c.picture, c.valor), c.texto) << c.picture << " " << c.valor;
}

TEST(Formatos, CurrencyAndPlainNumbers)
{
    EXPECT_EQ(printing::moeda(1.23), "R$ 1,23");
    EXPECT_EQ(printing::moeda(1000 * 0.0033), "R$ 3,30");
    EXPECT_EQ(printing::moeda(1234567.8), "R$ 1.234.567,80");
    // The minus goes before the currency sign.
    EXPECT_EQ(printing::moeda(-1.5), "-R$ 1,50");
    // The amount rounds to zero, and the sign must go with it.
    EXPECT_EQ(printing::moeda(-0.001), "R$ 0,00");
    EXPECT_FALSE(printing::moeda(1).contains(QChar(0xA0)));   // a plain blank for the printer
    EXPECT_EQ(printing::numero(8), "8,00");
    EXPECT_EQ(printing::numeroInteiro(1002), "1.002");
    EXPECT_EQ(printing::floatToStr(12.5), "12,5");
    EXPECT_EQ(printing::floatToStr(100), "100");
    // The sum is 0.30000000000000004 in binary floating point, so the text has to be made from
    // fewer digits.
    EXPECT_EQ(printing::floatToStr(0.1 + 0.2), "0,3");
}

// The masks work on the digits alone, so masked and bare input agree. Short numbers are filled
// with zeros on the left: 12345678909 as a CNPJ becomes 00.012.345/6789-09. Digits beyond the 11
// of a CPF stay in its last group, as in 112.223.330-00181.
TEST(Mascaras, CnpjAndCpfFromTheirDigits)
{
    const struct {
        const char* texto;
        const char* cnpj;
        const char* cpf;
    } casos[] = {
        {"11222333000181", "11.222.333/0001-81", "112.223.330-00181"},
        {"11.222.333/0001-81", "11.222.333/0001-81", "112.223.330-00181"},
        {"12345678909", "00.012.345/6789-09", "123.456.789-09"},
        {"123.456.789-09", "00.012.345/6789-09", "123.456.789-09"},
        {"0000012345678909", "00.012.345/6789-09", "123.456.789-09"},   // leading zeros count for nothing
        {"0", "00.000.000/0000-00", "000.000.000-00"},
        // A document without digits prints an empty field.
        {"", "", ""},
        {"ISENTO", "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(printing::MascaraCNPJ(c.texto), c.cnpj) << c.texto;
        EXPECT_EQ(printing::MascaraCPF(c.texto), c.cpf) << c.texto;
    }
}

}  // namespace
