#pragma once
// The HSBC CNAB 240 payment-return reader: the file header tells a
// consistency check of a remittance from a payment confirmation; batches of
// service 50 are transfers; segments A and J only; the first occurrence code
// decides.

#include <QStringList>

#include "returns/leitura.h"

namespace returns {

QStringList sqlItemTituloHsbc();
QStringList sqlItemTransferenciaHsbc();

void lerHsbc(Leitura& l);

}  // namespace returns
