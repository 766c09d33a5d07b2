#pragma once
// The return of Safra's payments (400-byte records), as the reader takes it.
// Its details are records of their own, not the remittance's: a kind letter
// at 108 tells a credit to an account ("C", "L") from a bar-code payment
// ("K"), and each kind has its amounts, favoured account and payment date in
// its own places; a status line carries occurrence codes where a credit
// carries its amounts.

#include "platform/text/layout.h"

namespace remittance::layouts::safra400_retorno {

using platform::text::RecordLayout;

inline constexpr int kLineLength = 400;
// Record types (position 1).
inline constexpr char16_t kHeader = u'0', kDetail = u'1', kTrailer = u'9';
// "codigo_remessa" of the header (position 2).
inline constexpr char16_t kRemittance = u'1', kReturn = u'2';

const RecordLayout& Header_Arquivo();
// The fields every detail has; 169-273 as a status line's occurrence codes.
const RecordLayout& Registro_Detalhe();
// The detail of each kind (position 108).
const RecordLayout& Detalhe_C();
const RecordLayout& Detalhe_L();
const RecordLayout& Detalhe_K();
const RecordLayout& Trailler_Arquivo();

}  // namespace remittance::layouts::safra400_retorno
