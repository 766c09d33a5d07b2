#pragma once
// Shared routines of the slip engine: check digits by modulo 10 and 11 with
// their variants, the due-date factor of the bar code, and the fixed-width
// field formatting through which every code, number and text of a slip and of
// a collection file passes.
//
// The digit routines work on texts of decimal digits; any other character
// raises ConversionError.

#include "slip_engine/core/datetime.h"
#include "slip_engine/core/format_settings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace slip {

// Due-date factor as decimal text ("1000", "-1"). Days since 22/02/2025 plus
// 1000 from that day on (the published restart); days since 07/10/1997 before.
std::string ObterFatorVencimento(DateTime dueDate);
std::int64_t fatorVencimento(DateTime dueDate);

std::string DigitoModulo10(std::string_view digits);
std::string DigitoModulo11(std::string_view digits, int highestWeight, bool remainderWanted = false);
std::string DigitoModulo11Base9(std::string_view digits);
std::string DigitoModulo11Safra(std::string_view digits, int highestWeight, bool remainderWanted = false);
std::string DigitoPesos1973(std::string_view digits);

// The fixed-width field: upper-cased, trimmed, folded to the 94 characters the
// banks accept (accented letters to their plain capital, anything else to a
// blank), then padded with `pad` (a blank unless it is a digit or a plain
// letter): on the right keeping the first `width` characters, on the left
// keeping the LAST `width` characters.
std::string FormatarCampo(std::string_view value, int width, bool padRight, char pad);

// Writes exactly `width` bytes of FormatarCampo into `out` (no allocation).
void formatarCampoInto(std::string_view value, int width, bool padRight, char pad, char* out);

std::string AplicarMascara(std::string_view mask, std::string_view value);

// The text from its first "-" or digit 1-9 on ("000120" -> "120", "0000" -> "").
std::string RemoverZerosEsquerda(std::string_view value);

// Sum of three decimal numbers written with the given decimal separator, in
// the general floating-point format (up to 15 significant digits).
std::string somaDecimalGeral(std::string_view v1, std::string_view v2, std::string_view v3,
                             const FormatSettings& fs = brazilianFormat());

// Allocation-free cores of the digit routines (results as numbers).
int modulo10(std::string_view digits);
int modulo11Remainder(std::string_view digits, int highestWeight);
int modulo11Digit(std::string_view digits, int highestWeight); // 11 - r, 0 for r of 0 or 1
[[noreturn]] void raiseNotInteger(std::string_view digits, std::size_t at);

} // namespace slip
