#pragma once
// Itaú (bank 341) CNAB 240 payments: the generic records in the bank's
// shape. The file version sits at 15-17 and the account's check digit at 72
// of both headers; segment A packs an Itaú customer's account the bank's way
// and carries the ISPB of a PIX; segment B a PIX key, an e-mail, or the
// address of a tribute's taxpayer; J-52 the QR code of a PIX; segment O the
// typeable line of a bill; segment N the bank's tribute forms; the lot
// trailer has forms for tributes and bills.

#include "remittance/layouts/profile.h"

namespace remittance::layouts {

const BankProfile& itau();

namespace itau_records {

// Segment A: another bank's account (with or without an agency/account
// digit), an Itaú customer's (with or without an account) and a PIX.
const RecordLayout& Segmento_A();
const RecordLayout& Segmento_A_um_digito();
const RecordLayout& Segmento_A_itau();
const RecordLayout& Segmento_A_itau_sem_conta();
const RecordLayout& Segmento_A_pix();
// Segment B of a credit (e-mail), of a PIX (key) and after a tribute's N
// line (the taxpayer's address; the GARE's phone, additions and fees).
const RecordLayout& Segmento_B();
const RecordLayout& Segmento_B_pix();
const RecordLayout& Segmento_B_tributo();
const RecordLayout& Segmento_B_GARE();
// Segment J of a title, and of a PIX by QR code (no bar code).
const RecordLayout& Segmento_J();
const RecordLayout& Segmento_J_pix();
const RecordLayout& Segmento_J52();
const RecordLayout& Segmento_J52_pix();
const RecordLayout& Segmento_O();
// Segment N: GPS (17), DARF (16), DARF Simples (18), GARE (22), IPVA and
// DPVAT (25, 27).
const RecordLayout& Segmento_N_GPS();
const RecordLayout& Segmento_N_DARF();
const RecordLayout& Segmento_N_DARF_Simples();
const RecordLayout& Segmento_N_GARE();
const RecordLayout& Segmento_N_IPVA();
// The lot trailer of tributes (with the IPVA discounts, the GPS's other
// total, or neither) and of bills.
const RecordLayout& Trailler_Lote_tributos();
const RecordLayout& Trailler_Lote_IPVA();
const RecordLayout& Trailler_Lote_GPS();
const RecordLayout& Trailler_Lote_contas();

}  // namespace itau_records

}  // namespace remittance::layouts
