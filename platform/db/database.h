#pragma once
// The database component: a named connection ("Data_Base") that either adopts
// the host's open connection or connects on its own from NAME=VALUE parameters.

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace platform::db {

enum class Engine { SQLite, PostgreSQL };

// Error raised by every database operation: the driver's full text, which
// includes the server's own message.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the host hands over as "its database handle": its open connection.
// Only valid on the thread that opened it (a handle of another thread is a
// handle of another session).
struct Handle {
    QString connectionName;   // Qt connection name of the host's QSqlDatabase
};

// Connection parameters understood when connecting on one's own (other names
// are kept and ignored):
//   DRIVER          QSQLITE (default) or QPSQL
//   SERVER NAME     SQLite: the data folder; PostgreSQL: the host name
//   PORT            PostgreSQL port
//   DATABASE NAME   PostgreSQL database name
//   USER NAME, PASSWORD, LANGUAGE, DEFAULT COMPANY
class Database : public QObject {
    Q_OBJECT
public:
    explicit Database(const QString& databaseName = QStringLiteral("Data_Base"), QObject* parent = nullptr);
    ~Database() override;

    QString databaseName() const { return name_; }

    // Ordered NAME=VALUE lines.
    QStringList params() const { return params_; }
    void setParams(const QStringList& lines) { params_ = lines; }
    void setParamsText(const QString& text);   // lines ended by CR LF or LF
    // Value of a parameter (name compared case-insensitively); empty when absent.
    QString param(const QString& name) const;
    bool hasParam(const QString& name) const;
    void setParam(const QString& name, const QString& value);

    // Adopting never runs the after-connect step. Throws DatabaseError
    // "Database handle owned by a different session" when the handle is not an
    // open connection of this thread.
    void adoptHandle(const Handle& handle);
    // Forget the adopted connection without closing it (it stays the host's).
    void detach();
    bool adopted() const { return adopted_; }

    // Connect on one's own from the parameters, then run afterConnect. On any
    // failure the component stays unconnected.
    void open();
    // Close an own connection, or detach an adopted one; closes data sets first.
    void close();
    bool connected() const;

    // The connection queries run on; connects on its own when needed.
    QSqlDatabase connection();
    Engine engine();
    QString connectionName() const { return connName_; }

    // Runs after an own connect (role, language settings, company).
    std::function<void(Database&)> afterConnect;
    // Runs on every connection this component opens itself, before afterConnect
    // (engine-level preparation such as attaching the schema files).
    static void setConnectionPreparer(std::function<void(QSqlDatabase&, Engine)> fn);
    static void prepareConnection(QSqlDatabase& db, Engine engine);

    // Registry: components by database name, case-insensitive.
    static Database* byName(const QString& name);

    // Data sets register themselves so the component can close them.
    void registerDataSet(QObject* ds);
    void unregisterDataSet(QObject* ds);
    void closeDataSets();

    // Opens a Qt connection from parameter lines (used for own connects and the
    // second login). Throws DatabaseError with a message that never holds the
    // password.
    static QSqlDatabase openConnection(const QStringList& params, const QString& connectionName);

private:
    QString name_;
    QStringList params_;
    QString connName_;   // the Qt connection in use (own or adopted)
    bool adopted_ = false;
    bool own_ = false;
    QList<QObject*> dataSets_;
};

Engine engineOf(const QSqlDatabase& db);

// One transaction on a component's connection: committed by commit(), rolled
// back when it goes out of scope without it.
class Transaction {
public:
    explicit Transaction(Database& db);
    explicit Transaction(const QString& databaseName = QStringLiteral("Data_Base"));
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
private:
    QSqlDatabase db_;
    bool done_ = false;
};

}  // namespace platform::db
