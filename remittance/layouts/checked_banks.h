#pragma once
// CNAB 240 banks whose remittances this system checks (and whose data it
// loads) but that have no writer profile of their own yet: Sicoob (756). A
// bank's writer profile takes its entry over (Bradesco CNAB 240, Banco Real,
// HSBC and Santander have theirs).

#include <vector>

#include "remittance/layouts/profile.h"

namespace remittance::layouts {

const std::vector<const BankProfile*>& checkedBanks();

}  // namespace remittance::layouts
