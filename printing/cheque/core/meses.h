#pragma once
// Month names of the cheque prints: "Março" on the cheque face, "MARÇO" on
// the receipts; nothing outside 1 to 12.

#include <QString>

namespace printing::cheque {

QString NomeMesCheque(int mes);
QString NomeMesMaiusculo(int mes);

}  // namespace printing::cheque
