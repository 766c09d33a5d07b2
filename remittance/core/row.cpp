/*
 * Keeps a row as one 16-bit slot per column and reads it back as text, number or date. A slot is
 * empty, points into the row's own values, or carries the kShared bit and points into a per-column
 * table used by several rows, so a repeated value need not be stored again in every row. Columns
 * turns a name into a slot number, at() follows the slot, and textOf, numberOf and dateFrom
 * convert what it yields. A table has to be attached with useShared() or shareValues() before
 * shared places are read.
 */
#include "remittance/core/row.h"

#include <algorithm>
#include <cmath>

#include "platform/text/texto.h"

namespace remittance {

Columns::Columns(const QStringList& names) : names_(names)
{
    for (int i = 0; i < names_.size(); ++i) index_.insert(names_[i].toUpper(), i);
}

int Columns::indexOf(const QString& name) const
{
    // The keys are upper case, so a name already in upper case is found without building a
    // converted copy; other spellings need the second lookup.
    auto it = index_.constFind(name);
    if (it != index_.constEnd()) return *it;
    it = index_.constFind(name.toUpper());
    return it == index_.constEnd() ? -1 : *it;
}

int Columns::require(const QString& name) const
{
    int i = indexOf(name);
    if (i < 0) throw std::out_of_range(("Field '" + name + "' not found").toStdString());
    return i;
}

Row::Row(std::shared_ptr<const Columns> columns) : cols_(std::move(columns))
{
    // The kShared bit tags a slot, so plain places in values_ must stay below it; the column count
    // is bounded for that.
    if (cols_->size() >= kShared) throw std::length_error("too many columns in a row");
    slot_.assign(size_t(cols_->size()), kNone);
}

const QVariant& Row::at(int index) const
{
    static const QVariant null;
    const std::uint16_t s = slot_[size_t(index)];
    // Tested before the kShared bit, which kNone also has. The index is not checked, so a -1 from
    // Columns::indexOf() must not get here.
    if (s == kNone) return null;
    return s & kShared ? shared_->at(index, s & ~kShared) : values_[s];
}

void Row::set(int index, const QVariant& v)
{
    std::uint16_t& s = slot_[size_t(index)];
    // An own value is overwritten where it stands, even by a null, so repeated sets do not grow
    // values_.
    if (s != kNone && !(s & kShared)) {
        values_[s] = v;
    } else if (v.isValid() && !v.isNull()) {
        // A null reads as an absent value through every accessor: only what
        // holds a value takes room (most item columns are null). A shared
        // value is replaced by the row's own.
        s = std::uint16_t(values_.size());
        values_.push_back(v);
    } else {
        s = kNone;
    }
}

namespace {
// Two values of the same type among Int, LongLong, Double, QDate and Bool:
// equal as the type compares them (a double as a double: 0.0 == -0.0).
bool sameNumberOrDate(const QVariant& a, const QVariant& b, int type)
{
    // The casts read the raw storage, so both values must already be known to have this type. A
    // NaN equals nothing, itself included, and so is never found again.
    switch (type) {
    case QMetaType::Int: return *static_cast<const int*>(a.constData()) == *static_cast<const int*>(b.constData());
    case QMetaType::LongLong:
        return *static_cast<const qlonglong*>(a.constData()) == *static_cast<const qlonglong*>(b.constData());
    case QMetaType::Double: return *static_cast<const double*>(a.constData()) == *static_cast<const double*>(b.constData());
    default: return a == b;
    }
}
}  // namespace

// Returns the place of v in the column's table, adding it if it is not found, or -1 when the row
// must keep the value itself.
int SharedValues::indexOf(int column, const QVariant& v)
{
    Column& c = columns_[size_t(column)];
    if (c.unique) return -1;
    const int type = v.typeId();
    if (type == QMetaType::QString) {
        const QString& text = *static_cast<const QString*>(v.constData());
        // Most rows repeat the row before's text: compared first, no hashing.
        if (c.lastText >= 0 && *static_cast<const QString*>(c.values[size_t(c.lastText)].constData()) == text)
            return c.lastText;
        if (auto it = c.texts.constFind(text); it != c.texts.constEnd()) return c.lastText = *it;
    } else if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double ||
               type == QMetaType::QDate || type == QMetaType::Bool) {
        // Few numbers and dates repeat in a column (zeros, the batch's day):
        // the one found last is tried first, as texts are, then the
        // column's first values only.
        if (c.lastNumber >= 0) {
            const QVariant& last = c.values[size_t(c.lastNumber)];
            if (last.typeId() == type && sameNumberOrDate(last, v, type)) return c.lastNumber;
        }
        // A number past the first eight can be stored twice: with 1 to 9 in the table and 1 found
        // last, a new 9 is appended again. Either place reads the same, but both count towards
        // kMaxDistinct.
        const size_t n = std::min<size_t>(c.values.size(), 8);
        for (size_t i = 0; i < n; ++i)
            if (c.values[i].typeId() == type && sameNumberOrDate(c.values[i], v, type)) return c.lastNumber = int(i);
    } else {
        return -1;
    }
    // A column with too many different values stops sharing for good. Its lookups are dropped, but
    // c.values stays because rows may already point into it.
    if (int(c.values.size()) >= kMaxDistinct) {
        c.unique = true;
        c.texts = {};
        c.last = nullptr;
        c.lastText = -1;
        c.lastNumber = -1;
        c.utf8 = {};
        return -1;
    }
    // Room for the full limit is taken at once, so later additions do not move the values and
    // references handed out by Row::at() stay valid.
    if (c.values.empty()) c.values.reserve(kMaxDistinct);
    c.values.push_back(v);
    if (type == QMetaType::QString) {
        const QString& text = *static_cast<const QString*>(v.constData());
        c.texts.insert(text, int(c.values.size()) - 1);
        c.lastText = int(c.values.size()) - 1;
        // The same place is also filed under the UTF-8 bytes, which lets indexOfUtf8() find it
        // without building a QString.
        c.utf8.emplace(text.toStdString(), int(c.values.size()) - 1);
    } else {
        c.lastNumber = int(c.values.size()) - 1;
    }
    return int(c.values.size()) - 1;
}

