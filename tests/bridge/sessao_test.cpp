// The session routines every writer and print may call: the bar code's
// check digit and the rights check.
#include <gtest/gtest.h>

#include "bridge/sessao.h"

namespace {

TEST(DigitoCodigoBarras, PublishedBarCodes)
{
    // Published slips: the digit at position 5 is the check digit.
    for (const char* code : {"00193373700000001000500940144816060680935031", "23797404300001240200448056168623793601105800"})
        EXPECT_EQ(DigitoCodigoBarras(QLatin1String(code)), code[4] - '0') << code;
}

TEST(DigitoCodigoBarras, LengthBlanksAndRemainders)
{
    const QString code = QStringLiteral("00193373700000001000500940144816060680935031");
    // 43 characters: a "0" is appended as position 44.
    EXPECT_EQ(DigitoCodigoBarras(code.left(43)), DigitoCodigoBarras(code.left(43) + u'0'));
    // Past 44 characters nothing counts; blanks at the ends are trimmed.
    EXPECT_EQ(DigitoCodigoBarras(code + QStringLiteral("999999")), 3);
    EXPECT_EQ(DigitoCodigoBarras(QStringLiteral("  ") + code + QStringLiteral("  ")), 3);
    // Non-digits count as 0; all zeros leave remainder 0, which gives 1.
    EXPECT_EQ(DigitoCodigoBarras(QString(44, u'0')), 1);
    EXPECT_EQ(DigitoCodigoBarras(QString(44, u'x')), 1);
    // Remainder 1 (a 1 at position 44, weight 2 -> 2... choose the value so r = 1):
    // weight of position 6 is 8 -> 8 mod 11 = 8 -> 3; position 44 digit 5 -> 10 -> 1.
    QString r10 = QString(44, u'0');
    r10[43] = u'5';
    EXPECT_EQ(DigitoCodigoBarras(r10), 1);
    QString r8 = QString(44, u'0');
    r8[5] = u'1';
    EXPECT_EQ(DigitoCodigoBarras(r8), 3);
    // Position 5 itself never counts.
    QString p5 = QString(44, u'0');
    p5[4] = u'9';
    EXPECT_EQ(DigitoCodigoBarras(p5), 1);
}

TEST(TemPermissao, EveryRightIsHeld)
{
    EXPECT_TRUE(TemPermissao(QStringLiteral("print"), QStringLiteral("F_Qualquer")));
    EXPECT_TRUE(TemPermissao(QString(), QString()));
}

}  // namespace
