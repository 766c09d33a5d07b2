/*
 * Walks UTF-8 texts one character at a time. nextCodePoint() is the single decoder: length(),
 * copy() and upperLatin() all advance through it, so they agree on what counts as one character,
 * damaged bytes included. appendUtf8() is the way back to bytes.
 */
#include "slip_engine/core/text.h"

namespace slip::text {

// The caller must ensure i < s.size(). Each path advances i by at least one, which is what ends
// the callers' loops. The bytes C3 A9 give (3 << 6) | 0x29 = 0xE9.
char32_t nextCodePoint(std::string_view s, std::size_t& i)
{
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra;
    char32_t cp;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        // A sequence cut short or broken costs only its first byte, so a good character right
        // after it is still read.
        if (i + k >= s.size() || (b(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Refuses values written in more bytes than they need, surrogates and anything above U+10FFFF.
    static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += extra + 1;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t length(std::string_view s)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n)
        nextCodePoint(s, i);
    return n;
}

std::string copy(std::string_view s, long index, long count)
{
    if (index < 1)
        index = 1;
    if (count < 1)
        return {};
    std::size_t i = 0;
    long pos = 1;
    while (i < s.size() && pos < index) {
        nextCodePoint(s, i);
        ++pos;
    }
    std::size_t start = i;
    long taken = 0;
    while (i < s.size() && taken < count) {
        nextCodePoint(s, i);
        ++taken;
    }
    // The original bytes are cut out, not encoded again, so an invalid byte survives the copy.
    return std::string(s.substr(start, i - start));
}

std::string upperLatin(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = nextCodePoint(s, i);
        // The capitals lie 32 below. 0xF7 is the division sign and ß (0xDF) is below the range; ÿ
        // has its capital outside Latin-1.
        if (cp >= 'a' && cp <= 'z')
            cp -= 32;
        else if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)
            cp -= 32;
        else if (cp == 0xFF)
            cp = 0x178;
        appendUtf8(out, cp);
    }
    return out;
}

} // namespace slip::text
