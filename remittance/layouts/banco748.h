#pragma once
// Bank 748 on the generic CNAB 240 writer: modality 10 is a credit, every
// lot's layout version comes from the bank register, the J-52 complement
// moves ("01"), segment B carries the fine and the payee bank's ISPB code,
// segment A no complementary purpose; a TED (41) needs the ISPB.

#include "remittance/layouts/profile.h"

namespace remittance::layouts {

const BankProfile& banco748();

}  // namespace remittance::layouts
