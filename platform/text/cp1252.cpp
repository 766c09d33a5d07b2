/*
 * Converts between UTF-16 text and Windows-1252 bytes, and cuts decoded text into lines and
 * fixed-position fields. Both encoders and the encodability test go through one character lookup,
 * so they agree on what has a byte; decoding reads the same table by index. The functions keep no
 * state between calls.
 */
#include "platform/text/cp1252.h"

#include <array>

namespace platform::text {

namespace {
// 0x80..0x9F; 0 marks the five bytes that have no character.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Gives -1 when there is no byte. U+0080 to U+009F fail both tests, since those byte values belong
// to the table's characters: U+20AC sits at index 0 and gives 0x80.
int byteFor(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == c) return 0x80 + i;
    return -1;
}
}  // namespace

QByteArray toCp1252(QStringView s)
{
    QByteArray out;
    // One byte per UTF-16 unit keeps columns aligned; a surrogate pair becomes two blanks.
    out.resize(s.size());
    char* p = out.data();
    for (qsizetype i = 0; i < s.size(); ++i) {
        int b = byteFor(s[i].unicode());
        p[i] = char(b < 0 ? ' ' : b);
    }
    return out;
}

void appendCp1252(QStringView s, QByteArray& out)
{
    const qsizetype at = out.size();
    out.resize(at + s.size());
    char* p = out.data() + at;
    for (qsizetype i = 0; i < s.size(); ++i) {
        int b = byteFor(s[i].unicode());
        p[i] = char(b < 0 ? ' ' : b);
    }
}

QString fromCp1252(const char* data, qsizetype size)
{
    QString out;
    fromCp1252(data, size, out);
    return out;
}

void fromCp1252(const char* data, qsizetype size, QString& out)
{
    // Every byte as Latin-1 first (Qt's vectorised conversion), then the
    // few bytes where Windows-1252 differs, 0x80-0x9F, mended in place.
    if (size <= 0) {
        out.resize(0);
        return;
    }
    out = QString::fromLatin1(data, size);
    QChar* p = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t b = p[i].unicode();
        // The cast wraps values below 0x80 to large numbers (0x41 gives 0xFFC1), so one comparison
        // checks both ends of the range. Bytes with a 0 entry keep their Latin-1 code, so 0x81
        // stays U+0081, which encodes back as a blank.
        if (char16_t(b - 0x80) < 0x20 && kHigh[b - 0x80]) p[i] = QChar(kHigh[b - 0x80]);
    }
}

QString fromCp1252(const QByteArray& bytes) { return fromCp1252(bytes.constData(), bytes.size()); }

bool encodableCp1252(QStringView s)
{
    for (QChar c : s)
        if (byteFor(c.unicode()) < 0) return false;
    return true;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    // "a\n\nb" gives "a", "" and "b"; "a\n" gives just "a", as start has reached n.
    if (start < n) lines.append(text.mid(start));
    return lines;
}

QStringList splitLinesCp1252(const QByteArray& bytes) { return splitLines(fromCp1252(bytes)); }

QString field(QStringView line, int start, int width)
{
    if (start < 1 || width <= 0) return {};
    qsizetype from = start - 1;
    if (from >= line.size()) return {};
    // Position 3 with width 5 in "ABCD" gives "CD".
    return line.mid(from, qMin<qsizetype>(width, line.size() - from)).toString();
}

bool hasControlChars(QStringView s)
{
    // Without a branch per character (every value of every record passes
    // here); the values are short.
    bool any = false;
    for (QChar c : s) any |= (c.unicode() < 32) | (c.unicode() == 127);
    return any;
}

QString withoutControlChars(QStringView s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (!(c.unicode() < 32 || c.unicode() == 127)) out.append(c);
    return out;
}

}  // namespace platform::text
