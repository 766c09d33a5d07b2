/*
 * Builds the host's start window and sends its button clicks through one handler. The session
 * supplies the labels, the library whose exports the first two buttons call, and the argument of
 * the registered actions. Captions pass through a shared string of letters already taken, so the
 * order in which controls are made decides who gets which access key. A click runs the stored
 * callable inside a try block, so a standard exception ends as a message box and does not leave a
 * Qt slot.
 */
#include "host/mainwindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "host/registry.h"
#include "host/session.h"

namespace host {

namespace {
QString withAccessKey(const QString& caption, QString& used);
}

namespace {
// Word starts are tried first, then letters anywhere. Once "Pagamentos" has taken p, "Pagar" has
// no free word start and becomes "P&agar". With no letter free the caption comes back without a
// key. A caption that already holds an ampersand is returned as it is, and its letter is not added
// to used.
QString withAccessKey(const QString& caption, QString& used)
{
    // The first letter of a word not taken yet becomes the access key.
    if (caption.contains(u'&')) return caption;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i].toLower();
        const bool wordStart = i == 0 || caption[i - 1] == u' ';
        if (wordStart && c.isLetter() && !used.contains(c)) {
            used += c;
            return caption.left(i) + u'&' + caption.mid(i);
        }
    }
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i].toLower();
        if (c.isLetter() && !used.contains(c)) {
            used += c;
            return caption.left(i) + u'&' + caption.mid(i);
        }
    }
    return caption;
}
}  // namespace

MainWindow::MainWindow(Session& session, QWidget* parent) : QMainWindow(parent), session_(session)
{
    setObjectName(QStringLiteral("MainWindow"));
    const QString company = session_.companyLabel();
    setWindowTitle(QStringLiteral("Zelvo — Tesouraria — %1").arg(company));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    // Which database, company and user are open, before anything is run.
    auto* where = new QLabel(central);
    where->setObjectName(QStringLiteral("Sessao"));
    where->setTextFormat(Qt::PlainText);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    where->setText(QStringLiteral("Banco de dados: %1\nEmpresa: %2\nUsuário: %3")
                       .arg(session_.databaseLabel(), company, session_.userName()));
    layout->addWidget(where);
    auto* line = new QFrame(central);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    QString used;
    // Created before the buttons because their callables capture the pointer; its caption and its
    // place in the layout come last.
    auto* modal = new QCheckBox(central);
    auto addButton = [&](const QString& caption, std::function<void()> fn) {
        auto* b = new QPushButton(withAccessKey(caption, used), central);
        b->setMinimumHeight(32);
        // fn is copied into the connection, since addButton's parameter is gone by the time of a
        // click.
        connect(b, &QPushButton::clicked, this, [this, fn] { run(fn); });
        layout->addWidget(b);
    };
    addButton(QStringLiteral("Pagamentos eletrônicos"), [this, modal] {
        // The box is read at the click, so a change applies to the next call.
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
    // A developer's switch: last, below the work.
    modal->setText(withAccessKey(QStringLiteral("Abrir diálogos modais (desenvolvimento)"), used));
    modal->setObjectName(QStringLiteral("Modal"));
    modal->setChecked(true);
    layout->addWidget(modal);
    setCentralWidget(central);
    // Taken after the central widget is set, so the hint counts the buttons; 560 by 420 is the
    // floor.
    resize(std::max(sizeHint().width(), 560), std::max(sizeHint().height(), 420));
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
