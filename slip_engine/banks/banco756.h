#pragma once
#include <string>
#include <string_view>

namespace slip::banks {
// Sicoob's title digit: agency(4) + code(10) + number(7), weighted from the
// left with 3, 1, 9, 7 ...; 11 - (sum mod 11), with 10 and 11 as 0.
std::string CalcularDigitoSicoob(std::string_view agencia, std::string_view codigo, std::string_view numero);
} // namespace slip::banks
