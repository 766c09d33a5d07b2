#pragma once
// HSBC (bank 399) CNAB 240 payments: the generic records with the bank's
// changes. The file header carries "CPG" and "Y2K", both headers the
// company's code at the bank and the account without the agency digit; the
// amounts are 13 digits with blank gaps between them; a social-security
// payment adds segment D after A and B.

#include "platform/text/layout.h"
#include "remittance/layouts/profile.h"

namespace remittance::layouts::hsbc {

using platform::text::RecordLayout;
using layouts::BankProfile;

inline constexpr char kBankCode[] = "399";

const RecordLayout& Header_Arquivo();
const RecordLayout& Header_Lote();
const RecordLayout& Segmento_A();
const RecordLayout& Segmento_B();
// Social-security contribution (items of modality 34).
const RecordLayout& Segmento_D();
const RecordLayout& Segmento_J();
const RecordLayout& Trailler_Lote();
const RecordLayout& Trailler_Arquivo();

// The bank's profile: its records (the generic ones where it keeps them), its
// file check and its data quirks.
const BankProfile& profile();

}  // namespace remittance::layouts::hsbc
