#pragma once
// The cheque dialog's companions: adding cheques to the print set, changing a
// payee, and the number of the first copy.

#include <QLineEdit>
#include <QPointer>

#include "bridge/forms/base_forms.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class TF_Impressao_Cheque_Olvenza;

namespace bridge::forms { class DBGrid; }
namespace platform::db { class Query; }

namespace printing::cheque {

// An edit bound to a field of a data set: it shows the current row's value
// and, while the data set is being edited, writes what is typed into it.
class CampoEdicao : public QLineEdit {
    Q_OBJECT
public:
    CampoEdicao(QWidget* parent, const QString& campo);
    void setDataSet(platform::db::Query* q);
    void recarrega();

private:
    QPointer<platform::db::Query> q_;
    QString campo_;
    bool carregando_ = false;
};

}  // namespace printing::cheque

// "Adicionar Cheques": unprinted cheques of the account, or printed ones of a
// period, added one per click of "&OK" (Esc clicks it too) until "&Cancela".
class TF_Impressao_Cheque_Adiciona_Olvenza : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Impressao_Cheque_Adiciona_Olvenza(TF_Impressao_Cheque_Olvenza* cheque);

    QGroupBox* AdrockRadioGroup1 = nullptr;
    QButtonGroup* grupo = nullptr;
    QRadioButton* naoImpressos = nullptr;   // item 0 "Não Impressos"
    QRadioButton* impressos = nullptr;      // item 1 "Impressos"
    QLineEdit* AdrockDateTimeEdit1 = nullptr;
    QLineEdit* AdrockDateTimeEdit2 = nullptr;
    QToolButton* b_executa = nullptr;
    QToolButton* b_cancela = nullptr;
    bridge::forms::DBGrid* DBGrid1 = nullptr;
    platform::db::Query* Q_Nao_Impresso = nullptr;
    platform::db::Query* Q_Impresso = nullptr;

    int itemIndex() const;
    void setItemIndex(int i);

public slots:
    void AdrockRadioGroup1Click();
    void b_executaClick();
    // "&OK": adds the grid's current cheque.
    void B_SairClick() override;
    void b_cancelaClick();
    void DBGrid1DblClick();

private:
    void reabre(platform::db::Query* q);
    TF_Impressao_Cheque_Olvenza* cheque_;
};

// "Modificar Cheque": the payee of the current work row; number and amount shown only.
class TF_Impressao_Cheque_Modifica_Olvenza : public TF_Detail_Grid {
    Q_OBJECT
public:
    explicit TF_Impressao_Cheque_Modifica_Olvenza(TF_Impressao_Cheque_Olvenza* cheque);

    printing::cheque::CampoEdicao* DBEdit1 = nullptr;   // DOCUMENTO "Nº"
    printing::cheque::CampoEdicao* DBEdit3 = nullptr;   // VALOR "Valor"
    printing::cheque::CampoEdicao* DBEdit2 = nullptr;   // NOMINAL "Nominal"

protected:
    void FormActivate() override;
};

// "Informe o número da cópia cheque...": the number of the first copy.
class TF_Impressao_Cheque_Olvenza_Numero : public TFilter {
    Q_OBJECT
public:
    explicit TF_Impressao_Cheque_Olvenza_Numero(QWidget* parent = nullptr);
    QSpinBox* AdrockSpinEdit1 = nullptr;   // "Cópia"
public slots:
    void B_OKClick() override;
    void B_CancelaClick() override;
};
