#pragma once
// Bradesco's supplier-payment return reader: 500-character lines, a header
// that tells payment from scheduling confirmations, details found among the
// title items, the transfer items or the title modalities.

#include <QStringList>

#include "returns/leitura.h"

namespace returns {

QStringList sqlItemTituloBradesco();
QStringList sqlItemTransferenciaBradesco();
QStringList sqlModalidadeBradesco();

void lerBradesco(Leitura& l);

}  // namespace returns
