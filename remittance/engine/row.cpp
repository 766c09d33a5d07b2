/*
 * Gives named, typed access to database values, with the same treatment of null and of text
 * everywhere. Columns turns a name into a position, Row uses that position to reach the value, and
 * the free functions textOf and numberOf do the conversions. A Row needs its Columns before any
 * value is read or set, because each accessor looks the name up there first.
 */
#include "remittance/engine/row.h"

#include <cmath>

namespace remittance {

// If two names differ only in case, the later position replaces the earlier one in the index.
Columns::Columns(const QStringList& names) : names_(names)
{
    for (int i = 0; i < names_.size(); ++i) index_.insert(names_[i].toUpper(), i);
}

// Tries the name as given first, which spares the upper-case conversion for names already in
// capitals; "Tipo" is found on the second try.
int Columns::indexOf(const QString& name) const
{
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
    values_.resize(size_t(cols_->size()));
}

// Goes through set, so a name missing from the columns throws here.
Row Row::make(std::shared_ptr<const Columns> columns, std::initializer_list<std::pair<const char*, QVariant>> values)
{
    Row r(std::move(columns));
    for (const auto& [name, v] : values) r.set(QString::fromLatin1(name), v);
    return r;
}

QVariant Row::value(const QString& column) const { return values_[size_t(cols_->require(column))]; }

void Row::set(const QString& column, const QVariant& v) { values_[size_t(cols_->require(column))] = v; }

bool Row::isNull(const QString& column) const
{
    const QVariant& v = values_[size_t(cols_->require(column))];
    return !v.isValid() || v.isNull();
}

QString textOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::QString: return v.toString();
    case QMetaType::Double:
    case QMetaType::Float: {
        double d = v.toDouble();
        // 1500.0 becomes "1500". The limit keeps the cast within qint64; other values use up to 15
        // significant digits, so 12.5 becomes "12,5".
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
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

double numberOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return 0.0;
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        QString s = trimBlanks(v.toString());
        if (s.isEmpty()) return 0.0;
        // "12,5" is read as 12.5, but "1.234,56" is left as it is and fails the conversion:
        // thousands separators are not accepted.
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

QString trimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ') ++b;
    while (e > b && s[e - 1] == u' ') --e;
    return (b == 0 && e == s.size()) ? s : s.mid(b, e - b);
}

QString Row::text(const QString& column) const { return textOf(values_[size_t(cols_->require(column))]); }

// A numeric zero is not blank, because its text is "0".
bool Row::blank(const QString& column) const { return trimBlanks(text(column)).isEmpty(); }

double Row::number(const QString& column) const { return numberOf(values_[size_t(cols_->require(column))]); }

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
qint64 Row::integer(const QString& column) const { return qint64(std::llround(number(column))); }

QDate Row::date(const QString& column) const
{
    const QVariant& v = values_[size_t(cols_->require(column))];
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString s = v.toString();
    // Only the first ten characters count, so a time after the date is ignored. Text in neither
    // format gives an invalid date instead of throwing, unlike number.
    QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    if (!d.isValid()) d = QDate::fromString(s.left(10), QStringLiteral("dd/MM/yyyy"));
    return d;
}

}  // namespace remittance
