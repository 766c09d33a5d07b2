#pragma once
// Throw-away databases for tests, one per test, so test executables can run
// in parallel (ctest --parallel) without touching each other.
//
//   auto d = server::testing::freshSqlite();          // demo data
//   QSqlDatabase db = d->open("conn_a");              // prepared connection
//   server::prepareSession(db, 1);
//
//   auto p = server::testing::freshPostgres();        // nullptr: no server
//   if (!p) GTEST_SKIP() << server::testing::postgresSkipReason();
//
// A FreshDatabase removes every connection it opened, then its folder or its
// database, when it is destroyed.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>

namespace server::testing {

enum class Content { Demo, EmptySchema, Nothing };

class FreshDatabase {
public:
    virtual ~FreshDatabase();
    FreshDatabase(const FreshDatabase&) = delete;
    FreshDatabase& operator=(const FreshDatabase&) = delete;

    // The target for openDatabase / initDemo: the folder, or the URL (with the
    // URL's user and password).
    QString target() const { return target_; }
    bool isPostgres() const { return postgres_; }
    // The files folder given to initDemo (remittance and return folders).
    QString filesFolder() const { return files_; }

    // Opens (and prepares) a connection of that Qt name; removed at the end.
    QSqlDatabase open(const QString& connectionName, const QString& user = {});
    // The NAME=VALUE lines of the database, for verifyLogin and the library.
    QStringList params(const QString& user = {}) const;
    // Closes and removes a connection opened by open().
    void close(const QString& connectionName);

    // PostgreSQL: the database's name; SQLite: the folder.
    QString name() const { return name_; }

protected:
    FreshDatabase() = default;
    QString target_, name_, files_;
    bool postgres_ = false;
    QStringList opened_;
    void closeAll();
    friend std::unique_ptr<FreshDatabase> freshSqlite(Content);
    friend std::unique_ptr<FreshDatabase> freshPostgres(Content);
};

// A temporary data folder with the demo (or the empty schema, or nothing).
std::unique_ptr<FreshDatabase> freshSqlite(Content content = Content::Demo);

// A new, uniquely named database on the server of env TESOURARIA_PG_URL
// (a role that may create databases), dropped at the end. nullptr when the
// variable is unset.
std::unique_ptr<FreshDatabase> freshPostgres(Content content = Content::Demo);
QString postgresSkipReason();

// env TESOURARIA_PG_URL, or empty.
QString postgresUrl();

}  // namespace server::testing
