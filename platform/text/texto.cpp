/*
 * Cleans, pads, trims and folds text for fixed-width fields and prints. The functions return new
 * text or views and leave their argument alone; what is kept between calls is lookup tables, built
 * on first use and read-only afterwards. Folding works in layers: TiraAcentos replaces characters
 * through a small table, and the upper-case bank form runs that over all 65,536 UTF-16 units,
 * reduces what remains to ASCII and stores the outcome, so later calls cost one lookup for each
 * unit.
 */
#include "platform/text/texto.h"

#include <algorithm>
#include <array>

namespace {

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// "12.345-6" to 8 has six digits, so two zeros go ahead: "00123456". A number with more digits
// than the width comes back longer than the width, and a text without digits comes back as zeros
// alone.
QString padDigits(const QString& s, int width)
{
    // The digits without their leading zeros (they make no difference; the
    // number is never cut), zeros ahead to the width: counted first, so the
    // result is formed in one allocation.
    qsizetype first = 0, count = 0;
    for (qsizetype k = 0; k < s.size(); ++k) {
        if (!isDigit(s[k])) continue;
        if (count == 0 && s[k] == u'0') continue;
        if (count++ == 0) first = k;
    }
    const qsizetype zeros = count < width ? width - count : 0;
    QString d(zeros + count, u'0');
    QChar* to = d.data() + zeros;
    // Without the test of count, a text of zeros alone would have first at 0 and copy its zeros
    // past the end of d.
    for (qsizetype k = first; count > 0 && k < s.size(); ++k)
        if (isDigit(s[k])) *to++ = s[k];
    return d;
}

// Replaces one character by one, so the text keeps its length and positions. Characters below
// U+0100 come from an array, the few above it from a switch.
struct Fold {
    std::array<char16_t, 0x100> latin{};   // U+0000..U+00FF; 0 = unchanged
    Fold()
    {
        auto set = [&](char16_t out, std::initializer_list<char16_t> ins) {
            for (char16_t c : ins) latin[c] = out;
        };
        set(u' ', {0x22, 0x27, 0xA3, 0xA4, 0xA9, 0xAC, 0xB1, 0xB6, 0xBC, 0xBD, 0xBE, 0xBF, 0xDE, 0xF7, 0xFE});
        set(u'A', {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6});
        set(u'C', {0xC7});
        set(u'D', {0xD0});
        set(u'E', {0xC8, 0xC9, 0xCA, 0xCB});
        set(u'I', {0xA1, 0xCC, 0xCD, 0xCE, 0xCF});
        set(u'N', {0xD1});
        set(u'O', {0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD8});
        set(u'U', {0xD9, 0xDA, 0xDB});
        set(u'Y', {0xDD});
        set(u'a', {0xA6, 0xAA, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6});
        set(u'b', {0xDF});
        set(u'c', {0xA2, 0xE7});
        set(u'e', {0xE8, 0xE9, 0xEA, 0xEB});
        set(u'i', {0xEC, 0xED, 0xEE, 0xEF});
        set(u'n', {0xF1});
        set(u'o', {0xA7, 0xB0, 0xBA, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF8});
        set(u'u', {0xB5, 0xF9, 0xFA, 0xFB});
        set(u'y', {0xA5, 0xFD, 0xFF});
        set(u'2', {0xB2});
        set(u'3', {0xB3});
    }
    char16_t map(char16_t c) const
    {
        if (c < 0x100) return latin[c] ? latin[c] : c;
        switch (c) {
        case 0x201D: case 0x2020: case 0x2021: return u' ';
        case 0x0152: return u'R';
        case 0x0153: case 0x0160: return u'S';
        case 0x0178: return u'Y';
        case 0x017D: return u'Z';
        case 0x0192: return u'f';
        case 0x017E: return u'z';
        default: return c;
        }
    }
};

}  // namespace

