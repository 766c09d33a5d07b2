#pragma once
// "Impressão dos Cheques": the treasury user picks a bank, an agency and an
// account, keeps the account's cheques to print in the session's work table
// WORK_CHEQUE (a TEMP table: private to the database session), adds, changes,
// removes and selects cheques, and prints faces, backs, copies, the list of
// issued cheques and receipts.
//
// The faces, their numbering, the backs, the copies and the list of one print
// sequence always work on the same cheques in the same order: the print set
// ordered by DOCUMENTO, NOMINAL and the movement key, and then the first
// "Final" - "Inicial" + 1 of them.

#include <QPointer>
#include <QString>
#include <map>
#include <vector>

#include "bridge/forms/base_forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class TF_Impressao_Cheque_Modifica_Olvenza;

namespace bridge::forms { class DBGrid; }
namespace platform::db { class Query; }
namespace platform::textprint { class TextPrinter; }
namespace platform::words { class Extenso; }

namespace printing::cheque { struct LeiauteCheque; }

class TF_Impressao_Cheque_Olvenza : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Impressao_Cheque_Olvenza(QWidget* parent = nullptr);
    ~TF_Impressao_Cheque_Olvenza() override;

    // --- bank, agency, account
    QSpinBox* AdrockSpinEdit1 = nullptr;   // "Banco": CODIGO_BANCO
    QLineEdit* Edit2 = nullptr;            // bank name
    QLineEdit* Edit1 = nullptr;            // "Agência": CODIGO_AGENCIA
    QLineEdit* Edit3 = nullptr;            // agency name
    QSpinBox* AdrockSpinEdit2 = nullptr;   // "Conta": NUMERO_CONTA
    QLineEdit* Edit4 = nullptr;            // account name
    QGroupBox* GroupBox1 = nullptr;        // "Numeração de Cheques"
    QSpinBox* AdrockSpinEdit3 = nullptr;   // "Inicial"
    QSpinBox* AdrockSpinEdit4 = nullptr;   // "Final"
    QToolButton* b_conta = nullptr;        // lookups of bank, agency, account
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* b_executa = nullptr;

    // --- the print set
    bridge::forms::DBGrid* DBGrid1 = nullptr;
    QLineEdit* DBEdit1 = nullptr;          // "Valor Total"
    QPushButton* b_adiciona = nullptr;
    QPushButton* b_modifica = nullptr;
    QPushButton* b_exclui = nullptr;

    // --- tool bar
    QToolButton* B_Print = nullptr;        // "&Cheque"
    QToolButton* b_verso = nullptr;        // "&Verso"
    QToolButton* SpeedButton1 = nullptr;   // "Cóp&ia "
    QToolButton* b_relacao = nullptr;      // "&Relação"
    QToolButton* SpeedButton2 = nullptr;   // "Reci&bo"
    QToolButton* B_selecionar = nullptr;   // "Selecio&nar Todos"

    // --- data
    platform::db::Query* TB_Work_Cheque = nullptr;
    platform::db::Query* TB_Banco = nullptr;
    platform::db::Query* Q_Total = nullptr;
    platform::db::Query* Q_Cheque = nullptr;
    platform::db::Query* Q_Impressao = nullptr;
    platform::db::Query* Q_Impressao_Verso = nullptr;
    platform::db::Query* Q_Parametros = nullptr;
    platform::db::Query* Q_Update_Movimento = nullptr;
    platform::textprint::TextPrinter* RDprint1 = nullptr;
    platform::words::Extenso* Extenso1 = nullptr;
    TF_Impressao_Cheque_Modifica_Olvenza* F_Impressao_Cheque_Modifica_Olvenza = nullptr;

    // --- state
    int seq_conta = 0;                  // account in force; 0 when none
    QString clausula_in_movimento;      // keys of the last numbering, joined by ","
    int AgenciaSelecionada = 0;         // SEQUENCIAL_AGENCIA of the agency found; 0 when none
    double NumeroChequeAtual = 0;       // the number the next cheque gets

    // The print set of the account in force, in print order.
    std::vector<qlonglong> conjuntoImpressao();
    // The cheques a print sequence numbers: the print set in print order, then
    // the first "Final" - "Inicial" + 1 of them.
    std::vector<qlonglong> chequesDaSequencia();
    // The work rows selected in the grid, in table order.
    std::vector<qlonglong> chequesSelecionados() const;
    // The cheque numbers already issued for the account in force (read as
    // numbers), each with its movement.
    std::map<qlonglong, qlonglong> numerosEmitidos() const;
    // The first number of a cheque sequence that would give n cheques (the
    // movements of chaves, in order from the first number) a number already
    // issued to another movement of the account; 0 when none would.
    qlonglong numeroJaEmitido(const std::vector<qlonglong>& chaves) const;
    // The first number proposed: the highest issued + 1.
    void propoeProximoNumero();
    // The bank's cheque layout; throws (after its message) when the bank is
    // unknown or its layout incomplete.
    printing::cheque::LeiauteCheque leiauteDoBanco();

    // The print route of the dialog's printer component, from the setting
    // TESOURARIA_IMPRESSORA_CHEQUE ("arquivo:", "dispositivo:" or "fila:"),
    // else a file in the user's private print folder.
    static QString destinoPadrao();

public slots:
    void AdrockSpinEdit1Exit();
    void Edit1Exit();
    void AdrockSpinEdit2Exit();
    void b_executaClick();
    void b_adicionaClick();
    void b_modificaClick();
    void DBGrid1DblClick();
    void b_excluiClick();
    void B_PrintClick();
    void b_versoClick();
    void SpeedButton1Click();
    void b_relacaoClick();
    void SpeedButton2Click();
    void B_selecionarClick();
    void b_contaClick();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void DBGrid1TitleClick(int column);

    // The faces of the cheques of the sequence, numbering their movements.
    void Imprime_Cheque();
    // The backs of the print set.
    void Impressao_Verso();

    // The refreshes the handlers share.
    void atualizaBotoes();
    void atualizaTotal();
    void aplicaFiltro();
    void refreshWorkCheque();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criaComponentes();
    void preparaTabelaDeTrabalho();
    void imprimeFaces(const std::vector<qlonglong>& chaves);
    void imprimeVersos(const std::vector<qlonglong>& chaves);
    void imprimeCopias(const std::vector<qlonglong>& chaves);
    void numeraCheques(const std::vector<qlonglong>& chaves);
    void fechaConjunto(const std::vector<qlonglong>& chaves);
    void pesquisa(QWidget* campo, const QString& sql, const std::vector<std::pair<QString, QVariant>>& params);
    void abreWorkCheque();

    bool filtrado_ = false;
    bool emVerificacao_ = false;   // a field check is running
    bool tabelaCriada_ = false;
};

// The open dialog (one at a time).
extern QPointer<TF_Impressao_Cheque_Olvenza> F_Impressao_Cheque_Olvenza;
