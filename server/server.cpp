// Opening and preparing connections, and the server routines of both engines.

#include "server/server.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <cmath>

#include "platform/text/texto.h"
#include "server/internal.h"

namespace server {

using namespace detail;

QString demoUser() { return QStringLiteral("TESOURARIA"); }

QString demoPassword()
{
    const QString env = qEnvironmentVariable("TESOURARIA_DEMO_PASSWORD");
    return env.isEmpty() ? QStringLiteral("demo") : env;
}

// Returns the first line only, without its line ending: "abc\r\n" gives "abc", while spaces are
// kept. The permission test looks at the bits for others, so mode 0640 passes and 0644 is refused.
QString readPasswordFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Não foi possível ler o arquivo de senha ") + path + QStringLiteral(": ") + f.errorString());
    // As a password file must be: nobody but its owner (and group) reads it.
    if (f.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther))
        fail(QStringLiteral("O arquivo de senha ") + path +
             QStringLiteral(" pode ser lido por outros usuários; restrinja-o ao dono (chmod 600)."));
    QByteArray line = f.readLine(4096);
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    return QString::fromUtf8(line);
}

// The variable with the password itself wins over the one naming a file, which is then not opened.
// With neither set the result is null.
QString databasePassword()
{
    const QString env = qEnvironmentVariable("TESOURARIA_DB_PASSWORD");
    if (!env.isEmpty()) return env;
    const QString file = qEnvironmentVariable("TESOURARIA_DB_PASSWORD_FILE");
    return file.isEmpty() ? QString() : readPasswordFile(file);
}

QString withoutPassword(const QString& target)
{
    if (!isPostgresUrl(target)) return target;
    QUrl u(target);
    if (!u.isValid()) return QStringLiteral("postgresql://...");
    u.setPassword(QString());
    return u.toString();
}

// The order matters: it is the PostgreSQL search path and the SQLite attach order, so an
// unqualified name found in two schemas resolves to the earlier one. SQLite attaches at most 10
// databases by default, and these take eight.
const QStringList& schemas()
{
    static const QStringList s = {QStringLiteral("zelvo"),     QStringLiteral("zelvo_fin"), QStringLiteral("zelvo_fis"),
                                  QStringLiteral("zelvo_mat"), QStringLiteral("zelvo_rh"),  QStringLiteral("zelvo_ven"),
                                  QStringLiteral("zelvo_coop"), QStringLiteral("zelvo_ger")};
    return s;
}

bool isPostgresUrl(const QString& target)
{
    return target.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
           target.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

namespace detail {

// Accepts the folder or a .db file inside it: /dados/tes and /dados/tes/main.db both give
// /dados/tes. A relative name is resolved against the current directory.
QString sqliteFolderOf(const QString& serverName)
{
    const QFileInfo fi(serverName);
    return serverName.endsWith(QLatin1String(".db"), Qt::CaseInsensitive) ? fi.absolutePath() : fi.absoluteFilePath();
}

QSqlDatabase openSqliteFolder(const QString& folder, const QString& connectionName, const QString& user, bool create)
{
    const QString mainFile = QDir(folder).filePath(QStringLiteral("main.db"));
    // SQLite would otherwise create an empty main.db on open, and a mistyped folder would look
    // like a database without tables.
    if (!create && !QFileInfo::exists(mainFile))
        fail(QStringLiteral("Banco de dados não encontrado em %1 (crie-o com: tesouraria-host init-demo %1)").arg(folder));
    if (QSqlDatabase::contains(connectionName)) QSqlDatabase::removeDatabase(connectionName);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(mainFile);
    // SQLite has no logins; the name is kept on the connection so that prepareConnection can hand
    // it to registerSqliteFunctions.
    db.setUserName(user.isEmpty() ? demoUser() : user);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        const QString why = db.lastError().text();
        // The error text is read first, then the handle is replaced by an empty one, because the
        // connection must have no live handle when it is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        fail(QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(folder, why));
    }
    try {
        prepareConnection(db, Engine::SQLite);
    } catch (...) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw;
    }
    return db;
}

}  // namespace detail

