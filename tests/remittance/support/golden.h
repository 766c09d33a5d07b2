#pragma once
// Golden lines: a record compared with its layout table, field by field, the
// table covering every position of the line.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <vector>

namespace remittance::testing::golden {

struct F {
    int start, end;
    QString text;
};
// Blanks, zeros, or a text padded with blanks to the field.
inline F B(int s, int e) { return {s, e, QString(e - s + 1, u' ')}; }
inline F Z(int s, int e) { return {s, e, QString(e - s + 1, u'0')}; }
inline F T(int s, int e, const char* t)
{
    QString v = QString::fromUtf8(t);
    return {s, e, v + QString(std::max<qsizetype>(0, e - s + 1 - v.size()), u' ')};
}

inline void expectLine(const QString& line, const std::vector<F>& fields, int length = 240)
{
    ASSERT_EQ(line.size(), length) << line.toStdString();
    int next = 1;
    for (const F& f : fields) {
        ASSERT_EQ(f.start, next) << "table gap before " << f.start;
        ASSERT_EQ(f.text.size(), f.end - f.start + 1) << "table entry " << f.start << "-" << f.end;
        EXPECT_EQ(line.mid(f.start - 1, f.end - f.start + 1), f.text) << "positions " << f.start << "-" << f.end;
        next = f.end + 1;
    }
    ASSERT_EQ(next, length + 1) << "table stops early";
}

}  // namespace remittance::testing::golden
