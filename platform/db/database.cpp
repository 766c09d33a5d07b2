/*
 * Keeps named Database objects, each with NAME=VALUE parameters and at most one current Qt
 * connection, either opened by the object or adopted from its host. connection() is the usual way
 * in: it opens on demand, and Transaction builds on it. own_ and adopted_ decide the teardown: an
 * own connection is closed and removed, an adopted one is merely forgotten. close(), detach() and
 * adoptHandle() close the registered data sets before they let a connection go.
 */
#include "platform/db/database.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QUuid>

namespace platform::db {

namespace {
// Built on first use, so a Database created during static initialisation can already register. The
// pointers are not owned, and the keys are lower case to make lookups ignore case.
QHash<QString, Database*>& registry()
{
    static QHash<QString, Database*> r;
    return r;
}
std::function<void(QSqlDatabase&, Engine)>& preparer()
{
    static std::function<void(QSqlDatabase&, Engine)> p;
    return p;
}
// "USER NAME = ana" gives the name "USER NAME" and the value " ana": only the name is trimmed. A
// line without '=' is a name with an empty value; pass a null value when only the name matters.
QString splitName(const QString& line, QString* value)
{
    int eq = line.indexOf(u'=');
    if (eq < 0) {
        if (value) value->clear();
        return line.trimmed();
    }
    if (value) *value = line.mid(eq + 1);
    return line.left(eq).trimmed();
}
}  // namespace

Engine engineOf(const QSqlDatabase& db)
{
    // Anything but QPSQL counts as SQLite, an invalid connection included.
    return db.driverName() == QLatin1String("QPSQL") ? Engine::PostgreSQL : Engine::SQLite;
}

Database::Database(const QString& databaseName, QObject* parent) : QObject(parent), name_(databaseName)
{
    // A later Database of the same name takes over the entry.
    registry().insert(name_.toLower(), this);
}

Database::~Database()
{
    // An exception leaving a destructor would end the program.
    try {
        close();
    } catch (...) {
    }
    auto it = registry().find(name_.toLower());
    // Erased only while it still points here, so that a newer Database of the same name stays
    // registered.
    if (it != registry().end() && it.value() == this) registry().erase(it);
}

void Database::setParamsText(const QString& text)
{
    QStringList lines;
    for (const QString& l : text.split(u'\n')) {
        QString s = l;
        // Accepts text with CRLF line ends.
        if (s.endsWith(u'\r')) s.chop(1);
        if (!s.isEmpty()) lines.append(s);
    }
    params_ = lines;
}

QString Database::param(const QString& name) const
{
    for (const QString& line : params_) {
        QString v;
        // The first match wins. An absent parameter and an empty one both give an empty text;
        // hasParam() tells them apart.
        if (splitName(line, &v).compare(name, Qt::CaseInsensitive) == 0) return v;
    }
    return {};
}

bool Database::hasParam(const QString& name) const
{
    for (const QString& line : params_)
        if (splitName(line, nullptr).compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void Database::setParam(const QString& name, const QString& value)
{
    for (QString& line : params_)
        if (splitName(line, nullptr).compare(name, Qt::CaseInsensitive) == 0) {
            // Rewrites the first match, the very line param() reads, and keeps its place in the
            // list.
            line = name + u'=' + value;
            return;
        }
    params_.append(name + u'=' + value);
}

void Database::adoptHandle(const Handle& handle)
{
    const QString cn = handle.connectionName;
    bool ok = !cn.isEmpty() && QSqlDatabase::contains(cn);
    if (ok) {
        QSqlDatabase db = QSqlDatabase::database(cn, false);
        // The connection must be open already, because adopting never opens it, and must belong to
        // this thread, because Qt allows a connection to be used only from the thread that created
        // it.
        ok = db.isValid() && db.isOpen() &&
             (db.driverName() == QLatin1String("QSQLITE") || db.driverName() == QLatin1String("QPSQL")) &&
             db.driver()->thread() == QThread::currentThread();
    }
    if (!ok) throw DatabaseError("Database handle owned by a different session");
    // Build the new state first, then swap: an own connection is only dropped
    // once the handle is known to be good.
    closeDataSets();
    if (own_) {
        const QString old = connName_;
        QSqlDatabase::database(old, false).close();
        QSqlDatabase::removeDatabase(old);
        own_ = false;
    }
    connName_ = cn;
    adopted_ = true;
}

void Database::detach()
{
    // An own connection is left alone here; an adopted one stays open for its owner.
    if (!adopted_) return;
    closeDataSets();
    connName_.clear();
    adopted_ = false;
}

bool Database::connected() const
{
    // The owner of an adopted connection may have removed it, so the name alone proves nothing.
    if (connName_.isEmpty() || !QSqlDatabase::contains(connName_)) return false;
    return QSqlDatabase::database(connName_, false).isOpen();
}

QSqlDatabase Database::openConnection(const QStringList& params, const QString& connectionName)
{
    // A throwaway object used just to parse the parameters and never opened. The random name keeps
    // it from displacing a registered Database.
    Database probe(QStringLiteral("__probe_") + QUuid::createUuid().toString(QUuid::Id128));
    probe.setParams(params);
    QString driver = probe.param(QStringLiteral("DRIVER")).trimmed().toUpper();
    if (driver.isEmpty()) driver = QStringLiteral("QSQLITE");
    if (driver != QLatin1String("QSQLITE") && driver != QLatin1String("QPSQL"))
        throw DatabaseError(("Driver de banco de dados não suportado: " + driver).toStdString());
    if (QSqlDatabase::contains(connectionName)) QSqlDatabase::removeDatabase(connectionName);
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, connectionName);
    const QString server = probe.param(QStringLiteral("SERVER NAME"));
    if (driver == QLatin1String("QSQLITE")) {
        if (server.isEmpty()) {
            QSqlDatabase::removeDatabase(connectionName);
            throw DatabaseError("Pasta do banco de dados não informada (SERVER NAME).");
        }
        // A name ending in ".db" is the file itself, anything else a folder: "/dados" becomes
        // "/dados/main.db".
        db.setDatabaseName(server.endsWith(QLatin1String(".db")) ? server : server + QStringLiteral("/main.db"));
        // No login on SQLite; the user name still says whose session this is.
        db.setUserName(probe.param(QStringLiteral("USER NAME")));
    } else {
        db.setHostName(server);
        bool okPort = false;
        int port = probe.param(QStringLiteral("PORT")).toInt(&okPort);
        // A missing or non-numeric PORT leaves the driver's default.
        if (okPort) db.setPort(port);
        db.setDatabaseName(probe.param(QStringLiteral("DATABASE NAME")));
        db.setUserName(probe.param(QStringLiteral("USER NAME")));
        db.setPassword(probe.param(QStringLiteral("PASSWORD")));
    }
    if (!db.open()) {
        // The driver's text names the server and the user, never the password.
        QString why = db.lastError().text();
        // Drops this copy so that none is left when the connection is removed; the error text had
        // to be read before.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw DatabaseError(("Não foi possível conectar ao banco de dados: " + why).toStdString());
    }
    try {
        prepareConnection(db, engineOf(db));
    } catch (...) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw;
    }
    return db;
}

void Database::setConnectionPreparer(std::function<void(QSqlDatabase&, Engine)> fn) { preparer() = std::move(fn); }

void Database::prepareConnection(QSqlDatabase& db, Engine engine)
{
    // Without an installed preparer the connection is used as the driver opened it.
    if (preparer()) preparer()(db, engine);
}

void Database::open()
{
    if (connected()) return;
    // The random part gives each opening a name of its own, even for objects that share a database
    // name.
    const QString cn = QStringLiteral("tes_") + name_ + u'_' + QUuid::createUuid().toString(QUuid::Id128);
    QSqlDatabase db = openConnection(params_, cn);
    // The state is set before afterConnect runs, because the callback gets this object and its
    // connection() must find the open connection instead of opening another.
    connName_ = cn;
    own_ = true;
    adopted_ = false;
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            // Undoes the opening by hand, so the object is as closed as before and open() can be
            // tried again.
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(cn);
            connName_.clear();
            own_ = false;
            throw;
        }
    }
}

