#pragma once
// The collection files of Caixa (104): the FEBRABAN CNAB 240 layout and its
// own 400-character layout, chosen by the collection's LayoutArquivo on the
// way out and by the first line's length on the way in.

#include "slip_engine/model.h"

#include <string>
#include <vector>

namespace slip::collection {

bool writeCaixaRemittance(TblCobranca& cobranca, std::vector<std::string>& remessa);
bool readCaixaReturn(TblCobranca& cobranca, const std::vector<std::string>& retorno);

bool GerarRemessaCNAB240(TblCobranca& cobranca, std::vector<std::string>& remessa);
bool GerarRemessaCNAB400(TblCobranca& cobranca, std::vector<std::string>& remessa);
bool LerRetornoCNAB240(TblCobranca& cobranca, const std::vector<std::string>& retorno);
bool LerRetornoCNAB400(TblCobranca& cobranca, const std::vector<std::string>& retorno);

// The code tables, apart so they can be checked row by row.
std::string caixaRemittanceOccurrence(TTipoOcorrencia t); // empty: no code
std::string caixaRemittanceKind(TEspecieDocumento e);
TTipoOcorrencia caixaReturnOccurrence240(long long code);
TTipoOcorrencia caixaReturnOccurrence400(long long code);

} // namespace slip::collection
