#pragma once
// Unibanco (bank 409) in its 320-character layout: the file check's view of
// it (the header and trailer's record type and line number).

#include "remittance/layouts/profile.h"

namespace remittance::layouts {

const BankProfile& unibanco320();

namespace unibanco320_records {

inline constexpr int kLineLength = 320;

const RecordLayout& Header_Arquivo();
const RecordLayout& Trailler_Arquivo();

}  // namespace unibanco320_records

}  // namespace remittance::layouts