QSqlDatabase openDatabase(const QString& target, const QString& connectionName, const QString& user, const QString& password)
{
    if (!isPostgresUrl(target)) return openSqliteFolder(sqliteFolderOf(target), connectionName, user, false);

    const QUrl url(target);
    if (!url.isValid()) fail(QStringLiteral("Endereço do banco de dados inválido."));
    if (QSqlDatabase::contains(connectionName)) QSqlDatabase::removeDatabase(connectionName);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setHostName(url.host());
    db.setPort(url.port(5432));
    // The path of the address starts with a slash: /tes gives the database name tes.
    db.setDatabaseName(url.path(QUrl::FullyDecoded).mid(1));
    db.setUserName(user.isEmpty() ? url.userName(QUrl::FullyDecoded) : user);
    // Order of choice: the argument, the password in the address, then databasePassword(). The
    // last is evaluated only when needed, so an unreadable password file doesn't matter if a
    // password was given.
    db.setPassword(!password.isEmpty()                         ? password
                   : !url.password(QUrl::FullyDecoded).isEmpty() ? url.password(QUrl::FullyDecoded)
                                                                 : databasePassword());
    QStringList options;
    bool timeout = false;
    // Query items of the address become driver options, joined with Qt's ';' separator:
    // ?sslmode=require passes on sslmode=require. A connect_timeout given there replaces the
    // default of 10 seconds.
    for (const auto& item : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        options << item.first + u'=' + item.second;
        timeout = timeout || item.first == QLatin1String("connect_timeout");
    }
    if (!timeout) options << QStringLiteral("connect_timeout=10");
    db.setConnectOptions(options.join(u';'));
    if (!db.open()) {
        // The driver's text names server and user, never the password.
        const QString why = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        fail(QStringLiteral("Não foi possível conectar ao banco de dados: ") + why);
    }
    try {
        prepareConnection(db, Engine::PostgreSQL);
    } catch (...) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw;
    }
    return db;
}

// Can be called again on a connection already prepared: PostgreSQL then only sets the search path
// again, and SQLite returns as soon as it finds zelvo attached.
void prepareConnection(QSqlDatabase& db, Engine engine)
{
    if (!db.isOpen()) fail(QStringLiteral("Conexão fechada: não é possível prepará-la."));
    if (engine == Engine::PostgreSQL) {
        exec(db, QStringLiteral("SET search_path TO ") + schemas().join(QStringLiteral(", ")) + QStringLiteral(", public"));
        // Temporary tables belong to one session, so this one's presence shows that the session
        // script has already run here.
        if (!selectValue(db, QStringLiteral("SELECT to_regclass('pg_temp.zelvo_session') IS NOT NULL")).toBool())
            runScript(db, QStringLiteral(":/server/session.sql"), engine);
        return;
    }
    sqlite3* h = sqliteHandle(db);
    if (!h) fail(QStringLiteral("Conexão SQLite sem acesso ao seu handle."));
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA database_list"))) fail(q.lastError().text());
        while (q.next())
            if (q.value(1).toString().compare(QLatin1String("zelvo"), Qt::CaseInsensitive) == 0) return;   // prepared
    }
    // The schema files are looked for beside main.db, so a database without a plain file path
    // can't be prepared.
    const QString mainFile = db.databaseName();
    if (mainFile.isEmpty() || mainFile == QLatin1String(":memory:") || mainFile.startsWith(QLatin1String("file:")))
        fail(QStringLiteral("O banco SQLite precisa ser uma pasta de dados (main.db e um arquivo por esquema)."));
    const QDir folder = QFileInfo(mainFile).absoluteDir();
    // Foreign keys are off by default in SQLite, and this setting holds for one connection only,
    // so it is repeated for each.
    exec(db, QStringLiteral("PRAGMA foreign_keys = ON"));
    exec(db, QStringLiteral("PRAGMA busy_timeout = 5000"));
    // SQLite's LIKE ignores the case of ASCII letters by default; this matches PostgreSQL, where
    // LIKE respects case.
    exec(db, QStringLiteral("PRAGMA case_sensitive_like = ON"));
    // The file path is bound as a value, but a schema name can't be, so it is joined in from the
    // fixed list. A missing file is created by the attach, which is how build gets its schema
    // files.
    for (const QString& s : schemas())
        exec(db, QStringLiteral("ATTACH DATABASE ? AS ") + s, {folder.filePath(s + QStringLiteral(".db"))});
    // Registered before the session script, so the routines exist by the time it runs.
    registerSqliteFunctions(h, db.userName().isEmpty() ? demoUser() : db.userName());
    runScript(db, QStringLiteral(":/server/session.sql"), engine);
}

