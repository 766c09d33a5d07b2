/*
 * Shows the rows of a query in a table and keeps the table's current row and the query's current
 * record in step, whichever of the two moves. The model takes its cells straight from the query
 * and turns them into text through gridText; opening or closing the query, or setting other
 * columns, resets the model. On a reset the grid first sets column widths and visibility, then
 * goes to the query's record. Both directions of the row link share the syncing_ flag, which stops
 * one move from answering the other. Rows count from 0 in the model and from 1 in the query's
 * recNo.
 */
#include "bridge/forms/data_grid.h"

#include <QHeaderView>
#include <algorithm>
#include <QMouseEvent>
#include <QRegularExpression>
#include <optional>

#include "platform/db/query.h"
#include "platform/report/format.h"
#include "platform/ui/guard.h"

namespace bridge::forms {

namespace {

// A time of exactly midnight counts as no time: 19/12/2026 00:00:00 is shown as 19/12/2026, while
// one second later the time appears too.
QString dateTimeText(const QDateTime& dt) {
    return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                    : dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

bool isNumber(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort: return true;
    default: return false;
    }
}

// A date the database keeps as text: "2026-12-19", "2026-12-19 07:02:43",
// "2026-12-19T07:02:43.000".
std::optional<QDateTime> isoDateText(const QString& t) {
    // Anchored at both ends, so a longer text that merely contains a date stays text. A fraction
    // of a second is accepted but not captured, and so is dropped.
    static const QRegularExpression iso(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)?)?$"));
    const auto m = iso.match(t);
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Groups that did not take part are empty and toInt gives 0 for them, so "2026-12-19" becomes
    // midnight and dateTimeText then shows the date alone.
    const QTime tm(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // Digits in the right places are not enough: "2026-02-30" matches the pattern but is no date,
    // and gridText goes on to treat it as ordinary text.
    if (!d.isValid() || !tm.isValid()) return std::nullopt;
    return QDateTime(d, tm);
}

}  // namespace

QString gridText(const QVariant& v, const QString& picture) {
    // A null gives an empty cell, not a 0 or a formatted zero, even in a column with a picture.
    if (!v.isValid() || v.isNull()) return {};
    switch (v.metaType().id()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: return dateTimeText(v.toDateTime());
    case QMetaType::QString: {
        const QString t = v.toString();
        // Tried before the picture, so a date kept as text stays a date in a pictured column as
        // well.
        if (const auto dt = isoDateText(t)) return dateTimeText(*dt);
        if (!picture.isEmpty()) {
            // A number the driver gives as text (PostgreSQL's numeric).
            bool ok = false;
            const double d = t.toDouble(&ok);
            if (ok) return platform::report::formatFloat(picture, d);
        }
        return t;
    }
    default: break;
    }
    if (isNumber(v)) {
        if (!picture.isEmpty()) return platform::report::formatFloat(picture, v.toDouble());
        // Fifteen significant digits hide the binary rounding of a double: 0.1 + 0.2 is shown as
        // 0,3 and not 0,30000000000000004. Whole-number types skip this and go to toString.
        if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float)
            return QString::number(v.toDouble(), 'g', 15).replace(u'.', u',');
    }
    return v.toString();
}

QueryModel::QueryModel(QObject* parent) : QAbstractTableModel(parent) {}

void QueryModel::setQuery(platform::db::Query* q) {
    // Drops the model's connections to the former query, which would otherwise go on resetting a
    // model that no longer shows it.
    if (q_) disconnect(q_, nullptr, this, nullptr);
    q_ = q;
    if (q_) {
        connect(q_, &platform::db::Query::afterOpen, this, &QueryModel::reload);
        connect(q_, &platform::db::Query::afterClose, this, &QueryModel::reload);
        connect(q_, &platform::db::Query::dataChanged, this, [this] {
            if (int(q_ ? q_->rawRowCount() : 0) != rowCount() || effectiveColumns().size() != shown_.size()) {
                reload();
            } else if (rowCount() > 0 && columnCount() > 0) {
                emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
            }
        });
    }
    reload();
}

void QueryModel::setColumns(std::vector<GridColumn> cols) {
    cols_ = std::move(cols);
    reload();
}

// The columns set by the form win; without them there is one per field, and a closed query gives
// none.
std::vector<GridColumn> QueryModel::effectiveColumns() const {
    if (!cols_.empty()) return cols_;
    std::vector<GridColumn> r;
    if (q_ && q_->active())
        for (const QString& f : q_->fieldNames()) {
            GridColumn c;
            c.fieldName = f;
            r.push_back(c);
        }
    return r;
}

