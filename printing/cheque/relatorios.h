#pragma once
// The cheque dialog's banded reports: a receipt per cheque and payee for the
// cheques selected in the grid, and the list of issued cheques grouped by
// supplier.

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

#include "bridge/forms/base_forms.h"
#include "bridge/forms/relatorio_default.h"
#include "platform/report/report.h"

namespace platform::db { class Query; }
namespace platform::words { class Extenso; }

namespace printing::cheque {

// The receipt query for the selected movements of an account; the company
// filter and the optional bank-code requirement as the configuration says.
// The keys reach SQL as bound values.
void preparaConsultaRecibo(platform::db::Query& q, const std::vector<qlonglong>& chaves, qlonglong conta,
                           qlonglong empresa, bool exigeBanco);
// The list query of issued cheques for the movements.
void preparaConsultaRelacao(platform::db::Query& q, const std::vector<qlonglong>& chaves);

// "CIDADE, dd de MÊS de yyyy" of a receipt.
QString dataDoRecibo(const QString& cidade, const QDate& data);

// The cheques a receipt is printed for: their movement keys and the account
// they are drawn on.
struct SelecaoRecibo {
    std::vector<qlonglong> chaves;
    qlonglong conta = 0;
};

// Shows "Impressão de Recibos" modally over the parent for the selected
// cheques.
void mostraRelatorioRecibo(QWidget* pai, const SelecaoRecibo& selecao);
// Fills the list of issued cheques for the movements of the named bank and
// previews it. With no movement there is nothing to list: a message says so.
void mostraRelacaoChequesEmitidos(QWidget* pai, const std::vector<qlonglong>& chaves, const QString& nomeBanco);

}  // namespace printing::cheque

// The receipt report: one "R E C I B O" per row of Q_Recibo; nothing printed
// when it is empty.
class TF_Recibo_Cheque : public platform::report::Report {
public:
    TF_Recibo_Cheque();
    ~TF_Recibo_Cheque() override;

    platform::db::Query* Q_Recibo = nullptr;
    platform::words::Extenso* Extenso1 = nullptr;
    platform::report::Band* QRBand1 = nullptr;
    platform::report::Label* QRLabel1 = nullptr;       // "Recebemos de ..."
    platform::report::Memo* QRRichText1 = nullptr;     // amount in words
    platform::report::Label* QRLabel4 = nullptr;       // place and date

    void F_Recibo_ChequeBeforePrint();
    void QRBand1BeforePrint();

private:
    std::unique_ptr<platform::db::Query> consulta_;
    std::unique_ptr<platform::words::Extenso> extenso_;
};

// "Impressão de Recibos": preview or print the receipts of the selected cheques.
class TF_Relatorio_Recibo : public TF_Print_Form {
    Q_OBJECT
public:
    TF_Relatorio_Recibo(QWidget* pai, printing::cheque::SelecaoRecibo selecao);

public slots:
    void B_VisualizaClick(QObject* sender) override;
    void B_ImprimeClick(QObject* sender) override;

protected:
    void FormShow() override;

private:
    printing::cheque::SelecaoRecibo selecao_;
};

// "Relação Cheques Emitidos": the titles the cheques pay, grouped by supplier.
class TF_Rel_Cheque_Emitido : public TF_Relatorio_Default {
public:
    explicit TF_Rel_Cheque_Emitido(QWidget* parent = nullptr);
    ~TF_Rel_Cheque_Emitido() override;

    platform::db::Query* Q_Relatorio = nullptr;
    platform::report::Label* QRLabel2 = nullptr;   // "Banco: " + the dialog's bank name
    QString nomeBanco;

    void QRBand2BeforePrint();

private:
    std::unique_ptr<platform::db::Query> consulta_;
};