// Looks up without adding: -1 means unseen text or a column that stopped sharing. Although const,
// it updates c.last, so concurrent calls on one column need outside locking.
int SharedValues::indexOfUtf8(int column, QByteArrayView utf8) const
{
    const Column& c = columns_[size_t(column)];
    if (c.unique) return -1;
    const std::string_view bytes(utf8.data(), size_t(utf8.size()));
    if (c.last && c.last->first == bytes) return c.last->second;
    const auto it = c.utf8.find(bytes);
    if (it == c.utf8.end()) return -1;
    c.last = &*it;
    return it->second;
}

// Moves what it can into the table and packs the rest. With own values at places 0, 1 and 2 and
// only the middle one shared, the third moves to place 1 and its slot is renumbered. A row tied to
// another table is left alone, since its slots refer to that one.
void Row::shareValues(const std::shared_ptr<SharedValues>& table)
{
    if (!table || (shared_ && shared_ != table)) return;
    std::vector<QVariant> own;
    for (size_t k = 0; k < slot_.size(); ++k) {
        std::uint16_t& s = slot_[k];
        if (s == kNone || (s & kShared)) continue;
        const int i = table->indexOf(int(k), values_[s]);
        if (i >= 0) {
            s = std::uint16_t(kShared | i);
        } else {
            own.push_back(std::move(values_[s]));
            s = std::uint16_t(own.size() - 1);
        }
    }
    values_ = std::move(own);
    shared_ = table;
}

void Row::useShared(std::shared_ptr<SharedValues> table)
{
    // The first table stays: replacing it would make existing shared slots point at other values.
    if (!shared_) shared_ = std::move(table);
}

// Nothing is checked: the place must come from this row's own table, for the same column.
void Row::pointShared(int index, int place) { slot_[size_t(index)] = std::uint16_t(kShared | place); }

// Copies a column from another row. With a common table only the slot number is copied; otherwise,
// or when this row already has its own value there, set() stores the value.
void Row::sameAs(const Row& other, int index)
{
    const std::uint16_t theirs = other.slot_[size_t(index)];
    std::uint16_t& mine = slot_[size_t(index)];
    const bool mineOwn = mine != kNone && !(mine & kShared);
    // kNone has the shared bit too: it is not a place.
    if (theirs != kNone && (theirs & kShared) && !mineOwn && shared_ == other.shared_) {
        mine = theirs;
        return;
    }
    set(index, other.at(index));
}

// Like set(), but tries the table first. An own value already in place is overwritten there, and a
// value the table refuses is kept by the row.
void Row::setShared(int index, const QVariant& v)
{
    std::uint16_t& s = slot_[size_t(index)];
    if (shared_ && v.isValid() && !v.isNull() && (s == kNone || (s & kShared))) {
        if (const int i = shared_->indexOf(index, v); i >= 0) {
            s = std::uint16_t(kShared | i);
            return;
        }
    }
    set(index, v);
}

void Row::reserve(int values) { values_.reserve(size_t(std::max(0, values))); }

Row Row::make(std::shared_ptr<const Columns> columns, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    Row r(std::move(columns));
    // A name that is not among the columns throws std::out_of_range through require().
    for (const auto& [name, v] : values) r.set(QString::fromLatin1(name), v);
    return r;
}

QVariant Row::value(const QString& column) const { return at(cols_->require(column)); }

void Row::set(const QString& column, const QVariant& v) { set(cols_->require(column), v); }

bool Row::isNull(const QString& column) const
{
    const QVariant& v = at(cols_->require(column));
    return !v.isValid() || v.isNull();
}

