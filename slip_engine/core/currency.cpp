/*
 * Does the checked arithmetic, rounding, parsing and printing of amounts held as whole
 * ten-thousandths. Results that leave the 64-bit range raise an error instead of wrapping.
 * Rounding to cents or to fewer decimals goes through divRound(), which works on integers only, so
 * no binary fraction creeps in. Only fromDouble() starts from floating point.
 */
#include "slip_engine/core/currency.h"

#include "slip_engine/core/errors.h"

#include <cmath>
#include <limits>

namespace slip {

namespace {

[[noreturn]] void overflow()
{
    throw EngineError("Valor monetário fora da faixa");
}

std::int64_t checkedMul(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r))
        overflow();
    return r;
}

// a / d rounded to a whole number by the given mode (d > 0).
std::int64_t divRound(std::int64_t a, std::int64_t d, Rounding mode)
{
    std::int64_t q = a / d;
    std::int64_t r = a % d; // same sign as a
    // Comparing twice the remainder with d finds the half without fractions; d is at most 10000
    // here, so doubling cannot overflow.
    std::int64_t twice = (r < 0 ? -r : r) * 2;
    bool up;
    if (twice > d)
        up = true;
    else if (twice < d)
        up = false;
    else
        up = (mode == Rounding::HalfAwayFromZero) || (q % 2 != 0);
    if (up && r != 0)
        q += (a < 0) ? -1 : 1;
    return q;
}

} // namespace

Currency Currency::fromCents(std::int64_t cents)
{
    return Currency(checkedMul(cents, 100));
}

Currency Currency::fromDouble(double value)
{
    double scaled = value * static_cast<double>(kScale);
    // 9.2e18 lies just under the 64-bit limit, so the cast below stays defined. NaN and infinities
    // are refused here too.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18)
        overflow();
    return Currency(static_cast<std::int64_t>(std::nearbyint(scaled))); // default mode: ties to even
}

Currency Currency::parse(std::string_view text, char decimalSeparator)
{
    auto bad = [&]() -> ConversionError {
        std::string message(1, '\'');
        message.append(text);
        message += "' não é um valor monetário válido";
        return ConversionError(message);
    };
    std::size_t i = 0, n = text.size();
    while (i < n && static_cast<unsigned char>(text[i]) <= ' ')
        ++i;
    while (n > i && static_cast<unsigned char>(text[n - 1]) <= ' ')
        --n;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t units = 0;
    int intDigits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        if (__builtin_mul_overflow(units, 10, &units) || __builtin_add_overflow(units, text[i] - '0', &units))
            throw bad();
        ++i;
        ++intDigits;
    }
    std::int64_t frac = 0;
    int fracDigits = 0;
    if (i < n && text[i] == decimalSeparator) {
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            // A fifth decimal is refused, even a zero, rather than rounded away.
            if (fracDigits == 4)
                throw bad();
            frac = frac * 10 + (text[i] - '0');
            ++fracDigits;
            ++i;
        }
    }
    // One digit on either side is enough, so "5." and ".5" pass, while an empty text, a lone sign
    // or leftover characters fail.
    if (i != n || intDigits + fracDigits == 0)
        throw bad();
    // Scales the decimals to ten-thousandths: "12.5" has frac 5, which becomes 5000, for a raw
    // value of 125000.
    for (int k = fracDigits; k < 4; ++k)
        frac *= 10;
    std::int64_t raw;
    if (__builtin_mul_overflow(units, kScale, &raw) || __builtin_add_overflow(raw, frac, &raw))
        throw bad();
    return Currency(negative ? -raw : raw);
}

std::int64_t Currency::toCents(Rounding mode) const
{
    return divRound(v_, 100, mode);
}

Currency Currency::rounded(int decimals, Rounding mode) const
{
    if (decimals >= 4)
        return *this;
    if (decimals < 0)
        decimals = 0;
    std::int64_t unit = 1;
    for (int k = decimals; k < 4; ++k)
        unit *= 10;
    // For 1.2450 at two decimals the unit is 100: 12450 becomes 125 units away from zero or 124
    // half-even, then 12500 or 12400. Scaling back can pass the range near the limits, hence the
    // checked product.
    return Currency(checkedMul(divRound(v_, unit, mode), unit));
}

std::string Currency::toString() const
{
    // Negating as unsigned gives the right magnitude even for the lowest 64-bit value, which has
    // no positive counterpart.
    std::uint64_t a = v_ < 0 ? 0 - static_cast<std::uint64_t>(v_) : static_cast<std::uint64_t>(v_);
    std::string frac = std::to_string(a % kScale);
    // Restores leading zeros: a remainder of 5 must print as "0005".
    frac.insert(0, 4 - frac.size(), '0');
    std::string out;
    if (v_ < 0)
        out += '-';
    out += std::to_string(a / kScale);
    out += '.';
    out += frac;
    return out;
}

std::string Currency::format2(char decimalSeparator, char thousandsSeparator) const
{
    // The sign is later taken from the rounded cents, so -0.0040 prints as "0,00" without a minus.
    std::int64_t cents = toCents(Rounding::HalfAwayFromZero);
    std::uint64_t a = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string whole = std::to_string(a / 100);
    std::string grouped;
    int count = 0;
    for (auto it = whole.rbegin(); it != whole.rend(); ++it) {
        // Digits are taken from the right, with a separator before each further group of three:
        // 1234567 becomes "1.234.567".
        if (count && count % 3 == 0 && thousandsSeparator)
            grouped.insert(grouped.begin(), thousandsSeparator);
        grouped.insert(grouped.begin(), *it);
        ++count;
    }
    unsigned c = static_cast<unsigned>(a % 100);
    std::string out = cents < 0 ? "-" : "";
    out += grouped;
    out += decimalSeparator;
    out += static_cast<char>('0' + c / 10);
    out += static_cast<char>('0' + c % 10);
    return out;
}

Currency Currency::operator-() const
{
    if (v_ == std::numeric_limits<std::int64_t>::min())
        overflow();
    return Currency(-v_);
}

Currency Currency::operator+(Currency other) const
{
    std::int64_t r;
    if (__builtin_add_overflow(v_, other.v_, &r))
        overflow();
    return Currency(r);
}

Currency Currency::operator-(Currency other) const
{
    std::int64_t r;
    if (__builtin_sub_overflow(v_, other.v_, &r))
        overflow();
    return Currency(r);
}

Currency Currency::operator*(std::int64_t factor) const
{
    return Currency(checkedMul(v_, factor));
}

} // namespace slip
