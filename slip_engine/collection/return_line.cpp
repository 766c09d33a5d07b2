/*
 * Cuts fixed positions out of one line and turns them into text, integers, amounts or dates. Field
 * reads go through at(), and the amount reader builds on the integer reader. A refused value ends
 * in fail(), so the error carries the line, the positions and the field. The object holds only a
 * view of the line, so the text must outlive it.
 */
#include "slip_engine/collection/return_line.h"

#include "platform/text/texto.h"
#include "slip_engine/core/errors.h"
#include "slip_engine/core/text.h"

namespace slip::collection {

std::size_t ReturnLine::length() const
{
    return text::length(line_);
}

std::string ReturnLine::at(int first, int last) const
{
    // Both ends are inclusive: positions 3 to 5 ask for 3 characters.
    return text::copy(line_, first, last - first + 1);
}

std::string ReturnLine::trimmed(int first, int last) const
{
    return std::string(Trim(at(first, last)));
}

void ReturnLine::fail(int first, int last, std::string_view field, const std::string& value, const char* what) const
{
    throw ConversionError("Linha " + std::to_string(number_) + ", posições " + std::to_string(first) + "-" +
                          std::to_string(last) + " (" + std::string(field) + "): \"" + value + "\" " + what);
}

long long ReturnLine::integer(int first, int last, std::string_view field) const
{
    const std::string v = trimmed(first, last);
    std::size_t i = (!v.empty() && v[0] == '-') ? 1 : 0;
    // Refuses empty text and a lone minus, so v[0] exists below. Eighteen digits fit in 64 bits,
    // so the loop cannot overflow.
    if (i == v.size() || v.size() - i > 18)
        fail(first, last, field, v, "não é um número");
    long long n = 0;
    for (; i < v.size(); ++i) {
        if (v[i] < '0' || v[i] > '9')
            fail(first, last, field, v, "não é um número");
        n = n * 10 + (v[i] - '0');
    }
    return v[0] == '-' ? -n : n;
}

Currency ReturnLine::cents(int first, int last, std::string_view field) const
{
    const long long c = integer(first, last, field);
    // The limit is 900,000,000,000 cents either way. Checking here reports the position, which an
    // overflow in fromCents() would not.
    if (c > 9000000000000000LL / Currency::kScale || c < -9000000000000000LL / Currency::kScale)
        fail(first, last, field, trimmed(first, last), "é um valor grande demais");
    return Currency::fromCents(c);
}

DateTime ReturnLine::dateOf(int first, int last, std::string_view field, bool fourDigitYear) const
{
    const std::string v = at(first, last);
    const std::string_view t = Trim(v);
    const std::size_t want = fourDigitYear ? 8 : 6;
    if (t.empty() || t.find_first_not_of('0') == std::string_view::npos)
        return DateTime();
    // The untrimmed field is measured, so a date padded with blanks or cut short by the line's end
    // is refused.
    if (v.size() != want || v.find_first_not_of("0123456789") != std::string::npos)
        fail(first, last, field, v, "não é uma data válida");
    const int d = std::stoi(v.substr(0, 2));
    const int m = std::stoi(v.substr(2, 2));
    int y = std::stoi(v.substr(4));
    // 69 becomes 2069 and 70 becomes 1970.
    if (!fourDigitYear)
        y += y > 69 ? 1900 : 2000;
    try {
        return DateTime::fromDate(y, m, d);
    } catch (const ConversionError&) {
        // Replaces fromDate()'s message, which knows only the date, with one that locates the
        // field.
        fail(first, last, field, v, "não é uma data válida");
    }
}

DateTime ReturnLine::ddmmyy(int first, int last, std::string_view field) const
{
    return dateOf(first, last, field, false);
}

DateTime ReturnLine::ddmmyyyy(int first, int last, std::string_view field) const
{
    return dateOf(first, last, field, true);
}

void ReturnLine::requireLength(std::size_t width, std::string_view record) const
{
    const std::size_t n = length();
    if (n != width)
        throw EngineError("Linha " + std::to_string(number_) + " (" + std::string(record) + "): tamanho de " +
                          std::to_string(n) + " caracteres, esperado " + std::to_string(width));
}

} // namespace slip::collection
