/*
 * Checks fixed-width record layouts: how a description is validated, how a variant is derived from
 * a base layout, and how fields are read from a line. Positions count from 1 and include both
 * ends. The constructor and with() both refuse a description that does not cover the record
 * exactly, so a layout that exists has no holes or overlaps.
 */
#include "platform/text/layout.h"

#include <gtest/gtest.h>

using platform::text::Fill;
using platform::text::FieldSpec;
using platform::text::LayoutDescriptionError;
using platform::text::Picture;
using platform::text::RecordLayout;

namespace {

RecordLayout small()
{
    return RecordLayout("Small", 20,
                        {{"banco", "Código do banco", 1, 3, Fill::Num},
                         {"tipo", "Tipo de registro", 4, 4, Fill::Literal, "0"},
                         {"convenio", "Convênio", 5, 14, Fill::Alpha},
                         {"valor", "Valor", 15, 20, Fill::Amount, {}, 2}});
}

}  // namespace

TEST(RecordLayout, RefusesDescriptionsThatDoNotCoverTheRecord)
{
    // Each description breaks one rule of a 10-position record. In the gap case one field ends at
    // 3 and the next starts at 5, so the hole reported is 4-4.
    struct Case {
        const char* why;
        std::vector<FieldSpec> fields;
        const char* says;
    } cases[] = {
        {"gap", {{"a", "", 1, 3, Fill::Num}, {"b", "", 5, 10, Fill::Blank}}, "gap at 4-4"},
        {"overlap", {{"a", "", 1, 3, Fill::Num}, {"b", "", 3, 10, Fill::Blank}}, "overlaps"},
        {"short", {{"a", "", 1, 3, Fill::Num}, {"b", "", 4, 9, Fill::Blank}}, "fields end at 9 of 10"},
        {"past the end", {{"a", "", 1, 3, Fill::Num}, {"b", "", 4, 11, Fill::Blank}}, "past the record"},
        {"same id", {{"a", "", 1, 3, Fill::Num}, {"a", "", 4, 10, Fill::Blank}}, "id used twice"},
        {"literal too short", {{"a", "", 1, 3, Fill::Literal, "12"}, {"b", "", 4, 10, Fill::Blank}}, "does not fill"},
        {"date not 8", {{"a", "", 1, 3, Fill::Date}, {"b", "", 4, 10, Fill::Blank}}, "8 positions"},
    };
    for (const Case& c : cases) {
        try {
            RecordLayout("R", 10, c.fields);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const LayoutDescriptionError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.why << ": " << e.what();
        }
    }
}

TEST(RecordLayout, ABankProfileReplacesOnlyTheFieldsItNames)
{
    const RecordLayout base = small();
    // One field renamed in place, one split in two.
    const RecordLayout bank = base.with("Small_Bank", {{"tipo", "Tipo", 4, 4, Fill::Literal, "1"},
                                                       {"convenio", "Convênio", 5, 9, Fill::Num},
                                                       {"carteira", "Carteira", 10, 14, Fill::Alpha}});
    // convenio shrinks from 5-14 to 5-9 and carteira takes 10-14, turning four fields into five.
    ASSERT_EQ(bank.fields().size(), 5u);
    EXPECT_EQ(bank.field("tipo").value, "1");
    EXPECT_EQ(bank.field("convenio").end, 9);
    EXPECT_EQ(bank.field("carteira").start, 10);
    // Fields are kept in position order: carteira lands before valor and moves it from index 3 to
    // 4.
    EXPECT_EQ(bank.indexOf("valor"), 4);
    // The generic record is untouched.
    EXPECT_EQ(base.field("convenio").end, 14);
    EXPECT_EQ(base.field("tipo").value, "0");
    // A change that leaves a hole is refused like any other description.
    EXPECT_THROW(base.with("Holed", {{"convenio", "", 5, 9, Fill::Num}}), LayoutDescriptionError);
}

TEST(RecordLayout, ReadsFieldsByIdAndNeverPastTheLine)
{
    const RecordLayout r = small();
    const QString line = QStringLiteral("0010ABC       012345");
    EXPECT_EQ(r.read(line, "banco"), u"001");
    EXPECT_EQ(r.read(line, "valor"), u"012345");
    // Cut at 17 characters, the line holds three of the six positions 15-20, and those three are
    // returned without padding.
    EXPECT_EQ(r.read(QStringView(line).left(17), "valor"), u"012");
    // The line ends at position 3, just before this field starts, so the read is empty rather than
    // out of bounds. An unknown id, by contrast, throws.
    EXPECT_TRUE(r.read(QStringView(line).left(3), "tipo").isEmpty());
    EXPECT_THROW((void)r.field("nope"), LayoutDescriptionError);
    EXPECT_EQ(r.field("valor").picture(), Picture::Numeric);
    EXPECT_EQ(r.field("convenio").picture(), Picture::Alphanumeric);
}
