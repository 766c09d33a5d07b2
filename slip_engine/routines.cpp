/*
 * Turns dates, digit texts and free text into the due-date factors, check digits and fixed-width
 * fields of a slip. The integer cores modulo10 and modulo11Remainder refuse a bad text before they
 * add anything up, and the text-returning digit functions mostly wrap them; DigitoPesos1973 checks
 * digit by digit instead. FormatarCampo only supplies the buffer that formatarCampoInto fills.
 * Nothing is kept between calls, since the shared tables are constant, so calls may come in any
 * order.
 */
#include "slip_engine/routines.h"

#include "platform/text/texto.h"
#include "slip_engine/core/errors.h"
#include "slip_engine/core/mask.h"
#include "slip_engine/core/text.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace slip {

namespace {

// 07/10/1997 and 22/02/2025 as serial days.
constexpr double kFactorBase = 35710.0;
// Exactly 10000 days after the base: the day before still gives 9999, and this day gives 1000, so
// the factor does not grow to five digits here.
constexpr double kFactorRestart = 45710.0;

// What a character becomes in a field: plain printable ASCII except '?' stays
// (small letters as capitals), accented Latin-1 letters lose the accent, every
// other character is a blank.
constexpr std::array<char, 256> makeFieldMap()
{
    std::array<char, 256> m{};
    // Blanks go in first and later passes overwrite them, so control characters, 0x7F and the
    // Latin-1 characters outside the ranges below (Å, Ø, Ý) stay blank.
    for (int c = 0; c < 256; ++c)
        m[c] = ' ';
    for (int c = 0x20; c < 0x7F; ++c)
        m[c] = (c == '?') ? ' ' : static_cast<char>(c);
    for (int c = 'a'; c <= 'z'; ++c)
        m[c] = static_cast<char>(c - 32);
    // In Latin-1 a small accented letter lies 0x20 above its capital (0xC7 Ç, 0xE7 ç), so one
    // range fills both.
    auto fold = [&m](int from, int to, char letter) {
        for (int c = from; c <= to; ++c) {
            m[c] = letter;
            m[c + 0x20] = letter; // the small letter, upper-cased first
        }
    };
    fold(0xC0, 0xC4, 'A'); // À Á Â Ã Ä
    fold(0xC7, 0xC7, 'C'); // Ç
    fold(0xC8, 0xCB, 'E'); // È É Ê Ë
    fold(0xCC, 0xCF, 'I'); // Ì Í Î Ï
    fold(0xD1, 0xD1, 'N'); // Ñ
    fold(0xD2, 0xD6, 'O'); // Ò Ó Ô Õ Ö
    fold(0xD9, 0xDC, 'U'); // Ù Ú Û Ü
    return m;
}

constexpr std::array<char, 256> kFieldMap = makeFieldMap();

// Gives one byte for whatever code point comes in; the length arithmetic of formatarCampoInto
// rests on that.
char fieldChar(char32_t cp)
{
    if (cp < 256)
        return kFieldMap[cp];
    // Small letters whose capital is a plain letter.
    if (cp == 0x131) // dotless i
        return 'I';
    if (cp == 0x17F) // long s
        return 'S';
    return ' ';
}

char padCharOf(char pad)
{
    if (pad >= '0' && pad <= '9')
        return pad;
    if (pad >= 'A' && pad <= 'Z')
        return pad;
    if (pad >= 'a' && pad <= 'z')
        return static_cast<char>(pad - 32);
    return ' ';
}

int digitAt(std::string_view s, std::size_t i)
{
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < '0' || c > '9')
        raiseNotInteger(s, i);
    return c - '0';
}

} // namespace

// `at` must be the first byte of a character inside the text. The whole UTF-8 character is
// decoded, so the message shows "é" and not half of it.
void raiseNotInteger(std::string_view digits, std::size_t at)
{
    std::size_t i = at;
    char32_t cp = text::nextCodePoint(digits, i);
    std::string shown;
    text::appendUtf8(shown, cp);
    throw ConversionError("'" + shown + "' não é um valor inteiro válido");
}

// The restart day itself gives 1000 and the next day 1001; a date before the base gives a negative
// number.
std::int64_t fatorVencimento(DateTime dueDate)
{
    double d = dueDate.serial();
    if (d >= kFactorRestart)
        return wholeDaysBetween(DateTime(kFactorRestart), dueDate) + 1000;
    return wholeDaysBetween(DateTime(kFactorBase), dueDate);
}

// The number is not padded: serial day 35720 gives "10", so a caller that needs four places must
// fill them.
std::string ObterFatorVencimento(DateTime dueDate)
{
    return std::to_string(fatorVencimento(dueDate));
}

namespace {

// Position of the first character that is not a decimal digit.
std::size_t firstNonDigit(std::string_view s)
{
    std::size_t k = 0;
    // The cast to unsigned char wraps characters below '0' to large values, so one comparison
    // tests both ends of the range.
    while (k < s.size() && static_cast<unsigned char>(s[k] - '0') <= 9)
        ++k;
    return k;
}

} // namespace

