#pragma once
// Internal to the slip forms: the designed layout and the names the filling
// looks its components up by.

#include "slip_engine/forms/slip_form.h"

#include <array>
#include <vector>

namespace slip::forms {

// The suffix of a band's component names: "" receipt, "2" registration,
// "3" compensation, "Entrega" delivery.
QString suffixOf(BandRole role);

// The per-bank logo images of the general form, by bank code and band.
struct LogoName {
    const char* code;
    std::array<const char*, 4> names;   // nullptr: the band has none for that bank
    bool keepName;                      // the bank-name text stays beside the logo
};
const std::vector<LogoName>& bankLogoNames();

// The one logo of a band in the forms that do not choose by bank (nullptr in
// the general form).
const char* fixedLogoName(FormKind kind, BandRole role);

void buildLayout(SlipForm& form, platform::report::Band* bands[4]);

} // namespace slip::forms
