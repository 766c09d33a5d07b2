/*
 * Builds the search panel shared by the pick lists that take SQL text, and two dialogs on top of
 * it. Their Open wraps the caller's statement as a sub-query followed by two marker lines, opens
 * it, fills the combo boxes if searching is wanted and runs the modal loop. Searches and title
 * clicks rewrite the SQL lines the query holds and reopen it, so the value returned comes from the
 * current row of the latest result set. That value is read before the query is closed on the way
 * out.
 */
#include "bridge/pesquisa/pesquisa_sql.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

#include "bridge/forms/base_forms.h"
#include "bridge/forms/data_grid.h"
#include "platform/ui/forms.h"
#include "platform/ui/guard.h"

using platform::ui::connectGuarded;

namespace bridge::pesquisa {

// Creates the layout of Panel1, to which the derived constructors may add their own widgets.
// ComboBox1 stays empty until fillFieldNames, as field names exist only once a query is open.
SqlSearchForm::SqlSearchForm(const QStringList& operators, QWidget* parent) : SearchForm(parent) {
    auto* h = new QHBoxLayout(Panel1);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(operators);
    RadioMaiuscula = new QRadioButton(QString::fromUtf8("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    // The three buttons share one parent and so exclude each other; checking one at the start
    // means caseMode always finds a choice.
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QString::fromUtf8("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QString::fromUtf8("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    h->addWidget(ComboBox1);
    h->addWidget(ComboBox2);
    h->addWidget(Word_Search, 1);
    h->addWidget(RadioMaiuscula);
    h->addWidget(RadioMinuscula);
    h->addWidget(RadioIdentico);
}

// 0 for upper case, 1 for lower case, 2 for the text as typed; conditionLine takes this number.
int SqlSearchForm::caseMode() const {
    if (RadioMaiuscula->isChecked()) return 0;
    if (RadioMinuscula->isChecked()) return 1;
    return 2;
}

void SqlSearchForm::applyCondition() {
    platform::ui::WaitCursor wait;
    const QString field = ComboBox1->currentText();
    // The field comes from the list of the query's own field names.
    if (field.isEmpty()) throw std::invalid_argument("Escolha o campo da pesquisa.");
    // Filled by conditionLine. The typed text reaches the query as a parameter value and not as
    // part of the SQL.
    QString value;
    const QString line = conditionLine(field, caseMode(), ComboBox2->currentText(), Word_Search->text(), &value);
    // The new text has to be set before the parameter is looked up, since the condition line is
    // what brings the parameter in.
    Query->setSqlLines(sqlWithCondition(Query->sqlLines(), line));
    Query->paramByName(kParametroPesquisa).setString(value);
    Query->open();
}

// Translates the grid column to a field index first, because the two can differ. A column bound to
// no field gives a negative index and the click is ignored.
void SqlSearchForm::sortByColumn(bridge::forms::QueryGrid* g, int column) {
    platform::ui::WaitCursor wait;
    const int f = g->queryModel()->fieldOf(column);
    if (f < 0) return;
    const QString name = Query->fieldNames().at(f);
    Query->setSqlLines(orderedSql(Query->sqlLines(), name));
    Query->open();
}

// The query must be open. Clearing first keeps a second Open from adding its names to the old
// ones, and it also loses the selection, so selectItem has to follow.
void SqlSearchForm::fillFieldNames() {
    ComboBox1->clear();
    ComboBox1->addItems(Query->fieldNames());
}

// With three items, 2 selects index 1, while 0 or 4 selects nothing. An empty ComboBox1 selection
// makes applyCondition throw.
void SqlSearchForm::selectItem(QComboBox* box, int oneBased) {
    const int i = oneBased - 1;
    box->setCurrentIndex(i >= 0 && i < box->count() ? i : -1);
}

}  // namespace bridge::pesquisa

using bridge::pesquisa::kComentarioOrderBy;
using bridge::pesquisa::kComentarioWhere;

namespace {
// A one-line statement comes back as five lines: the opening, the statement, the alias and the two
// markers. The statement must be valid inside parentheses.
QStringList wrapped(const QString& sql) {
    // The caller's statement as a sub-query (with the alias every engine
    // accepts), then the two places the search and the sort rewrite.
    QStringList lines{QStringLiteral("SELECT * FROM (")};
    lines << bridge::forms::textLines(sql);
    lines << QStringLiteral(") X") << kComentarioWhere << kComentarioOrderBy;
    return lines;
}
}  // namespace

// ---------------------------------------------------------------- TF_PesquisaGlobal2

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : SqlSearchForm(bridge::pesquisa::operadoresPesquisa2(), parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    B_Pesquisa = new QToolButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setText(QStringLiteral("&Pesquisar"));
    Panel1->layout()->addWidget(B_Pesquisa);
    DBGrid1 = new bridge::forms::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    setGrid(DBGrid1);
    connectGuarded(B_Pesquisa, &QToolButton::clicked, this, [this] { B_PesquisaClick(); });
    connectGuarded(DBGrid1, &bridge::forms::QueryGrid::titleClick, this, [this](int c) { DBGrid1TitleClick(c); });
}

// A search that leaves a single row does not accept it here, unlike in TF_PesquisaGlobal5; the
// user still has to confirm.
void TF_PesquisaGlobal2::B_PesquisaClick() { applyCondition(); }

void TF_PesquisaGlobal2::DBGrid1TitleClick(int column) { sortByColumn(DBGrid1, column); }

// Open hides the panel for styles other than pgWordSearch, and the text box inside it must not
// take the focus then. isVisibleTo answers this even while the form itself is not yet on screen.
void TF_PesquisaGlobal2::FormShow() {
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled()) Word_Search->setFocus();
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField_, int DefaultField, int DefaultOperator,
                                  pgStyle Style) {
    Query->close();
    Query->setSqlLines(wrapped(SQL));
    Query->open();
    // The destructor runs after the return value has been built, so closing the query cannot spoil
    // it, and it also runs if the dialog throws.
    struct Closer {
        platform::db::Query* q;
        ~Closer() { q->close(); }
    } closer{Query};
    const bool words = Style == pgWordSearch;
    B_Pesquisa->setVisible(words);
    Panel1->setVisible(words);
    Pesquisar1->setEnabled(words);
    if (words) {
        fillFieldNames();
        selectItem(ComboBox1, DefaultField);
        selectItem(ComboBox2, DefaultOperator);
    }
    if (exec() != QDialog::Accepted) return {};
    if (!Query->active() || Query->isEmpty()) return {};
    // 1-based, so ResultField_ 1 reads field 0. Cancelling, an empty result and a number outside
    // the fields all give a null QVariant.
    const int i = ResultField_ - 1;
    if (i < 0 || i >= Query->fieldCount()) return {};
    return Query->field(i).value();
}

// ---------------------------------------------------------------- TF_PesquisaGlobal5

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : SqlSearchForm(bridge::pesquisa::operadoresPesquisa5(), parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    B_Localiza = new QToolButton(ToolBar1);
    B_Localiza->setObjectName(QStringLiteral("B_Localiza"));
    B_Localiza->setText(QStringLiteral("&Localizar"));
    B_Localiza->setToolTip(QStringLiteral("Localiza um registro"));
    B_Localiza->setAutoRaise(true);
    B_Localiza->setFocusPolicy(Qt::NoFocus);
    B_Localiza->setEnabled(false);
    ToolBar1->addWidget(B_Localiza);
    DBGrid1 = new bridge::forms::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    setGrid(DBGrid1);
    connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    connectGuarded(DBGrid1, &bridge::forms::QueryGrid::titleClick, this, [this](int c) { DBGrid1TitleClick(c); });
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& t) { B_Localiza->setEnabled(!t.isEmpty()); });
    // Searches and sorts reopen the query too, so hiding the column once in Open would not cover
    // them.
    connectGuarded(Query, &platform::db::Query::afterOpen, this, [this] { QueryAfterOpen(); });
}

