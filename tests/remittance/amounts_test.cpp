// Amounts, the due factor and the bar-code check digit.
#include <gtest/gtest.h>

#include "remittance/core/amounts.h"
#include "remittance/core/barcode.h"

using namespace remittance;

TEST(Amounts, CentsRoundHalfAwayOnTheDecimalValue)
{
    // Doubles such as 1.005 and 2.675 are stored slightly below the decimal they show, so plainly
    // multiplying by 100 and rounding can lose a cent: 1.005 must give 101, not 100. Ties move
    // away from zero on both sides, 0.125 to 13 and -1.005 to -101.
    struct { double v; std::int64_t cents; } cases[] = {
        {0, 0}, {1, 100}, {100.004, 10000}, {100.005, 10001}, {0.125, 13}, {1.005, 101}, {2.675, 268},
        {-1.005, -101}, {12345678901.23, 1234567890123}, {0.1 + 0.2, 30},
    };
    for (auto c : cases) EXPECT_EQ(cents(c.v), c.cents) << c.v;
}

TEST(Amounts, TwoDecimalsAsTheFileCheckCompares)
{
    EXPECT_EQ(twoDecimals(100.004), "100.00");
    EXPECT_EQ(twoDecimals(100.001), "100.00");
    EXPECT_NE(twoDecimals(100.02), twoDecimals(100.01));
    EXPECT_EQ(twoDecimals(-0.5), "-0.50");
    EXPECT_EQ(twoDecimals(0.125), "0.13");
}

TEST(Amounts, CentsField)
{
    EXPECT_EQ(centsField(1234.5, 15), QString("000000000123450"));
    EXPECT_FALSE(centsField(-0.01, 15));
    EXPECT_FALSE(centsField(10000000000000.0, 15));   // 16 digits of cents
    // Fifteen nines are the largest amount the field holds; a negative or longer amount gives an
    // empty result instead of a cut number.
    EXPECT_EQ(centsField(9999999999999.99, 15), QString("999999999999999"));
}

TEST(Amounts, BasisPointsHalvesToEven)
{
    // 25.00 of 10000.00 is 25 basis points exactly; ties go to the even one.
    EXPECT_EQ(basisPoints(25.00, 10000.00), 25);
    EXPECT_EQ(basisPoints(0.25, 10000.00), 0);    // 0.25 -> 0 (even)
    EXPECT_EQ(basisPoints(0.75, 10000.00), 1);    // 0.75 -> 1
    EXPECT_EQ(basisPoints(1.25, 10000.00), 1);    // 1.25 -> 1 (even)
    EXPECT_EQ(basisPoints(1.50, 10000.00), 2);    // 1.5 -> 2 (even)
    // This is the case that tells ties-to-even from half-away: 2.5 would become 3 there, while 1.5
    // and 3.5 go up under both rules.
    EXPECT_EQ(basisPoints(2.50, 10000.00), 2);    // 2.5 -> 2 (even)
    EXPECT_EQ(basisPoints(3.50, 10000.00), 4);    // 3.5 -> 4 (even)
    // A zero base gives 0 instead of a division by zero.
    EXPECT_EQ(basisPoints(100.00, 0), 0);
}

TEST(Barcode, DueFactorRestartsAt1000)
{
    EXPECT_EQ(dueFactor(QDate(1997, 10, 7)), 0);
    EXPECT_EQ(dueFactor(QDate(2000, 7, 3)), 1000);
    EXPECT_EQ(dueFactor(QDate(2025, 2, 21)), 9999);
    // The day after 9999 goes back to 1000, not 0, so a cycle lasts 9000 days and the next restart
    // falls on 14 October 2049.
    EXPECT_EQ(dueFactor(QDate(2025, 2, 22)), 1000);
    EXPECT_EQ(dueFactor(QDate(2025, 2, 23)), 1001);
    EXPECT_EQ(dueFactor(QDate(2049, 10, 13)), 9999);
    EXPECT_EQ(dueFactor(QDate(2049, 10, 14)), 1000);
    EXPECT_FALSE(dueFactor(QDate()));
    EXPECT_FALSE(dueFactor(QDate(1997, 10, 6)));
}

TEST(Barcode, CheckDigitOfPublishedCodes)
{
    // Codes whose fifth digit is right (checked by hand with the modulo 11 rule).
    const char* codes[] = {
        "00193373700000001000500940144816060680935031",
        "23797404300001240200448056168623793601105800",
        "34199790010104351004791020150008291070026000",
    };
    for (const char* c : codes) {
        const QString s = QString::fromLatin1(c);
        EXPECT_EQ(barcodeCheckDigit(s), s[4].digitValue()) << c;
        QString wrong = s;
        // None of the three codes has 0 as its fifth digit, so withCheckDigit has to replace the
        // character to get the code back.
        wrong[4] = u'0';
        EXPECT_EQ(withCheckDigit(wrong), s) << c;
    }
}
