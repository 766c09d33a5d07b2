// Throw-away databases for the tests.

#include "server/testing.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>

#include "server/server.h"

namespace server::testing {

namespace {

// Creates a uniquely named folder under the system's temporary directory and returns its path. Qt
// replaces the XXXXXX with random letters, so parallel tests get different folders. The caller
// owns the folder and has to delete it.
QString newTempFolder(const QString& prefix)
{
    QTemporaryDir dir(QDir::temp().filePath(prefix + QStringLiteral("XXXXXX")));
    if (!dir.isValid()) throw platform::db::DatabaseError("Não foi possível criar uma pasta temporária.");
    // With automatic removal left on, the folder would vanish as dir goes out of scope, before the
    // caller could use the path.
    dir.setAutoRemove(false);
    return dir.path();
}

// A plain connection to the server's administration database (the URL's).
class Admin {
public:
    // The random suffix keeps two Admin objects, even in the same process, from sharing a Qt
    // connection name. A failed open unregisters the name and throws, since the destructor does
    // not run for a half-built object.
    Admin()
    {
        name_ = QStringLiteral("tes_admin_") + QUuid::createUuid().toString(QUuid::Id128);
        const QUrl url(postgresUrl());
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
        db.setHostName(url.host());
        db.setPort(url.port(5432));
        // The URL path starts with a slash, so "/postgres" becomes "postgres".
        db.setDatabaseName(url.path(QUrl::FullyDecoded).mid(1));
        db.setUserName(url.userName(QUrl::FullyDecoded));
        db.setPassword(url.password(QUrl::FullyDecoded));
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
        if (!db.open()) {
            const QString why = db.lastError().text();
            // Qt wants no live handle on a connection when it is removed. The error text is read
            // first because this assignment drops the handle that holds it.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            throw platform::db::DatabaseError(("Servidor PostgreSQL de teste inacessível: " + why).toStdString());
        }
    }
    ~Admin()
    {
        {
            // The inner block ends the handle's life before removeDatabase. The false argument
            // fetches the connection without opening it.
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    // Runs one statement and throws on failure, with the server's message followed by the SQL in
    // brackets.
    void exec(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        if (!q.exec(sql)) throw platform::db::DatabaseError((q.lastError().text() + " [" + sql + "]").toStdString());
    }

private:
    QString name_;
};

class SqliteDatabase : public FreshDatabase {
public:
    ~SqliteDatabase() override
    {
        closeAll();
        // An empty name_ means the folder was never created. QDir of an empty path is the working
        // directory, so the check keeps that from being deleted.
        if (!name_.isEmpty()) QDir(name_).removeRecursively();
    }
};

// Cleans up in order: the test's own connections, then the database through a separate Admin
// connection, then the files folder.
class PostgresDatabase : public FreshDatabase {
public:
    ~PostgresDatabase() override
    {
        closeAll();
        // A destructor must not throw, and Admin throws when the server can't be reached.
        // Swallowing the error lets the files folder still be deleted.
        try {
            Admin admin;
            // PostgreSQL can't drop the database a session is connected to, hence the Admin
            // connection. FORCE ends sessions still open on it, and IF EXISTS covers a CREATE that
            // failed.
            admin.exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name_));
        } catch (...) {
        }
        if (!files_.isEmpty()) QDir(files_).removeRecursively();
    }
};

}  // namespace

FreshDatabase::~FreshDatabase() = default;

QSqlDatabase FreshDatabase::open(const QString& connectionName, const QString& user)
{
    QSqlDatabase db = openDatabase(target_, connectionName, user);
    // Recorded after openDatabase returns, and once per name, so closeAll() visits each connection
    // a single time.
    if (!opened_.contains(connectionName)) opened_ << connectionName;
    return db;
}

QStringList FreshDatabase::params(const QString& user) const { return connectionParameters(target_, user); }

void FreshDatabase::close(const QString& connectionName)
{
    {
        // The handle lives in its own block so that it is gone when the connection is removed
        // below. Handles the test still holds should be dropped before this call too.
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    opened_.removeAll(connectionName);
}

void FreshDatabase::closeAll()
{
    // Loops over a copy because close() takes names out of opened_.
    const QStringList names = opened_;
    for (const QString& n : names) close(n);
}

QString postgresUrl() { return qEnvironmentVariable("TESOURARIA_PG_URL"); }

QString postgresSkipReason()
{
    return QStringLiteral("TESOURARIA_PG_URL não definida: sem servidor PostgreSQL para o teste");
}

// One folder serves as name, target and files folder. The object owns it as soon as name_ is set,
// so an exception from initDemo or initSchema still deletes it.
std::unique_ptr<FreshDatabase> freshSqlite(Content content)
{
    std::unique_ptr<FreshDatabase> d(new SqliteDatabase);
    d->name_ = newTempFolder(QStringLiteral("tes-server-"));
    d->target_ = d->name_;
    d->files_ = d->name_;
    if (content == Content::Demo) initDemo(d->target_, d->files_);
    if (content == Content::EmptySchema) initSchema(d->target_);
    return d;
}

std::unique_ptr<FreshDatabase> freshPostgres(Content content)
{
    const QString url = postgresUrl();
    if (url.isEmpty()) return nullptr;
    std::unique_ptr<FreshDatabase> d(new PostgresDatabase);
    d->postgres_ = true;
    // "tes_" plus 20 hexadecimal digits gives 24 characters, well within PostgreSQL's 63-byte
    // limit for names.
    d->name_ = QStringLiteral("tes_") + QUuid::createUuid().toString(QUuid::Id128).left(20);
    {
        Admin admin;
        admin.exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(d->name_));
    }
    QUrl u(url);
    // Only the path changes, so host, port, user and password carry over from the administration
    // URL.
    u.setPath(u'/' + d->name_);
    d->target_ = u.toString(QUrl::FullyEncoded);
    d->files_ = newTempFolder(QStringLiteral("tes-server-pg-"));
    if (content == Content::Demo) initDemo(d->target_, d->files_);
    if (content == Content::EmptySchema) initSchema(d->target_);
    return d;
}

}  // namespace server::testing
