#pragma once
// Safra's supplier payments in its 400-character layout: a file header, one
// detail line per item (with the block of a credit to an account, a cheque
// or a bar-code title) and a trailer with the totals.

#include "remittance/layouts/profile.h"

namespace remittance::layouts {

const BankProfile& safra400();

namespace safra400_records {

inline constexpr int kLineLength = 400;

const RecordLayout& Header_Arquivo();
const RecordLayout& Registro_Detalhe_conta();
const RecordLayout& Registro_Detalhe_cheque();
const RecordLayout& Registro_Detalhe_codigo_barras();
const RecordLayout& Trailler_Arquivo();

}  // namespace safra400_records

}  // namespace remittance::layouts
