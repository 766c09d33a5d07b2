#pragma once
// The pick list with an active/inactive filter and, on request, the ticking of
// several rows; its settings come in parametrosPesquisa.

#include <QStringList>
#include <QVariant>
#include <optional>

#include "bridge/pesquisa/pesquisa_sql.h"

class QCheckBox;
class QFrame;

namespace bridge::forms {
class CxGridView;
}

struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField = 1;       // 0-based field index returned for each ticked row
    QVariant DefaultField = 2;      // 1-based item of ComboBox1 preselected
    QVariant DefaultOperator = 3;   // 1-based item of ComboBox2 preselected
    QString nomeCampoAtivo;         // the active-flag field (upper case)
    pgStyle Style = pgWordSearch;   // not read by Open
    bool utilizaMultiplasSelecao = false;
    bool EscondeCheckAtivoInativo = false;
};

class TF_PesquisaGlobal5Report : public bridge::pesquisa::SqlSearchForm {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    QToolButton* B_Localiza = nullptr;
    QFrame* pnlAtivo = nullptr;
    QCheckBox* chkAtivos = nullptr;
    QCheckBox* chkInativos = nullptr;
    QFrame* pnlMultiplasSelecao = nullptr;
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;
    bridge::forms::CxGridView* cxGrid1DBTableView1 = nullptr;

    static constexpr int kColumns = 11;   // the check box, nine plain columns, the active flag

    // One row's values, or the result field of every ticked row; nothing when
    // cancelled or failed.
    std::optional<QStringList> Open();

    // The colours a row is drawn in (text, background) for the current row or another.
    std::pair<QColor, QColor> rowColors(int row, bool current) const;

public slots:
    void B_LocalizaClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void gridDoubleClick(int row);

protected:
    void search() override { B_LocalizaClick(); }
    QWidget* searchKeyOwner() const override;
    void FormShow() override;
    void done(int r) override;

private:
    void LimpaParametrosPesquisa();
    void MontaSQLPesquisa();
    void bindColumns(bool multi);
    void setSelection(int mode);   // 1 all, 0 none, -1 invert
    int activeColumnField_ = -1;
};
