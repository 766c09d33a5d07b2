#pragma once
// Unibanco's payment-return reader: the bank's own layout, a record type at
// position 1 and, for payments (type 2), a sub-type at position 65. The only
// reader that marks the rows to process (PROCESSAR).

#include <QStringList>

#include "returns/leitura.h"

namespace returns {

QStringList sqlItemTituloUnibanco();

void lerUnibanco(Leitura& l);

}  // namespace returns
