#pragma once
// The search forms that take the SQL text and their settings in Open
// (TF_PesquisaGlobal2, TF_PesquisaGlobal5) and, for its search panel,
// TF_PesquisaGlobal5Report.

#include "bridge/pesquisa/pesquisa_base.h"

class QComboBox;
class QRadioButton;

namespace bridge::forms {
class DBGrid;
}

namespace bridge::pesquisa {

class SqlSearchForm : public SearchForm {
    Q_OBJECT
public:
    explicit SqlSearchForm(const QStringList& operators, QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr;     // the query's field names
    QComboBox* ComboBox2 = nullptr;     // the operators
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;

    // The fields the SQL-taking forms leave unused (Open takes its settings).
    int ResultField = 0;
    bool WordSearch = false;
    QWidget* TableForm = nullptr;

protected:
    // The search condition for the field chosen in ComboBox1 and the typed
    // text, written between the comments; the query is opened.
    void applyCondition();
    // The title-click sort: always ascending.
    void sortByColumn(bridge::forms::QueryGrid* g, int column);
    int caseMode() const;
    void fillFieldNames();
    static void selectItem(QComboBox* box, int oneBased);
};

}  // namespace bridge::pesquisa

class TF_PesquisaGlobal2 : public bridge::pesquisa::SqlSearchForm {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    QToolButton* B_Pesquisa = nullptr;
    bridge::forms::DBGrid* DBGrid1 = nullptr;

    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

public slots:
    void B_PesquisaClick();
    void DBGrid1TitleClick(int column);

protected:
    void search() override { B_PesquisaClick(); }
    void FormShow() override;
};

class TF_PesquisaGlobal5 : public bridge::pesquisa::SqlSearchForm {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    QToolButton* B_Localiza = nullptr;
    bridge::forms::DBGrid* DBGrid1 = nullptr;

    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField);

public slots:
    void B_LocalizaClick();
    void DBGrid1TitleClick(int column);

protected:
    void search() override { B_LocalizaClick(); }
    QWidget* searchKeyOwner() const override;
    void FormShow() override;

private:
    void QueryAfterOpen();
};
