#pragma once
// The payment dialog: the user picks an approved electronic payment batch and
// sends it to its bank, or cancels the sending of a batch already sent. Its
// queries hold the selected batch and its account's parameters, which the
// writers read while the dialog is open.

#include <QPointer>
#include <QString>

#include "bridge/forms/base_forms.h"

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QRadioButton;
class QToolButton;
class TF_Enviar_Pagamento_Banco_Senha;

namespace bridge::forms {
class DBGrid;
}

class TF_Enviar_Pagamento_Banco : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Enviar_Pagamento_Banco(QWidget* parent = nullptr);
    ~TF_Enviar_Pagamento_Banco() override;

    QAction* ToolButton1 = nullptr;   // divider
    QToolButton* b_enviar = nullptr;
    QToolButton* b_cancelar = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    // "Aprovados" (0) and "Enviados" (1).
    QWidget* AdrockRadioGroup1 = nullptr;
    QButtonGroup* AdrockRadioGroupItems = nullptr;
    bridge::forms::DBGrid* DBGrid1 = nullptr;
    platform::db::Query* Q_Pagamento = nullptr;
    platform::db::Query* Q_Parametro = nullptr;

    int itemIndex() const;
    void setItemIndex(int index);   // also runs AdrockRadioGroup1Click

    // The password form while it is shown.
    TF_Enviar_Pagamento_Banco_Senha* senha() const;

public slots:
    void AdrockRadioGroup1Click();
    void b_enviarClick();
    void b_cancelarClick();
    void DBGrid1TitleClick(int column);
    void Ver_Direitos();

protected:
    void FormShow() override;

    // What the password form names: the batch, its bank and account, its
    // item count and total (and its file when sent).
    QString batchSummary();

private:
    void confirm(const QString& caption, const QString& status);
    qint64 itemCount_ = 0;
    QPointer<TF_Enviar_Pagamento_Banco_Senha> senha_;
};

// The dialog of the library (one at a time).
extern QPointer<TF_Enviar_Pagamento_Banco> F_Enviar_Pagamento_Banco;
