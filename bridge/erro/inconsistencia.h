#pragma once
// The listing of the session's accounting inconsistencies, with its printed report.

#include <memory>

#include "bridge/forms/base_forms.h"
#include "platform/report/report.h"

class QLabel;
class QToolButton;
namespace bridge::forms {
class CxGridView;
}

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QToolButton* B_Imprime = nullptr;
    bridge::forms::CxGridView* cxGrid1 = nullptr;
    QLabel* lblTotal = nullptr;                     // the grid's footer count
    platform::db::Query* Q_Inconsistencia = nullptr;
    std::unique_ptr<platform::report::Report> Relatorio;
    platform::report::Label* pplbEmpresa = nullptr;
    platform::report::Label* pplbPeriodo = nullptr;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // The footer count as the grid writes it ("Total:,0").
    QString textoTotal() const;

public slots:
    void B_ImprimeClick();

protected:
    void FormShow() override;
    void RelatorioBeforePrint();

private:
    void buildReport();
};