void installPreparer() { platform::db::Database::setConnectionPreparer(&prepareConnection); }

// Builds the NAME=value lines that checkLogin and registerFolder read. No password line is
// included; checkLogin takes the typed password as a separate argument.
QStringList connectionParameters(const QString& target, const QString& user)
{
    QStringList p;
    if (isPostgresUrl(target)) {
        const QUrl u(target);
        p << QStringLiteral("DRIVER=QPSQL") << QStringLiteral("SERVER NAME=") + u.host()
          << QStringLiteral("PORT=") + QString::number(u.port(5432))
          << QStringLiteral("DATABASE NAME=") + u.path(QUrl::FullyDecoded).mid(1)
          << QStringLiteral("USER NAME=") + (user.isEmpty() ? u.userName(QUrl::FullyDecoded) : user);
    } else {
        p << QStringLiteral("DRIVER=QSQLITE") << QStringLiteral("SERVER NAME=") + sqliteFolderOf(target)
          << QStringLiteral("USER NAME=") + (user.isEmpty() ? demoUser() : user);
    }
    return p;
}

// Makes a relative folder absolute: against the data folder for SQLite, otherwise against the
// current directory. Blank or absolute text is returned unchanged.
QString registerFolder(const QStringList& params, const QString& folder)
{
    if (folder.trimmed().isEmpty() || QDir::isAbsolutePath(folder)) return folder;
    QString driver, serverName;
    for (const QString& line : params) {
        const QString key = line.section(u'=', 0, 0).trimmed().toUpper();
        if (key == QLatin1String("DRIVER")) driver = line.section(u'=', 1).trimmed();
        else if (key == QLatin1String("SERVER NAME")) serverName = line.section(u'=', 1).trimmed();
    }
    const QString base = driver.compare(QLatin1String("QSQLITE"), Qt::CaseInsensitive) == 0 && !serverName.isEmpty()
                             ? sqliteFolderOf(serverName)
                             : QDir::currentPath();
    QString path = QDir::cleanPath(base + u'/' + folder);
    // cleanPath removes a closing slash, so it is put back for callers that append a file name
    // directly.
    if (folder.endsWith(u'/') || folder.endsWith(u'\\')) path += u'/';
    return path;
}

bool enableRole(const QSqlDatabase& db, const QString& /*rolePassword*/)
{
    // PostgreSQL roles carry no password of their own: membership is the
    // grant, so the role password setting has nothing to unlock here.
    if (platform::db::engineOf(db) != Engine::PostgreSQL) return false;
    // Asks about session_user, which SET ROLE doesn't change, so a repeated call gets the same
    // answer. If the role doesn't exist there is no row, and the function returns false.
    const QVariant member = selectValue(
        db, QStringLiteral("SELECT pg_has_role(session_user, r.oid, 'MEMBER') FROM pg_catalog.pg_roles r "
                           "WHERE r.rolname = 'zelvo_user'"));
    if (!member.isValid() || !member.toBool()) return false;
    exec(db, QStringLiteral("SET ROLE zelvo_user"));
    return true;
}

// Dates come out in ISO form, and ambiguous input is read day first: 03/04/2024 is 3 April. SQLite
// needs nothing here.
void setNlsParameters(const QSqlDatabase& db)
{
    if (platform::db::engineOf(db) == Engine::PostgreSQL) exec(db, QStringLiteral("SET DateStyle TO 'ISO, DMY'"));
}

void prepareSession(const QSqlDatabase& db, int company, const QString& rolePassword)
{
    // The result is ignored: a login without the role goes on with its own rights.
    enableRole(db, rolePassword);
    setNlsParameters(db);
    setEmpresa(db, company);
}

