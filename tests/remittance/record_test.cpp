// The record builder: fill rules, coverage of the record, the field that
// does not fit, control characters.
#include <gtest/gtest.h>

#include "remittance/core/record.h"

using namespace remittance;

// Both helpers pad up to the width, zeros on the left or blanks on the right, and return a longer
// value whole. A caller that needs a fixed width must check or cut the value itself.
TEST(RetZeroRetSpace, PadAndNeverCut)
{
    EXPECT_EQ(RetZero("123", 5), "00123");
    EXPECT_EQ(RetZero("123456", 5), "123456");
    EXPECT_EQ(RetZero("", 3), "000");
    EXPECT_EQ(RetSpace("AB", 4), "AB  ");
    EXPECT_EQ(RetSpace("ABCDE", 4), "ABCDE");
}

struct FillCase {
    const char* name;
    std::function<void(Record&)> fill;
    // The whole line is compared, so a case whose field is shorter than the record fills the rest
    // with blank.
    const char* expected;   // the record of 10 positions
};

class FillRules : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillRules, Field)
{
    Record r("teste", 10);
    GetParam().fill(r);
    EXPECT_EQ(r.line(), QString::fromUtf8(GetParam().expected));
}

// Amounts are rounded as the decimal that was written: 1.005 is stored in binary slightly below
// 1.005, so rounding the raw product could give 100, but 101 is expected. In the plain ASCII case
// each character without an equivalent becomes one blank, so the characters after it keep their
// positions.
INSTANTIATE_TEST_SUITE_P(
    Record, FillRules,
    ::testing::Values(
        FillCase{"num", [](Record& r) { r.num(1, 10, "f", "123"); }, "0000000123"},
        FillCase{"numCut", [](Record& r) { r.numCut(1, 10, "f", "123456789012"); }, "1234567890"},
        FillCase{"alpha", [](Record& r) { r.alpha(1, 10, "f", "ab"); }, "ab        "},
        FillCase{"alphaCut", [](Record& r) { r.alphaCut(1, 10, "f", "abcdefghijkl"); }, "abcdefghij"},
        // text: first n as bank text: the accents folded before the upper
        // case, so no accented lower-case letter stays lower case.
        FillCase{"text", [](Record& r) { r.text(1, 10, "f", QString::fromUtf8("João Conceição")); }, "JOAO CONCE"},
        // folded: the accents first, then upper case.
        FillCase{"folded", [](Record& r) { r.folded(1, 10, "f", QString::fromUtf8("João")); }, "JOAO      "},
        FillCase{"text folds before upper case", [](Record& r) { r.text(1, 10, "f", QString::fromUtf8("Papéis Ümit")); }, "PAPEIS UMI"},
        FillCase{"text in plain ASCII", [](Record& r) { r.text(1, 10, "f", QString::fromUtf8("€ “A”–™ü")); }, "   A - U  "},
        FillCase{"lit+blank", [](Record& r) { r.lit(1, 3, "f", u"ABC").blank(4, 10); }, "ABC       "},
        FillCase{"zeros", [](Record& r) { r.zeros(1, 10, "f"); }, "0000000000"},
        FillCase{"amount", [](Record& r) { r.amount(1, 10, "f", 1234.565); }, "0000123457"},
        FillCase{"amount rounds the decimal", [](Record& r) { r.amount(1, 10, "f", 1.005); }, "0000000101"},
        FillCase{"date", [](Record& r) { r.date(1, 8, "f", QDate(2024, 3, 5)).blank(9, 10); }, "05032024  "},
        FillCase{"no date", [](Record& r) { r.date(1, 8, "f", QDate()).blank(9, 10); }, "00000000  "}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "lit+blank" becomes
        // "lit_blank". Two case names that differ only in punctuation would collide.
        std::string n = info.param.name;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

struct ErrorCase {
    const char* name;
    std::function<void(Record&)> fill;
    const char* field;   // the field the error names
    // Says which catch branch of NamesTheField must be reached; the other branches fail on it.
    int kind;            // 0 layout, 1 overflow, 2 control character
};

class RecordErrors : public ::testing::TestWithParam<ErrorCase> {};

// The error may come from the fill or from line(). The "short" case needs line(): a field at 1 to
// 9 is valid in itself, and only the finished record shows that position 10 was left out. That
// error belongs to no field, so its expected name is empty.
TEST_P(RecordErrors, NamesTheField)
{
    Record r("Segmento_A", 10);
    try {
        GetParam().fill(r);
        (void)r.line();
        FAIL() << "no error";
    } catch (const LayoutError& e) {
        EXPECT_EQ(GetParam().kind, 0) << e.what();
        EXPECT_EQ(e.field(), QString::fromUtf8(GetParam().field)) << e.what();
    } catch (const FieldOverflow& e) {
        EXPECT_EQ(GetParam().kind, 1) << e.what();
        EXPECT_EQ(e.field(), QString::fromUtf8(GetParam().field));
        EXPECT_EQ(e.record(), "Segmento_A");
        EXPECT_TRUE(e.message().contains("Segmento_A")) << e.what();
    } catch (const ControlCharacter& e) {
        EXPECT_EQ(GetParam().kind, 2) << e.what();
        EXPECT_EQ(e.field(), QString::fromUtf8(GetParam().field));
    }
}

// 1000.00 is 100000 hundredths, six digits for five positions. A negative amount and a literal
// shorter than its range are reported as overflow too. In the last case the line break is the
// eleventh character, which the cut would remove, so control characters must be looked for in the
// whole value before it is cut.
INSTANTIATE_TEST_SUITE_P(
    Record, RecordErrors,
    ::testing::Values(
        ErrorCase{"gap", [](Record& r) { r.num(1, 3, "a", "1").num(5, 10, "b", "2"); }, "b", 0},
        ErrorCase{"overlap", [](Record& r) { r.num(1, 3, "a", "1").num(3, 10, "b", "2"); }, "b", 0},
        ErrorCase{"short", [](Record& r) { r.num(1, 9, "a", "1"); }, "", 0},
        ErrorCase{"past the end", [](Record& r) { r.num(1, 11, "a", "1"); }, "a", 0},
        ErrorCase{"number too long", [](Record& r) { r.num(1, 3, "banco", "1234").blank(4, 10); }, "banco", 1},
        ErrorCase{"text too long", [](Record& r) { r.alpha(1, 3, "nome", "ABCD").blank(4, 10); }, "nome", 1},
        ErrorCase{"literal short", [](Record& r) { r.lit(1, 3, "versao", u"04").blank(4, 10); }, "versao", 1},
        ErrorCase{"amount too big", [](Record& r) { r.amount(1, 5, "valor", 1000.00).blank(6, 10); }, "valor", 1},
        ErrorCase{"negative amount", [](Record& r) { r.amount(1, 5, "valor", -1.0).blank(6, 10); }, "valor", 1},
        ErrorCase{"line break", [](Record& r) { r.alphaCut(1, 10, "nome", "AB\r\nCD"); }, "nome", 2},
        ErrorCase{"tab", [](Record& r) { r.text(1, 10, "nome", "A\tB"); }, "nome", 2},
        ErrorCase{"control cut away still refused", [](Record& r) { r.alphaCut(1, 10, "nome", "ABCDEFGHIJ\n"); }, "nome", 2}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST(RecordMessages, ALongValueIsQuotedByItsStartAndTheLimitIsKept)
{
    // A 300-character name: the message quotes its start and still says the
    // field and its limit, within the log's 250 characters.
    const QString name = QStringLiteral("Fornecedor ") + QString(289, u'x');
    // This record takes the default length, because the field reaches position 30 and would not
    // fit the ten positions used above.
    Record r("Segmento_A");
    try {
        // The error is raised by alpha itself, with no call to line(). The name is 11 + 289 = 300
        // characters.
        r.alpha(1, 30, "nome do favorecido", name);
        FAIL() << "a value longer than its field was placed";
    } catch (const FieldOverflow& e) {
        EXPECT_LE(e.message().size(), 250) << e.message().toStdString();
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("O valor \"Fornecedor xxx"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("...\" não cabe"))) << e.message().toStdString();
        // Shortening must not touch the end of the message, and the count given is the length of
        // the real value, not of the quoted part.
        EXPECT_TRUE(e.message().endsWith(QString::fromUtf8("campo \"nome do favorecido\" (posições 1 a 30): tem 300 "
                                                           "caracteres para 30 posições.")))
            << e.message().toStdString();
    }
    // A short value is quoted whole.
    EXPECT_EQ(valorCitado(u"1234567890123"), QStringLiteral("1234567890123"));
    // The quote keeps 40 characters and then adds the dots, so a cut value takes 43.
    EXPECT_EQ(valorCitado(QString(41, u'9')), QString(40, u'9') + QStringLiteral("..."));
    // Here the dots count towards the limit and replace the middle: 3 + 3 + 3 = 9. Both ends
    // survive, which keeps the start of the quoted value and the field's limit in a long message.
    EXPECT_EQ(mensagemAte(QStringLiteral("abcdefghij"), 9), QStringLiteral("abc...hij"));
    EXPECT_EQ(mensagemAte(QStringLiteral("abc"), 9), QStringLiteral("abc"));
}
