#pragma once
// One row of a data set the writers read (the batch, the account parameters,
// an item), as plain data: a fixed set of columns shared by every row of the
// same data set, and the values as the database gave them.
//
// The accessors read a value the way every writer has always read it: a null
// text is "", a null number is 0, a null date is no date; asking for a column
// the data set does not have is an error, so a misspelt column never reads as
// null.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace remittance {

// A number field read from a text that is not a number.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Columns {
public:
    explicit Columns(const QStringList& names);
    static std::shared_ptr<const Columns> of(const QStringList& names) { return std::make_shared<const Columns>(names); }
    int size() const { return int(names_.size()); }
    const QString& name(int i) const { return names_[i]; }
    const QStringList& names() const { return names_; }
    // -1 when absent; names compare without regard to case.
    int indexOf(const QString& name) const;
    int require(const QString& name) const;   // throws for an unknown column

private:
    int lookup(const QString& name) const;
    QStringList names_;
    QHash<QString, int> index_;   // upper-case name -> position
    // Positions of names given as string literals, by the literal's address
    // (a literal's text never changes); the run is on one thread.
    mutable std::array<std::pair<const QChar*, int>, 512> literals_{};
};

class Row {
public:
    Row() = default;
    explicit Row(std::shared_ptr<const Columns> columns);
    // A row of the columns with the given values (every other column null).
    static Row make(std::shared_ptr<const Columns> columns,
                    std::initializer_list<std::pair<const char*, QVariant>> values = {});

    bool valid() const { return bool(cols_); }
    const Columns& columns() const { return *cols_; }
    std::shared_ptr<const Columns> columnsPtr() const { return cols_; }

    QVariant value(const QString& column) const;
    void set(const QString& column, const QVariant& v);
    void set(int index, const QVariant& v);
    const QVariant& at(int index) const;

    bool isNull(const QString& column) const;
    // Text: "" for null; a whole number without decimals; a fraction with a
    // decimal comma; a date as dd/MM/yyyy.
    QString text(const QString& column) const;
    // The text trimmed of blanks is empty.
    bool blank(const QString& column) const;
    // Number: 0 for null or an empty text; a text that is not a number throws.
    double number(const QString& column) const;
    qint64 integer(const QString& column) const;   // the number rounded
    // Date: an invalid date for null.
    QDate date(const QString& column) const;

    // Problems found when the row was read (a value that could not be
    // converted); the validation pass reports them as inconsistencies.
    const QStringList& problems() const { return problems_; }
    void addProblem(const QString& p) { problems_ << p; }

private:
    std::shared_ptr<const Columns> cols_;
    // Only the values set are kept: slot_[column] is the position of its
    // value in values_, or kNone (most item columns are null).
    static constexpr std::uint8_t kNone = 0xFF;
    std::vector<std::uint8_t> slot_;
    std::vector<QVariant> values_;
    QStringList problems_;
};

// Conversions shared by the row accessors and the writers.
QString textOf(const QVariant& v);
double numberOf(const QVariant& v);
// A value as text with blanks (U+0020 only) removed at both ends.
QString trimBlanks(const QString& s);
// Dates as the files and the statements write them, without the locale:
// DDMMYYYY and YYYYMMDD ("" for no date), and the ISO text 'YYYY-MM-DD...'
// read back (no date for anything else).
QString ddmmyyyy(const QDate& d);
QString yyyymmdd(const QDate& d);
QDate isoDate(QStringView text);

}  // namespace remittance
