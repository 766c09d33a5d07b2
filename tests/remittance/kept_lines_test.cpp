// The lines a run keeps between its two passes: in memory while small, in an
// unnamed temporary file past that, read back as they went in either way.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <random>

#include "remittance/core/kept_lines.h"

using remittance::KeptLines;

namespace {

// Line k: 240 characters that differ from every other line's.
QString lineOf(int k)
{
    return QStringLiteral("%1 LINHA %2 ÇÃO").arg(k, 9, 10, QChar(u'0')).arg(k % 7).leftJustified(240, QChar(u'a' + k % 26));
}

// Fills `kept` with n lines, returning where each ends.
std::vector<qint64> fill(KeptLines& kept, int n)
{
    std::vector<qint64> ends;
    for (int k = 0; k < n; ++k) EXPECT_TRUE(kept.appendNarrow({lineOf(k)}, ends)) << k;
    return ends;
}

QString at(KeptLines& kept, const std::vector<qint64>& ends, int k)
{
    const qint64 from = k == 0 ? 0 : ends[size_t(k - 1)];
    return QString::fromLatin1(kept.view(from, qsizetype(ends[size_t(k)] - from)));
}

// Past the memory limit, with the file and without it (a temporary folder
// that cannot take one): every line back as it went in, in order, out of
// order, and the lines still in memory after the last spill.
class KeptLinesRead : public ::testing::TestWithParam<bool> {};

TEST_P(KeptLinesRead, EveryLineComesBackAsItWentIn)
{
    const QByteArray oldTmp = qgetenv("TMPDIR");
    QTemporaryDir dir;
    if (!GetParam()) qputenv("TMPDIR", (dir.path() + "/nao-existe").toLocal8Bit());
    const int n = int(3 * KeptLines::kMemory / 240) + 17;
    {
        KeptLines kept;
        const std::vector<qint64> ends = fill(kept, n);
        ASSERT_EQ(kept.size(), qint64(n) * 240);
        EXPECT_EQ(kept.inFile(), GetParam());
        for (int k = 0; k < n; ++k) ASSERT_EQ(at(kept, ends, k), lineOf(k)) << k;
        std::mt19937 rng(7);
        for (int i = 0; i < 2000; ++i) {
            const int k = int(rng() % unsigned(n));
            ASSERT_EQ(at(kept, ends, k), lineOf(k)) << k;
        }
        // A view across the end of what went to the file and what did not.
        const qint64 mid = qint64(KeptLines::kMemory) * 2 - 100;
        const QByteArrayView across = kept.view(mid, 300);
        QByteArray expected;
        for (int k = int(mid / 240); k <= int((mid + 300) / 240); ++k) expected += lineOf(k).toLatin1();
        EXPECT_EQ(across, QByteArrayView(expected).sliced(mid % 240, 300));
        EXPECT_THROW(kept.view(kept.size() - 10, 11), std::out_of_range);
        kept.clear();
        EXPECT_EQ(kept.size(), 0);
        std::vector<qint64> end;
        ASSERT_TRUE(kept.appendNarrow({QStringLiteral("X")}, end));
        EXPECT_EQ(kept.view(0, 1), "X");
    }
    if (oldTmp.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", oldTmp);
}

INSTANTIATE_TEST_SUITE_P(FileOrMemory, KeptLinesRead, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "InATemporaryFile" : "InMemory"; });

// The item's lines go in whole, as bytes, or not at all: a character past
// U+00FF or in U+0080-U+009F anywhere (in the part read sixteen at a time or
// in the last few) leaves the kept lines as they were.
TEST(KeptLinesNarrow, AllLinesOrNoneByTheirCharacters)
{
    const QString base = QStringLiteral("%1").arg(QString(), 240, QChar(u'A'));
    struct Case {
        const char* what;
        int at;        // where the character goes (-1: nowhere)
        char16_t c;
        bool narrow;
    } cases[] = {
        {"plain ASCII", -1, 0, true},
        {"a Latin-1 letter early", 3, u'\u00C7', true},
        {"a Latin-1 letter at the end", 239, u'\u00E3', true},
        {"U+00A0, the first past the C1 range", 17, u'\u00A0', true},
        {"DEL", 40, u'\u007F', true},
        {"U+0080 early", 0, u'\u0080', false},
        {"U+009F in the middle", 120, u'\u009F', false},
        {"U+0100 at the end", 239, u'\u0100', false},
        {"a euro sign in the last few", 236, u'\u20AC', false},
        {"U+FF80 (low byte in the C1 range)", 50, u'\uFF80', false},
        {"U+01FF (low byte Latin-1)", 64, u'\u01FF', false},
    };
    for (const Case& c : cases) {
        KeptLines kept;
        std::vector<qint64> ends;
        ASSERT_TRUE(kept.appendNarrow({QStringLiteral("FIRST")}, ends));
        QString second = base;
        if (c.at >= 0) second[c.at] = QChar(c.c);
        const bool ok = kept.appendNarrow({QStringLiteral("HEAD"), second}, ends);
        EXPECT_EQ(ok, c.narrow) << c.what;
        if (ok) {
            ASSERT_EQ(ends, (std::vector<qint64>{5, 9, 249})) << c.what;
            EXPECT_EQ(QString::fromLatin1(kept.view(9, 240)), second) << c.what;
            EXPECT_EQ(kept.view(5, 4), "HEAD") << c.what;
        } else {
            EXPECT_EQ(ends, (std::vector<qint64>{5})) << c.what;
            EXPECT_EQ(kept.size(), 5) << c.what;
        }
        EXPECT_EQ(kept.view(0, 5), "FIRST") << c.what;
    }
}

}  // namespace
