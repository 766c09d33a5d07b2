/*
 * Feeds picture strings and values through formatFloat and compares the result character by
 * character. A picture is written with a comma for grouping and a point for decimals, while the
 * output swaps them: 1234567.891 under ##,###,##0.00 becomes 1.234.567,89.
 */
#include <gtest/gtest.h>

#include "platform/report/format.h"

using platform::report::formatFloat;

TEST(FormatFloat, PicturesOfTheReportsAndGrids) {
    struct Case {
        const char* picture;
        double value;
        const char* expected;
    } cases[] = {
        {"##,###,##0.00", 1234567.891, "1.234.567,89"},
        {"##,###,##0.00", 0, "0,00"},
        {"##,###,##0.00", 0.005, "0,01"},
        {"##,###,##0.00", -1500.5, "-1.500,50"},
        {"###,###,##0.00", 999.999, "1.000,00"},
        {"Total:,0", 1234, "Total:1.234"},
        {"Total:,0", 0, "Total:0"},
        {"0.00", 2.5, "2,50"},
        {"#.##", 2.5, "2,5"},
        {"#", 0, ""},
        {"000", 7, "007"},
        {"R$ #,##0.00", 10, "R$ 10,00"},
        {"#,##0.00;(#,##0.00)", -3, "(3,00)"},
        {"#,##0.00;;'zero'", 0, "zero"},
        {"'Qtd: '0", 12, "Qtd: 12"},
        // Large amounts keep their cents: no tolerance that grows with the value.
        {"##,###,##0.00", 777777777.77, "777.777.777,77"},
        {"##,###,##0.00", 5000000.01, "5.000.000,01"},
        {"##,###,##0.00", 99999999999.99, "99.999.999.999,99"},
        {"##,###,##0.00", 1.005, "1,01"},
        {"##,###,##0.00", 2.675, "2,68"},
    };
    // Values such as 1.005 and 2.675 are stored slightly below the decimal they were written as,
    // so rounding the raw binary value would give 1,00 and 2,67 instead of 1,01 and 2,68.
    for (const auto& c : cases)
        EXPECT_EQ(formatFloat(QString::fromUtf8(c.picture), c.value), QString::fromUtf8(c.expected))
            << c.picture << " " << c.value;
}
