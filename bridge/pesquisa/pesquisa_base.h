#pragma once
// What the four search forms share: the tool bar (OK, Cancela and the hidden
// Tabela), the pop-up menu with F3 (search), Enter (OK) and Esc (Cancela), the
// search panel, the grid over the form's query, and the keys: Enter in the
// search panel (or field) runs the search and moves to the grid, Enter
// anywhere else clicks OK, Esc clicks Cancela; a double click on a row clicks OK.

#include <QDialog>
#include <QStringList>
#include <QVariant>
#include <utility>

#include "platform/db/query.h"

class QAction;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QToolBar;
class QToolButton;

namespace bridge::forms {
class QueryGrid;
}

// The style of the search forms that take their settings in Open.
enum pgStyle { pgSingle, pgWordSearch };

namespace bridge::pesquisa {

// The comparison for an operator name and a typed value: the SQL operator and
// the value to bind. Only the operators of the forms' lists are accepted.
std::pair<QString, QString> Predicado(const QString& operador, const QString& valor);

// The operator lists of the forms, in order.
QStringList operadoresPesquisa2();
QStringList operadoresPesquisa5();

// The condition line the search writes (field expression, operator, bound
// parameter) for a field, the case mode (0 upper, 1 lower, 2 as typed) and
// an operator name; the value to bind is returned in *value.
QString conditionLine(const QString& field, int caseMode, const QString& operador, const QString& typed,
                      QString* value);
inline const QString kParametroPesquisa = QStringLiteral("VALOR_PESQUISA");
inline const QString kComentarioWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kComentarioOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// Rewrites the lines between the two comments with a new condition line
// (the search step shared by the forms that take SQL in Open).
QStringList sqlWithCondition(QStringList lines, const QString& condition);
// The title-click sort of the forms that take SQL in Open: from the last
// ORDER BY comment line on, the comment and "ORDER BY" the quoted field.
QStringList orderedSql(QStringList lines, const QString& field);

class SearchForm : public QDialog {
    Q_OBJECT
public:
    explicit SearchForm(QWidget* parent = nullptr);
    ~SearchForm() override;

    platform::db::Query* Query = nullptr;

    QToolBar* ToolBar1 = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QToolButton* B_Tabela = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* PopupMenu2Item = nullptr;
    bridge::forms::QueryGrid* grid = nullptr;

    int Tag = 0;

protected:
    // Runs the search (F3, the search button, Enter in the search panel).
    virtual void search() = 0;
    // Where Enter runs the search instead of OK.
    virtual QWidget* searchKeyOwner() const;
    virtual void FormShow() {}
    void setGrid(bridge::forms::QueryGrid* g);
    QWidget* body() const { return body_; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* body_ = nullptr;
};

}  // namespace bridge::pesquisa
