#include "modal.h"

#include <QApplication>
#include <QTimer>

namespace cheque_teste {

namespace {
int respondidos = 0;
}

int modaisRespondidos() { return respondidos; }

void aoAbrirModal(const QString& nome, std::function<void(QDialog*)> acao)
{
    auto* t = new QTimer(qApp);
    auto tentativas = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, qApp, [t, nome, acao, tentativas] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->objectName() == nome) {
            t->stop();
            t->deleteLater();
            ++respondidos;
            acao(qobject_cast<QDialog*>(w));
            return;
        }
        if (++*tentativas > 1000) {   // about 5 s
            t->stop();
            t->deleteLater();
            if (w) w->close();
        }
    });
    t->start(5);
}

}  // namespace cheque_teste
