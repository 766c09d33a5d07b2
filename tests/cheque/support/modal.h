#pragma once
// Answers a modal dialog the code under test opens, as a user would: once a
// modal window of that object name is up and active, the action runs on it
// (inside the dialog's own event loop). The returned answer must live until
// the call that opens the dialog has returned: a dialog that never came up,
// one left open by the action, or another modal in its way fails the test
// and is closed, so a test never hangs.

#include <QDialog>
#include <QString>
#include <functional>

#include "common/testkit.h"

namespace cheque_teste {

[[nodiscard]] testkit::ModalAnswer aoAbrirModal(const QString& nomeDoObjeto, std::function<void(QDialog*)> acao);

}  // namespace cheque_teste
