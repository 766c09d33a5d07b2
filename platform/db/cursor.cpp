/*
 * Reads the rows of one prepared statement through an engine chosen once, in the constructor: a
 * direct sqlite3 statement when the Qt driver exposes such a handle, a QSqlQuery otherwise. Cursor
 * itself only forwards calls. The order of use is bind(), exec(), next() until it returns false
 * with column reads in between, then finish(). A text in a Cell points into the engine's current
 * row, so it must be copied before the cursor moves on.
 */
#include "platform/db/cursor.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <sqlite3.h>
#include <vector>

#include "platform/db/database.h"

namespace platform::db {

struct Cursor::Engine {
    virtual ~Engine() = default;
    virtual void bind(const QString& name, const QVariant& value) = 0;
    virtual void exec() = 0;
    virtual bool next() = 0;
    virtual void finish() = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    virtual bool isNull(int column) const = 0;
    virtual QVariant value(int column) const = 0;
    virtual Cell cell(int column) const = 0;
    virtual void cells(const int* columns, int n, Cell* out) const
    {
        // The fallback costs one virtual call per column; Sqlite overrides it to avoid that on
        // wide rows.
        for (int k = 0; k < n; ++k) out[k] = cell(columns[k]);
    }
};

// The embedded engine: the statement on the connection's sqlite3 handle.
struct Cursor::Sqlite : Cursor::Engine {
    // Borrowed from the Qt connection, which must stay open as long as this cursor lives.
    sqlite3* db;
    sqlite3_stmt* stmt = nullptr;
    // True from the first step until the next reset; it tells rewind() whether there is anything
    // to reset.
    bool stepped = false;

    Sqlite(sqlite3* handle, const QString& sql) : db(handle)
    {
        const QByteArray text = sql.toUtf8();
        // On failure SQLite leaves stmt null, so nothing leaks although a throwing constructor
        // never runs the destructor.
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
            fail("prepare");
    }
    ~Sqlite() override { sqlite3_finalize(stmt); }

    [[noreturn]] void fail(const char* step) const
    {
        // The message belongs to the latest call on the connection, so fail() must come before any
        // other SQLite call.
        throw DatabaseError(std::string("SQLite ") + step + ": " + sqlite3_errmsg(db));
    }

    void bind(const QString& name, const QVariant& v) override
    {
        // SQLite refuses to bind to a statement that is being stepped, so binding gives up the
        // current row. A reset keeps the earlier bindings: parameters not bound again hold their
        // old values.
        rewind();
        // SQLite's parameter names include the colon; index 0 means the statement has no such
        // name.
        const int i = sqlite3_bind_parameter_index(stmt, (u':' + name).toUtf8().constData());
        if (i == 0) throw DatabaseError("Parameter '" + name.toStdString() + "' not found");
        int rc = SQLITE_OK;
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(stmt, i);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::Short: rc = sqlite3_bind_int64(stmt, i, v.toLongLong()); break;
            case QMetaType::Double:
            case QMetaType::Float: rc = sqlite3_bind_double(stmt, i, v.toDouble()); break;
            // Dates are bound as ISO text, such as "2024-03-05", whose alphabetical order is also
            // the order in time.
            case QMetaType::QDate: rc = bindText(i, v.toDate().toString(Qt::ISODate)); break;
            case QMetaType::QDateTime: rc = bindText(i, v.toDateTime().toString(Qt::ISODateWithMs)); break;
            default: rc = bindText(i, v.toString()); break;
            }
        }
        if (rc != SQLITE_OK) fail("bind");
    }
    int bindText(int i, const QString& s)
    {
        const QByteArray u = s.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, needed because u is gone when this
        // returns.
        return sqlite3_bind_text(stmt, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    void rewind()
    {
        // The result of the reset is ignored because it only repeats the error of the last step,
        // which next() has already thrown.
        if (stepped) sqlite3_reset(stmt);
        stepped = false;
    }
    // Nothing runs yet: the first next() does the work, so errors of execution surface there and a
    // statement without rows also needs that call.
    void exec() override { rewind(); }
    void finish() override { rewind(); }
    bool next() override
    {
        // Set before the step so that a failing one is reset too.
        stepped = true;
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) fail("step");
        // Stop at the first false: a further step would make SQLite run the statement again from
        // its first row.
        return false;
    }
    int columnCount() const override { return sqlite3_column_count(stmt); }
    QString columnName(int column) const override { return QString::fromUtf8(sqlite3_column_name(stmt, column)); }
    bool isNull(int column) const override { return sqlite3_column_type(stmt, column) == SQLITE_NULL; }
    QVariant value(int column) const override
    {
        const Cell c = cellOf(column);
        switch (c.kind) {
        case Cell::Null: return {};
        case Cell::Integer: return QVariant(c.integer);
        case Cell::Real: return QVariant(c.real);
        // Copied into a QString, so unlike the Cell it outlives the row.
        case Cell::Text: return QVariant(QString::fromUtf8(c.utf8));
        case Cell::Other: break;
        }
        // A blob, the one kind cellOf() leaves to its reader.
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, column)),
                                   sqlite3_column_bytes(stmt, column)));
    }
    Cell cell(int column) const override { return cellOf(column); }
    void cells(const int* columns, int n, Cell* out) const override
    {
        for (int k = 0; k < n; ++k) out[k] = cellOf(columns[k]);
    }
    // The column's value is taken once and read through the value calls:
    // one lookup of the column in place of one for its type, its text and
    // its length. Such a value may only be read by the thread that steps
    // the statement, which holds here: a connection, and so its cursors,
    // belongs to the thread that opened it.
    Cell cellOf(int column) const
    {
        Cell c;
        sqlite3_value* v = sqlite3_column_value(stmt, column);
        switch (sqlite3_value_type(v)) {
        // A new Cell is already Null.
        case SQLITE_NULL: break;
        case SQLITE_INTEGER:
            c.kind = Cell::Integer;
            c.integer = sqlite3_value_int64(v);
            break;
        case SQLITE_FLOAT:
            c.kind = Cell::Real;
            c.real = sqlite3_value_double(v);
            break;
        case SQLITE_TEXT: {
            // The text is fetched before its length: this call settles the UTF-8 form whose bytes
            // the next one counts, even when the database stores UTF-16.
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
            c.kind = Cell::Text;
            c.utf8 = QByteArrayView(text, sqlite3_value_bytes(v));
            break;
        }
        default: c.kind = Cell::Other; break;
        }
        return c;
    }
};

