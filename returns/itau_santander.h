#pragma once
// The Itaú and Santander CNAB 240 payment-return readers. Besides their own
// field positions they decide, detail by detail, whether the file confirms
// payments or schedulings, and leave b_processa disabled when it confirms no
// payment.

#include <QStringList>

#include "returns/leitura.h"

namespace returns {

// The SQL lines of each bank's title-item lookup.
QStringList sqlItemTituloItau();
QStringList sqlItemTituloSantander();
// And of the transfer-item lookup (a bare number on a credit may be either).
QStringList sqlItemTransferenciaItau();
QStringList sqlItemTransferenciaSantander();

// The readers' bodies, run in the frame by `executar`.
void lerItau(Leitura& l);
void lerSantander(Leitura& l);

}  // namespace returns