QString textOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::QString: return *static_cast<const QString*>(v.constData());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong: return TextoInteiro(v.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong: return QString::number(v.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        double d = v.toDouble();
        // Whole values print without decimals. From 1e15 on, the 'g' format with 15 digits below
        // would switch to an exponent.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return TextoInteiro(qint64(d));
        // Fifteen digits hide binary noise: 0.1 + 0.2 gives "0,3".
        QString s = QString::number(d, 'g', 15);
        s.replace(u'.', u',');
        return s;
    }
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default: return v.toString();
    }
}

// The result is a view, so the underlying text must outlive it.
QStringView RowText::trimmed() const { return TiraEspacos(view_); }

// Null and blank text count as 0.0; text that is not a number throws ConversionError.
double numberOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return 0.0;
    switch (v.typeId()) {
    case QMetaType::Double: return *static_cast<const double*>(v.constData());
    case QMetaType::Int: return *static_cast<const int*>(v.constData());
    case QMetaType::LongLong: return double(*static_cast<const qlonglong*>(v.constData()));
    default: break;
    }
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        QString s = TiraEspacos(v.toString());
        if (s.isEmpty()) return 0.0;
        // A lone comma is the decimal sign, so "12,5" is 12.5. Text with both signs, such as
        // "1.234,56", is left as it is and fails the conversion.
        if (s.contains(u',') && !s.contains(u'.')) s.replace(u',', u'.');
        bool ok = false;
        double d = s.toDouble(&ok);
        if (!ok) throw ConversionError(("'" + v.toString() + "' is not a valid floating point value").toStdString());
        return d;
    }
    bool ok = false;
    double d = v.toDouble(&ok);
    if (!ok) throw ConversionError(("'" + v.toString() + "' is not a valid floating point value").toStdString());
    return d;
}

namespace {
// Writes two digits and advances the caller's pointer; v must be 0 to 99, so 7 gives "07".
void put2(char16_t*& p, int v)
{
    *p++ = char16_t(u'0' + v / 10);
    *p++ = char16_t(u'0' + v % 10);
}
void put4(char16_t*& p, int v)
{
    put2(p, (v / 100) % 100);
    put2(p, v % 100);
}
// The date's parts (one conversion for the three) when it has 4 digits.
bool partsOf(const QDate& d, int& y, int& m, int& day)
{
    if (!d.isValid()) return false;
    d.getDate(&y, &m, &day);
    // Years outside four digits are refused because put4() would drop their leading digits or
    // sign.
    return y >= 0 && y <= 9999;
}
}  // namespace

// Writes exactly 8 characters with no terminator, so 5 March 2024 gives 05032024. On false, out is
// untouched.
bool ddmmyyyyInto(const QDate& d, char16_t* out)
{
    int y = 0, m = 0, day = 0;
    if (!partsOf(d, y, m, day)) return false;
    put2(out, day);
    put2(out, m);
    put4(out, y);
    return true;
}

QString ddmmyyyy(const QDate& d)
{
    char16_t buf[8];
    return ddmmyyyyInto(d, buf) ? QString(reinterpret_cast<const QChar*>(buf), 8) : QString();
}

QString yyyymmdd(const QDate& d)
{
    int y = 0, m = 0, day = 0;
    if (!partsOf(d, y, m, day)) return {};
    char16_t buf[8], *p = buf;
    put4(p, y);
    put2(p, m);
    put2(p, day);
    return QString(reinterpret_cast<const QChar*>(buf), 8);
}

QDate isoDate(QStringView t)
{
    // Longer text is accepted and its tail ignored, so "2024-03-05T10:00" gives 5 March 2024.
    if (t.size() < 10 || t[4] != u'-' || t[7] != u'-') return {};
    auto num = [&](int from, int n) {
        int v = 0;
        for (int i = from; i < from + n; ++i) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9') return -1;
            v = v * 10 + (c - u'0');
        }
        return v;
    };
    const int y = num(0, 4), m = num(5, 2), d = num(8, 2);
    if (y < 0 || m < 0 || d < 0) return {};
    // An impossible day or month yields an invalid QDate, which callers test with isValid().
    return QDate(y, m, d);
}

QString Row::text(const QString& column) const { return textOf(at(cols_->require(column))); }

// True for a null as well as for text made of spaces.
bool Row::blank(const QString& column) const { return TiraEspacos(text(column)).isEmpty(); }

double Row::number(const QString& column) const { return numberOf(at(cols_->require(column))); }

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
qint64 Row::rounded(double v) { return qint64(std::llround(v)); }

qint64 Row::integer(const QString& column) const { return rounded(number(column)); }

QDate Row::date(const QString& column) const { return dateFrom(at(cols_->require(column))); }

// Unlike numberOf(), unreadable text does not throw: the result is an invalid date.
QDate dateFrom(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString s = v.toString();
    QDate d = isoDate(s);
    // Cutting to ten characters drops a time of day, so the date-time text written by textOf()
    // reads back as its date.
    if (!d.isValid()) d = QDate::fromString(s.left(10), QStringLiteral("dd/MM/yyyy"));
    return d;
}

}  // namespace remittance
