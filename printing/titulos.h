#pragma once
// The receivable-title updates of the prints.

#include <QVariant>
#include <vector>

namespace platform::db { class Query; }

namespace printing {

// Runs the statement and commits it at once: the "commit" each printed slip
// sends. Inside a transaction the session already holds, the commit ends that
// one, as the session shared with the host does.
void executarEConfirmar(platform::db::Query& q);

// A title that a slip run numbered, with what it held before.
struct TituloNumerado {
    qlonglong sequencial = 0;
    qlonglong numero = 0;
    QVariant numeroAnterior;
    QVariant situacaoAnterior;
};

// Gives the title its number at the bank and the printed state 'I', committed.
TituloNumerado numerarTitulo(qlonglong sequencial, qlonglong numero);
// Puts back what the titles held before a run whose slips did not print; a
// title changed since by someone else is left as it is. Committed.
void desfazerNumeracao(const std::vector<TituloNumerado>& titulos);

// Trade-bill state from generated ('G') to printed ('I'); a title in any
// other state is left unchanged. True when the title was changed.
bool marcarDuplicataImpressa(qlonglong sequencial);

}  // namespace printing
