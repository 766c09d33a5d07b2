#pragma once
// A bare item number on a credit can name an open title item and an open
// transfer at once (the two are numbered apart, and several writers send
// the number without its kind). The payment the file returns is then the
// one whose batch was sent ('E') from an account of the file's bank; when
// both or neither are, the line settles nothing and the user is told.

#include <QStringList>
#include <QStringView>

#include "returns/consulta_retorno.h"

namespace returns {

enum class Escolha { Titulo, Transferencia, Nenhum };

// `banco`: the code of the bank that sent the file (positions 1-3).
Escolha desempatar(ConsultaRetorno& consulta, qlonglong numero, QStringView banco);

// The lookups of the item's batch: its situation and its account's bank.
QStringList sqlLoteItemTitulo();
QStringList sqlLoteItemTransferencia();

}  // namespace returns
