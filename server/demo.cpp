// Creating the schema and loading the demo data on either engine.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <sys/stat.h>

#include "server/internal.h"
#include "server/server.h"

namespace server {

using namespace detail;

namespace {

// Creates the database schema, and optionally the demo data, in a PostgreSQL database or in a
// folder of SQLite files. build does the work for both entry points: it opens the target, refuses
// a PostgreSQL database that already has the schemas or deletes the earlier SQLite files, then
// runs the scripts in one transaction. The schema comes before the views, and the demo data before
// the PostgreSQL grants. The demo's folders are made on disk only after the commit, from the paths
// just stored. existingDatabaseFiles lists the files that build would delete.
void runStatements(const QSqlDatabase& db, const QString& source, const QStringList& statements)
{
    for (const QString& s : statements) {
        QSqlQuery q(db);
        if (!q.exec(s)) fail(source + QStringLiteral(": ") + q.lastError().text() + QStringLiteral(" [") + s.left(300) + u']');
    }
}

struct Closer {
    QString name;
    // Closes the connection and then unregisters it. The inner block ends the local handle first,
    // because Qt warns and invalidates queries when removeDatabase runs while a handle still
    // exists.
    ~Closer()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (db.isValid()) db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
};

// Only the owner may enter or read it: it holds the password hashes and the
// bank accounts.
void ownerOnly(const QString& path, mode_t mode)
{
    if (::chmod(QFile::encodeName(path).constData(), mode) != 0)
        fail(QStringLiteral("Não foi possível restringir as permissões de ") + path);
}

const QStringList& ourSuffixes()
{
    // The journal, WAL and shared-memory files go with their database: a leftover journal beside a
    // newly made file of the same name could be taken by SQLite for recovery.
    static const QStringList s = {QStringLiteral(".db"), QStringLiteral(".db-journal"), QStringLiteral(".db-wal"),
                                  QStringLiteral(".db-shm")};
    return s;
}

void build(const QString& target, const QString& filesFolderIn, bool demo)
{
    const bool pg = isPostgresUrl(target);
    const Engine engine = pg ? Engine::PostgreSQL : Engine::SQLite;
    const QString connName = QStringLiteral("tes_init_") + QUuid::createUuid().toString(QUuid::Id128);
    // Declared before db, so it is destroyed after it: by the time the connection is removed, this
    // function's own handle is gone, also when an exception leaves build.
    Closer closer{connName};
    QString filesFolder = filesFolderIn;
    QSqlDatabase db;
    if (pg) {
        db = openDatabase(target, connName);
        const int existing = selectValue(db, QStringLiteral("SELECT count(*) FROM pg_catalog.pg_namespace WHERE nspname IN ('") +
                                                 schemas().join(QStringLiteral("', '")) + QStringLiteral("')"))
                                 .toInt();
        if (existing > 0)
            fail(QStringLiteral("O banco de dados já contém os esquemas ZELVO: use um banco vazio para a demonstração."));
        if (filesFolder.isEmpty()) filesFolder = QDir::current().absoluteFilePath(QStringLiteral("demo-arquivos"));
    } else {
        const QString folder = sqliteFolderOf(target);
        if (!QDir().mkpath(folder)) fail(QStringLiteral("Não foi possível criar a pasta ") + folder);
        // The folder is closed to others before SQLite creates files in it, so they can't be
        // reached in the time before they get mode 0600 further down.
        ownerOnly(folder, 0700);
        // Only our own files are dropped; anything else in the folder stays.
        QStringList files = {QStringLiteral("main")};
        files << schemas();
        for (const QString& f : files)
            for (const QString& suffix : ourSuffixes()) {
                const QString path = QDir(folder).filePath(f + suffix);
                if (QFileInfo::exists(path) && !QFile::remove(path))
                    fail(QStringLiteral("Não foi possível apagar o arquivo ") + path);
            }
        db = openSqliteFolder(folder, connName, demoUser(), true);
    }
    // The demo's own folders are stored relative to the SQLite data folder,
    // so a copy of the folder writes into the copy; a folder given, and the
    // PostgreSQL demo's, are stored as absolute paths.
    const bool relative = filesFolder.isEmpty();
    // Only SQLite can arrive here with an empty folder, since the PostgreSQL branch fills in a
    // default.
    if (!relative) filesFolder = QDir::cleanPath(QFileInfo(filesFolder).absoluteFilePath());

    QHash<QString, QString> tokens;
    tokens.insert(QStringLiteral("DEMO_DIR"), relative ? QStringLiteral(".") : filesFolder);
    tokens.insert(QStringLiteral("NOW"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    tokens.insert(QStringLiteral("DB_USER"),
                  pg ? selectValue(db, QStringLiteral("SELECT session_user")).toString() : demoUser());

    if (!db.transaction()) fail(QStringLiteral("Não foi possível iniciar a transação: ") + db.lastError().text());
    // A failed script or commit throws and lands in the rollback. Both engines undo table creation
    // too, so no half-made schema is left behind.
    try {
        runScript(db, QStringLiteral(":/server/schema.sql"), engine);
        if (pg) runScript(db, QStringLiteral(":/server/functions_pg.sql"), engine);
        runScript(db, QStringLiteral(":/server/views.sql"), engine);
        runScript(db, QStringLiteral(":/server/erro_mensagem.sql"), engine);
        if (demo) {
            const QStringList files =
                QDir(QStringLiteral(":/server/demo")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
            for (const QString& f : files) {
                const QString path = QStringLiteral(":/server/demo/") + f;
                runStatements(db, path, scriptStatements(readResource(path), engine, tokens));
            }
            if (!pg) setUserPassword(db, demoUser(), demoPassword());
        }
        if (pg) runScript(db, QStringLiteral(":/server/grants_pg.sql"), engine);
        if (!db.commit()) fail(QStringLiteral("Não foi possível confirmar a criação: ") + db.lastError().text());
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!pg) {
        const QString folder = sqliteFolderOf(target);
        for (const QString& f : QDir(folder).entryList({QStringLiteral("*.db"), QStringLiteral("*.db-*")}, QDir::Files))
            ownerOnly(QDir(folder).filePath(f), 0600);
    }

    // The folders the demo's accounts name.
    if (demo) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT diretorio_arquivo_remessa, diretorio_arquivo_retorno "
                                   "FROM zelvo_fin.parametro_pagamento_eletronico")))
            fail(q.lastError().text());
        while (q.next())
            for (int i = 0; i < 2; ++i) {
                // registerFolder resolves the stored text against the data folder: with target
                // /dados/tes, a stored ./remessa becomes /dados/tes/remessa. An empty column stays
                // empty and is skipped.
                const QString dir = registerFolder(connectionParameters(target), q.value(i).toString().trimmed());
                if (!dir.isEmpty() && !QDir().mkpath(dir)) fail(QStringLiteral("Não foi possível criar a pasta ") + dir);
            }
    }
}

}  // namespace

void initDemo(const QString& target, const QString& filesFolder) { build(target, filesFolder, true); }

void initSchema(const QString& target) { build(target, QString(), false); }

// Tries main and the eight schema names with the four suffixes, 36 names in all, and returns the
// bare file names that exist. PostgreSQL gives an empty list, as it has no files to replace.
QStringList existingDatabaseFiles(const QString& target)
{
    if (isPostgresUrl(target)) return {};
    const QString folder = sqliteFolderOf(target);
    QStringList files = {QStringLiteral("main")};
    files << schemas();
    QStringList out;
    for (const QString& f : files)
        for (const QString& suffix : ourSuffixes())
            if (QFileInfo::exists(QDir(folder).filePath(f + suffix))) out << f + suffix;
    return out;
}

}  // namespace server
