#pragma once
// Caixa's collection records, described once: the CNAB 240 remittance
// (headers, segments P and Q, trailers) and the CNAB 400 remittance, which
// the remittances fill by field id, and the records their returns read by
// field id. Each field's name is the one the messages quote.

#include "platform/text/layout.h"

namespace slip::collection::caixa_records {

using platform::text::RecordLayout;

const RecordLayout& Remessa240_HeaderArquivo();
const RecordLayout& Remessa240_HeaderLote();
const RecordLayout& Remessa240_SegmentoP();
const RecordLayout& Remessa240_SegmentoQ();
const RecordLayout& Remessa240_TrailerLote();
const RecordLayout& Remessa240_TrailerArquivo();
const RecordLayout& Remessa400_Header();
const RecordLayout& Remessa400_Detalhe();
const RecordLayout& Remessa400_Trailer();
// The returns.
const RecordLayout& Retorno240_HeaderArquivo();
const RecordLayout& Retorno240_HeaderLote();
const RecordLayout& Retorno240_SegmentoT();
const RecordLayout& Retorno240_SegmentoU();
const RecordLayout& Retorno400_Header();
const RecordLayout& Retorno400_Detalhe();

}  // namespace slip::collection::caixa_records
