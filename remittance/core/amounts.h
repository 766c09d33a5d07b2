#pragma once
// Amounts in remittance files: whole cents, formed from the double the
// database gives. One rounding rule for every writer and for the file check's
// total test: the value is first taken to 15 significant decimal digits (the
// precision a double faithfully carries), then rounded half away from zero.
// Nothing here depends on the workstation's number format.

#include <QString>
#include <cstdint>
#include <optional>

namespace remittance {

// The value rounded to `decimals` places, as a whole number of those units
// (cents for 2): 100.004 -> 10000, 0.125 -> 13, -1.005 -> -101.
std::int64_t scaled(double value, int decimals);

// Whole cents of an amount (value × 100 written with a mask of zeros).
inline std::int64_t cents(double value) { return scaled(value, 2); }

// The value with two decimals and a point ("0.00"): 1234.5 -> "1234.50".
QString twoDecimals(double value);

// The cents as digits zero-filled to the width; nothing when they do not fit
// or are negative (the caller names the field).
std::optional<QString> centsField(double value, int width);

// round(numerator / denominator) with halves to even, over exact integers;
// nothing when the denominator is 0.
std::optional<std::int64_t> divideHalfEven(std::int64_t numerator, std::int64_t denominator);

// The share of a part in a whole in hundredths of a percent (part / whole ×
// 10000), halves to even, from the exact cents of both; 0 for a whole of 0.
std::int64_t basisPoints(double part, double whole);

}  // namespace remittance
