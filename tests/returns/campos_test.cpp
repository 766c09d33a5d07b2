// Fields, amounts and dates of return lines: positions that run past the end
// of the line, amounts from digits whatever the workstation's locale, dates
// that do not exist.
#include <gtest/gtest.h>

#include <QLocale>

#include "returns/campos.h"

using namespace returns;

TEST(Campo, PositionsPastTheEndGiveShorterOrEmptyText)
{
    // Nine characters: blanks at 1-2, "12" at 3-4, a blank at 5, "AB" at 6-7, blanks at 8-9.
    // Positions count from 1, so 0 is as empty as 50. Asking for ten characters from 5 yields " AB
    // ", trimmed to "AB"; campoBruto keeps the blanks.
    const QString linha = QStringLiteral("  12 AB  ");
    EXPECT_EQ(campo(linha, 1, 4).texto, "12");
    EXPECT_EQ(campo(linha, 5, 10).texto, "AB");
    EXPECT_EQ(campo(linha, 9, 5).texto, "");
    EXPECT_EQ(campo(linha, 50, 5).texto, "");
    EXPECT_EQ(campo(linha, 0, 5).texto, "");
    EXPECT_EQ(campoBruto(linha, 1, 3).texto, "  1");
    EXPECT_EQ(campo(QString(), 1, 3).texto, "");
    // The range comes from the start and length asked for, 21 + 3 - 1 = 23, even though this line
    // has only nine characters. A length of 1 takes the singular form.
    EXPECT_EQ(campo(linha, 21, 3).posicoes(), "posições 21-23");
    EXPECT_EQ(campo(linha, 8, 1).posicoes(), "posição 8");
}

