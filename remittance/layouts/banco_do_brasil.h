#pragma once
// Banco do Brasil (bank 001) CNAB 240 payments: the generic records with the
// bank's literals (file version "030", batch version "020", the agreement
// followed by "0126", its name), the document number in place of the
// company's own number, no purposes in segment A, no notice or managing unit
// in segment B, the bank's own number in segment J, the debit notice of the
// lot trailer left to the writer, and the tribute forms of segment N the
// bank adds: DARJ (21) and GARE (22, 23, 24).

#include "remittance/layouts/profile.h"

namespace remittance::layouts {

const BankProfile& bancoDoBrasil();

namespace banco_do_brasil {

// Segment A of a payment order (modality 10: no payee account) and of a
// credit to a savings account (03: no agency digit).
const RecordLayout& Segmento_A_10();
const RecordLayout& Segmento_A_03();
const RecordLayout& Segmento_N_DARJ();
const RecordLayout& Segmento_N_GARE();

}  // namespace banco_do_brasil

}  // namespace remittance::layouts
