/*
 * Builds one fixed-width record, field by field, and refuses any field that would not land exactly
 * where the layout says. Each field method calls open to check the positions and the raw value,
 * formats the value to the field width, and hands it to put, which appends it and moves next_
 * forward. Fields must therefore be written in layout order without gaps. Once the last one is in,
 * line() returns the text, and every refusal throws an error naming record, field and positions.
 */
#include "remittance/engine/record.h"

#include "bridge/texto.h"
#include "platform/text/cp1252.h"
#include "remittance/engine/amounts.h"

namespace remittance {

namespace {
QString where(const QString& record, const char* field, int start, int end)
{
    return QStringLiteral("registro %1, campo \"%2\" (posições %3 a %4)")
        .arg(record, QString::fromUtf8(field))
        .arg(start)
        .arg(end);
}
}  // namespace

// The message is held twice: as UTF-8 bytes for what(), which callers must decode as UTF-8, and as
// the original QString.
RecordError::RecordError(const QString& message, QString record, QString field, int start, int end)
    : std::runtime_error(message.toStdString()),
      message_(message),
      record_(std::move(record)),
      field_(std::move(field)),
      start_(start),
      end_(end)
{
}

// Pads on the left and never cuts: "7" at width 2 gives "07", while "123" at width 2 stays "123",
// so put can still detect the overflow.
QString RetZero(const QString& text, int width)
{
    return text.size() < width ? QString(width - text.size(), u'0') + text : text;
}

QString RetSpace(const QString& text, int width)
{
    return text.size() < width ? text + QString(width - text.size(), u' ') : text;
}

QString upperAscii(const QString& s) { return MaiusculasAscii(s); }

Record::Record(QString name, int length) : name_(std::move(name)), length_(length)
{
    line_.reserve(length);
}

// Checks without changing the record, and returns the width, both ends included: positions 3 to 7
// give 5. With next_ at 3, a start of 5 is reported as a gap from 3 to 4, and a start of 2 as an
// overlap.
int Record::open(int start, int end, const char* field, const QString& value)
{
    if (start != next_ || end < start || end > length_) {
        QString why = start > next_   ? QStringLiteral("lacuna nas posições %1 a %2").arg(next_).arg(start - 1)
                      : start < next_ ? QStringLiteral("sobreposição com o campo anterior")
                                      : QStringLiteral("posições fora do registro de %1").arg(length_);
        throw LayoutError(QStringLiteral("Leiaute inválido: %1: %2.").arg(where(name_, field, start, end), why), name_,
                          QString::fromUtf8(field), start, end);
    }
    // The whole value is tested before any cut, so a control character past the field width is
    // refused too.
    if (platform::text::hasControlChars(value))
        throw ControlCharacter(
            QStringLiteral("O valor do %1 contém caractere de controle (quebra de linha, tabulação ou outro); "
                           "corrija o cadastro.")
                .arg(where(name_, field, start, end)),
            name_, QString::fromUtf8(field), start, end);
    return end - start + 1;
}

// Does not return: amount dereferences its optional right after this call and depends on the
// throw.
void Record::overflow(int start, int end, const char* field, const QString& value, const QString& why) const
{
    // All three texts go in through a single arg call, so a "%2" inside the value is not taken for
    // a marker.
    throw FieldOverflow(QStringLiteral("O valor \"%1\" não cabe no %2: %3.").arg(value, where(name_, field, start, end), why),
                        name_, QString::fromUtf8(field), start, end);
}

// The one place where line_ and next_ change. The width must match exactly, since one character
// more or less would shift every later field.
void Record::put(int start, int end, const char* field, const QString& formatted)
{
    const int width = end - start + 1;
    if (formatted.size() != width)
        overflow(start, end, field, formatted,
                 formatted.size() > width ? QStringLiteral("tem %1 caracteres para %2 posições").arg(formatted.size()).arg(width)
                                          : QStringLiteral("tem %1 caracteres, o campo exige %2").arg(formatted.size()).arg(width));
    line_ += formatted;
    next_ = end + 1;
}

Record& Record::num(int start, int end, const char* field, const QString& value)
{
    int w = open(start, end, field, value);
    put(start, end, field, RetZero(value, w));
    return *this;
}

// Keeps the leftmost characters, so "12345" in 3 positions becomes "123"; num would throw for the
// same value.
Record& Record::numCut(int start, int end, const char* field, const QString& value)
{
    int w = open(start, end, field, value);
    put(start, end, field, RetZero(value.left(w), w));
    return *this;
}

Record& Record::alpha(int start, int end, const char* field, const QString& value)
{
    int w = open(start, end, field, value);
    put(start, end, field, RetSpace(value, w));
    return *this;
}

Record& Record::alphaCut(int start, int end, const char* field, const QString& value)
{
    int w = open(start, end, field, value);
    put(start, end, field, RetSpace(value.left(w), w));
    return *this;
}

// Cuts before removing accents, so put would refuse the field if that removal changed the length.
// folded removes accents first and cuts afterwards.
Record& Record::text(int start, int end, const char* field, const QString& value)
{
    int w = open(start, end, field, value);
    put(start, end, field, TiraAcentos(RetSpace(upperAscii(value.left(w)), w)));
    return *this;
}

Record& Record::folded(int start, int end, const char* field, const QString& value)
{
    int w = open(start, end, field, value);
    put(start, end, field, RetSpace(upperAscii(TiraAcentos(value).left(w)), w));
    return *this;
}

// Nothing is padded or cut: a literal whose length differs from the field's is an overflow.
Record& Record::lit(int start, int end, const char* field, QStringView literal)
{
    QString v = literal.toString();
    open(start, end, field, v);
    put(start, end, field, v);
    return *this;
}

Record& Record::blank(int start, int end, const char* field)
{
    int w = open(start, end, field, {});
    put(start, end, field, QString(w, u' '));
    return *this;
}

Record& Record::zeros(int start, int end, const char* field)
{
    int w = open(start, end, field, {});
    put(start, end, field, QString(w, u'0'));
    return *this;
}

// An empty result from centsField means the value cannot be written; the sign then decides which
// reason is reported.
Record& Record::amount(int start, int end, const char* field, double value)
{
    int w = open(start, end, field, {});
    auto s = centsField(value, w);
    if (!s) {
        const QString shown = twoDecimals(value);
        overflow(start, end, field, shown,
                 value < 0 ? QStringLiteral("valor negativo") : QStringLiteral("excede %1 dígitos em centavos").arg(w));
    }
    put(start, end, field, *s);
    return *this;
}

// No date is written as eight zeros, and day 5 of month 3 starts with "0503". Any other field
// width is refused.
Record& Record::date(int start, int end, const char* field, const QDate& value)
{
    int w = open(start, end, field, {});
    QString s = value.isValid() ? value.toString(QStringLiteral("ddMMyyyy")) : QString(8, u'0');
    if (w != 8) overflow(start, end, field, s, QStringLiteral("uma data ocupa 8 posições"));
    put(start, end, field, s);
    return *this;
}

// A record of 240 positions whose last field ends at 239 has next_ at 240 and throws, so a short
// line is never returned.
QString Record::line() const
{
    if (next_ != length_ + 1)
        throw LayoutError(QStringLiteral("Leiaute inválido: registro %1 termina na posição %2 de %3.")
                              .arg(name_)
                              .arg(next_ - 1)
                              .arg(length_),
                          name_, {}, next_, length_);
    return line_;
}

}  // namespace remittance
