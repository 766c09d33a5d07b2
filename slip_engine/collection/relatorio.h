#pragma once
// The collection report: a plain-text account of a collection and its titles
// for a person to read after a remittance was written or a return was read.
// Each call builds the lines anew; nothing is written or printed here.

#include "slip_engine/core/format_settings.h"
#include "slip_engine/model.h"

#include <QString>
#include <string>
#include <vector>

namespace slip::collection {

// The report's lines, in order: the file's header, then one block per title.
// Amounts and dates are written with `fs`. An unknown bank of either party's
// account raises the bank's "not available" message (no partial report).
std::vector<std::string> GerarRelatorio(const TblCobranca& cobranca, const FormatSettings& fs = brazilianFormat());

// The occurrence line of a title ("Tipo ocorrência  : ...").
std::string occurrenceLine(TTipoOcorrencia kind);

// The report as a PDF file (A4, fixed-pitch type, pages as needed) at `path`,
// every entry split at its line breaks. Gives the page count.
int writeReportPdf(const std::vector<std::string>& lines, const QString& path,
                   const QString& title = QStringLiteral("Relatório de cobrança"));

} // namespace slip::collection
