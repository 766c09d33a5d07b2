/*
 * Checks the typed password and then generates the remittance of the selected batch or cancels its
 * sending. Enter, the popup menu and the OK button all lead to B_OKClick, which goes on only after
 * an accepted login and branches on status. Sending looks up the writer named in the bank's record
 * and calls it; cancelling renames the file, updates the database and takes the rename back if the
 * update fails. Both paths read the current row of the dialog's Q_Pagamento, so that query must
 * stay open on the batch while the form is shown.
 */
#include "remittance/ui/enviar_pagamento_banco_senha.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/db/database.h"
#include "platform/ui/forms.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "remittance/data/store.h"
#include "remittance/core/output.h"
#include "remittance/core/record.h"
#include "remittance/ui/dispatch.h"
#include "remittance/ui/enviar_pagamento_banco.h"
#include "server/server.h"

// These are globals because the form is a local variable of the dialog's confirm and is destroyed
// after each use.
QString Arq_Remessa;
double Qtde_Titulos = 0;
int Erro_Remessa = 0;

// The dialog is held twice: dialog_ turns null if the dialog is destroyed, while owner_ is a plain
// pointer, because a writer takes the address of such a variable.
TF_Enviar_Pagamento_Banco_Senha::TF_Enviar_Pagamento_Banco_Senha(TF_Enviar_Pagamento_Banco* dialog, QWidget* parent)
    : TFilter(parent), dialog_(dialog), owner_(dialog)
{
    setObjectName(QStringLiteral("F_Enviar_Pagamento_Banco_Senha"));
    // A default only; the dialog's confirm replaces it with the caption of the chosen action
    // before the form is shown.
    setWindowTitle(QStringLiteral("Confirme a senha para cancelar ..."));
    auto* outer = new QVBoxLayout(clientArea());
    // What leaves, named before the password is asked.
    LabelResumo = new QLabel(clientArea());
    LabelResumo->setObjectName(QStringLiteral("LabelResumo"));
    LabelResumo->setWordWrap(true);
    LabelResumo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hidden until setSummary receives a text that is not empty.
    LabelResumo->hide();
    outer->addWidget(LabelResumo);
    auto* lay = new QHBoxLayout();
    outer->addLayout(lay);
    Label5 = new QLabel(QStringLiteral("Senha"), clientArea());
    Label5->setObjectName(QStringLiteral("Label5"));
    Edit1 = new QLineEdit(clientArea());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(15);
    Edit1->setEchoMode(QLineEdit::Password);
    Label5->setBuddy(Edit1);
    lay->addWidget(Label5);
    lay->addWidget(Edit1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    OK1 = PopupMenu1->addAction(QStringLiteral("&OK"));
    OK1->setObjectName(QStringLiteral("OK1"));
    Cancela1 = PopupMenu1->addAction(QStringLiteral("&Cancela"));
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    // The menu actions click the real buttons, so a key, the menu and the mouse all run the same
    // handler.
    platform::ui::connectGuarded(OK1, &QAction::triggered, this, [this] { B_OK->click(); });
    platform::ui::connectGuarded(Cancela1, &QAction::triggered, this, [this] { B_Cancela->click(); });

    Q_Banco = new platform::db::Query(this);
    Q_Banco->setObjectName(QStringLiteral("Q_Banco"));
    resize(420, 150);
}

void TF_Enviar_Pagamento_Banco_Senha::setSummary(const QString& text, qint64 items)
{
    LabelResumo->setText(text);
    LabelResumo->setVisible(!text.isEmpty());
    items_ = items;
}

TF_Enviar_Pagamento_Banco_Senha::~TF_Enviar_Pagamento_Banco_Senha() = default;

QString TF_Enviar_Pagamento_Banco_Senha::RetZero(const QString& text, int width) { return remittance::RetZero(text, width); }
QString TF_Enviar_Pagamento_Banco_Senha::RetSpace(const QString& text, int width) { return remittance::RetSpace(text, width); }

void TF_Enviar_Pagamento_Banco_Senha::FormShow()
{
    // The inconsistency log needs no emptying here: each run keeps its own
    // rows under its own key and removes them when it ends.
    Edit1->clear();
    Edit1->setFocus();
}

bool TF_Enviar_Pagamento_Banco_Senha::FormKeyPress(QKeyEvent* e)
{
    // The keypad's Enter arrives with KeypadModifier, so that one is let through as well. With
    // Ctrl, Alt or Shift held, the key is left unhandled and the result is false.
    if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            OK1->trigger();
            return true;
        }
        if (e->key() == Qt::Key_Escape) {
            Cancela1->trigger();
            return true;
        }
    }
    return false;
}

void TF_Enviar_Pagamento_Banco_Senha::B_CancelaClick() { reject(); }

void TF_Enviar_Pagamento_Banco_Senha::B_OKClick()
{
    // A second login with the main connection's parameters and the typed
    // password; it only tests the password and is closed at once.
    QStringList params;
    // If the main connection is not found, params stays empty and the check is still made with it.
    if (platform::db::Database* main = platform::db::Database::byName(QStringLiteral("Data_Base"))) params = main->params();
    // Starts as Unchecked so that an exception from checkLogin is reported as a check that could
    // not be made, with the exception's text, and not as a wrong password.
    server::LoginCheck check = server::LoginCheck::Unchecked;
    QString why;
    try {
        check = server::checkLogin(params, Edit1->text(), &why);
    } catch (const std::exception& e) {
        why = QString::fromUtf8(e.what());
    }
    if (check != server::LoginCheck::Accepted) {
        // A failure to reach the check is not a wrong password.
        platform::ui::error(check == server::LoginCheck::Refused
                                ? QString::fromUtf8("Senha inválida !")
                                : QString::fromUtf8("Não foi possível conferir a senha: ") + why);
        // Ready for another try: the wrong password is not left to edit.
        if (check == server::LoginCheck::Refused) Edit1->clear();
        Edit1->setFocus();
        // Returning without accept keeps the form open for another try.
        return;
    }
    {
        // The busy cursor at once (the run names its stages on its progress window).
        platform::ui::WaitCursor busy;
        // Only "E" sends; a different status, the empty default included, goes to the cancelling
        // path.
        if (status == u"E")
            Enviar_Banco();
        else
            Cancelar_Envio();
    }
    // Reached only when the work returns normally. A missing writer is reported inside
    // Gerar_Arquivo, so the form closes after that message; an abort in Cancelar_Envio skips this
    // line.
    accept();
}

