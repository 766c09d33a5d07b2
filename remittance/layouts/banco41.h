#pragma once
// Bank 41 on the generic CNAB 240 writer: the lots of transfers take the
// bank register's file layout version as their own.

#include "remittance/layouts/profile.h"

namespace remittance::layouts {

const BankProfile& banco41();

}  // namespace remittance::layouts
