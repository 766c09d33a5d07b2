/*
 * Turns a mask and a raw value into the text that gets printed. parse() breaks the mask into a row
 * of positions, each an input slot or a literal, and reads the flags for direction, literals and
 * blank. formatMaskText() then walks that row and gives every position exactly one character, so
 * the result has as many characters as the mask has positions. Mask and value are both decoded to
 * code points first, which lets an accented letter take one slot.
 */
#include "slip_engine/core/mask.h"

#include "slip_engine/core/text.h"

#include <vector>

namespace slip {

namespace {

struct Position {
    bool input;
    char32_t literal; // for a literal position
    int caseMode;     // 0 none, 1 upper, -1 lower
};

struct ParsedMask {
    std::vector<Position> positions;
    bool fromRight = false;
    bool saveLiterals = true;
    char32_t blank = '_';
};

bool isInputChar(char32_t c)
{
    switch (c) {
    case '0': case '9': case '#': case 'L': case 'l': case 'A': case 'a': case 'C': case 'c':
        return true;
    default:
        return false;
    }
}

ParsedMask parse(std::string_view mask)
{
    ParsedMask m;
    std::vector<char32_t> cps;
    for (std::size_t i = 0; i < mask.size();)
        cps.push_back(text::nextCodePoint(mask, i));

    // The save flag and blank character are the last two unescaped ';' parts.
    std::vector<std::size_t> separators;
    // An escaped character is skipped together with its backslash, so "\;" stays in the body. For
    // "00000-000;0; " the separators are at 9 and 11: the body ends at 9, save is '0' and the
    // blank is the space at 12.
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == '\\') {
            ++i;
            continue;
        }
        if (cps[i] == ';')
            separators.push_back(i);
    }
    std::size_t bodyEnd = cps.size();
    if (separators.size() >= 2) {
        std::size_t s1 = separators[separators.size() - 2], s2 = separators.back();
        bodyEnd = s1;
        if (s2 > s1 + 1)
            m.saveLiterals = cps[s1 + 1] != '0';
        if (s2 + 1 < cps.size())
            m.blank = cps[s2 + 1];
    } else if (separators.size() == 1) {
        std::size_t s1 = separators.back();
        bodyEnd = s1;
        if (s1 + 1 < cps.size())
            m.saveLiterals = cps[s1 + 1] != '0';
    }

    int caseMode = 0;
    for (std::size_t i = 0; i < bodyEnd; ++i) {
        char32_t c = cps[i];
        if (c == '\\') {
            if (i + 1 < bodyEnd)
                m.positions.push_back({false, cps[++i], 0});
        } else if (c == '!') {
            // '!' takes no position and acts on the whole mask wherever it stands in the body.
            m.fromRight = true;
        } else if (c == '<' && i + 1 < bodyEnd && cps[i + 1] == '>') {
            // The pair "<>" has to be tested before the single '<', which would otherwise switch
            // to lower case.
            caseMode = 0;
            ++i;
        } else if (c == '>') {
            caseMode = 1;
        } else if (c == '<') {
            caseMode = -1;
        } else if (isInputChar(c)) {
            m.positions.push_back({true, 0, caseMode});
        } else {
            m.positions.push_back({false, c, 0});
        }
    }
    return m;
}

// Only a-z and A-Z change; accented letters pass through as given.
char32_t applyCase(char32_t c, int mode)
{
    if (mode > 0 && c >= 'a' && c <= 'z')
        return c - 32;
    if (mode < 0 && c >= 'A' && c <= 'Z')
        return c + 32;
    return c;
}

} // namespace

std::string formatMaskText(std::string_view mask, std::string_view value)
{
    ParsedMask m = parse(mask);
    std::vector<char32_t> v;
    for (std::size_t i = 0; i < value.size();)
        v.push_back(text::nextCodePoint(value, i));

    std::vector<char32_t> out(m.positions.size(), 0);
    const long n = static_cast<long>(m.positions.size());
    if (m.saveLiterals) {
        // The value carries the literals in place: position by position.
        if (m.fromRight) {
            // k moves on literal positions too: the value's character there is passed over and the
            // mask's own literal is written.
            long k = static_cast<long>(v.size()) - 1;
            for (long p = n - 1; p >= 0; --p, --k) {
                const Position& pos = m.positions[p];
                out[p] = pos.input ? (k >= 0 ? applyCase(v[k], pos.caseMode) : m.blank) : pos.literal;
            }
        } else {
            for (long p = 0; p < n; ++p) {
                const Position& pos = m.positions[p];
                out[p] = pos.input ? (p < static_cast<long>(v.size()) ? applyCase(v[p], pos.caseMode) : m.blank)
                                   : pos.literal;
            }
        }
    } else if (m.fromRight) {
        // Here k moves on input positions only. With "!000\.000\.000\-00;0; " the value
        // "1234567890" gives " 12.345.678-90": the one slot left without a digit is the first.
        long k = static_cast<long>(v.size()) - 1;
        for (long p = n - 1; p >= 0; --p) {
            const Position& pos = m.positions[p];
            if (!pos.input)
                out[p] = pos.literal;
            else
                out[p] = k >= 0 ? applyCase(v[k--], pos.caseMode) : m.blank;
        }
    } else {
        std::size_t k = 0;
        for (long p = 0; p < n; ++p) {
            const Position& pos = m.positions[p];
            if (!pos.input)
                out[p] = pos.literal;
            else
                out[p] = k < v.size() ? applyCase(v[k++], pos.caseMode) : m.blank;
        }
    }
    std::string result;
    for (char32_t c : out)
        text::appendUtf8(result, c);
    return result;
}

} // namespace slip
