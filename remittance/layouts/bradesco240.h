#pragma once
// Bradesco (bank 237) CNAB 240 payments: the generic records with the bank's
// changes. Its PIX payments write A, B, J and J-52 in forms of their own
// (the key, its type and the QR code in place of the account and the bar
// code); segment N adds the state tax form and the DARJ.

#include "platform/text/layout.h"
#include "remittance/layouts/profile.h"

namespace remittance::layouts::bradesco240 {

using platform::text::RecordLayout;
using layouts::BankProfile;

inline constexpr char kBankCode[] = "237";

const RecordLayout& Header_Arquivo();
const RecordLayout& Header_Lote();
const RecordLayout& Segmento_A();
const RecordLayout& Segmento_B();
// PIX (modalities 45 and 47).
const RecordLayout& Segmento_A_PIX();
const RecordLayout& Segmento_B_PIX();
const RecordLayout& Segmento_J_PIX();
const RecordLayout& Segmento_J52_PIX();
const RecordLayout& Segmento_N_GARE();
const RecordLayout& Segmento_N_DARJ();

// The bank's profile: its records (the generic ones where it keeps them), its
// file check and its data quirks.
const BankProfile& profile();

}  // namespace remittance::layouts::bradesco240
