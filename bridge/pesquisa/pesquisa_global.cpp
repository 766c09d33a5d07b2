/*
 * Implements a search dialog over the inherited Query, and the sort made by a click on a grid
 * title. Open shows the form modally; showing it runs FormShow, which opens Query, and on OK the
 * current row is copied to Results before the query closes. A new search just rebinds the
 * WordSearch parameter and reopens. A title click goes through OrdenaPesquisa, which has
 * searchOrderSql rewrite the statement and puts the former one back if the new one fails to open.
 * The sort direction is kept in no variable: it is read from a comment left in the SQL.
 */
#include "bridge/pesquisa/pesquisa_global.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include "bridge/forms/base_forms.h"
#include "bridge/forms/data_grid.h"
#include "platform/ui/forms.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

using platform::ui::connectGuarded;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : SearchForm(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    auto* h = new QHBoxLayout(Panel1);
    Label1 = new QLabel(QStringLiteral("Modo de Pesquisa:"), Panel1);
    B_Pesquisa = new QToolButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setText(QStringLiteral("&Pesquisar"));
    RadioButton1 = new QRadioButton(QString::fromUtf8("Conteúdo"), Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setToolTip(QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    // The three buttons share Panel1 as parent, so Qt lets just one be checked. This is the
    // starting choice, and setSearchParameter treats it as the case left over when neither of the
    // others is checked.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Iniciado por"), Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setToolTip(QString::fromUtf8("Considera o início do campo para executar a pesquisa"));
    RadioButton3 = new QRadioButton(QStringLiteral("Finalizado por"), Panel1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton3->setToolTip(QStringLiteral("Considera o final do campo para executar a pesquisa"));
    h->addWidget(Word_Search, 1);
    h->addWidget(B_Pesquisa);
    h->addWidget(Label1);
    h->addWidget(RadioButton1);
    h->addWidget(RadioButton2);
    h->addWidget(RadioButton3);
    DBGrid1 = new bridge::forms::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    setGrid(DBGrid1);
    connectGuarded(B_Pesquisa, &QToolButton::clicked, this, [this] { B_PesquisaClick(); });
    connectGuarded(DBGrid1, &bridge::forms::QueryGrid::titleClick, this, [this](int c) { DBGrid1TitleClick(c); });
}

// "silva " becomes "SILVA%" for RadioButton2, "%SILVA" for RadioButton3 and "%SILVA%" otherwise;
// an empty field leaves just % signs, which match any text that is not null. The value is
// upper-cased, so the statement has to compare it with upper-cased text. The rows change when the
// caller reopens the query.
void TF_PesquisaGlobal::setSearchParameter() {
    const QString v = Word_Search->text().toUpper().trimmed();
    QString pattern;
    if (RadioButton2->isChecked()) pattern = v + '%';
    else if (RadioButton3->isChecked()) pattern = '%' + v;
    else pattern = '%' + v + '%';
    Query->paramByName(QStringLiteral("WordSearch")).setString(pattern);
}

// Without WordSearch the panel is hidden, F3 is disabled through Pesquisar1 and the parameter is
// not touched, so the statement need not have one. With it, the pattern must be bound before the
// open below; the field has just been cleared, so the form starts with an unrestricted pattern.
void TF_PesquisaGlobal::FormShow() {
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    if (WordSearch) {
        Panel1->show();
        Word_Search->setFocus();
        setSearchParameter();
    } else {
        Panel1->hide();
    }
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    setSearchParameter();
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int column) { OrdenaPesquisa(DBGrid1, column); }

QVariant TF_PesquisaGlobal::Open() {
    QVariant result;
    // Closes the query on every way out, an exception from exec included. That is why the row is
    // copied while the query is still open.
    struct Closer {
        platform::db::Query* q;
        ~Closer() { q->close(); }
    } closer{Query};
    if (exec() == QDialog::Accepted) {
        std::vector<QVariant> row;
        // OK on an empty result still gives one entry per field, each a null value, so Results
        // keeps the statement's length.
        const bool hasRow = Query->active() && !Query->isEmpty();
        for (int i = 0; i < Query->fieldCount(); ++i) row.push_back(hasRow ? Query->field(i).value() : QVariant());
        // ResultField counts from 1: 2 returns row[1]. A number outside the row leaves the result
        // invalid, the same as after Cancel.
        if (ResultField >= 1 && ResultField <= int(row.size())) result = row[size_t(ResultField - 1)];
        // Replaced just on OK, so after a Cancel GetResults still answers with the row accepted
        // before.
        Results = std::move(row);
    }
    return result;
}

// Counts from 1 like ResultField; 0 or a number past the last field gives an invalid QVariant.
QVariant TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > int(Results.size())) return {};
    return Results[size_t(index - 1)];
}

// ---------------------------------------------------------------- OrdenaPesquisa

namespace bridge::pesquisa {

namespace {

bool identChar(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '$' || c == '#'; }

// Positions (0-based) of the first WHERE and the first ORDER BY that stand as
// words at the statement's own level (outside brackets, quotes and comments);
// -1 when none.
std::pair<int, int> topLevelClauses(const QString& s) {
    const QString l = s.toLower();
    // In "select a from (select b from t where c = 1) x where d = 2" the first where is met at
    // depth 1 and skipped, and the position of the second is returned.
    int depth = 0, where = -1, order = -1;
    for (int i = 0; i < l.size(); ++i) {
        const QChar c = l[i];
        // A doubled quote needs no case of its own: 'it''s' is skipped as two literals in a row. A
        // literal or comment that is not closed ends the scan.
        if (c == '\'' || c == '"') {
            const int end = l.indexOf(c, i + 1);
            i = end < 0 ? l.size() : end;
            continue;
        }
        if (c == '-' && i + 1 < l.size() && l[i + 1] == '-') {
            const int end = l.indexOf('\n', i);
            i = end < 0 ? l.size() : end;
            continue;
        }
        if (c == '/' && i + 1 < l.size() && l[i + 1] == '*') {
            const int end = l.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? l.size() : end + 1;
            continue;
        }
        if (c == '(') ++depth;
        else if (c == ')') --depth;
        // The character before must not belong to a name, and wordAt checks the one after, so
        // neither "somewhere" nor "where_x" counts as WHERE.
        if (depth != 0 || (i > 0 && identChar(l[i - 1]))) continue;
        auto wordAt = [&](const QString& w, int at) {
            return l.mid(at, w.size()) == w && (at + w.size() >= l.size() || !identChar(l[at + w.size()]));
        };
        if (where < 0 && wordAt(QStringLiteral("where"), i)) where = i;
        if (order < 0 && wordAt(QStringLiteral("order"), i)) {
            int j = i + 5;
            while (j < l.size() && l[j].isSpace()) ++j;
            // At least one white space and the word BY must follow; several blanks or a line break
            // between the two words are accepted.
            if (j > i + 5 && wordAt(QStringLiteral("by"), j)) order = i;
        }
    }
    return {where, order};
}

// searchOrderSql looks for this exact text to choose the next direction. A change here must also
// be made in its direction strings and in the pattern that removes an earlier sort.
QString orderMarker(const QString& q, bool asc) {
    return QStringLiteral(" order by ") + q + (asc ? QStringLiteral(" ASC /* ORDER ASC */") : QStringLiteral(" DESC /* ORDER DESC */"));
}

}  // namespace

QString searchOrderSql(const QString& s, const QString& field) {
    const QString q = bridge::forms::quoteIdentifier(field);
    // The first click on a field sorts ascending, the second finds the ASC marker and turns to
    // descending, the third finds none and ascends again. The field is part of the marker, so a
    // sort on another column does not count.
    const QString direction = s.contains(orderMarker(q, true)) ? QStringLiteral(" DESC /* ORDER DESC */")
                                                               : QStringLiteral(" ASC /* ORDER ASC */");
    const QString lower = s.toLower();
    const int w = lower.indexOf(QStringLiteral("where"));
    const int o = lower.indexOf(QStringLiteral("order by"));
    const auto [tw, to] = topLevelClauses(s);
    // w and o are plain text matches, and equal positions prove that they are the statement's own
    // clauses. A clause missing on both sides compares as -1 with -1, so a statement without
    // clauses is handled here too.
    if (w == tw && o == to) {
        // The clauses found first are the statement's own: split there.
        QString head = s, condition, order;
        const int end = s.size() - 2;   // the text's final line end is left out
        if (w >= 0 && o < 0) {
            condition = s.mid(w + 5 + 1, end - (w + 6));
            head = s.left(w);
        } else if (w < 0 && o >= 0) {
            order = s.mid(o + 8 + 1, end - (o + 9));
            head = s.left(o);
        } else if (w >= 0 && o >= 0) {
            // w + 6 skips "where" and the character after it, o + 9 does the same for "order by".
            // In "select * from T where A = 1 order by B", w is 16 and o is 28, so the condition
            // is the 6 characters from 22, "A = 1 ".
            condition = s.mid(w + 6, std::max(0, o - (w + 6)));
            order = s.mid(o + 9, end - (o + 9));
            head = s.left(w);
        }
        QString text = head;
        if (!condition.trimmed().isEmpty()) text += QStringLiteral(" where ") + condition.trimmed();
        if (order != q) text += QStringLiteral(" order by ") + q + direction;
        return text;
    }
    // A WHERE or ORDER BY inside a sub-query, a quoted text or a longer word
    // comes first: keep the statement whole and order it from outside.
    QString base = s;
    static const QRegularExpression own(
        QStringLiteral("\\s*order by \"(?:[^\"]|\"\")*\" (?:ASC|DESC) /\\* ORDER (?:ASC|DESC) \\*/\\s*$"));
    // Takes off the sort left by an earlier click, so that sorts do not pile up. The direction was
    // read from s beforehand, while the marker was still there.
    base.remove(own);
    while (base.endsWith('\n') || base.endsWith('\r')) base.chop(1);
    // A statement that ends in its own ORDER BY cannot take a second one, so it becomes a
    // sub-select and the new sort stands outside it.
    if (topLevelClauses(base).second >= 0) base = QStringLiteral("SELECT * FROM (") + base + QStringLiteral(") Q");
    return base + QStringLiteral(" order by ") + q + direction;
}

}  // namespace bridge::pesquisa

void OrdenaPesquisa(bridge::forms::QueryGrid* grid, int column) {
    if (!grid) return;
    platform::ui::WaitCursor wait;
    platform::db::Query* q = grid->query();
    if (!q) return;
    const int field = grid->queryModel()->fieldOf(column);
    // A column with no field behind it cannot be sorted, so the query stays untouched.
    if (field < 0) return;
    const QString name = q->fieldNames().at(field);
    const std::vector<platform::db::Param> kept = q->params();
    const QStringList old = q->sqlLines();
    const QString s = bridge::forms::linesText(old);
    q->setSqlLines({bridge::pesquisa::searchOrderSql(s, name)});
    // The values were saved before the text changed and go back by name; a parameter that the new
    // text lacks is skipped.
    for (const auto& p : kept)
        if (q->hasParam(p.name)) q->paramByName(p.name).value = p.value;
    try {
        q->close();
        q->open();
    } catch (const std::exception&) {
        platform::ui::error(QStringLiteral("Erro no filtro!"));
        // Brings back the former text and values and reopens, so the grid has its earlier rows
        // again before the abort. If this open throws as well, that exception goes to the caller.
        q->setSqlLines(old);
        for (const auto& p : kept)
            if (q->hasParam(p.name)) q->paramByName(p.name).value = p.value;
        q->close();
        q->open();
        platform::ui::abortSilently();
    }
}
