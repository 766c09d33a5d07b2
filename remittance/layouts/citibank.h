#pragma once
// Citibank's own payment records: a PAY line of 600 characters per item and
// a TRL line of 100 with the count and the total.

#include "remittance/layouts/profile.h"

namespace remittance::layouts {

const BankProfile& citibank();

namespace citibank_records {

const RecordLayout& Registro_PAY();
const RecordLayout& Registro_TRL();

}  // namespace citibank_records

}  // namespace remittance::layouts
