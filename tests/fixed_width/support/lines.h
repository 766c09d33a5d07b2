#pragma once
// Golden lines as the layout's table: each field's positions and the text
// expected there. The table itself must cover the whole record, so a golden
// line is the whole record.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "platform/text/cp1252.h"

namespace remittance::testing {

struct F {
    int start, end;
    QString text;
};
inline F B(int s, int e) { return {s, e, QString(e - s + 1, u' ')}; }
inline F Z(int s, int e) { return {s, e, QString(e - s + 1, u'0')}; }
// Text blank-filled on the right.
inline F T(int s, int e, const char* t)
{
    QString v = QString::fromUtf8(t);
    return {s, e, v + QString(std::max<qsizetype>(0, e - s + 1 - v.size()), u' ')};
}
// Digits zero-filled on the left.
inline F N(int s, int e, const char* t)
{
    QString v = QString::fromUtf8(t);
    return {s, e, QString(std::max<qsizetype>(0, e - s + 1 - v.size()), u'0') + v};
}

inline void expectLine(const QString& line, const std::vector<F>& fields, int length)
{
    ASSERT_EQ(line.size(), length);
    int next = 1;
    for (const F& f : fields) {
        ASSERT_EQ(f.start, next) << "table gap before " << f.start;
        ASSERT_EQ(f.text.size(), f.end - f.start + 1) << "table entry " << f.start << "-" << f.end;
        EXPECT_EQ(line.mid(f.start - 1, f.end - f.start + 1), f.text) << "positions " << f.start << "-" << f.end;
        next = f.end + 1;
    }
    ASSERT_EQ(next, length + 1) << "table stops early";
}

// The lines of the one remittance file in the folder (CR LF ends checked).
inline QStringList writtenLines(const QString& folder, QString* path = nullptr)
{
    const QStringList names = QDir(folder).entryList({"*.REM"}, QDir::Files);
    if (names.size() != 1) {
        ADD_FAILURE() << "expected one file, found " << names.join(',').toStdString();
        return {};
    }
    QFile f(folder + u'/' + names.front());
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    if (path) *path = f.fileName();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    return platform::text::splitLinesCp1252(bytes);
}

}  // namespace remittance::testing