void Database::close()
{
    closeDataSets();
    if (own_ && !connName_.isEmpty()) {
        {
            QSqlDatabase db = QSqlDatabase::database(connName_, false);
            // The copy must go out of scope before the removal below.
            db.close();
        }
        QSqlDatabase::removeDatabase(connName_);
    }
    own_ = false;
    adopted_ = false;
    connName_.clear();
}

QSqlDatabase Database::connection()
{
    if (!connected()) {
        // An adopted connection is never replaced by a new one: its owner set it up, and a silent
        // reopening would lose that.
        if (adopted_) throw DatabaseError("A conexão do banco de dados foi fechada.");
        open();
    }
    return QSqlDatabase::database(connName_, false);
}

Engine Database::engine() { return engineOf(connection()); }

Database* Database::byName(const QString& name) { return registry().value(name.toLower(), nullptr); }

void Database::registerDataSet(QObject* ds)
{
    // Listed once, so each data set is told to close once.
    if (!dataSets_.contains(ds)) dataSets_.append(ds);
}

void Database::unregisterDataSet(QObject* ds) { dataSets_.removeAll(ds); }

void Database::closeDataSets()
{
    // A copy is walked because a data set may unregister itself while closing. The method is found
    // by name, so it must be invokable, and the direct call finishes before the connection goes.
    const auto sets = dataSets_;
    for (QObject* o : sets) QMetaObject::invokeMethod(o, "closeFromDatabase", Qt::DirectConnection);
}

// Going through connection() opens a closed database first.
Transaction::Transaction(Database& db) : db_(db.connection())
{
    if (!db_.transaction()) throw DatabaseError(("Não foi possível iniciar a transação: " + db_.lastError().text()).toStdString());
}

Transaction::Transaction(const QString& databaseName)
{
    Database* d = Database::byName(databaseName);
    if (!d) throw DatabaseError(("Banco de dados não encontrado: " + databaseName).toStdString());
    db_ = d->connection();
    if (!db_.transaction()) throw DatabaseError(("Não foi possível iniciar a transação: " + db_.lastError().text()).toStdString());
}

Transaction::~Transaction()
{
    // Any exit without a successful commit, an exception included, undoes the work.
    if (!done_) db_.rollback();
}

void Transaction::commit()
{
    if (!db_.commit()) throw DatabaseError(("Falha ao confirmar a transação: " + db_.lastError().text()).toStdString());
    // Reached only when the commit succeeded; after a failed one the destructor still rolls back.
    done_ = true;
}

}  // namespace platform::db
