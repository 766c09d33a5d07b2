#pragma once
// The collection's two file operations: the remittance written from its
// titles and the return read into new titles, each through the bank rule of
// the titles' bank.

#include "slip_engine/model.h"

#include <string>
#include <vector>

namespace slip::collection {

// Writes `NomeArquivo` from the titles (the first title's bank decides);
// true when the rule produced the lines and the file was written. The file
// is written under a temporary name in the same folder and renamed into
// place only when complete: Windows-1252, CR LF after every line, no BOM.
bool GerarRemessa(TblCobranca& cobranca);

// Reads `NomeArquivo` into new titles; false when the file has fewer than 3
// lines; else the rule's answer.
bool LerRetorno(TblCobranca& cobranca);

// The lines of a return file's bytes, as text: a BOM selects UTF-8 or
// UTF-16, else Windows-1252; CR LF, LF or CR end a line.
std::vector<std::string> returnLines(const std::string& bytes);

} // namespace slip::collection
