#pragma once
// Bradesco's supplier payments (PAGFOR) in its 500-character layout: a file
// header, one detail line per item and a trailer, each line ending with its
// number.

#include "remittance/layouts/profile.h"

namespace remittance::layouts {

const BankProfile& bradesco500();

namespace bradesco500_records {

inline constexpr int kLineLength = 500;

const RecordLayout& Header_Arquivo();
const RecordLayout& Trailler_Arquivo();

// The detail line's parts that vary on their own.
enum class Party : size_t { Supplier, SupplierCpf, Favoured, FavouredCpf };
// Another bank's or Bradesco's account, or a payment order (02: the agency
// and its digit only).
enum class Account : size_t { Full, Order };
// The information block (374-413): none, an order's instruction, a credit's
// purpose (03, 07, 08), a bar-code title's free field (31), a title's (30).
enum class Info : size_t { None, Instruction, Purpose, BarCode, Title };
const RecordLayout& Registro_Detalhe(Party party, Account account, Info info);

}  // namespace bradesco500_records

}  // namespace remittance::layouts
