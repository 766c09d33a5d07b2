#pragma once
// Helpers shared by the server's own files; not part of its interface.

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/db/database.h"

struct sqlite3;

namespace server::detail {

using platform::db::Engine;

[[noreturn]] void fail(const QString& message);

// Runs one statement with positional (?) values; throws DatabaseError with
// the driver's text. exec returns the rows affected.
int exec(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// The first column of the first row (an invalid QVariant when there is none).
QVariant selectValue(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

// A resource's text (":/server/..."); throws when it is missing.
QString readResource(const QString& path);

// The statements of a script for an engine: the "--#pg" / "--#sqlite" blocks
// of the other engine dropped, tokens replaced (the engine tokens {ID} and
// {DIGITS col}, {DATE...}, and {NAME} of the map, raw values), split at the ";" that
// end statements (quotes, comments and $$ bodies respected), and on SQLite
// rewritten as schema.sql's head describes.
QStringList scriptStatements(const QString& text, Engine engine, const QHash<QString, QString>& tokens = {});
void runScript(const QSqlDatabase& db, const QString& resourcePath, Engine engine,
               const QHash<QString, QString>& tokens = {});

// The driver handles behind a Qt connection (null when of another driver).
sqlite3* sqliteHandle(const QSqlDatabase& db);
void* pgHandle(const QSqlDatabase& db);

// Registers the server routines on an SQLite connection whose user is `user`.
void registerSqliteFunctions(sqlite3* handle, const QString& user);

// A date-time as bound on the engine (ISO text on SQLite).
QVariant dateTimeValue(Engine engine, const QDateTime& dt);

// Opens the SQLite connection of a data folder; `create` allows making the
// files (initDemo only).
QSqlDatabase openSqliteFolder(const QString& folder, const QString& connectionName, const QString& user, bool create);
QString sqliteFolderOf(const QString& serverName);

}  // namespace server::detail
