#pragma once
// Golden lines as the layout's table: each field's positions and the text
// expected there, compared field by field. The table itself must cover every
// position of the record, so a golden line is the whole record.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "platform/text/cp1252.h"

namespace testkit::golden {

struct F {
    int start, end;
    QString text;
};
// Blanks, zeros, a text blank-filled on the right, digits zero-filled on the left.
inline F B(int s, int e) { return {s, e, QString(e - s + 1, u' ')}; }
inline F Z(int s, int e) { return {s, e, QString(e - s + 1, u'0')}; }
inline F T(int s, int e, const char* t)
{
    QString v = QString::fromUtf8(t);
    return {s, e, v + QString(std::max<qsizetype>(0, e - s + 1 - v.size()), u' ')};
}
inline F N(int s, int e, const char* t)
{
    QString v = QString::fromUtf8(t);
    return {s, e, QString(std::max<qsizetype>(0, e - s + 1 - v.size()), u'0') + v};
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

// The lines of the one remittance file (*.REM) in the folder, its CR LF line
// ends checked.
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

}  // namespace testkit::golden
