#pragma once
// The check of a written remittance file against the layout of its bank and
// the counters its writer kept. It never changes the file; it answers the
// messages the user is shown, in order (length, header, trailer, count,
// total; a header fault ends the check).
//
// A tested field that is not a whole number (or is empty) ends the check with
// a ConversionError, as does a file that cannot be read (FileError).

#include <QString>
#include <QStringList>
#include <vector>

#include "remittance/core/row.h"

namespace remittance {

struct CheckCounters {
    double qtde_linhas = 0;
    double header_trailler = 0;
    double qtde_titulos = 0;
    double valor_pagar = 0;
    double total_pagamento = 0;
};

struct CheckFault {
    enum class Key { Length, HeaderFile, HeaderLot, Header1, Final, Trailer, Lines, Count1, Count2, Total };
    Key key;
    QString text;   // as shown; CR (U+000D) breaks a line inside it
};

// The line lengths the check expects of a bank and layout.
struct LineLengths {
    int line = 0;      // every line (0: any line that is not empty fails)
    bool payTrl = false;   // Citibank: PAY lines 600, TRL lines 100, others any
};
LineLengths expectedLengths(int bank, const QString& layout);

std::vector<CheckFault> checkRemittance(const QStringList& lines, int bank, const QString& layout,
                                        const CheckCounters& counters);
// Reads the file (Windows-1252; lines end at CR LF, LF or CR) and checks it.
std::vector<CheckFault> checkRemittanceFile(const QString& path, int bank, const QString& layout,
                                            const CheckCounters& counters);

// A whole number as the check reads a field: optional leading blanks and
// sign, then digits; anything else throws ConversionError.
int wholeNumber(const QString& field);

}  // namespace remittance
