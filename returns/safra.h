#pragma once
// Safra's payment-return reader: 400-character lines of the bank's own
// layout, between a header and a trailer.

#include <QStringList>

#include "returns/leitura.h"

namespace returns {

QStringList sqlItemTituloSafra();
QStringList sqlItemTransferenciaSafra();

void lerSafra(Leitura& l);

}  // namespace returns