// shown_ is a copy, changed between begin and end so that views drop their old indexes. A caption,
// picture or width limit altered through columns() therefore has no effect on the cells until the
// next reload.
void QueryModel::reload() {
    beginResetModel();
    shown_ = effectiveColumns();
    endResetModel();
}

// The field is looked up by name on each call, so a column follows its field when the statement
// returns the fields in another order. A closed query or a column without a field gives -1.
int QueryModel::fieldOf(int column) const {
    if (!q_ || !q_->active() || column < 0 || column >= int(shown_.size())) return -1;
    const QString& f = shown_[size_t(column)].fieldName;
    return f.isEmpty() ? -1 : q_->fieldIndex(f);
}

int QueryModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent gives 0.
    if (parent.isValid() || !q_ || !q_->active()) return 0;
    return q_->rawRowCount();
}

int QueryModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(shown_.size()); }

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !q_ || !q_->active()) return {};
    const GridColumn& c = shown_[size_t(index.column())];
    const int f = fieldOf(index.column());
    // rawValue takes the row counted from 0, as the model does. A column without a field keeps an
    // invalid value, which becomes an empty text or an unticked box.
    const QVariant v = f >= 0 ? q_->rawValue(index.row(), f) : QVariant();
    switch (role) {
    case Qt::DisplayRole: {
        if (c.checkBox) return {};
        QString t = gridText(v, c.picture);
        if (c.maxChars > 0 && t.size() > c.maxChars) t.truncate(c.maxChars);
        return t;
    }
    case Qt::EditRole:
        // The value itself: numbers stay numbers for whoever reads the model.
        if (c.checkBox) return {};
        return v;
    case Qt::ToolTipRole: {
        // A text cut by its column is read in full on the tooltip.
        if (c.checkBox) return {};
        const QString t = gridText(v, c.picture);
        // The tooltip appears for a text over 24 characters or one cut by maxChars: with maxChars
        // 10, a text of 12 characters gets one, a text of 10 does not.
        return t.size() > 24 || (c.maxChars > 0 && t.size() > c.maxChars) ? QVariant(t) : QVariant();
    }
    case Qt::CheckStateRole:
        if (!c.checkBox) return {};
        // Compared as text, so the integer 1 matches the default "1", but a boolean true reads
        // "true" and needs that as its checkedValue.
        return v.toString() == c.checkedValue ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole: {
        if (c.alignment != Qt::Alignment()) return int(c.alignment);
        // The picture alone is enough for the right side, so numbers the driver gives as text line
        // up with the others.
        const bool right = !c.picture.isEmpty() || isNumber(v);
        return int((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
        if (rowColors) {
            const auto colors = rowColors(index.row(), index.row() == currentRow);
            const QColor& col = role == Qt::ForegroundRole ? colors.first : colors.second;
            // An invalid colour falls through to an empty value, which leaves the view its
            // default.
            if (col.isValid()) return col;
        }
        return {};
    default: return {};
    }
}

// Accepts the tick of a writable check-box column and nothing else, and writes it to the query at
// once as an edit and post of that row.
bool QueryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !q_ || role != Qt::CheckStateRole) return false;
    const GridColumn& c = shown_[size_t(index.column())];
    const int f = fieldOf(index.column());
    if (!c.checkBox || c.readOnly || f < 0) return false;
    bool ok = false;
    platform::ui::guarded([&] {
        // The query edits its current record, so it has to stand on the clicked row before edit()
        // is called; model row 0 is record 1.
        q_->setRecNo(index.row() + 1);
        q_->edit();
        q_->field(f).setValue(value.toInt() == Qt::Checked ? c.checkedValue : c.uncheckedValue);
        q_->post();
        // Reached only when every step above succeeded, so a failed edit or post reports false and
        // the cell is not announced as changed.
        ok = true;
    });
    if (ok) emit dataChanged(index, index);
    return ok;
}

QVariant QueryModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= int(shown_.size())) return {};
    const GridColumn& c = shown_[size_t(section)];
    // The test is for null: a caption set to an empty but non-null string gives a blank title, not
    // the field name.
    return c.caption.isNull() ? c.fieldName : c.caption;
}

Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridColumn& c = shown_[size_t(index.column())];
    // readOnly is true by default, so a check-box column can be ticked only after the form turns
    // it off.
    if (c.checkBox && !c.readOnly) fl |= Qt::ItemIsUserCheckable;
    return fl;
}

// ---------------------------------------------------------------- grid

