#pragma once
// The record builder: a record is written as the bank's manual lists it, one
// field after another with its 1-based start and end positions, its picture
// and its value. One field formatter applies the fill rule of each field;
// nothing else pads or cuts. The builder proves that the fields cover the
// record from 1 to its length without gap or overlap, names the field whose
// value does not fit, and refuses control characters in any value, so no
// value can break a line or forge a record.
//
// Fill rules (the writers' tables call them Z, S, first n, text, as is):
//   num      9, zeros on the left; never cut (a longer value does not fit)
//   numCut   9, first n characters, then zeros on the left
//   alpha    X, blanks on the right; never cut
//   alphaCut X, first n characters, then blanks on the right
//   text     X, first n as bank text (MaiusculasSemAcentos: the accents
//            folded first, then upper case; plain ASCII), blanks
//   folded   the same (the manuals' "no accents, first n, upper case": a
//            fold keeps the length, so the order of the cut makes no
//            difference)
//   lit      as is: the literal must fill the field exactly
//   blank    blanks;  zeros: zeros
//   amount   9, the value in whole cents, zeros on the left
//   date     9, DDMMYYYY ("00000000" for no date)

#include <QDate>
#include <QString>
#include <QStringView>
#include <stdexcept>
#include <string_view>

#include "platform/text/layout.h"

namespace remittance {

// A record that cannot be formed; says which record and field.
class RecordError : public std::runtime_error {
public:
    RecordError(const QString& message, QString record, QString field, int start, int end);
    const QString& message() const { return message_; }
    const QString& record() const { return record_; }
    const QString& field() const { return field_; }
    int start() const { return start_; }
    int end() const { return end_; }
private:
    QString message_, record_, field_;
    int start_, end_;
};

// Fields out of order, with a gap or an overlap, or not reaching the end.
class LayoutError : public RecordError { using RecordError::RecordError; };
// A value longer than its field (or a negative amount).
class FieldOverflow : public RecordError { using RecordError::RecordError; };
// A value holding a control character (CR, LF, TAB, ...).
class ControlCharacter : public RecordError { using RecordError::RecordError; };

class Record {
public:
    // A record placed field by field (the positional builder below).
    Record(QString name, int length = 240);
    // A record filled from its description: every field starts with its
    // description's fill (a literal, blanks, zeros; a data field left unset
    // is its empty value: zeros for numbers, dates and amounts, blanks for
    // text) and set() places a value by the field's fill rule. The record's
    // name in messages is the description's unless one is given.
    explicit Record(const platform::text::RecordLayout& layout, QString name = {});

    const platform::text::RecordLayout* layout() const { return layout_; }

    // The value of a field by its id, formed by the field's fill rule. A
    // field the description leaves blank, zeroed or literal takes no value
    // (the bank does not fill it, or fixes it); an id the record does not
    // have, or a value of the wrong kind
    // (an amount for a text field), is a fault of the writer and throws
    // LayoutDescriptionError.
    Record& set(std::string_view id, QStringView value);
    Record& set(std::string_view id, const QString& value) { return set(id, QStringView(value)); }
    Record& set(std::string_view id, const char16_t* value) { return set(id, QStringView(value)); }
    Record& set(std::string_view id, qint64 value);
    Record& set(std::string_view id, int value) { return set(id, qint64(value)); }
    Record& set(std::string_view id, double value);
    Record& set(std::string_view id, const QDate& value);
    // A value that must fill the field exactly, whatever its fill rule.
    Record& setExact(std::string_view id, QStringView value);

    const QString& name() const { return name_; }
    int length() const { return length_; }
    // The next position to fill.
    int position() const { return next_; }

    Record& num(int start, int end, const char* field, const QString& value);
    Record& num(int start, int end, const char* field, qint64 value);
    Record& numCut(int start, int end, const char* field, const QString& value);
    Record& alpha(int start, int end, const char* field, const QString& value);
    Record& alphaCut(int start, int end, const char* field, const QString& value);
    Record& text(int start, int end, const char* field, const QString& value);
    Record& folded(int start, int end, const char* field, const QString& value);
    Record& lit(int start, int end, const char* field, QStringView literal);
    Record& blank(int start, int end, const char* field = "reservado");
    Record& zeros(int start, int end, const char* field);
    Record& amount(int start, int end, const char* field, double value);
    Record& date(int start, int end, const char* field, const QDate& value);

    // The whole record; throws LayoutError when the fields stop short of the
    // record's length.
    QString line() const;

private:
    // A field's name as the caller holds it, turned into text only for a
    // message.
    struct Name {
        const char* data;
        qsizetype size;
        Name(const char* s);
        Name(std::string_view s) : data(s.data()), size(qsizetype(s.size())) {}
        QString text() const { return QString::fromUtf8(data, size); }
    };
    // The positional builder's check of the next field's place; then check().
    int open(int start, int end, Name field, QStringView value);
    // Refuses control characters; the field's width.
    int check(int start, int end, Name field, QStringView value);
    // Places the value padded to the field's width (on the left or the
    // right); a longer value does not fit.
    void place(int start, int end, Name field, QStringView value, char16_t pad, bool padLeft);
    // Places a value that must fill the field exactly.
    void put(int start, int end, Name field, QStringView formatted);
    void textAt(int start, int end, Name field, QStringView value);
    void amountAt(int start, int end, Name field, double value);
    void dateAt(int start, int end, Name field, const QDate& value);
    void numberAt(int start, int end, Name field, qint64 value);
    [[noreturn]] void overflow(int start, int end, Name field, const QString& value, const QString& why) const;
    const platform::text::FieldSpec& fieldOf(std::string_view id) const;
    QString name_;
    int length_;
    int next_ = 1;
    QString line_;
    const platform::text::RecordLayout* layout_ = nullptr;
    mutable int hint_ = 0;   // where the next field id is looked for first
};

// The fill primitives, for writers that form a value from pieces before
// placing it (a bar code from its parts): pad, never cut.
QString RetZero(const QString& text, int width);
QString RetSpace(const QString& text, int width);

// A value quoted in a message: at most its first characters, then "...", so
// a message quoting a long value still says what is wrong with it (the
// field, its limit) within the log's 250 characters.
QString valorCitado(QStringView value, int max = 40);
// A message fitted to a length: whole when it fits, else its start and its
// end around "...", so the end, where the messages say the limit, is kept.
QString mensagemAte(const QString& message, int max);

}  // namespace remittance
