/*
 * Checks the text helpers for Windows-1252 conversion, line splitting, slices by position and
 * control characters, mostly at their edges.
 */
#include <gtest/gtest.h>

#include "platform/text/cp1252.h"

using namespace platform::text;

// The five bytes skipped have no character in Windows-1252; the other 251 must come back
// unchanged.
TEST(Cp1252, RoundTripsEveryMappedByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) all.append(char(b));
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
    EXPECT_EQ(fromCp1252(QByteArray("\x80\x9f\xe7", 3)), QStringLiteral("€Ÿç"));
}

TEST(Cp1252, UnmappableCharacterBecomesBlank)
{
    EXPECT_EQ(toCp1252(QStringLiteral("a\u4e2db\U0001F600c")), QByteArray("a b  c"));   // surrogate pair: two blanks
    EXPECT_FALSE(encodableCp1252(QStringLiteral("\u4e2d")));
    EXPECT_TRUE(encodableCp1252(QStringLiteral("ÇÃO €")));
}

// A line end closes a line and does not open another, so "\r\n" alone gives one empty line. "\n\r"
// is two ends, with an empty line between.
TEST(SplitLines, EveryLineEnd)
{
    const struct {
        const char* in;
        QStringList out;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {"a\n\rb", {"a", "", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitLines(QString::fromLatin1(c.in)), c.out) << c.in;
}

// Positions count from 1 and the last argument is a length: 5 characters from position 9 of 10
// give just "89".
TEST(Field, ByPositionNeverFails)
{
    const QString line = QStringLiteral("0123456789");
    EXPECT_EQ(field(line, 1, 3), QStringLiteral("012"));
    EXPECT_EQ(field(line, 9, 5), QStringLiteral("89"));
    EXPECT_EQ(field(line, 11, 2), QString());
    EXPECT_EQ(field(line, 0, 2), QString());
    EXPECT_EQ(field(line, 3, 0), QString());
    EXPECT_EQ(field(QString(), 1, 10), QString());
}

TEST(ControlChars, DetectAndRemove)
{
    EXPECT_TRUE(hasControlChars(QStringLiteral("a\r\nb")));
    EXPECT_TRUE(hasControlChars(QStringLiteral("a\x7f")));
    EXPECT_FALSE(hasControlChars(QStringLiteral("Ação 1/2")));
    // The literal is split because the hex escape would otherwise take the c as a further digit.
    EXPECT_EQ(withoutControlChars(QStringLiteral("a\tb\x1b" "c")), QStringLiteral("abc"));
}