void setEmpresa(const QSqlDatabase& db, double empresa)
{
    // The parameter is a double, so fractions, NaN and values outside 32 bits are refused before
    // the conversion: 1.5 and 2147483648 both throw.
    if (!std::isfinite(empresa) || empresa != std::trunc(empresa) || empresa < -2147483648.0 || empresa > 2147483647.0)
        fail(QStringLiteral("Código de empresa inválido: ") + QString::number(empresa, 'g', 17));
    selectValue(db, QStringLiteral("SELECT set_empresa(?)"), {qlonglong(empresa)});
}

int getEmpresa(const QSqlDatabase& db) { return selectValue(db, QStringLiteral("SELECT get_empresa()")).toInt(); }

// A null message returns null without a query, and a null answer from the routine also stays null.
QString mensagemErro(const QSqlDatabase& db, const QString& message)
{
    if (message.isNull()) return QString();
    const QVariant v = selectValue(db, QStringLiteral("SELECT mensagem_erro(?)"), {message});
    return v.isNull() ? QString() : v.toString();
}

namespace {
// One list for both inserts below. The values bound in registraInconsistencia must follow this
// order, and its six placeholders must match the count.
const char* kInconsistenciaColumns = "codigo_empresa, data, chave, especie, documento, descricao_erro";
}

void registraInconsistencia(const QSqlDatabase& db, const Inconsistencia& row)
{
    const Engine e = platform::db::engineOf(db);
    exec(db,
         QStringLiteral("INSERT INTO inconsistencia_pendente (%1) VALUES (?, ?, ?, ?, ?, ?)")
             .arg(QLatin1String(kInconsistenciaColumns)),
         {row.codigoEmpresa, dateTimeValue(e, row.data), row.chave, row.especie, row.documento, row.descricaoErro});
}

void gravaInconsistencia(const QSqlDatabase& db)
{
    // The listing shows exactly the session's pending rows, also when it is
    // recorded twice before being cleared.
    exec(db, QStringLiteral("DELETE FROM inconsistencia_contabilizacao"));
    // arg replaces both %1 marks with the same list, so source and target columns line up. The
    // pending rows stay until zeraInconsistencia deletes them.
    exec(db, QStringLiteral("INSERT INTO inconsistencia_contabilizacao (%1) SELECT %1 FROM inconsistencia_pendente")
                 .arg(QLatin1String(kInconsistenciaColumns)));
}

void zeraInconsistencia(const QSqlDatabase& db) { exec(db, QStringLiteral("DELETE FROM inconsistencia_pendente")); }

QString soNumero(const QString& text) { return text.isNull() ? QString() : SoNumeros(text); }

QDateTime serverClock(const QSqlDatabase& db)
{
    const QVariant v = selectValue(db, QStringLiteral("SELECT server_clock()"));
    // The driver may return a real date-time or, as on SQLite, text; text in another format throws
    // instead of giving an invalid time.
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
    QDateTime dt = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid()) fail(QStringLiteral("Relógio do servidor ilegível: ") + v.toString());
    return dt;
}

QString currentUser(const QSqlDatabase& db) { return selectValue(db, QStringLiteral("SELECT usuario_atual()")).toString(); }

void dropWorkCheque(const QSqlDatabase& db)
{
    // Named in the session's own TEMP schema, so no shared table can be hit.
    if (platform::db::engineOf(db) == Engine::PostgreSQL) {
        // to_regclass gives null for a missing table instead of an error, so a first call passes
        // quietly.
        if (selectValue(db, QStringLiteral("SELECT to_regclass('pg_temp.work_cheque') IS NOT NULL")).toBool())
            exec(db, QStringLiteral("DROP TABLE pg_temp.work_cheque"));
    } else
        exec(db, QStringLiteral("DROP TABLE IF EXISTS temp.work_cheque"));
}

void createWorkCheque(const QSqlDatabase& db)
{
    // Dropping first lets the script create the table again within the same session, without rows
    // left from an earlier use.
    dropWorkCheque(db);
    runScript(db, QStringLiteral(":/server/work_cheque.sql"), platform::db::engineOf(db));
}

}  // namespace server
