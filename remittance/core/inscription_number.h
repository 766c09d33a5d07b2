#pragma once
// A CPF or CNPJ as the bank files carry it.

#include <QString>

namespace remittance {

// The digits of the number (as SoNumeros), or the fourteen characters of an
// alphanumeric CNPJ (letters upper case, zeros on the left): the letters the
// Receita Federal now issues are never dropped, which would send another,
// invalid number.
QString inscriptionNumber(const QString& document);
// The same where the layout takes the number in at least 14 digits (as
// SoNumeros14).
QString inscriptionNumber14(const QString& document);
// The same where the layout takes any letters and digits of the number (as
// SoAlfaNumericos): an alphanumeric CNPJ in its upper-case form.
QString inscriptionAlphanumeric(const QString& document);

}  // namespace remittance
