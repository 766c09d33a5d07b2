#pragma once
// Edit masks as the slips and the collection report write CPF, CNPJ and CEP:
// "!000\.000\.000\-00;0; ", "#####\-##;0; " and the like.
//
// A mask is "body[;save[;blank]]". In the body, 0 9 # L l A a C c are input
// positions, '\' makes the next character a literal, '!' makes a short value
// fill the input positions from the right (the empty ones, then, are the
// leading ones), '>' and '<' switch to upper and lower case ("<>" ends it), and
// every other character is a literal. "save" 0 means the value holds no
// literals (the usual case: plain digits); 1 means it holds them in place.
// "blank" is the character written for an input position without a value.
//
// A value longer than the mask's input positions keeps its first characters,
// or its last ones with '!'. Characters are placed as given: a letter in a
// digit position is written, not refused (the mask formats, it does not check).

#include <string>
#include <string_view>

namespace slip {

std::string formatMaskText(std::string_view mask, std::string_view value);

} // namespace slip
