/*
 * Runs a modal pick list: the caller fills parametrosPesquisa and calls Open, which wraps the SQL
 * as a sub-query, opens it, binds its fields to a fixed set of grid columns and enters the modal
 * loop. FormShow queues a first search, and each search goes through B_LocalizaClick, which
 * rebuilds the SQL, adds the typed condition and the active filter, and accepts at once when a
 * single row is left. Ticks are values of the SEL field held in the query's cache, which Open
 * reads back after OK. OK, cancel and failure all reset the settings, so they must be filled again
 * before the next Open.
 */
#include "bridge/pesquisa/pesquisa_report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "bridge/forms/base_forms.h"
#include "bridge/forms/data_grid.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"

using bridge::forms::GridColumn;
using platform::ui::connectGuarded;

namespace {
// The query field that carries a row's tick, "1" meaning ticked. A query without it can still be
// shown, but setSelection then does nothing and Open finds no ticked rows.
const QString kSel = QStringLiteral("SEL");

// The active-flag field's name reaches the SQL text as it stands, so it must be
// a plain name.
void checkFieldName(const QString& name) {
    // "ATIVO" and "ATIVO_2" pass; "T.ATIVO" fails at the dot, "2ATIVO" at its first digit, and an
    // empty name for want of a first character.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*$"));
    if (!plain.match(name).hasMatch())
        throw std::invalid_argument(QStringLiteral("Nome de campo inválido: \"%1\"").arg(name).toStdString());
}

// The settings are variants, so a value that is unset or not a number yields the fallback instead
// of a silent 0.
int toInt(const QVariant& v, int fallback) {
    bool ok = false;
    const int n = v.toInt(&ok);
    return ok ? n : fallback;
}
}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : SqlSearchForm(bridge::pesquisa::operadoresPesquisa5(), parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    Query->setCachedUpdates(true);   // ticks stay in the cache and are never written

    B_Localiza = new QToolButton(ToolBar1);
    B_Localiza->setObjectName(QStringLiteral("B_Localiza"));
    B_Localiza->setText(QStringLiteral("&Localizar"));
    B_Localiza->setToolTip(QStringLiteral("Localiza um registro"));
    B_Localiza->setAutoRaise(true);
    B_Localiza->setFocusPolicy(Qt::NoFocus);
    B_Localiza->setEnabled(false);
    ToolBar1->addWidget(B_Localiza);

    pnlAtivo = new QFrame(Panel1);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    auto* ha = new QHBoxLayout(pnlAtivo);
    ha->setContentsMargins(0, 0, 0, 0);
    chkAtivos = new QCheckBox(QStringLiteral("Ativos"), pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(QStringLiteral("Inativos"), pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    ha->addWidget(chkAtivos);
    ha->addWidget(chkInativos);
    Panel1->layout()->addWidget(pnlAtivo);

    cxGrid1DBTableView1 = new bridge::forms::CxGridView(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    setGrid(cxGrid1DBTableView1);
    cxGrid1DBTableView1->queryModel()->rowColors = [this](int row, bool current) { return rowColors(row, current); };
    // The grid's own double click is taken here (ticks the row first).
    disconnect(cxGrid1DBTableView1, &bridge::forms::QueryGrid::rowDoubleClicked, this, nullptr);
    // Connected after the disconnect, which drops the links of that signal to this form and would
    // take this one with it.
    connectGuarded(cxGrid1DBTableView1, &bridge::forms::QueryGrid::rowDoubleClicked, this,
                   [this](int row) { gridDoubleClick(row); });

    pnlMultiplasSelecao = new QFrame(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto* hm = new QHBoxLayout(pnlMultiplasSelecao);
    auto button = [&](const QString& name, const QString& hint) {
        auto* b = new QToolButton(pnlMultiplasSelecao);
        b->setObjectName(name);
        b->setText(hint);
        b->setToolTip(hint);
        hm->addWidget(b);
        return b;
    };
    b_SelecionarTodos = button(QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = button(QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao = button(QStringLiteral("b_InverterSelecao"), QString::fromUtf8("Inverter Seleção"));
    hm->addStretch();
    layout()->addWidget(pnlMultiplasSelecao);

    connectGuarded(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    // Both boxes use clicked, which setChecked does not emit, so the resets in FormShow start no
    // search of their own.
    connectGuarded(chkAtivos, &QCheckBox::clicked, this, [this] { B_LocalizaClick(); });
    connectGuarded(chkInativos, &QCheckBox::clicked, this, [this] { B_LocalizaClick(); });
    connectGuarded(b_SelecionarTodos, &QToolButton::clicked, this, [this] { b_SelecionarTodosClick(); });
    connectGuarded(b_DesmarcarTodos, &QToolButton::clicked, this, [this] { b_DesmarcarTodosClick(); });
    connectGuarded(b_InverterSelecao, &QToolButton::clicked, this, [this] { b_InverterSelecaoClick(); });
    // Only the button depends on there being text. The check boxes and the first search call
    // B_LocalizaClick directly, so a search with an empty text has to work too.
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& t) { B_Localiza->setEnabled(!t.isEmpty()); });
    connectGuarded(cxGrid1DBTableView1, &bridge::forms::QueryGrid::titleClick, this,
                   [this](int c) { sortByColumn(cxGrid1DBTableView1, c); });

    // The grid's eleven columns, unbound until Open.
    std::vector<GridColumn> cols(kColumns);
    cols[0].checkBox = true;
    cols[0].readOnly = false;
    cols[kColumns - 1].visible = false;   // grdAtivo
    cxGrid1DBTableView1->setColumns(cols);

    LimpaParametrosPesquisa();
}

QWidget* TF_PesquisaGlobal5Report::searchKeyOwner() const { return Word_Search; }

// Back to the defaults of the struct: no SQL, no flag field, ResultField 1, DefaultField 2,
// DefaultOperator 3, single selection.
void TF_PesquisaGlobal5Report::LimpaParametrosPesquisa() { parametrosPesquisa = TParametrosPesquisa(); }

// Starts again from the caller's statement, so a condition, active filter or sort added earlier is
// dropped. The two comment lines must stay last and in this order, as they mark where the search
// and the sort put their text.
void TF_PesquisaGlobal5Report::MontaSQLPesquisa() {
    Query->close();
    QStringList lines{QStringLiteral("SELECT T.*  FROM (")};
    lines << bridge::forms::textLines(parametrosPesquisa.Sql);
    lines << QStringLiteral(") T ") << bridge::pesquisa::kComentarioWhere << bridge::pesquisa::kComentarioOrderBy;
    Query->setSqlLines(lines);
    Query->open();
}

void TF_PesquisaGlobal5Report::bindColumns(bool multi) {
    const QStringList fields = Query->fieldNames();
    // Column 0 is kept for the tick. With multiple selection the query's first field lands there,
    // so SEL has to come first; otherwise fields start at column 1. For CODIGO, NOME the bound
    // columns are then 1 and 2.
    const int offset = multi ? 0 : 1;
    // With 11 columns this allows 11 fields in multiple selection and 10 in single selection; one
    // more would index past the end of cols.
    if (fields.size() + offset > kColumns)
        throw std::runtime_error(QStringLiteral("A pesquisa tem mais campos (%1) que colunas na grade.")
                                     .arg(fields.size()).toStdString());
    std::vector<GridColumn> cols(kColumns);
    cols[0].checkBox = true;
    cols[0].readOnly = false;
    cols[0].visible = multi;
    cols[0].caption = QStringLiteral("");
    for (int i = 0; i < fields.size(); ++i) cols[size_t(i + offset)].fieldName = fields[i];
    if (!multi) cols[0].fieldName.clear();
    // grdAtivo: the active flag, hidden, read by the row colours.
    GridColumn& ativo = cols[kColumns - 1];
    ativo.visible = false;
    // The last column is bound to the flag by name, wherever the flag stands in the query. Without
    // a flag name it is left unbound, unless the query's own fields reach that far.
    if (!parametrosPesquisa.nomeCampoAtivo.isEmpty()) ativo.fieldName = parametrosPesquisa.nomeCampoAtivo;
    else if (fields.size() + offset < kColumns) ativo.fieldName.clear();
    cxGrid1DBTableView1->setColumns(cols);
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
    std::optional<QStringList> result;
    try {
        const bool multi = parametrosPesquisa.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(multi);
        // A plain substring test on the whole statement: any mention of ATIVO turns the active
        // filter on, and the query must then return a field of that name, because the filter line
        // refers to it.
        if (parametrosPesquisa.nomeCampoAtivo.isEmpty() &&
            parametrosPesquisa.Sql.toUpper().contains(QStringLiteral("ATIVO")))
            parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
        const bool ativo = !parametrosPesquisa.nomeCampoAtivo.isEmpty();
        if (ativo) checkFieldName(parametrosPesquisa.nomeCampoAtivo);
        pnlAtivo->setVisible(ativo);
        // Hiding the boxes does not switch the filter off. The panel still counts as shown and
        // FormShow leaves only chkAtivos checked, so the list is then confined to active rows.
        chkAtivos->setVisible(ativo && !parametrosPesquisa.EscondeCheckAtivoInativo);
        chkInativos->setVisible(ativo && !parametrosPesquisa.EscondeCheckAtivoInativo);

        // Must precede the steps below: the field names, the column binding and the flag's index
        // are all taken from the open query.
        MontaSQLPesquisa();
        B_Localiza->setVisible(true);
        Panel1->setVisible(true);
        Pesquisar1->setEnabled(true);
        fillFieldNames();

        bindColumns(multi);
        // Kept for rowColors, which looks the flag up by index for each row; -1 turns the red
        // marking off.
        activeColumnField_ = ativo ? Query->fieldIndex(parametrosPesquisa.nomeCampoAtivo) : -1;
        if (ativo) {
            for (int i = ComboBox1->count() - 1; i >= 0; --i)
                if (ComboBox1->itemText(i).toUpper() == parametrosPesquisa.nomeCampoAtivo.toUpper())
                    ComboBox1->removeItem(i);
        }
        // Counted after the flag has left the list but while SEL is still in it, since SEL
        // occupies column 0. SEL, CODIGO, NOME, ATIVO gives 3, so columns 3 to 9 are hidden;
        // without SEL and multiple selection it gives 2 and hiding also starts at 3. This relies
        // on the flag being the query's last field.
        const int n = ComboBox1->count();
        for (int c = multi ? n : n + 1; c <= 9; ++c) cxGrid1DBTableView1->setColumnVisibleByIndex(c, false);
        cxGrid1DBTableView1->setColumnVisibleByIndex(0, multi);
        cxGrid1DBTableView1->setColumnHidden(kColumns - 1, true);
        cxGrid1DBTableView1->horizontalHeader()->setSectionResizeMode(
            n <= 3 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
        if (multi)
            for (int i = ComboBox1->count() - 1; i >= 0; --i)
                if (ComboBox1->itemText(i).toUpper() == kSel) ComboBox1->removeItem(i);
        // DefaultField counts the items left once the flag and SEL are gone: with CODIGO, NOME the
        // default 2 selects NOME. A number outside the list selects nothing, and a search then
        // fails asking for a field.
        selectItem(ComboBox1, toInt(parametrosPesquisa.DefaultField, 0));
        selectItem(ComboBox2, toInt(parametrosPesquisa.DefaultOperator, 0));
        Tag = 1;

        // Closes the query when the block is left, by a return from exec or by an exception, and
        // so after the rows have been read.
        struct Closer {
            platform::db::Query* q;
            ~Closer() { q->close(); }
        } closer{Query};
        if (exec() == QDialog::Accepted) {
            QStringList list;
            if (multi) {
                Query->first();
                // A single row is returned whole, ticked or not, which is also what the automatic
                // OK of a one-row search gives. The caller thus gets all the fields here, but one
                // value per ticked row below.
                if (Query->recordCount() == 1) {
                    for (int i = 0; i < Query->fieldCount(); ++i) list << Query->field(i).asString();
                } else {
                    // 0-based, so the default 1 is the field after SEL. An index outside the query
                    // adds nothing, and with no row ticked the result is an empty list, not
                    // nullopt.
                    const int rf = toInt(parametrosPesquisa.ResultField, 1);
                    const int sel = Query->fieldIndex(kSel);
                    for (Query->first(); !Query->eof(); Query->next())
                        if (sel >= 0 && Query->field(sel).asString() == QLatin1String("1") && rf >= 0 &&
                            rf < Query->fieldCount())
                            list << Query->field(rf).asString();
                }
            } else if (Query->active() && !Query->isEmpty()) {
                for (int i = 0; i < Query->fieldCount(); ++i) list << Query->field(i).asString();
            }
            // Only now, because ResultField was still needed above; a cancelled dialog has already
            // been reset in done.
            LimpaParametrosPesquisa();
            result = list;
        }
    } catch (const std::exception&) {
        LimpaParametrosPesquisa();
        Query->close();
        return std::nullopt;
    }
    return result;
}

void TF_PesquisaGlobal5Report::FormShow() {
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        cxGrid1DBTableView1->setFocus();
    }
    // Each showing starts with active rows only, whatever was ticked the last time.
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    // The first search runs once the window is up: a single row found takes
    // it at once, which needs the modal loop running.
    QTimer::singleShot(0, this, [this] { platform::ui::guarded([this] { B_LocalizaClick(); }); });
}

void TF_PesquisaGlobal5Report::B_LocalizaClick() {
    // isHidden reflects the setVisible call made in Open, whereas isVisible would also be false
    // while the window itself is not yet shown.
    const bool ativo = !pnlAtivo->isHidden();
    if (ativo && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        platform::ui::information(QString::fromUtf8("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        return;
    }
    // Gives applyCondition a statement without leftovers; otherwise the AND line of the previous
    // search would still be at its end.
    MontaSQLPesquisa();
    applyCondition();
    if (ativo) {
        const QString& f = parametrosPesquisa.nomeCampoAtivo;
        checkFieldName(f);
        QString line;
        // The line starts with AND because it continues the condition applyCondition has just
        // written, so it cannot be added first. With only Ativos checked it reads " AND ATIVO = 1
        // "; with both checked it stays empty and rows of either state remain.
        if (chkAtivos->isChecked() && !chkInativos->isChecked()) line = QStringLiteral(" AND ") + f + QStringLiteral(" = 1 ");
        else if (!chkAtivos->isChecked() && chkInativos->isChecked())
            line = QStringLiteral(" AND ") + f + QStringLiteral(" = 0 ");
        Query->addSql(line);
        Query->close();
        Query->open();
    }
    const int n = Query->recordCount();
    // With no row found the dialog stays open on an empty grid, so the user can change the text.
    if (n == 1) {
        B_OK->click();
    } else if (n >= 2) {
        Query->first();
        platform::ui::abortSilently();
    }
}

void TF_PesquisaGlobal5Report::done(int r) {
    // Closing without OK resets the caller's settings.
    if (r != QDialog::Accepted) LimpaParametrosPesquisa();
    QDialog::done(r);
}

// Walks the whole result set, moving the query's cursor, and puts it back on the record it started
// from. When inverting, "0" and blank become "1" and any other value becomes "0".
void TF_PesquisaGlobal5Report::setSelection(int mode) {
    if (!Query->active() || Query->isEmpty()) return;
    const int sel = Query->fieldIndex(kSel);
    if (sel < 0) return;
    const int keep = Query->recNo();
    for (Query->first(); !Query->eof(); Query->next()) {
        const QString v = Query->field(sel).asString();
        QString nv;
        if (mode == 1) nv = QStringLiteral("1");
        else if (mode == 0) nv = QStringLiteral("0");
        else nv = (v.trimmed() == QLatin1String("0") || v.trimmed().isEmpty()) ? QStringLiteral("1") : QStringLiteral("0");
        Query->edit();
        Query->field(sel).setValue(nv);
        Query->post();
    }
    Query->setRecNo(keep);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick() { setSelection(1); }
void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick() { setSelection(0); }
void TF_PesquisaGlobal5Report::b_InverterSelecaoClick() { setSelection(-1); }

// Adds a tick and never removes one, so rows ticked before are returned along with this one.
void TF_PesquisaGlobal5Report::gridDoubleClick(int row) {
    if (!Query->active() || Query->isEmpty()) return;
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        const int sel = Query->fieldIndex(kSel);
        if (sel >= 0) {
            // Grid rows count from 0 and record numbers from 1: row 0 is record 1.
            Query->setRecNo(row + 1);
            Query->edit();
            Query->field(sel).setValue(QStringLiteral("1"));
            Query->post();
        }
    }
    B_OK->click();
}

std::pair<QColor, QColor> TF_PesquisaGlobal5Report::rowColors(int row, bool current) const {
    if (current) return {Qt::white, QColor(10, 36, 106)};
    // Reads by row number, so painting does not move the query's cursor. A flag other than "1", an
    // empty one included, shows in red; the invalid QColor sets no background.
    if (!pnlAtivo->isHidden() && activeColumnField_ >= 0 && Query->active() && row < Query->rawRowCount()) {
        const QVariant v = Query->rawValue(row, activeColumnField_);
        if (v.toString() != QLatin1String("1")) return {Qt::red, QColor()};
    }
    return {Qt::black, QColor()};
}
