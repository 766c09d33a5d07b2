#pragma once
// The bank profiles by bank code and layout name.

#include <QString>

#include "remittance/layouts/profile.h"

namespace remittance::layouts {

// The profile of a bank's layout: the bank's own when it has one, else the
// generic profile of the layout (CNAB 240 for any bank that names it). Null
// for a layout this system does not know.
const BankProfile* findProfile(int bank, const QString& layout);
// The CNAB 240 profile the generic writer takes for a bank: the bank's own
// when the generic writer writes it (a bank variant), else the generic one.
const BankProfile& cnab240Profile(int bank);

}  // namespace remittance::layouts
