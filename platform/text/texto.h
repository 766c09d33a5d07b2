#pragma once
// The text helpers, one routine for each job, shared by the writers, the
// readers, the prints and the slip engine. Stateless; a blank is U+0020
// alone, a digit 0-9 alone.

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

QString SoNumeros(const QString& s);
// The same over UTF-8 text.
std::string SoNumeros(std::string_view s);
// Is every character a digit 0-9? ASCII digits alone: a bank field takes no
// other, so the Unicode digits QChar::isDigit accepts ("٣", "３") do not
// count. Whether the empty text passes is each caller's to say.
enum class Vazio : bool { Recusado, Aceito };
bool SaoDigitos(QStringView s, Vazio vazio);
// The same over UTF-8 text or bytes (a byte of a multi-byte character is never
// a digit).
bool SaoDigitos(std::string_view s, Vazio vazio);
QString SoAlfaNumericos(const QString& s);
QString SoNumeros14(const QString& s);
QString SoNumeros8(const QString& s);
QString Espacos(int n);
QString RepeteCaracter(QChar c, int n);
QString TiraEspacosDireita(const QString& s);
QString TiraEspacosEsquerda(const QString& s);
QString TiraEspacos(const QString& s);
// The same over UTF-8 text: a view of s.
std::string_view TiraEspacos(std::string_view s);
// The same as a view of the text, for a text read where it is kept.
QStringView TiraEspacos(QStringView s);
// Blanks and control characters (U+0000 to U+0020) off both ends, as return
// files and the slip engine's fields are trimmed; every other character,
// the no-break space included, stays.
QString Trim(QStringView s);
// The same over UTF-8 text (a byte at or below 0x20 is one of them): a view of s.
std::string_view Trim(std::string_view s);
QString AlinhaDireita(const QString& s, int width);
QString TrocaCaracter(const QString& s, QChar from, QChar to);
QString TiraAcentos(const QString& s);
QString NomeMes(std::uint8_t month);   // "" outside 1..12

struct TDataHora {
    std::uint16_t Ano = 0, Mes = 0, Dia = 0, Hora = 0, Minuto = 0, Segundo = 0, Milissegundo = 0;
};
TDataHora DecodificaDataHora(const QDateTime& dt);

// A whole number in decimal digits ("-" before a negative one): what
// QString::number gives, without its locale machinery, for the hot paths
// that turn every item's numbers into text.
QString TextoInteiro(qint64 v);

// Upper case of the letters a to z only; accented letters keep their case.
QString MaiusculasAscii(const QString& s);

// The text as bank fields and upper-case printed fields carry it: plain
// upper-case ASCII, one character for each. The accents are folded first
// (TiraAcentos) and the letters upper-cased after, so an accented lower-case
// letter never stays lower case; a letter the table leaves (Ü, ü, š) becomes
// its plain letter, dashes a hyphen, quotes a blank as TiraAcentos does the
// others, and any other character outside ASCII (€, ™) a blank.
QString MaiusculasSemAcentos(const QString& s);
// The same for one character (the routine's table).
char16_t MaiusculaSemAcento(char16_t c);

// The digit checks are on the check-digit and bar-code paths: inline, and
// branch-free over the text.
namespace texto_detalhe {
template <class Unidade>
constexpr bool saoDigitos(const Unidade* p, std::size_t n, Vazio vazio)
{
    if (n == 0) return vazio == Vazio::Aceito;
    unsigned fora = 0;
    for (std::size_t i = 0; i < n; ++i) fora |= unsigned(p[i]) - unsigned('0') > 9u;
    return fora == 0;
}
}  // namespace texto_detalhe

inline bool SaoDigitos(QStringView s, Vazio vazio)
{
    return texto_detalhe::saoDigitos(s.utf16(), std::size_t(s.size()), vazio);
}

inline bool SaoDigitos(std::string_view s, Vazio vazio)
{
    return texto_detalhe::saoDigitos(reinterpret_cast<const unsigned char*>(s.data()), s.size(), vazio);
}