QString SoNumeros(const QString& s)
{
    // A text of digits only is itself (no copy); any other is formed in
    // place, in one allocation.
    qsizetype k = 0;
    const qsizetype n = s.size();
    const QChar* from = s.constData();
    while (k < n && isDigit(from[k])) ++k;
    if (k == n) return s;
    // Room for the longest outcome, cut afterwards: "12.3" copies "12", adds "3" and is truncated
    // from 4 to 3.
    QString out(n, Qt::Uninitialized);
    QChar* to = out.data();
    std::copy(from, from + k, to);
    qsizetype m = k;
    for (; k < n; ++k)
        if (isDigit(from[k])) to[m++] = from[k];
    out.truncate(m);
    return out;
}

std::string SoNumeros(std::string_view s)
{
    // Bytes of a multi-byte UTF-8 character lie outside '0' to '9', so they drop out without
    // decoding.
    std::string out;
    for (char c : s)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

QString SoAlfaNumericos(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        char16_t u = c.unicode();
        if (isDigit(c) || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')) out.append(c);
    }
    return out;
}

QString SoNumeros14(const QString& s) { return padDigits(s, 14); }
QString SoNumeros8(const QString& s) { return padDigits(s, 8); }

QString Espacos(int n) { return n > 0 ? QString(n, u' ') : QString(); }
QString RepeteCaracter(QChar c, int n) { return n > 0 ? QString(n, c) : QString(); }

QString TiraEspacosDireita(const QString& s)
{
    qsizetype e = s.size();
    while (e > 0 && s[e - 1] == u' ') --e;
    return s.left(e);
}

QString TiraEspacosEsquerda(const QString& s)
{
    qsizetype b = 0;
    while (b < s.size() && s[b] == u' ') ++b;
    return s.mid(b);
}

QString TiraEspacos(const QString& s) { return TiraEspacosEsquerda(TiraEspacosDireita(s)); }

QStringView TiraEspacos(QStringView s)
{
    // b stops at e, so a text of blanks gives an empty view. The view points into the caller's
    // text and must not outlive it.
    qsizetype b = 0, e = s.size();
    while (e > b && s[e - 1] == u' ') --e;
    while (b < e && s[b] == u' ') ++b;
    return s.mid(b, e - b);
}

std::string_view TiraEspacos(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (e > b && s[e - 1] == ' ') --e;
    while (b < e && s[b] == ' ') ++b;
    return s.substr(b, e - b);
}

QString Trim(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 0x20) ++b;
    while (e > b && s[e - 1].unicode() <= 0x20) --e;
    return s.mid(b, e - b).toString();
}

std::string_view Trim(std::string_view s)
{
    // Compared as unsigned char: where char is signed, a UTF-8 byte from 0x80 up would be negative
    // and be trimmed as a control character.
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 0x20) ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 0x20) --e;
    return s.substr(b, e - b);
}

QString AlinhaDireita(const QString& s, int width)
{
    return RepeteCaracter(u' ', width - int(s.size())) + TiraEspacos(s);
}

QString TrocaCaracter(const QString& s, QChar from, QChar to)
{
    QString out = s;
    for (QChar& c : out)
        if (c == from) c = to;
    return out;
}

QString TiraAcentos(const QString& s)
{
    static const Fold fold;
    QString out = s;
    for (QChar& c : out) c = QChar(fold.map(c.unicode()));
    return out;
}

