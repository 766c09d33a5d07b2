#pragma once
// One line of a return file, read by 1-based position. A field past the end
// of the line is shorter or empty, never an error; a field that must hold a
// number, an amount or a date and does not raises ConversionError naming the
// line, the positions and the field.

#include "platform/text/layout.h"
#include "slip_engine/core/currency.h"
#include "slip_engine/core/datetime.h"

#include <string>
#include <string_view>

namespace slip::collection {

class ReturnLine {
public:
    // `number` is the 1-based line number in the file.
    ReturnLine(std::string_view line, int number) : line_(line), number_(number) {}

    int number() const { return number_; }
    // Length in characters.
    std::size_t length() const;

    // The characters as they are.
    std::string at(int first, int last) const;
    // Leading and trailing blanks removed.
    std::string trimmed(int first, int last) const;
    // Blanks trimmed, then digits only ("-" allowed first), as an integer.
    long long integer(int first, int last, std::string_view field) const;
    // An amount in cents (blanks trimmed, digits only).
    Currency cents(int first, int last, std::string_view field) const;
    // "DDMMYY" (a year above 69 is 19YY, else 20YY) or "DDMMYYYY". All zeros
    // or all blanks read as no date.
    DateTime ddmmyy(int first, int last, std::string_view field) const;
    DateTime ddmmyyyy(int first, int last, std::string_view field) const;

    // The same by a field of a record description, named as it names it.
    using Field = platform::text::FieldSpec;
    std::string at(const Field& f) const { return at(f.start, f.end); }
    std::string trimmed(const Field& f) const { return trimmed(f.start, f.end); }
    long long integer(const Field& f) const { return integer(f.start, f.end, f.name); }
    Currency cents(const Field& f) const { return cents(f.start, f.end, f.name); }
    DateTime ddmmyy(const Field& f) const { return ddmmyy(f.start, f.end, f.name); }
    DateTime ddmmyyyy(const Field& f) const { return ddmmyyyy(f.start, f.end, f.name); }

    // Raises EngineError naming the line when it is not `width` long.
    void requireLength(std::size_t width, std::string_view record) const;

private:
    [[noreturn]] void fail(int first, int last, std::string_view field, const std::string& value,
                           const char* what) const;
    DateTime dateOf(int first, int last, std::string_view field, bool fourDigitYear) const;

    std::string_view line_;
    int number_;
};

} // namespace slip::collection
