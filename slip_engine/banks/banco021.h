#pragma once
#include <string>
#include <string_view>

namespace slip::banks {
// The double digit of an ASBACE key (its first 23 characters).
std::string DuploDigitoASBACE(std::string_view chave);
// First digit: modulo 10 with products above 9 counting 9 less.
int DigitoModulo10ASBACE(std::string_view chave);
// Second digit: modulo 11 with weights 2 to 7 over the key and the first
// digit; a remainder of 1 raises the first digit by one (9 to 0) and computes
// again.
int DigitoModulo11ASBACE(std::string_view chave, int& primeiroDigito);
} // namespace slip::banks