QWidget* TF_PesquisaGlobal5::searchKeyOwner() const { return Word_Search; }

// Only the column is hidden; the field stays in the query, so ResultField_ can still return ROWID.
void TF_PesquisaGlobal5::QueryAfterOpen() {
    const int c = DBGrid1->columnOfField(QStringLiteral("ROWID"));
    if (c >= 0) DBGrid1->setColumnHidden(c, true);
}

// One row left is accepted at once. With none the dialog stays open, and with several the first
// becomes the current row.
void TF_PesquisaGlobal5::B_LocalizaClick() {
    applyCondition();
    const int n = Query->recordCount();
    if (n == 1) {
        B_OK->click();
    } else if (n >= 2) {
        Query->first();
        platform::ui::abortSilently();
    }
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(int column) { sortByColumn(DBGrid1, column); }

// Open sets Tag to 1 when the search panel is shown, and the old text is then selected so that
// typing replaces it. Otherwise the panel is hidden and the grid takes the focus.
void TF_PesquisaGlobal5::FormShow() {
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField_, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField) {
    Query->close();
    // The order line goes after the order marker, at the very end of the statement; a blank
    // OrderField adds none. The name is quoted as one identifier, so a list of fields or a
    // trailing DESC would be taken as part of the name.
    QStringList lines = wrapped(SQL);
    if (!OrderField.trimmed().isEmpty())
        lines << QStringLiteral("ORDER BY ") + bridge::forms::quoteIdentifier(OrderField.trimmed());
    Query->setSqlLines(lines);
    Query->open();
    struct Closer {
        platform::db::Query* q;
        ~Closer() { q->close(); }
    } closer{Query};
    const bool words = Style == pgWordSearch;
    B_Localiza->setVisible(words);
    Panel1->setVisible(words);
    Pesquisar1->setEnabled(words);
    if (words) {
        fillFieldNames();
        selectItem(ComboBox1, DefaultField);
        selectItem(ComboBox2, DefaultOperator);
        // Removed after the default is selected, so DefaultField counts ROWID as well: with ROWID,
        // CODIGO, NOME the number 2 means CODIGO. The loop runs backwards because a removal shifts
        // the items after it.
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (ComboBox1->itemText(i).toUpper() == QLatin1String("ROWID")) ComboBox1->removeItem(i);
        Tag = 1;
    } else {
        Tag = 0;
    }
    if (exec() != QDialog::Accepted) return {};
    if (!Query->active() || Query->isEmpty()) return {};
    const int i = ResultField_ - 1;
    if (i < 0 || i >= Query->fieldCount()) return {};
    return Query->field(i).value();
}
