#pragma once
// Separators and formats the engine writes with. Passed explicitly, never
// taken from the process locale, so every workstation writes the same texts.

namespace slip {

struct FormatSettings {
    char decimalSeparator = ',';
    char thousandSeparator = '.';
    // The short date is always "dd/mm/yyyy" (formatShortDate).
};

inline const FormatSettings& brazilianFormat()
{
    static const FormatSettings pt;
    return pt;
}

} // namespace slip
