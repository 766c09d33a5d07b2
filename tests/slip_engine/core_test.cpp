// Currency, date-time, clock and text routines of the engine.
#include "slip_engine/core/clock.h"
#include "slip_engine/core/currency.h"
#include "slip_engine/core/datetime.h"
#include "slip_engine/core/errors.h"
#include "slip_engine/core/text.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace slip;

namespace {

TEST(Currency, ParseIsExact)
{
    // raw() counts ten-thousandths, so four decimals are kept without loss.
    EXPECT_EQ(Currency::parse("10.005").raw(), 100050);
    EXPECT_EQ(Currency::parse("-0.0001").raw(), -1);
    EXPECT_EQ(Currency::parse(" 1234,56 ", ',').raw(), 12345600);
    EXPECT_EQ(Currency::parse("7").raw(), 70000);
    EXPECT_EQ(Currency::parse(".5").raw(), 5000);
    // A fifth decimal, a comma that was not passed as the separator and an exponent are refused
    // rather than rounded or skipped. The last value would be 9223372036854780000 ten-thousandths,
    // just above what a signed 64-bit integer holds.
    for (const char* bad : {"", "-", "1.23456", "1,5", "1e3", "12a", "--1", "922337203685478"})
        EXPECT_THROW(Currency::parse(bad), ConversionError) << bad;
}

TEST(Currency, CentsRoundHalfAwayFromZeroOrToEven)
{
    // 10.005 lies halfway between 1000 and 1001 cents: away from zero gives 1001, to even gives
    // 1000. For 10.015 both rules agree on 1002, because that neighbour is also the even one.
    const std::tuple<const char*, std::int64_t, std::int64_t> rows[] = {
        {"10.005", 1001, 1000}, {"10.0049", 1000, 1000}, {"10.015", 1002, 1002},
        {"-10.005", -1001, -1000}, {"0.0050", 1, 0}, {"99999999.99", 9999999999, 9999999999},
    };
    for (auto [text, away, even] : rows) {
        Currency c = Currency::parse(text);
        EXPECT_EQ(c.toCents(Rounding::HalfAwayFromZero), away) << text;
        EXPECT_EQ(c.toCents(Rounding::HalfEven), even) << text;
    }
}

TEST(Currency, FromDoubleRoundsToTenThousandthsTiesToEven)
{
    EXPECT_EQ(Currency::fromDouble(123.45).raw(), 1234500);
    // 0.03125 is 1/32 and exact in binary, so 312.5 ten-thousandths is a true tie and goes to 312.
    // Below, 937.5 goes up to 938.
    EXPECT_EQ(Currency::fromDouble(0.03125).raw(), 312); // exact ties go to the even neighbour
    EXPECT_EQ(Currency::fromDouble(0.09375).raw(), 938);
    EXPECT_EQ(Currency::fromDouble(-0.03125).raw(), -312);
    EXPECT_THROW(Currency::fromDouble(1e300), EngineError);
}

TEST(Currency, FormatAndArithmetic)
{
    EXPECT_EQ(Currency::parse("1234567.895").format2(',', '.'), "1.234.567,90");
    EXPECT_EQ(Currency::parse("-0.5").format2(',', '.'), "-0,50");
    EXPECT_EQ(Currency::parse("10").format2('.', '\0'), "10.00");
    EXPECT_EQ(Currency::parse("1.5").toString(), "1.5000");
    EXPECT_EQ((Currency::parse("100") - Currency::parse("2.5") + Currency::parse("1")).format2(), "98,50");
    EXPECT_EQ(Currency::parse("2.5") * 3, Currency::parse("7.5"));
    // An overflow must throw, not wrap round to a negative amount.
    EXPECT_THROW(Currency::fromRaw(INT64_MAX) + Currency::fromRaw(1), EngineError);
    EXPECT_LT(Currency::parse("1"), Currency::parse("1.0001"));
}

TEST(DateTime, SerialDaysSince1899)
{
    EXPECT_EQ(DateTime::fromDate(1899, 12, 30).serial(), 0);
    EXPECT_TRUE(DateTime().isUnset());
    EXPECT_EQ(DateTime::fromDate(1997, 10, 7).serial(), 35710);
    EXPECT_EQ(DateTime::fromDate(2025, 2, 22).serial(), 45710);
    DateTime noon = DateTime::fromDateTime(2024, 3, 5, 12, 0, 0);
    EXPECT_DOUBLE_EQ(noon.serial(), DateTime::fromDate(2024, 3, 5).serial() + 0.5);
    EXPECT_EQ(noon.datePart(), DateTime::fromDate(2024, 3, 5));
    // Before 1899 the fraction is still the time of the (negative) day.
    DateTime before = DateTime::fromDateTime(1899, 12, 29, 6, 0, 0);
    // Six in the morning of day -1 is -1.25, not -0.75: the quarter day is added away from zero.
    EXPECT_DOUBLE_EQ(before.serial(), -1.25);
    EXPECT_EQ(before.date(), QDate(1899, 12, 29));
    EXPECT_EQ(before.time(), QTime(6, 0));
    EXPECT_THROW(DateTime::fromDate(2025, 2, 29), ConversionError);
    EXPECT_THROW(DateTime::fromDateTime(2025, 2, 1, 24, 0, 0), ConversionError);
    // Only 23 hours lie between the two, so the count is 0 although the calendar dates differ.
    EXPECT_EQ(wholeDaysBetween(DateTime::fromDate(2025, 2, 22), DateTime::fromDateTime(2025, 2, 21, 1, 0, 0)), 0);
}

TEST(DateTime, ParseDate)
{
    EXPECT_EQ(DateTime::parseDate("05/03/2024"), DateTime::fromDate(2024, 3, 5));
    EXPECT_EQ(DateTime::parseDate("5/3/2024"), DateTime::fromDate(2024, 3, 5));
    // Unlike Currency::parse, which ignores outer blanks, a date with one trailing blank is
    // refused.
    for (const char* bad : {"", "31/02/2024", "05-03-2024", "05/03", "aa/bb/cccc", "05/03/2024 "})
        EXPECT_THROW(DateTime::parseDate(bad), ConversionError) << bad;
}

TEST(DateTime, FormatPatterns)
{
    DateTime dt = DateTime::fromDateTime(2024, 3, 5, 14, 7, 9, 42);
    // mm is the month, but after the hours it means minutes, as in HHMMSS and hh:mm; nn stands for
    // minutes as well. Upper and lower case patterns work alike, and quoted text is copied as it
    // is.
    const std::pair<const char*, const char*> rows[] = {
        {"dd/mm/yyyy", "05/03/2024"}, {"DDMMYY", "050324"},     {"DDMMYYYY", "05032024"},
        {"HHMMSS", "140709"},         {"YYMMDD", "240305"},     {"yy", "24"},
        {"dd/mm/yy hh:nn:ss:zzz", "05/03/24 14:07:09:042"},     {"hh:mm", "14:07"},
        {"d/m/yyyy", "5/3/2024"},     {"'dia' dd", "dia 05"},
    };
    for (auto [pattern, out] : rows)
        EXPECT_EQ(formatDateTime(pattern, dt), out) << pattern;
    EXPECT_EQ(formatShortDate(DateTime::fromDate(1997, 10, 7)), "07/10/1997");
}

TEST(Clock, FixedClockCanBeInstalledForAScope)
{
    // Declared outside the block so that it outlives the ScopedClock, which stops using it at the
    // closing brace.
    FixedClock at(DateTime::fromDate(2024, 1, 2));
    {
        ScopedClock scoped(at);
        EXPECT_EQ(currentClock().now(), DateTime::fromDate(2024, 1, 2));
    }
    EXPECT_NE(currentClock().now(), DateTime::fromDate(2024, 1, 2));
}

TEST(Text, CopyNeverFails)
{
    // Positions count from 1. A start of 0 gives the same as 1, and a count that runs past the end
    // is cut short.
    EXPECT_EQ(text::copy("abcdef", 2, 3), "bcd");
    EXPECT_EQ(text::copy("abc", 3, 10), "c");
    EXPECT_EQ(text::copy("abc", 4, 1), "");
    EXPECT_EQ(text::copy("abc", 100, 5), "");
    EXPECT_EQ(text::copy("abc", 0, 2), "ab");
    EXPECT_EQ(text::copy("abc", 1, 0), "");
    EXPECT_EQ(text::copy("abc", 1, -3), "");
    EXPECT_EQ(text::copy("AçãoX", 2, 3), "ção"); // characters, not bytes
    EXPECT_EQ(text::copy("Ação", 2, 2), "çã");
}

TEST(Text, UpperCase)
{
    EXPECT_EQ(text::upperLatin("ação ÿ ß"), "AÇÃO Ÿ ß");
    // Four characters, although UTF-8 stores them in six bytes.
    EXPECT_EQ(text::length("Ação"), 4u);
}

} // namespace

namespace {

TEST(DateTime, ValuesFarOutsideTheCalendarStayDefined)
{
    // Converting a double this large straight to an integer is undefined in C++. An invalid date
    // or a year beyond 9999 is accepted, but not an ordinary date.
    const QDate far = DateTime(1e300).date();
    EXPECT_TRUE(!far.isValid() || far.year() > 9999);
    EXPECT_EQ(DateTime(std::nan("")).time(), QTime(0, 0));
    // The exact count does not matter at this distance, but its sign must survive.
    EXPECT_GT(wholeDaysBetween(DateTime(0), DateTime(1e300)), 0);
    EXPECT_LT(wholeDaysBetween(DateTime(0), DateTime(-1e300)), 0);
}

} // namespace
