#pragma once
// Fixed-point money of the slip engine: a 64-bit count of ten-thousandths of
// a real. Exact for every amount a bank slip or a collection file carries.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace slip {

enum class Rounding {
    HalfAwayFromZero, // bar codes, collection files, printed amounts
    HalfEven,         // conversion from binary floating point (PIX amounts)
};

class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;

    // From a raw count of ten-thousandths.
    static constexpr Currency fromRaw(std::int64_t tenThousandths) { return Currency(tenThousandths); }
    // From whole cents (1234 -> 12.34).
    static Currency fromCents(std::int64_t cents);
    // From a double, rounded to the nearest ten-thousandth with ties to even
    // (the platform's conversion of a float into currency).
    static Currency fromDouble(double value);
    // Exact decimal parse of "[-]digits[<sep>digits]" with at most four
    // decimals; blanks around are allowed. Anything else raises ConversionError.
    static Currency parse(std::string_view text, char decimalSeparator = '.');

    constexpr std::int64_t raw() const { return v_; }
    double toDouble() const { return static_cast<double>(v_) / kScale; }

    // The amount in whole cents.
    std::int64_t toCents(Rounding mode = Rounding::HalfAwayFromZero) const;
    // The amount rounded to the given number of decimals (0 to 4).
    Currency rounded(int decimals, Rounding mode = Rounding::HalfAwayFromZero) const;

    // Plain text with four decimals and '.' ("-12.3400"), for logs and tests.
    std::string toString() const;
    // "#,##0.00": two decimals (halves away from zero) with the given
    // separators; a thousands separator of '\0' writes none.
    std::string format2(char decimalSeparator = ',', char thousandsSeparator = '.') const;

    constexpr auto operator<=>(const Currency&) const = default;

    Currency operator-() const;
    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator*(std::int64_t factor) const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }

private:
    constexpr explicit Currency(std::int64_t raw) : v_(raw) {}
    std::int64_t v_ = 0;
};

} // namespace slip
