/*
 * Builds one fixed-width record in line_, whose columns are counted from 1. The positional methods
 * take the columns from the caller and must run from left to right without a gap; set() takes
 * columns and kind of filling from a layout, and its calls may come in any order. Both ways end in
 * the same writers, place(), put() and textAt(), which overwrite columns of a line already at full
 * length. Control characters, values too wide for fields that are not cut, and layout faults are
 * thrown with the record, field and columns. line() hands out the result.
 */
#include "remittance/core/record.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/texto.h"
#include "platform/text/cp1252.h"
#include "remittance/core/amounts.h"
#include "remittance/core/row.h"

namespace remittance {

namespace {
QString where(const QString& record, const QString& field, int start, int end)
{
    return QStringLiteral("registro %1, campo \"%2\" (posições %3 a %4)")
        .arg(record, field)
        .arg(start)
        .arg(end);
}
}  // namespace

RecordError::RecordError(const QString& message, QString record, QString field, int start, int end)
    : std::runtime_error(message.toStdString()),
      message_(message),
      record_(std::move(record)),
      field_(std::move(field)),
      start_(start),
      end_(end)
{
}

// Pads but never cuts: "123" to width 5 gives "00123", while "123456" comes back whole. A caller
// that needs an exact width has to deal with longer text itself.
QString RetZero(const QString& text, int width)
{
    return text.size() < width ? QString(width - text.size(), u'0') + text : text;
}

QString RetSpace(const QString& text, int width)
{
    return text.size() < width ? text + QString(width - text.size(), u' ') : text;
}

QString valorCitado(QStringView value, int max)
{
    if (value.size() <= max) return value.toString();
    // The dots come on top of max, so a shortened value has max + 3 characters.
    return value.left(max).toString() + QStringLiteral("...");
}

QString mensagemAte(const QString& message, int max)
{
    if (message.size() <= max) return message;
    // The dots count within max here: for 100, the tail is 48 and the head 49, which with the
    // three dots makes 100. Start and end are both kept. The sum holds for a max of 3 or more.
    const int tail = (max - 3) / 2;
    return message.left(max - 3 - tail) + QStringLiteral("...") + message.right(tail);
}

Record::Name::Name(const char* s) : data(s), size(qsizetype(std::char_traits<char>::length(s))) {}

Record::Record(QString name, int length) : name_(std::move(name)), length_(length)
{
    line_.fill(u' ', length);
}

Record::Record(const platform::text::RecordLayout& layout, QString name)
    : name_(name.isEmpty() ? layout.displayName() : std::move(name)), length_(layout.length()), line_(layout.emptyLine()),
      layout_(&layout)
{
    // Placing next_ beyond the last column makes open() refuse positional calls on a record that
    // has a layout: a start inside the record is not next_, and a start at next_ ends outside the
    // record.
    next_ = length_ + 1;
}

int Record::check(int start, int end, Name field, QStringView value)
{
    // A line break inside a value would split the record in two when the file is read, so the
    // value is refused, not replaced.
    if (platform::text::hasControlChars(value))
        throw ControlCharacter(
            QStringLiteral("O valor do %1 contém caractere de controle (quebra de linha, tabulação ou outro); "
                           "corrija o cadastro.")
                .arg(where(name_, field.text(), start, end)),
            name_, field.text(), start, end);
    // The width is returned for the callers that cut the value or fill the field themselves.
    return end - start + 1;
}

int Record::open(int start, int end, Name field, QStringView value)
{
    // Fields must join exactly. After one that ended at column 3, a start at 5 is reported as a
    // gap from 4 to 4 and a start at 3 as an overlap; a right start with a wrong end falls to the
    // third message.
    if (start != next_ || end < start || end > length_) {
        QString why = start > next_   ? QStringLiteral("lacuna nas posições %1 a %2").arg(next_).arg(start - 1)
                      : start < next_ ? QStringLiteral("sobreposição com o campo anterior")
                                      : QStringLiteral("posições fora do registro de %1").arg(length_);
        throw LayoutError(QStringLiteral("Leiaute inválido: %1: %2.").arg(where(name_, field.text(), start, end), why),
                          name_, field.text(), start, end);
    }
    return check(start, end, field, value);
}

void Record::overflow(int start, int end, Name field, const QString& value, const QString& why) const
{
    throw FieldOverflow(
        QStringLiteral("O valor \"%1\" não cabe no %2: %3.").arg(valorCitado(value), where(name_, field.text(), start, end), why),
        name_, field.text(), start, end);
}

void Record::place(int start, int end, Name field, QStringView value, char16_t pad, bool padLeft)
{
    const int width = end - start + 1;
    // Too long a value is refused, since cutting it here would send a different number or text
    // without notice. The methods that may cut do so before they call this.
    if (value.size() > width)
        overflow(start, end, field, value.toString(),
                 QStringLiteral("tem %1 caracteres para %2 posições").arg(value.size()).arg(width));
    QChar* p = line_.data() + (start - 1);
    // With "42" in five columns the fill is 3, giving "00042" when padded on the left with zeros.
    // An empty value makes the fill the whole field, which is how blank() and zeros() work.
    const qsizetype fill = width - value.size();
    if (padLeft) {
        std::fill(p, p + fill, QChar(pad));
        std::copy(value.begin(), value.end(), p + fill);
    } else {
        std::copy(value.begin(), value.end(), p);
        std::fill(p + value.size(), p + width, QChar(pad));
    }
    // Only the positional builder moves on; with a layout next_ keeps its place beyond the end and
    // the order of the fields is free.
    if (!layout_) next_ = end + 1;
}

void Record::put(int start, int end, Name field, QStringView formatted)
{
    const int width = end - start + 1;
    // Unlike place(), this also refuses a value that is too short: nothing is padded, because the
    // caller says the text is already in its final form.
    if (formatted.size() != width)
        overflow(start, end, field, formatted.toString(),
                 formatted.size() > width ? QStringLiteral("tem %1 caracteres para %2 posições").arg(formatted.size()).arg(width)
                                          : QStringLiteral("tem %1 caracteres, o campo exige %2").arg(formatted.size()).arg(width));
    std::copy(formatted.begin(), formatted.end(), line_.data() + (start - 1));
    if (!layout_) next_ = end + 1;
}

namespace {

// Digits of a non-negative number into buf (from its end); the digits' view.
QStringView digits(qint64 v, char16_t (&buf)[24])
{
    // Digits come out last first, hence the filling from the end; testing after the step gives "0"
    // for zero. A qint64 has at most 19 digits, so 24 places suffice. The view points into the
    // caller's buffer and must not outlive it.
    int i = 24;
    do {
        buf[--i] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v > 0 && i > 0);
    return QStringView(buf + i, 24 - i);
}

}  // namespace

void Record::numberAt(int start, int end, Name field, qint64 value)
{
    if (value < 0) {
        const QString v = QString::number(value);
        check(start, end, field, v);
        place(start, end, field, v, u'0', true);
        return;
    }
    char16_t buf[24];
    const QStringView d = digits(value, buf);
    check(start, end, field, d);
    place(start, end, field, d, u'0', true);
}

void Record::textAt(int start, int end, Name field, QStringView value)
{
    // The first n characters as bank text (accents folded, then upper case,
    // plain ASCII; one character for each), blanks to n.
    const int w = check(start, end, field, value);
    // The cut comes after check() has seen the whole value, so a control character beyond the
    // field's width is still refused.
    const QStringView v = value.left(w);
    QChar* p = line_.data() + (start - 1);
    for (qsizetype i = 0; i < w; ++i) p[i] = QChar(i < v.size() ? MaiusculaSemAcento(v[i].unicode()) : u' ');
    if (!layout_) next_ = end + 1;
}

void Record::amountAt(int start, int end, Name field, double value)
{
    const int w = check(start, end, field, {});
    const std::int64_t c = cents(value);
    char16_t buf[24];
    // digits() takes no negative number, so such an amount is passed as 0 just to get through; the
    // test below then refuses it and the 0 is never written.
    const QStringView d = digits(c < 0 ? 0 : c, buf);
    if (c < 0 || d.size() > w) {
        const QString shown = twoDecimals(value);
        overflow(start, end, field, shown,
                 c < 0 ? QStringLiteral("valor negativo") : QStringLiteral("excede %1 dígitos em centavos").arg(w));
    }
    // The field holds cents without a separator: 12.34 becomes 1234, and in eight columns
    // "00001234".
    place(start, end, field, d, u'0', true);
}

void Record::dateAt(int start, int end, Name field, const QDate& value)
{
    const int w = check(start, end, field, {});
    // DDMMYYYY formed on the stack: no text allocated per record; zeros for
    // no date.
    char16_t buf[8];
    if (!ddmmyyyyInto(value, buf)) std::fill(buf, buf + 8, u'0');
    const QStringView s(buf, 8);
    // A field of another width is a fault of the layout, not of the date, and is told as such
    // before put() could give its general message.
    if (w != 8) overflow(start, end, field, s.toString(), QStringLiteral("uma data ocupa 8 posições"));
    put(start, end, field, s);
}

// --- the positional builder

Record& Record::num(int start, int end, const char* field, const QString& value)
{
    // Tests the position, control characters and, in place(), the width. Whether the text consists
    // of digits is left to the caller.
    open(start, end, field, value);
    place(start, end, field, value, u'0', true);
    return *this;
}

Record& Record::num(int start, int end, const char* field, qint64 value)
{
    open(start, end, field, {});
    numberAt(start, end, field, value);
    return *this;
}

Record& Record::numCut(int start, int end, const char* field, const QString& value)
{
    const int w = open(start, end, field, value);
    // Keeps the leftmost characters: "123456" in four columns gives "1234". open() was given the
    // uncut value, so its control character test covers the part dropped too.
    place(start, end, field, QStringView(value).left(w), u'0', true);
    return *this;
}

Record& Record::alpha(int start, int end, const char* field, const QString& value)
{
    open(start, end, field, value);
    place(start, end, field, value, u' ', false);
    return *this;
}

Record& Record::alphaCut(int start, int end, const char* field, const QString& value)
{
    const int w = open(start, end, field, value);
    place(start, end, field, QStringView(value).left(w), u' ', false);
    return *this;
}

Record& Record::text(int start, int end, const char* field, const QString& value)
{
    open(start, end, field, value);
    textAt(start, end, field, value);
    return *this;
}

Record& Record::folded(int start, int end, const char* field, const QString& value)
{
    open(start, end, field, value);
    textAt(start, end, field, value);
    return *this;
}

Record& Record::lit(int start, int end, const char* field, QStringView literal)
{
    open(start, end, field, literal);
    put(start, end, field, literal);
    return *this;
}

Record& Record::blank(int start, int end, const char* field)
{
    open(start, end, field, {});
    place(start, end, field, {}, u' ', false);
    return *this;
}

Record& Record::zeros(int start, int end, const char* field)
{
    open(start, end, field, {});
    place(start, end, field, {}, u'0', true);
    return *this;
}

Record& Record::amount(int start, int end, const char* field, double value)
{
    // The value passed is empty because a number holds no control characters; open() is here for
    // the position rule, and amountAt() works out the width again for itself.
    open(start, end, field, {});
    amountAt(start, end, field, value);
    return *this;
}

Record& Record::date(int start, int end, const char* field, const QDate& value)
{
    open(start, end, field, {});
    dateAt(start, end, field, value);
    return *this;
}

// --- the record from its description

const platform::text::FieldSpec& Record::fieldOf(std::string_view id) const
{
    if (!layout_)
        throw platform::text::LayoutDescriptionError("record " + name_.toStdString() + " has no description");
    const int i = layout_->indexOf(id, hint_);
    if (i < 0) return layout_->field(id);   // throws, naming the field
    // Remembers the place after the field just found, so a writer that sets fields in layout order
    // starts the next search at the right one. It is a search aid and does not force that order.
    hint_ = i + 1;
    return layout_->fields()[size_t(i)];
}

namespace {
[[noreturn]] void wrongKind(const QString& record, const platform::text::FieldSpec& f, const char* kind)
{
    throw platform::text::LayoutDescriptionError("record " + record.toStdString() + ", field \"" + std::string(f.id) +
                                                 "\": " + kind + " for a field of another kind");
}
}  // namespace

Record& Record::set(std::string_view id, QStringView value)
{
    using platform::text::Fill;
    const platform::text::FieldSpec& f = fieldOf(id);
    const Name n(f.name.empty() ? f.id : f.name);
    switch (f.fill) {
    case Fill::Blank:
    case Fill::Zeros:
    // Fields with fixed content take no value: what is passed is ignored and the columns stay as
    // the layout's empty line gave them. A writer can therefore set an id without knowing that
    // this layout fixes it.
    case Fill::Literal: break;
    case Fill::Num:
        check(f.start, f.end, n, value);
        place(f.start, f.end, n, value, u'0', true);
        break;
    case Fill::NumCut: {
        const int w = check(f.start, f.end, n, value);
        place(f.start, f.end, n, value.left(w), u'0', true);
        break;
    }
    case Fill::Alpha:
        check(f.start, f.end, n, value);
        place(f.start, f.end, n, value, u' ', false);
        break;
    case Fill::AlphaCut: {
        const int w = check(f.start, f.end, n, value);
        place(f.start, f.end, n, value.left(w), u' ', false);
        break;
    }
    case Fill::Text:
    case Fill::Folded: textAt(f.start, f.end, n, value); break;
    // Amounts and dates need their own overloads, because a text would bypass the conversion to
    // cents or to DDMMYYYY. wrongKind() does not return, so the cases cannot run on into each
    // other.
    case Fill::Amount: wrongKind(name_, f, "a text");
    case Fill::Date: wrongKind(name_, f, "a text");
    }
    return *this;
}

Record& Record::set(std::string_view id, qint64 value)
{
    using platform::text::Fill;
    const platform::text::FieldSpec& f = fieldOf(id);
    const Name n(f.name.empty() ? f.id : f.name);
    switch (f.fill) {
    case Fill::Blank:
    case Fill::Zeros:
    case Fill::Literal: break;
    case Fill::Num: numberAt(f.start, f.end, n, value); break;
    case Fill::Amount:
    case Fill::Date: wrongKind(name_, f, "a whole number");
    // The other kinds take the number as text, and the text overload then applies the field's own
    // padding and cutting: 42 in a five-column Alpha field becomes "42" and three blanks.
    default: set(id, TextoInteiro(value));
    }
    return *this;
}

Record& Record::set(std::string_view id, double value)
{
    using platform::text::Fill;
    const platform::text::FieldSpec& f = fieldOf(id);
    if (f.fill == Fill::Blank || f.fill == Fill::Zeros || f.fill == Fill::Literal) return *this;
    if (f.fill != Fill::Amount) wrongKind(name_, f, "an amount");
    amountAt(f.start, f.end, Name(f.name.empty() ? f.id : f.name), value);
    return *this;
}

Record& Record::set(std::string_view id, const QDate& value)
{
    using platform::text::Fill;
    const platform::text::FieldSpec& f = fieldOf(id);
    if (f.fill == Fill::Blank || f.fill == Fill::Zeros || f.fill == Fill::Literal) return *this;
    if (f.fill != Fill::Date) wrongKind(name_, f, "a date");
    dateAt(f.start, f.end, Name(f.name.empty() ? f.id : f.name), value);
    return *this;
}

Record& Record::setExact(std::string_view id, QStringView value)
{
    const platform::text::FieldSpec& f = fieldOf(id);
    const Name n(f.name.empty() ? f.id : f.name);
    check(f.start, f.end, n, value);
    // Looks at the field's columns but not at its kind, so unlike set() it also writes over fixed
    // content. The value must fill the field exactly.
    put(f.start, f.end, n, value);
    return *this;
}

QString Record::line() const
{
    // Catches a positional record that stops early: with length 240 and a last field ending at
    // 230, next_ is 231 instead of 241. With a layout there is no such test, and fields never set
    // keep the content of the empty line.
    if (!layout_ && next_ != length_ + 1)
        throw LayoutError(QStringLiteral("Leiaute inválido: registro %1 termina na posição %2 de %3.")
                              .arg(name_)
                              .arg(next_ - 1)
                              .arg(length_),
                          name_, {}, next_, length_);
    return line_;
}

}  // namespace remittance
