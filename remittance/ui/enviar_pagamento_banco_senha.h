#pragma once
// The password form of the payment dialog: it proves the user's password by
// logging in a second time, then sends the batch to the writer its bank
// names, or sets a sent batch back to approved. It keeps the counters of the
// run, which the file check reads.

#include <QPointer>
#include <QString>

#include "bridge/forms/base_forms.h"

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class TF_Enviar_Pagamento_Banco;

class TF_Enviar_Pagamento_Banco_Senha : public TFilter {
    Q_OBJECT
public:
    // The form works on the dialog that opened it, never on another one.
    explicit TF_Enviar_Pagamento_Banco_Senha(TF_Enviar_Pagamento_Banco* dialog, QWidget* parent = nullptr);
    ~TF_Enviar_Pagamento_Banco_Senha() override;

    QLabel* LabelResumo = nullptr;   // the batch, its bank and account, item count and total
    QLabel* Label5 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    platform::db::Query* Q_Banco = nullptr;

    // "E": generate and send; "C": cancel the sending.
    QString status;
    // The run's counters.
    double valor_pagar = 0;
    double total_pagamento = 0;
    double header_trailler = 0;
    double qtde_linhas = 0;

    TF_Enviar_Pagamento_Banco* dialog() const { return dialog_; }

    // What the confirmation sends (or cancels), shown above the password.
    void setSummary(const QString& text, qint64 items);
    // A batch this large shows its progress window as soon as the work starts.
    static constexpr qint64 kItemsShownAtOnce = 500;

    static QString RetZero(const QString& text, int width);
    static QString RetSpace(const QString& text, int width);

    void Enviar_Banco();
    void Gerar_Arquivo();
    void Cancelar_Envio();

public slots:
    void B_OKClick() override;
    void B_CancelaClick() override;

protected:
    void FormShow() override;
    bool FormKeyPress(QKeyEvent* e) override;

private:
    QPointer<TF_Enviar_Pagamento_Banco> dialog_;
    // The variable the writer receives: the dialog that owns this form.
    TF_Enviar_Pagamento_Banco* owner_ = nullptr;
    qint64 items_ = 0;
};

// The run's state that outlives the form: the file of the last run, its
// count of detail records and its error flag.
extern QString Arq_Remessa;
extern double Qtde_Titulos;
extern int Erro_Remessa;
