// A record filled from its description: the defaults of unset fields, the
// fill rule of each field by its id, blank fields that take no value, and
// the same messages as the positional builder.
#include <gtest/gtest.h>

#include "remittance/core/record.h"

using namespace remittance;
using platform::text::Fill;
using platform::text::LayoutDescriptionError;
using platform::text::RecordLayout;

namespace {

// The fields run from 1 to 40 without a gap. The description is a function-local static, so it is
// built on the first call and the tests share that one object.
const RecordLayout& sample()
{
    static const RecordLayout r("Amostra", 40,
                                {{"banco", "banco", 1, 3, Fill::Num},
                                 {"tipo", "tipo de registro", 4, 4, Fill::Literal, "3"},
                                 {"nome", "nome", 5, 12, Fill::Text},
                                 {"reservado", "reservado", 13, 15, Fill::Blank},
                                 {"valor", "valor", 16, 22, Fill::Amount, {}, 2},
                                 {"data", "data", 23, 30, Fill::Date},
                                 {"zeros", "zeros", 31, 33, Fill::Zeros},
                                 {"versao", "versão", 34, 36, Fill::Num},
                                 {"codigo", "código", 37, 40, Fill::AlphaCut}});
    return r;
}

}  // namespace

TEST(RecordFromLayout, UnsetFieldsTakeTheirFill)
{
    EXPECT_EQ(Record(sample()).line(), u"0003        " "   " "0000000" "00000000" "000" "000" "    ");
}

TEST(RecordFromLayout, FillsEachFieldByItsRule)
{
    Record r(sample());
    r.set("banco", u"41")
        .set("nome", QString::fromUtf8("joão silva"))
        .set("reservado", u"XYZ")   // the description leaves it blank
        .set("tipo", u"9")          // and fixes this one
        .set("valor", 12.345)
        .set("data", QDate(2026, 12, 19))
        .set("zeros", u"999")
        .set("versao", 7)
        .set("codigo", u"ABCDEF");
    // 12.345 with two decimals is 1234.5 hundredths, rounded to 1235 and padded to seven digits.
    // The name is folded, put in upper case and cut at eight characters; the code is cut at four.
    EXPECT_EQ(r.line(), QString::fromUtf8("041" "3" "JOAO SIL" "   " "0001235" "19122026" "000" "007" "ABCD"));
    EXPECT_EQ(r.name(), "Amostra");
}

TEST(RecordFromLayout, TheSameMessagesAsThePositionalBuilder)
{
    // Gives the text of the RecordError that f throws, or an empty string when it throws nothing,
    // so the checks on a message's content also fail when no error comes.
    auto message = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const RecordError& e) {
            return e.message();
        }
        return QString();
    };
    const QString byLayout = message([] { Record(sample(), QStringLiteral("Segmento_A")).set("banco", u"1234"); });
    const QString byPosition = message([] { Record(QStringLiteral("Segmento_A"), 40).num(1, 3, "banco", "1234"); });
    // Two empty strings would compare equal, so the equality below means something only after this
    // check.
    EXPECT_FALSE(byLayout.isEmpty());
    EXPECT_EQ(byLayout, byPosition);
    // num fills 1 to 33 only so that the literal at 34 follows on without a gap. "04" is then
    // refused for being two characters in three positions.
    EXPECT_EQ(message([] { Record(sample()).setExact("versao", u"04"); }),
              message([] { Record(QStringLiteral("Amostra"), 40).num(1, 33, "x", "").lit(34, 36, "versão", u"04"); }));
    EXPECT_TRUE(message([] { Record(sample()).set("nome", u"A\nB"); }).contains(u"caractere de controle"));
    EXPECT_TRUE(message([] { Record(sample()).set("valor", -1.0); }).contains(u"valor negativo"));
    // The message names the field by its description, not by its id "tipo".
    EXPECT_TRUE(message([] { Record(sample()).setExact("tipo", u"33"); }).contains(u"tipo de registro"));
}

TEST(RecordFromLayout, AWriterFaultIsADescriptionError)
{
    // The five cases are an id that is not described, a number for a text field, text for an
    // amount, a date for a numeric field, and a record built by position, which has no description
    // to find the id in.
    EXPECT_THROW(Record(sample()).set("agencia", u"1"), LayoutDescriptionError);
    EXPECT_THROW(Record(sample()).set("nome", 1.5), LayoutDescriptionError);
    EXPECT_THROW(Record(sample()).set("valor", u"150"), LayoutDescriptionError);
    EXPECT_THROW(Record(sample()).set("banco", QDate(2026, 1, 1)), LayoutDescriptionError);
    EXPECT_THROW(Record(QStringLiteral("x"), 10).set("banco", u"1"), LayoutDescriptionError);
}
