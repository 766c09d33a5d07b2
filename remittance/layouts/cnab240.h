#pragma once
// FEBRABAN's generic CNAB 240 records, described once. Every bank's CNAB 240
// profile is these records with the fields it changes (RecordLayout::with);
// the writers fill them, the readers read them and the file check counts them.
//
// Field ids are the same for the same field in every record and every bank
// ("banco", "lote", "tipo_registro", "numero_registro", "segmento",
// "valor_pagamento", "data_pagamento", "seu_numero", "nosso_numero", ...);
// the names are the ones the messages quote. Positions the manual reserves
// for FEBRABAN are blank fields "febraban_<start>". The fields a bank fills
// only in its return (the occurrences at 231-240, the bank's own number, the
// real payment date and amount) are fields of the same records, blank or
// zero in a remittance.

#include "platform/text/layout.h"

namespace remittance::layouts::cnab240 {

using platform::text::RecordLayout;

// The line length of every CNAB 240 record.
inline constexpr int kLineLength = 240;

// Record types (position 8).
inline constexpr char16_t kFileHeader = u'0', kLotHeader = u'1', kDetail = u'3', kLotTrailer = u'5',
                          kFileTrailer = u'9';
// "codigo_remessa" of the file header (position 143).
inline constexpr char16_t kRemittance = u'1', kReturn = u'2';

const RecordLayout& Header_Arquivo();
const RecordLayout& Header_Lote();
// Credits to accounts.
const RecordLayout& Segmento_A();
const RecordLayout& Segmento_B();
// Titles with a bar code and their J-52 complement (payer, beneficiary,
// drawer).
const RecordLayout& Segmento_J();
const RecordLayout& Segmento_J52();
// Bills and tributes with a bar code, and the FGTS complement.
const RecordLayout& Segmento_O();
const RecordLayout& Segmento_W();
// Tributes without a bar code: the common part (1-134, 231-240) and the three
// forms of 135-230. Their records are all named "Segmento_N".
const RecordLayout& Segmento_N();
const RecordLayout& Segmento_N_DARF();
const RecordLayout& Segmento_N_GPS();
const RecordLayout& Segmento_N_DARF_Simples();
const RecordLayout& Trailler_Lote();
const RecordLayout& Trailler_Arquivo();

}  // namespace remittance::layouts::cnab240
