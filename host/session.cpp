/*
 * Opens one named Qt SQL connection, ties its life to a Session object and lends it to a library
 * loaded on demand. The constructor checks the target, then opens and prepares the connection; the
 * first library() call writes the session rows and synchronises the library. All access goes
 * through the fixed connection name, so the process has room for one Session at a time.
 */
#include "host/session.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <stdexcept>

#include "server/server.h"

namespace host {

namespace {
bool isUrl(const QString& target) { return server::isPostgresUrl(target); }
}  // namespace

Session::Session(SessionOptions options) : opt_(std::move(options))
{
    // A URL skips the folder test. A mistyped path fails here with a hint, before a connection is
    // registered.
    if (!isUrl(opt_.dbTarget) && !QFileInfo(opt_.dbTarget).isDir())
        throw std::runtime_error(("Banco de dados não encontrado: " + opt_.dbTarget +
                                  " (crie-o com: tesouraria-host init-demo " + opt_.dbTarget + ")").toStdString());
    QSqlDatabase db = server::openDatabase(opt_.dbTarget, QString::fromLatin1(kConnection), opt_.user);
    // The host prepares its own session before handing it over: the library
    // never does it for an adopted connection.
    server::prepareSession(db, opt_.company);
}

Session::~Session()
{
    lib_.reset();   // LibExit, then unload
    {
        // The inner scope destroys this copy before removeDatabase(), which complains of a
        // connection still in use while a copy exists. The false keeps the lookup from opening a
        // closed connection.
        QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(kConnection), false);
        if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(kConnection));
}

QSqlDatabase Session::database() const { return QSqlDatabase::database(QString::fromLatin1(kConnection), false); }

QStringList Session::sessionParameters() const
{
    QStringList p = server::connectionParameters(opt_.dbTarget, opt_.user);
    auto has = [&](const char* name) {
        for (const QString& l : p)
            if (l.section(u'=', 0, 0).trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    // The connection parameters win: the defaults from the options are added only for names the
    // list lacks.
    if (!has("LANGUAGE")) p << QStringLiteral("LANGUAGE=") + QString::number(opt_.language);
    if (!has("DEFAULT COMPANY")) p << QStringLiteral("DEFAULT COMPANY=") + QString::number(opt_.company);
    return p;
}

void Session::writeSessionRows()
{
    QSqlQuery q(database());
    if (!q.prepare(QStringLiteral("insert into zelvo_session (name, c_value, n_value) values (?, ?, ?)")))
        throw std::runtime_error(q.lastError().text().toStdString());
    int n = 0;
    for (const QString& line : sessionParameters()) {
        int eq = line.indexOf(u'=');
        // The split is at the first '=', so a value may hold more of them. "LANGUAGE=1" is stored
        // as "*BDE*LANGUAGE" with "1", and n_value keeps the list order from 1.
        q.bindValue(0, QStringLiteral("*BDE*") + line.left(eq));
        q.bindValue(1, line.mid(eq + 1));
        q.bindValue(2, ++n);
        if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
    }
}

QString Session::databaseLabel() const
{
    if (!isUrl(opt_.dbTarget)) return QStringLiteral("SQLite ") + QFileInfo(opt_.dbTarget).absoluteFilePath();
    // Never the password of the URL.
    const QUrl u(opt_.dbTarget);
    return QStringLiteral("PostgreSQL %1:%2/%3").arg(u.host()).arg(u.port(5432)).arg(u.path().mid(1));
}

QString Session::companyLabel() const
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("select razao_social from zelvo_fis.empresa where codigo_empresa = ?"));
    q.bindValue(0, opt_.company);
    // A failed query, a missing row and a blank name all end in "empresa N", so a label never
    // throws for them.
    const QString name = q.exec() && q.next() ? q.value(0).toString().trimmed() : QString();
    return name.isEmpty() ? QStringLiteral("empresa %1").arg(opt_.company) : QStringLiteral("%1 %2").arg(opt_.company).arg(name);
}

QString Session::userName() const
{
    for (const QString& l : sessionParameters())
        if (l.section(u'=', 0, 0).trimmed().compare(QLatin1String("USER NAME"), Qt::CaseInsensitive) == 0)
            return l.section(u'=', 1).trimmed();
    return {};
}

Library& Session::library()
{
    if (!lib_) {
        // Kept in a local until dbSync() returns: if a step throws, lib_ stays empty and no
        // half-synchronised library is handed out.
        auto lib = std::make_unique<Library>(opt_.libraryPath);
        writeSessionRows();
        lib->dbSync(QString::fromLatin1(kConnection));
        lib_ = std::move(lib);
    }
    return *lib_;
}

}  // namespace host
