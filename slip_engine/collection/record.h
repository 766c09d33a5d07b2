#pragma once
// One fixed-width record of a collection file, written as the bank's manual
// lists it: each field with its 1-based first and last position, its picture
// and its value, in position order. The record proves that its fields cover
// 1..width without gap or overlap and names the field that does not fit.
//
// Pictures:
//   num   9  digits, right-aligned, "0" on the left. The value may carry only
//            digits (blanks around are dropped); leading zeros may be cut,
//            a significant digit may not.
//   text  X  left-aligned, blanks on the right, cut on the right; upper-cased
//            and folded to the banks' characters.
//   cents 9  an amount in whole cents, as num.
//   lit      a literal that must have exactly the field's width.

#include "platform/text/layout.h"
#include "slip_engine/core/currency.h"
#include "slip_engine/core/datetime.h"

#include <string>
#include <string_view>

namespace slip::collection {

class Record {
public:
    // `name` names the record in messages ("header", "segmento P").
    Record(std::string name, int width);

    Record& num(int first, int last, std::string_view field, std::string_view value);
    Record& text(int first, int last, std::string_view field, std::string_view value);
    Record& cents(int first, int last, std::string_view field, Currency value);
    Record& lit(int first, int last, std::string_view field, std::string_view value);
    Record& blanks(int first, int last) { return text(first, last, "brancos", ""); }
    Record& zeros(int first, int last) { return num(first, last, "zeros", ""); }
    // A date by pattern ("DDMMYY", "DDMMYYYY", "HHMMSS"); an unset date
    // writes zeros when `zeroWhenUnset`.
    Record& date(int first, int last, std::string_view field, DateTime value, std::string_view pattern,
                 bool zeroWhenUnset = true);
    // FormatarCampo with an explicit fill side and character (the CEP with
    // "0" on the right, the state with blanks on the left).
    Record& formatted(int first, int last, std::string_view field, std::string_view value, bool padRight, char pad);

    // A record of a description (platform/text/layout.h): each field placed
    // by its id at the description's positions, under the description's name,
    // with the pictures above. The description proves the record's coverage.
    Record(const platform::text::RecordLayout& layout, std::string name);
    Record& num(std::string_view id, std::string_view value);
    Record& text(std::string_view id, std::string_view value);
    Record& cents(std::string_view id, Currency value);
    Record& lit(std::string_view id, std::string_view value);
    // The description's own content: its literal, blanks or zeros.
    Record& fixed(std::string_view id);
    Record& date(std::string_view id, DateTime value, std::string_view pattern, bool zeroWhenUnset = true);
    Record& formatted(std::string_view id, std::string_view value, bool padRight, char pad);

    // The finished line; raises when the fields stop short of the width.
    std::string line() const;

private:
    void place(int first, int last, std::string_view field, std::string_view formatted);
    int widthOf(int first, int last, std::string_view field) const;

    const platform::text::FieldSpec& fieldOf(std::string_view id) const;

    const platform::text::RecordLayout* layout_ = nullptr;
    std::string name_;
    int width_;
    std::string line_;
};

} // namespace slip::collection
