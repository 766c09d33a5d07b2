#pragma once
// Santander (bank 33) CNAB 240 payments: the generic records with the bank's
// changes. The agreement fills the headers; the company's identification at
// the bank takes the place of the bank's number in segments I, J, N and O;
// segment B carries the time and the code "0183"; segment I is the
// identified transfer (OCT).

#include "platform/text/layout.h"
#include "remittance/layouts/profile.h"

namespace remittance::layouts::santander {

using platform::text::RecordLayout;
using layouts::BankProfile;

inline constexpr char kBankCode[] = "033";

const RecordLayout& Header_Arquivo();
const RecordLayout& Header_Lote();
const RecordLayout& Segmento_A();
const RecordLayout& Segmento_B();
const RecordLayout& Segmento_I();
const RecordLayout& Segmento_J();
const RecordLayout& Segmento_J52();
const RecordLayout& Segmento_O();
// By the lot's modality: 16 DARF, 17 GPS, 18 DARF Simples, 22-24 state
// taxes, 25-27 vehicles.
const RecordLayout& Segmento_N_DARF();
const RecordLayout& Segmento_N_GPS();
const RecordLayout& Segmento_N_DARF_Simples();
const RecordLayout& Segmento_N_GARE();
const RecordLayout& Segmento_N_Veiculo();
const RecordLayout& Trailler_Lote();
const RecordLayout& Trailler_Arquivo();

// The bank's profile: its records (the generic ones where it keeps them), its
// file check and its data quirks.
const BankProfile& profile();

}  // namespace remittance::layouts::santander
