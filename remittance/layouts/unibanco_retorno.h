#pragma once
// The return of Unibanco's payments, as the reader takes it: lines of at
// least 500 bytes, a header (record 0), transfers (record 1), payments of
// record 2 whose sub-type at 65 says which kind they are (credits and slips,
// bar-code payments, tributes), and a trailer (record 9). No writer of this
// system writes this layout (the remittance is the 320-byte one).

#include "platform/text/layout.h"

namespace remittance::layouts::unibanco_retorno {

using platform::text::RecordLayout;

inline constexpr int kLineLength = 500;
// Record types (position 1).
inline constexpr char16_t kHeader = u'0', kTransfer = u'1', kPayment = u'2', kTrailer = u'9';

const RecordLayout& Header_Arquivo();
const RecordLayout& Registro_1();
// Record 2 as every sub-type has it, and each sub-type's own fields.
const RecordLayout& Registro_2();
const RecordLayout& Registro_2_Conta();          // sub-types 0-4, 7, 8
const RecordLayout& Registro_2_CodigoBarras();   // sub-type 9
const RecordLayout& Registro_2_Tributo();        // sub-type 6
const RecordLayout& Trailler_Arquivo();

}  // namespace remittance::layouts::unibanco_retorno
