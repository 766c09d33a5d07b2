#pragma once
// Answers a modal dialog the code under test opens, as a user would: once a
// modal window of that object name is up, the action runs on it (inside the
// dialog's own event loop). Gives up after a few seconds, closing whatever
// modal window is up so a test never hangs.

#include <QDialog>
#include <QString>
#include <functional>

namespace cheque_teste {

void aoAbrirModal(const QString& nomeDoObjeto, std::function<void(QDialog*)> acao);
// How many of the scheduled answers have run.
int modaisRespondidos();

}  // namespace cheque_teste
