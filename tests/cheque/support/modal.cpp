/*
 * Narrows the test kit's modal answer to one named window, passed as a QDialog.
 */
#include "modal.h"

namespace cheque_teste {

testkit::ModalAnswer aoAbrirModal(const QString& nome, std::function<void(QDialog*)> acao)
{
    return testkit::onModal(testkit::modalNamed(nome), [acao](QWidget* w) { acao(qobject_cast<QDialog*>(w)); });
}

}  // namespace cheque_teste
