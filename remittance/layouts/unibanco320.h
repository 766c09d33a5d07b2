#pragma once
// Unibanco's supplier payments (bank 409): 320-character lines, a file
// header, one detail line per item in the layout of its modality, and a
// trailer; every line ends with its line number at 315-320.
//
// Detail lines of record type "2" (modalities 01 to 07 and 31) carry an
// 18-digit control number at 263-280; the bar-code title identified by its
// our-number (modality 30) is a record of type "1" without one.

#include <QString>
#include <vector>

#include "remittance/layouts/profile.h"

namespace remittance::layouts {

// The bank's profile: its records and the file check's view of them (the
// header's and trailer's record type and line number).
const BankProfile& unibanco320();

namespace unibanco320_records {

inline constexpr int kLineLength = 320;

const RecordLayout& Header_Arquivo();
const RecordLayout& Trailler_Arquivo();
// The detail record of a modality ("01" to "07", "30", "31"); nullptr for a
// modality this layout has no record for.
const RecordLayout* Registro_Detalhe(const QString& modality);

// Every record of the layout, for the tests.
const std::vector<const RecordLayout*>& records();

}  // namespace unibanco320_records

}  // namespace remittance::layouts
