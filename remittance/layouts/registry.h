#pragma once
// The bank profiles by bank code and layout name. A bank's profile file
// adds its line to banks() in registry.cpp.

#include <QString>
#include <vector>

#include "remittance/layouts/profile.h"

namespace remittance::layouts {

// Every bank with a profile of its own.
const std::vector<const BankProfile*>& banks();

// The profile a bank's file of that layout is checked by: the bank's own
// for the layout (or for any layout, when its file is always checked its
// way), else the generic profile of the layout; null for a layout this
// system does not know.
const BankProfile* findProfile(int bank, const QString& layout);
// The CNAB 240 profile the generic writer takes for a bank: the bank's own
// when the generic writer writes it (a bank variant), else the generic one.
const BankProfile& cnab240Profile(int bank);
// The data layer's quirks of a bank (none for a bank without a profile).
const DataQuirks& dataQuirks(int bank);

}  // namespace remittance::layouts
