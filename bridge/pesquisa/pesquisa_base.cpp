/*
 * Builds the SQL text of a search and the dialog skeleton that the search forms derive from.
 * conditionLine uses Predicado to turn an operator name and a typed text into a WHERE line and a
 * value to bind; sqlWithCondition puts such a line between two marker comments, and orderedSql
 * rewrites what follows the second marker. SearchForm lays out tool bar, panel and body, while
 * descendants supply the grid through setGrid and the query run through search. Keys are caught by
 * a filter on the whole application and turned into menu actions, and those for OK and Cancela
 * click the same buttons as the mouse.
 */
#include "bridge/pesquisa/pesquisa_base.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "bridge/forms/base_forms.h"
#include "bridge/forms/data_grid.h"
#include "platform/ui/guard.h"

using platform::ui::connectGuarded;
using platform::ui::guarded;

namespace bridge::pesquisa {

QStringList operadoresPesquisa2() {
    return {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
            QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
}

QStringList operadoresPesquisa5() {
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

// Trims the typed text and puts the % on the side that may vary: " ab " gives LIKE with "%ab%" for
// Contendo, "ab%" for Iniciado and "%ab" for Finalizado. A plain operator such as ">=" comes back
// unchanged with the trimmed text. The operator becomes part of the SQL text while the value is
// bound, hence the closed list and the exception for a name outside it.
std::pair<QString, QString> Predicado(const QString& operador, const QString& valor) {
    const QString v = valor.trimmed();
    if (operador == QLatin1String("Contendo")) return {QStringLiteral("LIKE"), '%' + v + '%'};
    if (operador == QLatin1String("Iniciado")) return {QStringLiteral("LIKE"), v + '%'};
    if (operador == QLatin1String("Finalizado")) return {QStringLiteral("LIKE"), '%' + v};
    static const QStringList plain{QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                                   QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    // Only the operators of the lists ever reach the SQL text.
    if (!plain.contains(operador))
        throw std::invalid_argument(QStringLiteral("Operador de pesquisa inválido: \"%1\"").arg(operador).toStdString());
    return {operador, v};
}

// Brings column and typed text to the same case, so the comparison ignores it. In mode 0,
// "Iniciado" with "ana" gives WHERE Upper(CAST(q AS TEXT)) LIKE :VALOR_PESQUISA, where q is the
// quoted field, and *value becomes "ANA%". The value pointer may be null. An unknown operator
// throws from Predicado before *value is written.
QString conditionLine(const QString& field, int caseMode, const QString& operador, const QString& typed,
                      QString* value) {
    const QString q = bridge::forms::quoteIdentifier(field);
    QString text = typed;
    const bool like = operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
                      operador == QLatin1String("Finalizado");
    // Upper, Lower and LIKE work on text: a number or date column is read as
    // text first, as the original server did by itself.
    QString expr;
    if (caseMode == 0) {
        expr = QStringLiteral("Upper(CAST(%1 AS TEXT))").arg(q);
        text = text.toUpper();
    } else if (caseMode == 1) {
        expr = QStringLiteral("Lower(CAST(%1 AS TEXT))").arg(q);
        text = text.toLower();
    } else {
        // Plain operators compare the bare column in its own type here, because as text "10" would
        // sort before "9". LIKE still needs the cast.
        expr = like ? QStringLiteral("CAST(%1 AS TEXT)").arg(q) : q;
    }
    const auto [op, bound] = Predicado(operador, text);
    if (value) *value = bound;
    return QStringLiteral("WHERE %1 %2 :%3").arg(expr, op, kParametroPesquisa);
}

// The last match wins, so a marker earlier in the statement is passed over. The result is 0 when
// no line has the marker, the same as for a marker on the first line.
static int lastLineWith(const QStringList& lines, const QString& marker) {
    int at = 0;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(marker)) at = i;
    return at;
}

QStringList sqlWithCondition(QStringList lines, const QString& condition) {
    const int w = lastLineWith(lines, kComentarioWhere);
    const int o = lastLineWith(lines, kComentarioOrderBy);
    // The removal index stays at w because each removal moves the next line up. With the WHERE
    // marker at 1, the old condition at 2 and the ORDER BY marker at 3, two lines go and two come
    // in, so the ORDER BY marker ends at 3 again. If o is not after w, nothing is removed and the
    // new pair is just inserted.
    if (o > w)
        for (int i = w; i < o; ++i) lines.removeAt(w);
    lines.insert(w, kComentarioWhere);
    lines.insert(w + 1, condition);
    return lines;
}

QStringList orderedSql(QStringList lines, const QString& field) {
    const int o = lastLineWith(lines, kComentarioOrderBy);
    while (lines.size() > o) lines.removeLast();
    lines << kComentarioOrderBy << QStringLiteral("ORDER BY ") + bridge::forms::quoteIdentifier(field);
    return lines;
}

// ---------------------------------------------------------------- the form

SearchForm::SearchForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Pesquisa "));
    Query = new platform::db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    auto button = [this](const QString& name, const QString& caption) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(name);
        b->setText(caption);
        b->setAutoRaise(true);
        // A click leaves the focus in the field or grid where the user was, and eventFilter
        // decides by that focus what Enter means.
        b->setFocusPolicy(Qt::NoFocus);
        ToolBar1->addWidget(b);
        return b;
    };
    B_OK = button(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = button(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_Tabela = button(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
    // Hidden, with no action.
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == B_Tabela) a->setVisible(false);
    connectGuarded(B_OK, &QToolButton::clicked, this, [this] { accept(); });
    connectGuarded(B_Cancela, &QToolButton::clicked, this, [this] { reject(); });
    lay->addWidget(ToolBar1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu1->addAction(QStringLiteral("Pesquisar"));
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    OK1 = PopupMenu1->addAction(QStringLiteral("OK"));
    OK1->setObjectName(QStringLiteral("OK1"));
    OK1->setShortcut(QKeySequence(Qt::Key_Return));
    Cancela1 = PopupMenu1->addAction(QStringLiteral("Cancela"));
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    // The menu shows the keys; the form's key step dispatches them, so the
    // two Enter items never compete.
    for (QAction* a : PopupMenu1->actions()) a->setShortcutContext(Qt::WidgetShortcut);
    connectGuarded(Pesquisar1, &QAction::triggered, this, [this] { search(); });
    connectGuarded(OK1, &QAction::triggered, this, [this] { B_OK->click(); });
    connectGuarded(Cancela1, &QAction::triggered, this, [this] { B_Cancela->click(); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    lay->addWidget(Panel1);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopupMenu2Item = PopupMenu2->addAction(QStringLiteral("Pesquisar"));
    PopupMenu2Item->setShortcut(QKeySequence(Qt::Key_Return));
    PopupMenu2Item->setShortcutContext(Qt::WidgetShortcut);
    // Moving the focus takes the next Enter out of the panel, so it confirms the row instead of
    // searching again. The grid is null until a descendant calls setGrid.
    connectGuarded(PopupMenu2Item, &QAction::triggered, this, [this] {
        search();
        if (grid) grid->setFocus();
    });

    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("Body"));
    auto* bl = new QVBoxLayout(body_);
    bl->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(body_, 1);
    resize(560, 400);
    // Installed on the application, the filter sees a key before the focused child does, so a line
    // edit or the grid cannot use up Enter or Esc first. The destructor takes it off again.
    qApp->installEventFilter(this);
}

SearchForm::~SearchForm() {
    if (qApp) qApp->removeEventFilter(this);
}

// Needs body_ and its layout, which exist once the SearchForm constructor has run. The double
// click goes through B_OK->click, so a disabled OK button blocks it too.
void SearchForm::setGrid(bridge::forms::QueryGrid* g) {
    grid = g;
    grid->setParent(body_);
    body_->layout()->addWidget(grid);
    grid->setQuery(Query);
    connect(grid, &bridge::forms::QueryGrid::rowDoubleClicked, this, [this](int) { B_OK->click(); });
}

QWidget* SearchForm::searchKeyOwner() const { return Panel1; }

bool SearchForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return QDialog::eventFilter(watched, event);
    auto* w = static_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    // Qt offers an unaccepted key to the parents in turn, and the filter sees those deliveries as
    // well. Taking just the one for the focus widget, or for the form when nothing has focus,
    // makes a key act once. Keys of other windows, such as a message box over the form, pass
    // through.
    if (w->window() != this || !(w == focus || (!focus && w == this))) return QDialog::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    // A key held with Shift, Ctrl or Alt is left to normal handling. The keypad flag is let by
    // because the keypad's Enter carries it.
    if (k->modifiers() & ~(Qt::KeypadModifier)) return QDialog::eventFilter(watched, event);
    switch (k->key()) {
    case Qt::Key_F3:
        if (Pesquisar1->isEnabled()) Pesquisar1->trigger();
        // F3 is swallowed even when the search is disabled, so it reaches no child widget.
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QWidget* owner = searchKeyOwner();
        bool inOwner = false;
        // Walks up from the focus widget, so a field inside the panel counts as the panel. With no
        // focus, or with the owner hidden, Enter means OK.
        for (QWidget* p = focus; p; p = p->parentWidget())
            if (p == owner) inOwner = true;
        if (inOwner && owner->isVisible()) PopupMenu2Item->trigger();
        else OK1->trigger();
        return true;
    }
    case Qt::Key_Escape:
        Cancela1->trigger();
        return true;
    default: return QDialog::eventFilter(watched, event);
    }
}

void SearchForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored; FormShow is skipped then, so the search in progress is not reset.
    if (!e->spontaneous()) guarded([this] { FormShow(); });
}

// Esc stops here because QDialog would reject the dialog by itself. Closing by key is left to the
// filter, which goes through B_Cancela.
void SearchForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace bridge::pesquisa