// Weights 2, 1, 2, 1 run from the right, and a two-digit product counts as the sum of its digits.
// "1234": 8 + 3 + 4 + 1 = 16, so the digit is 10 - 6 = 4.
int modulo10(std::string_view digits)
{
    // Must come before the loop, which uses the characters as table indexes.
    if (!SaoDigitos(digits, Vazio::Aceito))
        raiseNotInteger(digits, firstNonDigit(digits));
    // Sum of the digits of 2 x d, for d = 0..9.
    static constexpr int doubled[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    const std::size_t n = digits.size();
    int sum = 0;
    std::size_t k = n;
    while (k >= 2) {
        sum += doubled[digits[k - 1] - '0'] + (digits[k - 2] - '0');
        k -= 2;
    }
    // With an odd length the leftmost digit is left over, and its place has weight 2.
    if (k == 1)
        sum += doubled[digits[0] - '0'];
    int d = 10 - sum % 10;
    return d == 10 ? 0 : d;
}

// Weights run from the right, 2 up to highestWeight, then start again at 2. "12345" with highest
// weight 4: 10 + 12 + 12 + 4 + 3 = 41, remainder 8.
int modulo11Remainder(std::string_view digits, int highestWeight)
{
    if (!SaoDigitos(digits, Vazio::Aceito))
        raiseNotInteger(digits, firstNonDigit(digits));
    int sum = 0;
    int weight = 2;
    for (std::size_t k = digits.size(); k-- > 0;) {
        sum += (digits[k] - '0') * weight;
        weight = (weight >= highestWeight) ? 2 : weight + 1;
    }
    return sum % 11;
}

// Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0;
// remainder 8 gives 3.
int modulo11Digit(std::string_view digits, int highestWeight)
{
    int r = modulo11Remainder(digits, highestWeight);
    return (r <= 1) ? 0 : 11 - r;
}

std::string DigitoModulo10(std::string_view digits)
{
    return std::string(1, static_cast<char>('0' + modulo10(digits)));
}

// The remainder can be "10", so with remainderWanted the result may have two characters; the digit
// has one.
std::string DigitoModulo11(std::string_view digits, int highestWeight, bool remainderWanted)
{
    if (remainderWanted)
        return std::to_string(modulo11Remainder(digits, highestWeight));
    return std::string(1, static_cast<char>('0' + modulo11Digit(digits, highestWeight)));
}

std::string DigitoModulo11Base9(std::string_view digits)
{
    return DigitoModulo11(digits, 9, false);
}

// Differs from DigitoModulo11 in one case only: remainder 0 gives "1" instead of "0".
std::string DigitoModulo11Safra(std::string_view digits, int highestWeight, bool remainderWanted)
{
    int r = modulo11Remainder(digits, highestWeight);
    if (remainderWanted)
        return std::to_string(r);
    if (r == 0)
        return "1";
    if (r == 1)
        return "0";
    return std::string(1, static_cast<char>('0' + 11 - r));
}

// Weights are tied to positions from the left, so leading zeros matter. "0125" gives 0 + 1 + 18 +
// 35 = 54, hence "4". Digits past the 21st are checked but add nothing.
std::string DigitoPesos1973(std::string_view digits)
{
    static constexpr std::string_view weights = "019731973197319731973";
    int sum = 0;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        int d = digitAt(digits, k);
        if (k < weights.size())
            sum += d * (weights[k] - '0');
    }
    return std::string(1, static_cast<char>('0' + sum % 10));
}

// `out` needs room for `width` bytes, gets no terminator and must not overlap `value`. With width
// 3, "12345" becomes "123" when padded right and "345" when padded left.
void formatarCampoInto(std::string_view value, int width, bool padRight, char pad, char* out)
{
    if (width <= 0)
        return;
    const std::size_t w = static_cast<std::size_t>(width);
    const char padChar = padCharOf(pad);

    // The usual case, a number of plain digits: nothing to trim or map.
    if (SaoDigitos(value, Vazio::Recusado)) {
        const std::size_t len = value.size();
        const std::size_t take = len < w ? len : w;
        const std::size_t padCount = w - take;
        if (padRight) {
            std::memcpy(out, value.data(), take);
            std::memset(out + take, padChar, padCount);
        } else {
            std::memset(out, padChar, padCount);
            std::memcpy(out + padCount, value.data() + (len - take), take);
        }
        return;
    }

    std::string_view t = Trim(value);

    // A byte of 0x80 or more belongs to a multi-byte character; without one, bytes equal
    // characters and the text can be cut without decoding.
    bool ascii = true;
    for (char c : t)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }

    if (ascii) {
        std::size_t len = t.size();
        std::size_t take = len < w ? len : w;
        std::size_t padCount = w - take;
        if (padRight) {
            for (std::size_t k = 0; k < take; ++k)
                out[k] = kFieldMap[static_cast<unsigned char>(t[k])];
            for (std::size_t k = 0; k < padCount; ++k)
                out[take + k] = padChar;
        } else {
            for (std::size_t k = 0; k < padCount; ++k)
                out[k] = padChar;
            const char* src = t.data() + (len - take);
            for (std::size_t k = 0; k < take; ++k)
                out[padCount + k] = kFieldMap[static_cast<unsigned char>(src[k])];
        }
        return;
    }

    // Every character maps to one byte, so the mapped text is as long (in
    // bytes) as the original is in characters.
    std::string mapped;
    mapped.reserve(t.size());
    // nextCodePoint moves i forward, so the loop has no step of its own.
    for (std::size_t i = 0; i < t.size();)
        mapped += fieldChar(text::nextCodePoint(t, i));
    std::size_t len = mapped.size();
    std::size_t take = len < w ? len : w;
    std::size_t padCount = w - take;
    if (padRight) {
        mapped.copy(out, take, 0);
        for (std::size_t k = 0; k < padCount; ++k)
            out[take + k] = padChar;
    } else {
        for (std::size_t k = 0; k < padCount; ++k)
            out[k] = padChar;
        mapped.copy(out + padCount, take, len - take);
    }
}

