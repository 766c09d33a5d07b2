#include "remittance/core/amounts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace remittance {

std::int64_t scaled(double value, int decimals)
{
    if (!std::isfinite(value)) return 0;
    // Away from a half unit the binary product rounds as the decimal value
    // does; only near a tie is the decimal form worked out.
    static const double kPow[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    if (decimals >= 0 && decimals <= 6 && std::fabs(value) < 1e12) {
        const double x = value * kPow[decimals];
        const double frac = std::fabs(x - std::trunc(x));
        if (std::fabs(frac - 0.5) > 1e-6) return std::int64_t(std::llround(x));
    }
    // The decimal digits the double stands for, 15 significant.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    // buf: [-]d.dddddddddddddde[+-]xx
    bool negative = buf[0] == '-';
    const char* p = buf + (negative ? 1 : 0);
    char digits[16];
    int nd = 0;
    digits[nd++] = p[0];
    for (const char* q = p + 2; *q && *q != 'e'; ++q) digits[nd++] = *q;
    int exp = std::atoi(std::strchr(p, 'e') + 1);
    // value = 0.d1d2...d15 × 10^(exp+1); units of 10^-decimals:
    // integer part = the first (exp + 1 + decimals) digits.
    int keep = exp + 1 + decimals;
    if (keep < 0) return 0;
    std::int64_t whole = 0;
    for (int i = 0; i < keep; ++i) whole = whole * 10 + (i < nd ? digits[i] - '0' : 0);
    bool roundUp = keep < nd && digits[keep] >= '5';
    if (roundUp) ++whole;
    return negative ? -whole : whole;
}

QString twoDecimals(double value)
{
    std::int64_t c = scaled(value, 2);
    bool neg = c < 0;
    std::int64_t a = neg ? -c : c;
    QString s = QString::number(a / 100) + u'.' + QStringLiteral("%1").arg(int(a % 100), 2, 10, QChar(u'0'));
    return neg ? u'-' + s : s;
}

std::optional<QString> centsField(double value, int width)
{
    std::int64_t c = cents(value);
    if (c < 0) return std::nullopt;
    QString s = QString::number(c);
    if (s.size() > width) return std::nullopt;
    return QString(width - s.size(), u'0') + s;
}

std::optional<std::int64_t> divideHalfEven(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator == 0) return std::nullopt;
    __int128 n = numerator, d = denominator;
    if (d < 0) { n = -n; d = -d; }
    bool neg = n < 0;
    if (neg) n = -n;
    __int128 q = n / d, r = n % d;
    if (2 * r > d || (2 * r == d && (q % 2) == 1)) ++q;
    return std::int64_t(neg ? -q : q);
}

std::int64_t basisPoints(double part, double whole)
{
    std::int64_t w = cents(whole);
    if (w == 0) return 0;
    __int128 n = __int128(cents(part)) * 10000;
    // n fits in 64 bits for any amount a 15-digit field holds.
    return *divideHalfEven(std::int64_t(n), w);
}

}  // namespace remittance