// Any other engine: the driver's forward-only query.
struct Cursor::Generic : Cursor::Engine {
    QSqlQuery q;
    explicit Generic(QSqlDatabase db, const QString& sql) : q(db)
    {
        // Must be set before the query runs; it lets the driver drop rows already passed instead
        // of keeping them.
        q.setForwardOnly(true);
        // Asks for decimals as double, where a driver might otherwise deliver them as text, so
        // that both engines give the same types.
        q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
        if (!q.prepare(sql)) throw DatabaseError(q.lastError().text().toStdString());
    }
    void bind(const QString& name, const QVariant& v) override { q.bindValue(u':' + name, v); }
    void exec() override
    {
        if (!q.exec()) throw DatabaseError(q.lastError().text().toStdString());
    }
    bool next() override { return q.next(); }
    void finish() override { q.finish(); }
    int columnCount() const override { return q.record().count(); }
    QString columnName(int column) const override { return q.record().fieldName(column); }
    bool isNull(int column) const override { return q.isNull(column); }
    QVariant value(int column) const override
    {
        QVariant v = q.value(column);
        // Drivers return nulls that still carry a type; these become an invalid QVariant, as in
        // the SQLite engine.
        return v.isNull() ? QVariant() : v;
    }
    Cell cell(int column) const override
    {
        Cell c;
        // Only null or not null is known here; Other sends the reader to value().
        if (!q.isNull(column)) c.kind = Cell::Other;
        return c;
    }
};

Cursor::Cursor(QSqlDatabase connection, const QString& sql)
{
    const QVariant handle = connection.driver() ? connection.driver()->handle() : QVariant();
    // The type name is checked before the cast because the variant's content is a sqlite3 pointer
    // only under that name. A null pointer inside it falls through to the generic engine.
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        if (sqlite3* db = *static_cast<sqlite3* const*>(handle.constData())) {
            engine_ = std::make_unique<Sqlite>(db, sql);
            return;
        }
    }
    engine_ = std::make_unique<Generic>(connection, sql);
}

// Defined here, where Engine is complete, since unique_ptr needs the full type to delete it.
Cursor::~Cursor() = default;

void Cursor::bind(const QString& name, const QVariant& value) { engine_->bind(name, value); }
void Cursor::exec() { engine_->exec(); }
bool Cursor::next() { return engine_->next(); }
void Cursor::finish() { engine_->finish(); }
int Cursor::columnCount() const { return engine_->columnCount(); }
QString Cursor::columnName(int column) const { return engine_->columnName(column); }
bool Cursor::isNull(int column) const { return engine_->isNull(column); }
QVariant Cursor::value(int column) const { return engine_->value(column); }
Cursor::Cell Cursor::cell(int column) const { return engine_->cell(column); }
void Cursor::cells(const int* columns, int n, Cell* out) const { engine_->cells(columns, n, out); }

}  // namespace platform::db
