#pragma once
// CNAB 240 banks whose remittances this system checks (and whose data it
// loads) but that have no writer profile of their own yet: Bradesco (237),
// Banco Real (356), HSBC (399), Santander (33) and Sicoob (756). A bank's
// writer profile takes its entry over.

#include <vector>

#include "remittance/layouts/profile.h"

namespace remittance::layouts {

const std::vector<const BankProfile*>& checkedBanks();

}  // namespace remittance::layouts
