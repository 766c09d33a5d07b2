#pragma once
// The pieces of a 44-digit bank-slip bar code that writers rebuild: the due
// factor, the check digit at position 5 and the assembly from its parts.

#include <QDate>
#include <QString>
#include <optional>

namespace remittance {

// FEBRABAN base date of the due factor: 7 October 1997.
QDate dueFactorBase();

// Days from the base date while they fit four digits (up to 21 February 2025,
// factor 9999); from 22 February 2025 the factor starts again at 1000 and
// runs through 9999 every 9000 days. Nothing for a missing date or one
// before the base.
std::optional<int> dueFactor(const QDate& due);

// Check digit of a 44-character bar code: modulo 11 with weights 2 to 9 from
// the right, position 5 left out; remainders giving 0, 1 or 10 give 1.
// Non-digits count as 0; a shorter text is zero-filled on the right.
int barcodeCheckDigit(const QString& code44);

// The code with position 5 replaced by its check digit (44 characters).
QString withCheckDigit(const QString& code44);

}  // namespace remittance
