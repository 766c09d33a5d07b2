#pragma once
// The query component: SQL as lines, named parameters that survive SQL edits,
// open (rows fetched into memory) or exec, fields by name case-insensitively,
// null kept distinct from 0 and "", and cached updates for grids that are
// filled in memory before anything is written.

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/db/database.h"

namespace platform::db {

class Query;

// A parameter of the SQL text (":name").
class Param {
public:
    QString name;
    QVariant value;   // a null QVariant binds SQL NULL
    void clear() { value = QVariant(); }
    void setString(const QString& v) { value = v; }
    void setFloat(double v) { value = v; }
    void setInteger(qlonglong v) { value = v; }
    void setDate(const QDate& v) { value = v; }
    void setDateTime(const QDateTime& v) { value = v; }
    bool isNull() const { return !value.isValid() || value.isNull(); }
};

// A field of the current row. Reading a null gives "" / 0 / invalid date from
// the as... accessors; isNull() tells it apart.
class Field {
public:
    Field(Query* q, int index) : q_(q), i_(index) {}
    QString name() const;
    int index() const { return i_; }
    QVariant value() const;
    bool isNull() const;
    QString asString() const;
    double asFloat() const;        // text is read from its digits with '.' or ',' as decimal point
    qlonglong asInteger() const;   // a null gives 0; text that is not a whole number throws
    QDateTime asDateTime() const;
    QDate asDate() const;
    // Writing needs the query in insert or edit state.
    void setValue(const QVariant& v) const;
    void setString(const QString& v) const { setValue(v); }
    void setFloat(double v) const { setValue(v); }
    void setInteger(qlonglong v) const { setValue(v); }
    void setDateTime(const QDateTime& v) const { setValue(v); }
    void clear() const { setValue(QVariant()); }
private:
    Query* q_;
    int i_;
};

// Statements that apply cached updates row by row; parameters are the field
// names (new values) and OLD_<field> (values as read).
struct UpdateSql {
    QString insertSql;
    QString modifySql;
    QString deleteSql;
};

class Query : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class RowStatus { Unmodified, Modified, Inserted, Deleted };

    explicit Query(QObject* parent = nullptr, const QString& databaseName = QStringLiteral("Data_Base"));
    ~Query() override;

    // --- SQL text: editing it closes the query and re-reads the parameter
    // names, keeping the values of names that remain.
    QStringList sqlLines() const { return sql_; }
    QString sqlText() const { return sql_.join('\n'); }
    void setSql(const QString& text);
    void setSqlLines(const QStringList& lines);
    void addSql(const QString& line);
    void clearSql();

    QString databaseName() const { return dbName_; }
    void setDatabaseName(const QString& n) { dbName_ = n; }

    // --- parameters
    Param& paramByName(const QString& name);   // throws when the SQL has no such parameter
    bool hasParam(const QString& name) const;
    QStringList paramNames() const;
    std::vector<Param>& params() { return params_; }

    // --- running
    void open();      // runs a select and fetches every row
    void execSql();   // runs a statement that returns no rows
    int rowsAffected() const { return rowsAffected_; }
    void close();
    bool active() const { return state_ != State::Inactive; }
    State state() const { return state_; }

    // --- navigation over the fetched rows (deleted cached rows are skipped)
    bool eof() const;
    bool bof() const;
    bool isEmpty() const { return recordCount() == 0; }
    void first();
    void next();
    void prior();
    void last();
    int recordCount() const;
    int recNo() const;           // 1-based position among visible rows, 0 when empty
    void setRecNo(int n);

    // --- fields
    int fieldCount() const { return int(fieldNames_.size()); }
    QStringList fieldNames() const { return QStringList(fieldNames_.begin(), fieldNames_.end()); }
    int fieldIndex(const QString& name) const;   // -1 when absent
    Field fieldByName(const QString& name);      // throws "Field 'X' not found"
    Field field(int index);
    Field operator[](const QString& name) { return fieldByName(name); }

    // --- editing (cached updates, or in-memory only)
    bool cachedUpdates() const { return cached_; }
    void setCachedUpdates(bool on) { cached_ = on; }
    void append();
    void insert() { append(); }
    void edit();
    void post();
    void cancel();
    void deleteRow();
    void setUpdateSql(const UpdateSql& u) { update_ = u; }
    bool updatesPending() const;
    void applyUpdates();     // runs the update statements, then commits the cache
    void cancelUpdates();    // drops every pending change
    RowStatus rowStatus() const;

    // --- raw access for the grid model
    int rawRowCount() const { return int(rows_.size()); }
    QVariant rawValue(int row, int col) const;
    // A row deleted in the cache (still held until the updates are applied).
    bool rawDeleted(int row) const { return rows_.at(std::size_t(row)).status == RowStatus::Deleted; }

    // The database component closes its data sets through this.
    Q_INVOKABLE void closeFromDatabase() { close(); }

    // Internal (Field uses them).
    QVariant currentValue(int col) const;
    void setCurrentValue(int col, const QVariant& v);

signals:
    void afterOpen();
    void afterClose();
    void afterScroll();
    void dataChanged();

private:
    struct Row {
        std::vector<QVariant> values;
        std::vector<QVariant> original;
        RowStatus status = RowStatus::Unmodified;
    };
    void reparseParams();
    void applyRow(const Row& r);
    Database& database() const;
    void prepare(const QString& sql, const std::vector<QVariant>& values);
    void run();
    void checkBrowse(const char* op) const;
    int visibleIndex(int raw) const;
    int rawOfVisible(int vis) const;
    void seekFirstVisible();

    QString dbName_;
    QStringList sql_;
    std::vector<Param> params_;
    std::vector<QString> fieldNames_;
    std::vector<int> fieldTypes_;     // QMetaType ids as the driver reported them
    std::vector<Row> rows_;
    int cur_ = -1;                    // raw index of the current row
    bool eof_ = true, bof_ = true;
    State state_ = State::Inactive;
    bool cached_ = false;
    UpdateSql update_;
    Row editBackup_;
    int rowsAffected_ = 0;
    // Prepared statement reused while the SQL text and connection stay the same.
    std::unique_ptr<QSqlQuery> prepared_;
    QString preparedFor_;
    QString preparedConn_;
    friend class Field;
};

// Run one statement with named parameters and return the first column of the
// first row (null when there is no row).
QVariant selectValue(const QString& sql, const std::vector<std::pair<QString, QVariant>>& params = {},
                     const QString& databaseName = QStringLiteral("Data_Base"));
void exec(const QString& sql, const std::vector<std::pair<QString, QVariant>>& params = {},
          const QString& databaseName = QStringLiteral("Data_Base"));

}  // namespace platform::db
