#pragma once
// Text routines with the exact semantics the engine's fields rely on. Texts
// are UTF-8; positions and lengths count characters, never bytes, so an
// accented letter is one position as on the printed slip. Trimming, digits
// and plain upper case are platform/text's (Trim, SoNumeros, MaiusculasAscii).

#include <string>
#include <string_view>

namespace slip::text {

// Number of characters of a UTF-8 text (an invalid byte counts as one).
std::size_t length(std::string_view s);

// `count` characters from the 1-based position `index`. Never fails: what lies
// past the end is simply not there, an index below 1 counts from 1 and a
// count below 1 gives an empty text.
std::string copy(std::string_view s, long index, long count);

// Upper case as the Western European workstation does it: a-z and the
// accented Latin-1 small letters to their capitals (ÿ to Ÿ); ß and every
// other character unchanged.
std::string upperLatin(std::string_view s);

// UTF-8 decoding step: the code point at s[i], advancing i (an invalid byte
// gives U+FFFD and advances by one).
char32_t nextCodePoint(std::string_view s, std::size_t& i);
void appendUtf8(std::string& out, char32_t cp);

} // namespace slip::text
