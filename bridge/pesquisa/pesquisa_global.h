#pragma once
// The pick list over a query the caller prepares: the caller sets the SQL
// (with the parameter WordSearch), its other parameters, ResultField and
// WordSearch, then calls Open.

#include <QVariant>
#include <vector>

#include "bridge/pesquisa/pesquisa_base.h"

class QLabel;
class QRadioButton;

namespace bridge::forms {
class DBGrid;
}

class TF_PesquisaGlobal : public bridge::pesquisa::SearchForm {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    std::vector<QVariant> Results;
    int ResultField = 1;        // 1-based
    bool WordSearch = false;
    QWidget* TableForm = nullptr;

    QLabel* Label1 = nullptr;
    QToolButton* B_Pesquisa = nullptr;
    QRadioButton* RadioButton1 = nullptr;   // "Conteúdo"
    QRadioButton* RadioButton2 = nullptr;   // "Iniciado por"
    QRadioButton* RadioButton3 = nullptr;   // "Finalizado por"
    bridge::forms::DBGrid* DBGrid1 = nullptr;

    // The value of field ResultField of the row picked, or null when cancelled.
    QVariant Open();
    // Element index (1-based) of Results; null outside them.
    QVariant GetResults(int index) const;

public slots:
    void B_PesquisaClick();
    void DBGrid1TitleClick(int column);

protected:
    void search() override { B_PesquisaClick(); }
    void FormShow() override;

private:
    void setSearchParameter();
};

// The title-click sort of the pick list: the query's SQL split at its WHERE
// and ORDER BY, an order on the clicked field appended, ascending, or
// descending when the same field is clicked again. A failing reopen shows
// "Erro no filtro!", restores the SQL and stops silently.
void OrdenaPesquisa(bridge::forms::QueryGrid* grid, int column);

namespace bridge::pesquisa {
// The SQL text OrdenaPesquisa gives (one line) for a SQL text (its lines each
// ended by CR LF) and a field.
QString searchOrderSql(const QString& sqlText, const QString& field);
}
