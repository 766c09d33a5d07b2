#pragma once
// The 27 federative units of Brazil by their two-letter codes.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform::pix_toolkit {

// AC, AL, AP, AM, BA, CE, DF, ES, GO, MA, MT, MS, MG, PA, PB, PR, PE, PI, RJ,
// RN, RS, RO, RR, SC, SP, SE, TO.
const QStringList& ListaUF();

// Empty when `uf` (blanks around it ignored, letters of either case) is one of
// them; otherwise the message "UF inválida: <uf>".
QString ValidarUF(QStringView uf);

} // namespace platform::pix_toolkit
