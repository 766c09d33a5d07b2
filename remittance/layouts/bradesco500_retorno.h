#pragma once
// The return of Bradesco's supplier payments (500-byte records), as the
// reader takes it: the remittance's own records (bradesco500.h) with the
// fields the bank fills in its answer (the kind of confirmation and the
// return mark in the header, the occurrence codes of each payment).

#include "platform/text/layout.h"

namespace remittance::layouts::bradesco500_retorno {

using platform::text::RecordLayout;

inline constexpr int kLineLength = 500;
// Record types (position 1).
inline constexpr char16_t kHeader = u'0', kDetail = u'1', kTrailer = u'9';
// "codigo_remessa" of the header (position 106): a remittance carries "0".
inline constexpr char16_t kRemittance = u'0';
// "tipo_confirmacao" of the header (position 68): the file confirms schedulings.
inline constexpr char16_t kScheduling = u'1';

const RecordLayout& Header_Arquivo();
const RecordLayout& Registro_Detalhe();
const RecordLayout& Trailler_Arquivo();

}  // namespace remittance::layouts::bradesco500_retorno
