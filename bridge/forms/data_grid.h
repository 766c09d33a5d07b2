#pragma once
// Data grids over a query: DBGrid (the plain data grid) and CxGridView (the
// table view of the component pack's grid). Both show the query's rows as
// fetched, keep the grid's current row and the query's current record
// together, and report a click on a column title.

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <vector>

namespace platform::db {
class Query;
}

namespace bridge::forms {

struct GridColumn {
    QString fieldName;     // empty: a column without a field
    QString caption;       // empty: the field name
    bool visible = true;
    bool checkBox = false;          // shown as a check box; values checkedValue / uncheckedValue
    QString checkedValue = QStringLiteral("1");
    QString uncheckedValue = QStringLiteral("0");
    bool readOnly = true;
    // None given: numbers and pictured columns to the right, the rest to the left.
    Qt::Alignment alignment = {};
    int maxChars = 0;      // >0: the text shown is cut to this many characters
    // The display format of a number ("##,###,##0.00"); empty: the number as it stands.
    QString picture = {};
};

// The text a grid shows for a value: dates as dd/mm/yyyy (with the time when
// there is one), also when the database keeps them as ISO text (SQLite);
// numbers with the column's picture, else as they stand with a decimal comma.
QString gridText(const QVariant& value, const QString& picture = {});

class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryModel(QObject* parent = nullptr);
    void setQuery(platform::db::Query* q);
    platform::db::Query* query() const { return q_; }
    // Columns as given; none: one column per field of the query.
    void setColumns(std::vector<GridColumn> cols);
    const std::vector<GridColumn>& columns() const { return cols_; }
    std::vector<GridColumn>& columns() { return cols_; }
    int fieldOf(int column) const;   // field index of a column, -1 without one

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Colours of a row (foreground, background); invalid colours: the defaults.
    std::function<std::pair<QColor, QColor>(int row, bool current)> rowColors;
    int currentRow = -1;

    void reload();

private:
    std::vector<GridColumn> effectiveColumns() const;
    QPointer<platform::db::Query> q_;
    std::vector<GridColumn> cols_;
    std::vector<GridColumn> shown_;   // the columns in use
};

class QueryGrid : public QTableView {
    Q_OBJECT
public:
    explicit QueryGrid(QWidget* parent = nullptr);
    void setQuery(platform::db::Query* q);
    platform::db::Query* query() const { return model_->query(); }
    QueryModel* queryModel() const { return model_; }
    void setColumns(std::vector<GridColumn> cols);
    GridColumn& column(int i) { return model_->columns().at(size_t(i)); }
    int columnCountInUse() const { return model_->columnCount(); }
    // The column showing a field (case-insensitive), -1 when none.
    int columnOfField(const QString& field) const;
    void setColumnVisibleByIndex(int column, bool visible);

    // The selected column (0-based) and the current row.
    int selectedIndex() const;
    void setSelectedIndex(int column);
    int currentRow() const;
    void setCurrentRow(int row);

signals:
    void titleClick(int column);
    void rowDoubleClicked(int row);

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void syncFromQuery();
    void refreshModel();
    QueryModel* model_;
    bool syncing_ = false;
};

// The plain data grid.
class DBGrid : public QueryGrid {
    Q_OBJECT
public:
    using QueryGrid::QueryGrid;
};

// The component pack's grid table view (its cell area keeps the Enter key in
// some forms).
class CxGridView : public QueryGrid {
    Q_OBJECT
public:
    using QueryGrid::QueryGrid;
};

}  // namespace bridge::forms