TEST(Campo, TrimRemovesBlanksButKeepsNoBreakSpace)
{
    EXPECT_EQ(Trim(u"  a b  "), "a b");
    // Qt's own trimmed() counts U+00A0 as a space and would strip it, so Trim cannot simply be
    // replaced by it.
    EXPECT_EQ(Trim(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0"));
    EXPECT_EQ(Trim(u"   "), "");
}

TEST(Numeros, TextIntoANumberColumn)
{
    const struct {
        const char* in;
        QVariant out;
    } ok[] = {
        {"001", qlonglong(1)},
        {"000001234567", qlonglong(1234567)},
        {"  12 ", qlonglong(12)},
        {"", QVariant()},
        {"   ", QVariant()},
        {"-5", qlonglong(-5)},
        {"12,50", 12.5},
        {"12.50", 12.5},
        {"3,00", qlonglong(3)},
        {"999999999999999999", qlonglong(999999999999999999LL)},
    };
    for (const auto& c : ok) {
        QVariant v = numeroDeTexto(QString::fromLatin1(c.in), "X");
        EXPECT_EQ(v.isNull(), c.out.isNull()) << c.in;
        if (!c.out.isNull()) {
            EXPECT_DOUBLE_EQ(v.toDouble(), c.out.toDouble()) << c.in;
        }
    }
    // The last two would pass a general number parser: a hexadecimal prefix and an exponent are no
    // numbers in a bank's field.
    for (const char* bad : {"AB", "1A", "1.2.3", "1,2,3", "+", "-", ".", "1 2", "0x10", "1e5"})
        EXPECT_THROW(numeroDeTexto(QString::fromLatin1(bad), "BANCO"), ErroConversao) << bad;
    try {
        numeroDeTexto(u"7X", "BANCO (posições 21-23)");
        FAIL();
    } catch (const ErroConversao& e) {
        EXPECT_STREQ(e.what(), "BANCO (posições 21-23): \"7X\" não é um número válido");
    }
}

TEST(Valores, DigitsWithTwoImpliedDecimalsInAnyLocale)
{
    // setDefault changes the locale of the whole process. A failed EXPECT does not leave the
    // function, so the restore after the loop is still reached and later tests keep their locale.
    const QLocale antes;
    for (const char* nome : {"pt_BR", "en_US", "de_DE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(nome)));
        // The last two digits are the cents: 12345 / 100 = 123.45. A decimal comma, as in pt_BR
        // and de_DE, must not change that.
        EXPECT_DOUBLE_EQ(valorCentavos(Campo{"000000000012345", 163, 15}, "VALOR"), 123.45) << nome;
        EXPECT_DOUBLE_EQ(valorCentavos(Campo{"999999999999999", 163, 15}, "VALOR"), 9999999999999.99) << nome;
        EXPECT_DOUBLE_EQ(valorCentavos(Campo{"000000000000000", 163, 15}, "VALOR"), 0.0) << nome;
        EXPECT_DOUBLE_EQ(valorInteiroDecimais(Campo{"00012345", 195, 8}, Campo{"67", 203, 2}, "VALOR"), 12345.67) << nome;
    }
    QLocale::setDefault(antes);
    // Stricter than numeroDeTexto: blanks, a sign, a separator or no text at all are errors here,
    // never a null or a zero.
    for (const char* bad : {"", "00000000001234A", "   12 34", "-000000000001234", "12.34", "12,34"})
        EXPECT_THROW(valorCentavos(Campo{QString::fromLatin1(bad), 163, 15}, "VALOR"), ErroConversao) << bad;
    EXPECT_THROW(valorInteiroDecimais(Campo{"123", 1, 3}, Campo{"", 4, 2}, "VALOR"), ErroConversao);
    EXPECT_THROW(valorInteiroDecimais(Campo{"12A", 1, 3}, Campo{"00", 4, 2}, "VALOR"), ErroConversao);
    try {
        // The message takes its range from the field, 163 + 15 - 1 = 177, not from the three
        // characters found.
        valorCentavos(Campo{"ABC", 163, 15}, "VALOR_DOCUMENTO");
        FAIL();
    } catch (const ErroConversao& e) {
        EXPECT_STREQ(e.what(), "VALOR_DOCUMENTO (posições 163-177): \"ABC\" não é um valor em dígitos");
    }
}

TEST(Datas, RebuiltAsDayMonthYear)
{
    // An invalid QDate stands for "no date", and two invalid dates compare equal, so a bad text is
    // expected to give QDate() without throwing.
    const struct {
        const char* in;
        QDate out;
    } casos[] = {
        {"15032024", QDate(2024, 3, 15)},
        {"29022024", QDate(2024, 2, 29)},
        {"29022023", QDate()},   // not a leap year
        {"31022024", QDate()},
        {"00000000", QDate()},
        {"", QDate()},
        {"        ", QDate()},
        {"1503202", QDate(202, 3, 15)},   // a three-digit year stands as it is
        {"AB032024", QDate()},
        {"15 32024", QDate(2024, 3, 15)},   // each part is trimmed
        {"99999999", QDate()},
        {"01011900", QDate(1900, 1, 1)},
    };
    for (const auto& c : casos) EXPECT_EQ(dataDDMMAAAA(QString::fromLatin1(c.in)), c.out) << c.in;
    EXPECT_EQ(dataAAAAMMDD(u"20240315"), QDate(2024, 3, 15));
    EXPECT_EQ(dataAAAAMMDD(u"20240231"), QDate());
    EXPECT_EQ(textoDDMMAAAA(u"15032024"), "15/03/2024");
    EXPECT_EQ(dataDeTexto(u" 5", u"3 ", u"2024"), QDate(2024, 3, 5));
}

TEST(Datas, TwoDigitYearsTakeTheFiftyYearWindow)
{
    // The year falls at most 49 years ahead of the reference: from 2026, 75 gives 2075, while 76
    // would be 50 ahead and becomes 1976.
    EXPECT_EQ(anoComJanela(26, 2026), 2026);
    EXPECT_EQ(anoComJanela(80, 2026), 1980);
    EXPECT_EQ(anoComJanela(75, 2026), 2075);
    EXPECT_EQ(anoComJanela(76, 2026), 1976);
    EXPECT_EQ(anoComJanela(0, 2026), 2000);
    // Taken from the clock so that the expected date holds in whatever year the test runs; the
    // padding keeps a year such as 2105 as "05".
    const int ano = QDate::currentDate().year();
    EXPECT_EQ(dataDDMMAA(QStringLiteral("1503%1").arg(ano % 100, 2, 10, QChar(u'0'))), QDate(ano, 3, 15));
}

TEST(SoNumerosValor, DigitsReadAsANumber)
{
    // Characters other than digits are dropped before reading, so "D123" is 123 and a text with no
    // digit is 0, not an error. The text form loses its leading zeros in the same way.
    EXPECT_DOUBLE_EQ(SoNumerosValor("00000000000000012345"), 12345.0);
    EXPECT_DOUBLE_EQ(SoNumerosValor("D123"), 123.0);
    EXPECT_DOUBLE_EQ(SoNumerosValor("sem digito"), 0.0);
    EXPECT_DOUBLE_EQ(SoNumerosValor(""), 0.0);
    EXPECT_EQ(textoSoNumerosValor("00000000000000012345"), "12345");
    EXPECT_EQ(textoSoNumerosValor("ABC"), "0");
    EXPECT_EQ(textoSoNumerosValor("000"), "0");
    EXPECT_EQ(textoDeNumero(9001), "9001");
    EXPECT_EQ(textoDeNumero(12.5), "12.5");
}
