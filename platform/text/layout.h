#pragma once
// Fixed-width record descriptions. A bank file's record is described once, as
// its manual lists it: the fields in position order, each with the manual's
// name, its 1-based start and end, its picture and its fill rule. The same
// description is filled by the writer, read by the reader, counted by the file
// check and quoted by the tests, so a bank's file knowledge lives in one place.
//
// A bank that changes a few fields of a generic record describes only those
// (`with`): a change replaces the field of the same id and every field whose
// positions it covers, and the result is proved again to cover the record
// from 1 to its length without gap or overlap.
//
// Fill rules (how a writer turns a value into the field's characters):
//   Num       9, zeros on the left; never cut (a longer value does not fit)
//   NumCut    9, the first n characters, then zeros on the left
//   Alpha     X, blanks on the right; never cut
//   AlphaCut  X, the first n characters, then blanks on the right
//   Text      X, the first n, upper case (a to z only), blanks, accents folded
//   Folded    X, accents folded, the first n, upper case (a to z only), blanks
//   Literal   the description's own value, which fills the field exactly
//   Blank     blanks;  Zeros: zeros
//   Amount    9, the value in whole units of its implied decimals, zeros left
//   Date      9, DDMMYYYY, zeros for no date

#include <QString>
#include <QStringView>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

enum class Fill : std::uint8_t { Num, NumCut, Alpha, AlphaCut, Text, Folded, Literal, Blank, Zeros, Amount, Date };

// 9 (numeric) or X (alphanumeric), as the manuals print the picture.
enum class Picture : std::uint8_t { Numeric, Alphanumeric };

struct FieldSpec {
    std::string_view id;      // the key writers, readers and tests use
    std::string_view name;    // the manual's name, for messages
    int start = 0, end = 0;   // 1-based, inclusive
    Fill fill = Fill::Blank;
    std::string_view value{};  // the literal of a Literal field
    int decimals = 0;          // implied decimals of an Amount field

    int width() const { return end - start + 1; }
    Picture picture() const;
    QString displayName() const;   // the manual's name (the id when it has none)
};

// A description that does not cover its record, or a lookup of a field the
// record does not have: a fault of the description itself, never of data.
class LayoutDescriptionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class RecordLayout {
public:
    RecordLayout() = default;
    // Proves the fields cover 1..length in order without gap or overlap and
    // that every id is unique and every literal fills its field; throws
    // LayoutDescriptionError naming the record and the field otherwise.
    RecordLayout(std::string name, int length, std::vector<FieldSpec> fields);

    // This record with some fields replaced (see above), under a new name.
    RecordLayout with(std::string name, std::initializer_list<FieldSpec> changes) const;
    RecordLayout with(std::string name, const std::vector<FieldSpec>& changes) const;

    const std::string& name() const { return name_; }
    const QString& displayName() const { return display_; }
    int length() const { return length_; }
    const std::vector<FieldSpec>& fields() const { return fields_; }

    // The position of a field in fields(), -1 when the record has none.
    int indexOf(std::string_view id) const;
    // The same, searching from the field at `from` on (and then from the
    // first): a record filled in the order of its fields finds each at once.
    int indexOf(std::string_view id, int from) const;
    bool has(std::string_view id) const { return indexOf(id) >= 0; }
    // Throws LayoutDescriptionError for an id the record does not have.
    const FieldSpec& field(std::string_view id) const;

    // The record before any value: literals in place, zeros in the numeric
    // fields, blanks elsewhere.
    const QString& emptyLine() const { return empty_; }

    // The field's text in a line: shorter, or empty, past the line's end,
    // never an error.
    static QStringView read(QStringView line, const FieldSpec& f);
    QStringView read(QStringView line, std::string_view id) const { return read(line, field(id)); }

private:
    std::string name_;
    int length_ = 0;
    std::vector<FieldSpec> fields_;
    QString display_, empty_;   // made once: every record formed starts from them
};

}  // namespace platform::text
