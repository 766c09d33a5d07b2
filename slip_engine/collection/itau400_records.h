#pragma once
// Itaú's (and bank 653's) CNAB 400 collection records, described once: the
// remittance's header, detail and trailer, which the remittance fills by
// field id, and the return's header and detail, which the return reads by
// field id. Each field's name is the one the messages quote.

#include "platform/text/layout.h"

namespace slip::collection::itau400_records {

using platform::text::RecordLayout;

inline constexpr int kLineLength = 400;

const RecordLayout& Remessa_Header();
const RecordLayout& Remessa_Detalhe();
const RecordLayout& Remessa_Trailer();
const RecordLayout& Retorno_Header();
const RecordLayout& Retorno_Detalhe();

}  // namespace slip::collection::itau400_records