std::string FormatarCampo(std::string_view value, int width, bool padRight, char pad)
{
    // Also keeps a negative width from turning into a huge size in the cast below.
    if (width <= 0)
        return {};
    std::string out(static_cast<std::size_t>(width), ' ');
    formatarCampoInto(value, width, padRight, pad, out.data());
    return out;
}

std::string AplicarMascara(std::string_view mask, std::string_view value)
{
    return formatMaskText(mask, value);
}

// Skips more than zeros: "R$ 050" gives "50". Zeros after a minus stay, so "-0012" comes back
// unchanged.
std::string RemoverZerosEsquerda(std::string_view value)
{
    for (std::size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        if (c == '-' || (c >= '1' && c <= '9'))
            return std::string(value.substr(i));
    }
    return {};
}

namespace {

// Rebuilds the number with a "." for strtod and takes no thousands separator: with "," as
// separator "1.234,5" is refused, while ",5" and "5," pass.
double parseDecimal(std::string_view s, char decimalSeparator)
{
    std::string_view t = Trim(s);
    std::string c;
    bool digits = false;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        c += t[i++];
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        c += t[i++];
        digits = true;
    }
    if (i < t.size() && t[i] == decimalSeparator) {
        c += '.';
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            c += t[i++];
            digits = true;
        }
    }
    if (digits && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        c += 'e';
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+'))
            c += t[i++];
        bool exp = false;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            c += t[i++];
            exp = true;
        }
        // An exponent mark without digits ("1e") makes the whole text invalid.
        if (!exp)
            digits = false;
    }
    if (!digits || i != t.size())
        throw ConversionError("'" + std::string(s) + "' não é um valor de ponto flutuante válido");
    return std::strtod(c.c_str(), nullptr);
}

} // namespace

std::string somaDecimalGeral(std::string_view v1, std::string_view v2, std::string_view v3,
                             const FormatSettings& fs)
{
    double sum = parseDecimal(v1, fs.decimalSeparator) + parseDecimal(v2, fs.decimalSeparator) +
                 parseDecimal(v3, fs.decimalSeparator);
    // Zero must leave here, or the test for small values below would write it as "0E0".
    if (sum == 0)
        return "0";
    // Fixed notation while the integer part fits in 15 digits and the value is
    // not below 0.00001; scientific ("1,5E-6") otherwise.
    char buf[64];
    double a = std::fabs(sum);
    std::string out;
    if (a >= 1e15 || a < 0.00001) {
        // One digit before the point and 14 after make 15 significant digits. 0.0000015 gives
        // "1.50000000000000E-06", which is cut down to "1.5E-6".
        std::snprintf(buf, sizeof buf, "%.14E", sum);
        std::string s = buf;
        std::size_t e = s.find('E');
        std::string mant = s.substr(0, e);
        int exponent = std::atoi(s.c_str() + e + 1);
        if (mant.find('.') != std::string::npos) {
            while (mant.back() == '0')
                mant.pop_back();
            if (mant.back() == '.')
                mant.pop_back();
        }
        out = mant + "E" + (exponent < 0 ? "-" : "") + std::to_string(std::abs(exponent));
    } else {
        std::snprintf(buf, sizeof buf, "%.15g", sum);
        out = buf;
        // %g changes to an exponent below 0.0001, but fixed notation is wanted down to 0.00001:
        // "2e-05" is printed again and trimmed to "0.00002".
        if (out.find('e') != std::string::npos) {
            std::snprintf(buf, sizeof buf, "%.15f", sum);
            out = buf;
        }
        // Only a text with a point is trimmed; otherwise "100" would shrink to "1".
        if (out.find('.') != std::string::npos) {
            while (out.back() == '0')
                out.pop_back();
            if (out.back() == '.')
                out.pop_back();
        }
    }
    // Comes last because the steps above look for ".".
    for (char& ch : out)
        if (ch == '.')
            ch = fs.decimalSeparator;
    return out;
}

} // namespace slip