namespace {

// What TiraAcentos leaves outside ASCII, in plain ASCII.
char16_t plainAscii(char16_t c)
{
    if (c < 0x80) return c;
    switch (c) {
    case 0x00AD: case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212: return u'-';
    case 0x00B7: case 0x2022: case 0x2026: return u'.';
    case 0x00B9: return u'1';
    case 0x00D7: return u'X';
    case 0x00F0: return u'D';
    case 0x0131: return u'I';
    case 0x0141: case 0x0142: return u'L';
    case 0x0110: case 0x0111: return u'D';
    default: break;
    }
    // A letter with a mark (Ü, ü, š, ç of another block): its plain letter.
    const QString d = QChar(c).decomposition();
    // Canonical decompositions alone: š gives s and a caron, and the s is kept, while the
    // compatibility form of ™ ("TM") is refused and ends as a blank.
    if (!d.isEmpty() && QChar(c).decompositionTag() == QChar::Canonical) {
        const char16_t b = d[0].unicode();
        if ((b >= u'A' && b <= u'Z') || (b >= u'a' && b <= u'z') || (b >= u'0' && b <= u'9')) return b;
    }
    return u' ';
}

// One answer for each UTF-16 unit, worked out ahead, in 128 KB. ã folds to a and becomes A; ü is
// left by the folding, decomposes to u and becomes U.
struct BankTable {
    std::array<char16_t, 0x10000> t{};
    BankTable()
    {
        QString all(0x10000, Qt::Uninitialized);
        for (int c = 0; c < 0x10000; ++c) all[c] = QChar(char16_t(c));
        const QString folded = TiraAcentos(all);
        for (int c = 0; c < 0x10000; ++c) {
            char16_t u = plainAscii(folded[c].unicode());
            if (u >= u'a' && u <= u'z') u = char16_t(u - 32);
            t[size_t(c)] = u;
        }
    }
};

const BankTable& bankTable()
{
    static const BankTable table;
    return table;
}

}  // namespace

// A 16-bit index cannot leave the table, so there is no range test.
char16_t MaiusculaSemAcento(char16_t c) { return bankTable().t[c]; }

QString MaiusculasSemAcentos(const QString& s)
{
    // Fetched once, outside the loop, which spares the static's initialisation check for each
    // character. The length stays the same; a character beyond U+FFFF is two units and becomes two
    // blanks.
    const BankTable& b = bankTable();
    QString out = s;
    for (QChar& c : out) c = QChar(b.t[c.unicode()]);
    return out;
}

QString NomeMes(std::uint8_t month)
{
    static const char16_t* const names[12] = {u"Janeiro", u"Fevereiro", u"Março",    u"Abril",
                                              u"Maio",    u"Junho",     u"Julho",    u"Agosto",
                                              u"Setembro", u"Outubro",  u"Novembro", u"Dezembro"};
    if (month < 1 || month > 12) return {};
    return QString::fromUtf16(names[month - 1]);
}

TDataHora DecodificaDataHora(const QDateTime& dt)
{
    TDataHora r;
    // An invalid date and time gives zeros in all the fields, which a caller can tell by Mes or
    // Dia being 0.
    if (!dt.isValid()) return r;
    QDate d = dt.date();
    QTime t = dt.time();
    r.Ano = std::uint16_t(d.year());
    r.Mes = std::uint16_t(d.month());
    r.Dia = std::uint16_t(d.day());
    r.Hora = std::uint16_t(t.hour());
    r.Minuto = std::uint16_t(t.minute());
    r.Segundo = std::uint16_t(t.second());
    r.Milissegundo = std::uint16_t(t.msec());
    return r;
}

QString MaiusculasAscii(const QString& s)
{
    // Most values are upper case already: shared as they are, no copy.
    if (std::none_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= u'a' && c.unicode() <= u'z'; })) return s;
    QString out = s;
    for (QChar& c : out)
        if (c.unicode() >= u'a' && c.unicode() <= u'z') c = QChar(char16_t(c.unicode() - 32));
    return out;
}

QString TextoInteiro(qint64 v)
{
    // The longest result has 20 characters, a sign and 19 digits, so 24 suffices. Digits come out
    // from the last to the first, hence the filling from the end: for -50, i goes from 24 to 21
    // and the text is the last 3 units.
    char16_t buf[24];
    int i = 24;
    // The magnitude as unsigned, so the smallest qint64 has its digits too.
    quint64 u = v < 0 ? quint64(0) - quint64(v) : quint64(v);
    // Runs at least once, so 0 gives "0".
    do {
        buf[--i] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u > 0);
    if (v < 0) buf[--i] = u'-';
    return QString(reinterpret_cast<const QChar*>(buf + i), 24 - i);
}
