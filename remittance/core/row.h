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
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/text/texto.h"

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
    QStringList names_;
    QHash<QString, int> index_;   // upper-case name -> position
};

// A column of one of the writers' data sets (columns.h): its position in the
// set, its name, and the set.
template <class E>
concept TypedColumn = std::is_enum_v<E> && requires(E e) {
    nameOf(e);
    columnsOf(e);
};

class Row;
QString textOf(const QVariant& v);
double numberOf(const QVariant& v);
// A value as a date: no date for null, a date or a date and time as such,
// an ISO or dd/MM/yyyy text read back.
QDate dateFrom(const QVariant& v);

// The values that repeat in one column across the rows of a data set (the
// company, the supplier, the batch's dates, most numbers), each held once
// for all the rows that share it. A column whose values keep differing (a
// title number) is left to the rows after a while, so the table stays
// small. Its values never move: a row reads them where they are.
class SharedValues {
public:
    explicit SharedValues(int columns) : columns_(size_t(std::max(0, columns))) {}
    // Not copied: each column remembers a place in its own table.
    SharedValues(const SharedValues&) = delete;
    SharedValues& operator=(const SharedValues&) = delete;
    // The place of a value equal to v (of the same type) in the column,
    // added when it is new; -1 when the column no longer shares (it has
    // taken kMaxDistinct values).
    int indexOf(int column, const QVariant& v);
    // The place of the text whose UTF-8 bytes these are; -1 when the table
    // does not hold it (nothing is added).
    int indexOfUtf8(int column, QByteArrayView utf8) const;
    const QVariant& at(int column, int index) const { return columns_[size_t(column)].values[size_t(index)]; }

private:
    static constexpr int kMaxDistinct = 256;
    struct BytesHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Column {
        // Room for kMaxDistinct values is taken with the first: a value
        // never moves once added.
        std::vector<QVariant> values;
        QHash<QString, int> texts;
        std::unordered_map<std::string, int, BytesHash, std::equal_to<>> utf8;   // the same texts
        // The text found last: most rows repeat the row before's, compared
        // with it first without hashing (a node never moves in utf8).
        mutable const std::pair<const std::string, int>* last = nullptr;
        int lastText = -1;   // the same for texts asked as values
        int lastNumber = -1;   // and for numbers and dates
        bool unique = false;
    };
    std::vector<Column> columns_;
};

// A row's value read as text (Row::textOf below) without copying it when
// the row holds it as text, the common case, so the writers' hot paths take
// no reference on each value; any other value is converted into the text
// this holds. Valid while the row is; neither copied nor moved, so the view
// never outlives the text it shows.
class RowText {
public:
    explicit RowText(const QVariant& v)
    {
        if (v.typeId() == QMetaType::QString) {
            // A null text reads as "" as textOf() has it.
            view_ = *static_cast<const QString*>(v.constData());
        } else {
            owned_ = textOf(v);
            view_ = owned_;
        }
    }
    RowText(const RowText&) = delete;
    RowText& operator=(const RowText&) = delete;
    QStringView view() const { return view_; }
    operator QStringView() const { return view_; }
    bool operator==(QStringView other) const { return view_ == other; }
    bool operator==(QChar c) const { return view_.size() == 1 && view_.front() == c; }
    // The text without blanks (U+0020) at either end, as TiraEspacos.
    QStringView trimmed() const;
    bool blank() const { return trimmed().isEmpty(); }

private:
    QString owned_;
    QStringView view_;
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

    // The same by typed column: its position when the row is of the
    // column's set, its name otherwise.
    template <TypedColumn E>
    int indexOf(E c) const
    {
        return cols_ == columnsOf(c) ? int(c) : cols_->require(QString::fromLatin1(nameOf(c)));
    }
    template <TypedColumn E>
    const QVariant& value(E c) const { return at(indexOf(c)); }
    template <TypedColumn E>
    void set(E c, const QVariant& v) { set(indexOf(c), v); }
    template <TypedColumn E>
    bool isNull(E c) const
    {
        const QVariant& v = at(indexOf(c));
        return !v.isValid() || v.isNull();
    }
    template <TypedColumn E>
    QString text(E c) const { return textOf(at(indexOf(c))); }
    // The value's text without a copy (see RowText).
    template <TypedColumn E>
    RowText textView(E c) const { return RowText(at(indexOf(c))); }
    template <TypedColumn E>
    bool blank(E c) const { return textView(c).blank(); }
    template <TypedColumn E>
    double number(E c) const { return numberOf(at(indexOf(c))); }
    template <TypedColumn E>
    qint64 integer(E c) const { return rounded(number(c)); }
    template <TypedColumn E>
    QDate date(E c) const { return dateFrom(at(indexOf(c))); }

    // Problems found when the row was read (a value that could not be
    // converted); the validation pass reports them as inconsistencies.
    const QStringList& problems() const { return problems_; }

    // Room for this many values, ahead of setting them; how many are set.
    void reserve(int values);
    int valueCount() const { return int(values_.size()); }
    // Its values that repeat held in the table (see SharedValues) instead of
    // in the row; a row shares with one table only.
    void shareValues(const std::shared_ptr<SharedValues>& table);
    // Sets a value as set() does, held in the row's shared table when the
    // column still shares (a value every row has, set after the rows were
    // read, takes no room in each).
    void setShared(int index, const QVariant& v);
    // The row's values shared with this table from now on (before any
    // value is set): setShared() and pointShared() use it as values come.
    void useShared(std::shared_ptr<SharedValues> table);
    // The column's value is the table's value at this place.
    void pointShared(int index, int place);
    // The column's value is the other row's, held where that row holds it
    // (the other row of the same data set, sharing the same table).
    void sameAs(const Row& other, int index);
    template <TypedColumn E>
    void sameAs(const Row& other, E c) { sameAs(other, indexOf(c)); }
    template <TypedColumn E>
    void setShared(E c, const QVariant& v) { setShared(indexOf(c), v); }
    void addProblem(const QString& p) { problems_ << p; }

private:
    static qint64 rounded(double v);
    std::shared_ptr<const Columns> cols_;
    // Only the values set are kept: slot_[column] is the position of its
    // value in values_, kShared and its place in the shared table, or kNone
    // (most item columns are null).
    static constexpr std::uint16_t kNone = 0xFFFF;
    static constexpr std::uint16_t kShared = 0x8000;
    std::vector<std::uint16_t> slot_;
    std::vector<QVariant> values_;
    std::shared_ptr<SharedValues> shared_;
    QStringList problems_;
};

// Conversions shared by the row accessors and the writers: textOf,
// numberOf (above), and trimBlanks, a value as text with blanks (U+0020
// only) removed at both ends.
// Dates as the files and the statements write them, without the locale:
// DDMMYYYY and YYYYMMDD ("" for no date), and the ISO text 'YYYY-MM-DD...'
// read back (no date for anything else).
QString ddmmyyyy(const QDate& d);
// The same into out[0..7], without a text; false (out untouched) for no date.
bool ddmmyyyyInto(const QDate& d, char16_t* out);
QString yyyymmdd(const QDate& d);
QDate isoDate(QStringView text);

}  // namespace remittance