QueryGrid::QueryGrid(QWidget* parent) : QTableView(parent), model_(new QueryModel(this)) {
    // Has to come first: setModel creates the selection model used in the last connect, and makes
    // the view handle a reset before the two slots below.
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { emit titleClick(section); });
    // Slots run in the order they are connected, so columns are sized and hidden before
    // syncFromQuery picks the current cell.
    connect(model_, &QAbstractItemModel::modelReset, this, &QueryGrid::refreshModel);
    connect(model_, &QAbstractItemModel::modelReset, this, &QueryGrid::syncFromQuery);
    // The grid's current row moves the query's current record.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cur, const QModelIndex& prev) {
                if (syncing_ || !cur.isValid()) return;
                model_->currentRow = cur.row();
                // A move along the same row changes the column only, and the query stays where it
                // is.
                if (cur.row() == prev.row()) return;
                platform::ui::guarded([&] {
                    if (auto* q = query(); q && q->active() && q->recNo() != cur.row() + 1) {
                        // setRecNo can signal afterScroll, and the flag makes syncFromQuery ignore
                        // it while the grid itself is the one moving.
                        syncing_ = true;
                        q->setRecNo(cur.row() + 1);
                        syncing_ = false;
                    }
                    // Repaints all visible rows, since rowColors may colour the row just left as
                    // well as the new one.
                    viewport()->update();
                });
            });
}

void QueryGrid::refreshModel() {
    for (int i = 0; i < model_->columnCount(); ++i)
        setColumnHidden(i, !model_->columns().empty() && !model_->columns()[size_t(i)].visible);
    if (model_->columns().empty() && model_->columnCount() > 0) {
        // Columns of the query's own fields (the search forms): each as wide as
        // what it shows, within reason, and the last one takes the rest of the
        // window, so a name is not cut while the grid stands half empty.
        horizontalHeader()->setStretchLastSection(true);
        resizeColumnsToContents();
        // A column measured at 600 pixels is brought down to 420, one of 80 keeps its width.
        for (int i = 0; i < model_->columnCount(); ++i) setColumnWidth(i, std::min(columnWidth(i), 420));
    }
}

void QueryGrid::setQuery(platform::db::Query* q) {
    // Must precede model_->setQuery, after which query() already returns the new one.
    if (auto* old = query()) disconnect(old, nullptr, this, nullptr);
    model_->setQuery(q);
    if (q) connect(q, &platform::db::Query::afterScroll, this, &QueryGrid::syncFromQuery);
}

void QueryGrid::setColumns(std::vector<GridColumn> cols) { model_->setColumns(std::move(cols)); }

void QueryGrid::syncFromQuery() {
    if (syncing_) return;
    auto* q = query();
    if (!q || !q->active() || q->recNo() <= 0 || model_->columnCount() == 0) {
        model_->currentRow = -1;
        return;
    }
    syncing_ = true;
    const int col = std::max(0, currentIndex().column());
    const int row = q->recNo() - 1;
    // Set by hand because the currentChanged handler returns early while syncing_ is on.
    model_->currentRow = row;
    // Keeps the selected column where it can: column 5 becomes 2 if only three columns are left.
    setCurrentIndex(model_->index(row, std::min(col, model_->columnCount() - 1)));
    syncing_ = false;
    viewport()->update();
}

int QueryGrid::columnOfField(const QString& field) const {
    const int n = model_->columnCount();
    for (int i = 0; i < n; ++i) {
        const QString f = model_->columns().empty() ? (query() ? query()->fieldNames().value(i) : QString())
                                                    : model_->columns()[size_t(i)].fieldName;
        if (f.compare(field, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

// With columns set by the form the choice is stored and survives a reset; with the query's own
// fields it lasts until refreshModel next shows them all.
void QueryGrid::setColumnVisibleByIndex(int column, bool visible) {
    if (!model_->columns().empty() && column >= 0 && column < int(model_->columns().size()))
        model_->columns()[size_t(column)].visible = visible;
    setColumnHidden(column, !visible);
}

int QueryGrid::selectedIndex() const { return std::max(0, currentIndex().column()); }

void QueryGrid::setSelectedIndex(int column) {
    const int row = std::max(0, currentIndex().row());
    if (model_->rowCount() == 0) {
        // No row: the column is still remembered through a current index of row 0 when rows come.
        return;
    }
    setCurrentIndex(model_->index(row, column));
}

int QueryGrid::currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

// Goes through the current index, so the query's record follows as it does for a click. A row out
// of range is ignored.
void QueryGrid::setCurrentRow(int row) {
    if (row < 0 || row >= model_->rowCount()) return;
    setCurrentIndex(model_->index(row, selectedIndex()));
}

void QueryGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    // Read before the base handler, whose doubleClicked signal may lead a slot to change the rows.
    const QModelIndex idx = indexAt(e->position().toPoint());
    QTableView::mouseDoubleClickEvent(e);
    if (idx.isValid()) emit rowDoubleClicked(idx.row());
}

}  // namespace bridge::forms
