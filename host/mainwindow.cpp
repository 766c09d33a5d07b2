#include "host/mainwindow.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "host/registry.h"
#include "host/session.h"

namespace host {

MainWindow::MainWindow(Session& session, QWidget* parent) : QMainWindow(parent), session_(session)
{
    setWindowTitle(QStringLiteral("Zelvo — Tesouraria"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* modal = new QCheckBox(QStringLiteral("Abrir diálogos modais"), central);
    modal->setChecked(true);
    layout->addWidget(modal);
    auto addButton = [&](const QString& caption, std::function<void()> fn) {
        auto* b = new QPushButton(caption, central);
        connect(b, &QPushButton::clicked, this, [this, fn] { run(fn); });
        layout->addWidget(b);
    };
    addButton(QStringLiteral("Pagamentos"), [this, modal] {
        session_.library().fn<void(void*, unsigned char)>("ex_enviar_pagamento_banco")(nullptr, modal->isChecked() ? 1 : 0);
    });
    addButton(QStringLiteral("Cheques"), [this, modal] {
        session_.library().fn<void(void*, unsigned char)>("ex_impressao_cheque_olvenza")(nullptr, modal->isChecked() ? 1 : 0);
    });
    for (const ActionEntry& a : host::actions()) {
        ActionFn fn = a.fn;
        addButton(a.caption, [this, fn] { fn(session_, this); });
    }
    layout->addStretch();
    setCentralWidget(central);
}

void MainWindow::run(const std::function<void()>& fn)
{
    // An error from an export reaches the host; show it and carry on.
    try {
        fn();
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

}  // namespace host
