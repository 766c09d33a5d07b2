#pragma once
// The CNAB 400 collection files of Itaú, which bank 653 shares: only the bank
// code checked and written and the name in the messages differ.

#include "slip_engine/model.h"

#include <string>
#include <vector>

namespace slip::collection {

struct BankIdentity {
    const char* code; // "341"
    const char* name; // "Banco Itaú S.A."
};

// Empties `remessa` and writes header, one detail per title and trailer.
bool writeItau400Remittance(const BankIdentity& bank, TblCobranca& cobranca, std::vector<std::string>& remessa);
// Empties `Titulos` and reads the header and the details into new titles.
bool readItau400Return(const BankIdentity& bank, TblCobranca& cobranca, const std::vector<std::string>& retorno);

// The code tables, apart so they can be checked row by row.
// Occurrence code of a remittance order; empty when the order has none.
std::string itauRemittanceOccurrence(TTipoOcorrencia t);
std::string itauRemittanceKind(TEspecieDocumento e);
TTipoOcorrencia itauReturnOccurrence(long long code);
TEspecieDocumento itauReturnKind(long long code);

} // namespace slip::collection