void TF_Enviar_Pagamento_Banco_Senha::Enviar_Banco()
{
    if (!dialog_ || !dialog_->Q_Pagamento->active() || dialog_->Q_Pagamento->isEmpty()) return;
    Gerar_Arquivo();
}

void TF_Enviar_Pagamento_Banco_Senha::Gerar_Arquivo()
{
    try {
        Q_Banco->close();
        // The name is trimmed because findWriter compares it exactly: one trailing blank would
        // make a valid name unknown. The alias keeps the column name that is read below.
        Q_Banco->setSqlLines({QStringLiteral("SELECT TRIM(REMESSA_PAGAMENTO_ELETRONICO) REMESSA_PAGAMENTO_ELETRONICO"),
                              QStringLiteral("  FROM zelvo_fin.banco"), QStringLiteral(" WHERE codigo_banco = :codigo_banco")});
        Q_Banco->paramByName(QStringLiteral("codigo_banco"))
            .setInteger(dialog_->Q_Pagamento->fieldByName(QStringLiteral("CODIGO_BANCO")).asInteger());
        Q_Banco->open();
        // A bank without a record gives an empty name, for which findWriter returns null, so it
        // ends in the same error message as an unknown name.
        const QString name =
            Q_Banco->isEmpty() ? QString() : Q_Banco->fieldByName(QStringLiteral("REMESSA_PAGAMENTO_ELETRONICO")).asString();
        remittance::WriterEntry writer = remittance::findWriter(name);
        // Thrown to the handler just below, which also takes the same exception if the writer
        // raises it. Other exceptions pass through to the caller.
        if (!writer) throw ErroCarregandoDll();
        writer(&owner_, this);
    } catch (const ErroCarregandoDll&) {
        platform::ui::error(QString::fromUtf8("Não foi possível gerar o arquivo de remessa!"));
    }
}

void TF_Enviar_Pagamento_Banco_Senha::Cancelar_Envio()
{
    const double seq = dialog_->Q_Pagamento->fieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).asFloat();
    // The cast to an integer keeps the number readable: 1234567 formatted as a double would come
    // out as 1.23457e+06.
    const QString seqText = QString::number(qint64(seq));
    // The sent file may already be with the bank; if it is still in the
    // remittance folder it is set aside, so the transmission software no
    // longer takes it.
    const QString path = remittance::data::recordedFilePath(seq);
    const bool present = !path.isEmpty() && remittance::RemittanceFile::taken(path);
    // The question has three forms: no path recorded, file still there and about to be renamed, or
    // file no longer in the folder.
    QString question = QString::fromUtf8("Cancelar o envio do pagamento ") + seqText + u'?' + u'\r';
    if (path.isEmpty())
        question += QString::fromUtf8("O arquivo gerado para ele não foi encontrado e pode já ter sido transmitido ao banco.");
    else if (present)
        question += QString::fromUtf8("O arquivo ") + path +
                    QString::fromUtf8(" pode já ter sido transmitido ao banco; ele será renomeado para ") +
                    remittance::cancelledPath(path) + QString::fromUtf8(", que o programa de transmissão não envia.");
    else
        question += QString::fromUtf8("O arquivo ") + path +
                    QString::fromUtf8(" não está mais no diretório de remessa: ele pode já ter sido transmitido ao banco.");
    // Declining leaves here, before the file or the database has been touched.
    if (!platform::ui::confirm(question, {}, platform::ui::Answer::Yes, this)) platform::ui::abortSilently();

    QString aside;
    // The file is renamed before the database changes, so a batch is not set back to approved
    // while its file still has the old name. If the file was not present, aside stays empty and
    // the later steps have nothing to undo.
    if (present) aside = remittance::setAsideCancelled(path);
    try {
        // Exactly one batch must have been changed; with another count the file gets its old name
        // back before the error is shown.
        if (remittance::data::cancelSending(seq) != 1) {
            if (!aside.isEmpty()) QFile::rename(aside, path);
            // Nothing changed: never report a cancellation that did not happen.
            platform::ui::error(QString::fromUtf8("O pagamento ") + seqText +
                                QString::fromUtf8(" não foi encontrado; nenhum envio foi cancelado."));
            platform::ui::abortSilently();
        }
    } catch (const platform::ui::SilentAbort&) {
        // The abort raised just above has already restored the file, so it passes on without
        // reaching the handler below, which would try the rename a second time.
        throw;
    } catch (...) {
        // On a database error, for example, the file returns to its old name, so file and record
        // still agree, and the error goes on to the caller.
        if (!aside.isEmpty()) QFile::rename(aside, path);
        throw;
    }
    // The second line appears only if a file was renamed, and it gives the name actually used.
    platform::ui::information(QString::fromUtf8("Operação de envio cancelada !") +
                              (aside.isEmpty() ? QString() : u'\r' + QString::fromUtf8("O arquivo ") + path +
                                                                 QString::fromUtf8(" foi renomeado para ") + aside + u'.'));
}
