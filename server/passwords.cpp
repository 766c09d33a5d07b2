// The password check of both engines and the SQLite users' password hashes.

#include <libpq-fe.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <vector>

#include "server/internal.h"
#include "server/server.h"

namespace server {

using namespace detail;

namespace {

// Checks a typed login against the engine that holds it, and stores salted password hashes for
// SQLite users. checkLogin picks the engine from the DRIVER parameter: PostgreSQL is asked through
// a real libpq login, while SQLite has its hash recomputed and compared. The answer has three
// values, so that a wrong password (Refused) stays apart from a check that could not be made
// (Unchecked). setUserPassword writes the row that verifySqlite reads, so both must agree on the
// algorithm name, the hex text and the upper-case user name.
constexpr int kIterations = 100000;
constexpr int kSaltBytes = 16;
// SHA-256 gives 32 bytes, stored as 64 hex digits. verifySqlite accepts only hashes of this
// length, so changing it makes the rows already stored unusable.
constexpr int kHashBytes = 32;
const char* kAlgorithm = "PBKDF2-HMAC-SHA256";

// Derives the hash from the UTF-8 bytes of the password, both when storing and when checking. A
// failure throws, so the zero-filled buffer is never returned as a hash.
QByteArray pbkdf2(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray pw = password.toUtf8();
    QByteArray out(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(pw.constData(), int(pw.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), kHashBytes,
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        fail(QStringLiteral("Falha ao calcular o resumo da senha."));
    return out;
}

// The first line with the name wins, whatever its case. The split is at the first '=', so a value
// may contain others; it comes back untrimmed, and the callers trim it. A missing name or a line
// without '=' gives a null string.
QString paramValue(const QStringList& params, const QString& name)
{
    for (const QString& line : params) {
        const qsizetype eq = line.indexOf(u'=');
        const QString n = (eq < 0 ? line : line.left(eq)).trimmed();
        if (n.compare(name, Qt::CaseInsensitive) == 0) return eq < 0 ? QString() : line.mid(eq + 1);
    }
    return {};
}

void setWhy(QString* why, const QString& text)
{
    if (why) *why = text;
}

// Removes a Qt connection once every handle to it is gone.
struct ConnectionGuard {
    QString name;
    ~ConnectionGuard()
    {
        {
            // The local handle must end with this block, before removeDatabase runs.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (db.isValid()) db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
};

// Accepted needs both an open connection and a password that the server really used. A failure
// after the password was used is Refused; other outcomes stay Unchecked.
LoginCheck verifyPostgres(const QStringList& params, const QString& typed, QString* why)
{
    // libpq itself, so that a refused password (the server asked for it)
    // is told apart from a server that could not be reached or asked.
    const QByteArray host = paramValue(params, QStringLiteral("SERVER NAME")).trimmed().toUtf8();
    const QByteArray port = paramValue(params, QStringLiteral("PORT")).trimmed().toUtf8();
    const QByteArray dbname = paramValue(params, QStringLiteral("DATABASE NAME")).trimmed().toUtf8();
    const QByteArray user = paramValue(params, QStringLiteral("USER NAME")).trimmed().toUtf8();
    const QByteArray password = typed.toUtf8();
    // These hold bare pointers into the byte arrays above and below, which must therefore live
    // until PQconnectdbParams returns.
    std::vector<const char*> keys, values;
    auto add = [&](const char* k, const QByteArray& v) {
        // An empty value is left out, so libpq applies its own default for that keyword.
        if (v.isEmpty()) return;
        keys.push_back(k);
        values.push_back(v.constData());
    };
    add("host", host);
    add("port", port);
    add("dbname", dbname);
    add("user", user);
    add("password", password);
    const QByteArray timeout("10"), noFile("/dev/null");
    add("connect_timeout", timeout);
    // Only what was typed may count: never a password file's.
    add("passfile", noFile);
    // libpq finds the end of the two parallel arrays by a null keyword.
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // The final 0 makes libpq take dbname literally instead of expanding it as a connection
    // string. A null result means no memory; a failed login still returns an object that PQfinish
    // must free.
    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 0);
    if (!conn) {
        setWhy(why, QStringLiteral("Sem memória para a conexão de conferência."));
        return LoginCheck::Unchecked;
    }
    LoginCheck result = LoginCheck::Unchecked;
    const bool asked = PQconnectionUsedPassword(conn) == 1;
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString text = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        if (asked) {
            setWhy(why, QStringLiteral("O servidor recusou o login: ") + text);
            result = LoginCheck::Refused;
        } else {
            setWhy(why, QStringLiteral("O servidor não pôde ser consultado: ") + text);
        }
    } else if (!asked) {
        // A server that lets the user in without asking for the password
        // (trust, peer) has not checked anything.
        setWhy(why, QStringLiteral("O servidor não pediu a senha: ela não pôde ser conferida."));
    } else {
        result = LoginCheck::Accepted;
    }
    PQfinish(conn);
    return result;
}

LoginCheck verifySqlite(const QStringList& params, const QString& typed, QString* why)
{
    const QString folder = sqliteFolderOf(paramValue(params, QStringLiteral("SERVER NAME")).trimmed());
    QString user = paramValue(params, QStringLiteral("USER NAME")).trimmed();
    if (user.isEmpty()) user = demoUser();
    const QString file = QDir(folder).filePath(QStringLiteral("zelvo.db"));
    if (!QFileInfo::exists(file)) {
        setWhy(why, QStringLiteral("Banco de dados não encontrado em ") + folder);
        return LoginCheck::Unchecked;
    }
    const QString name = QStringLiteral("tes_login_") + QUuid::createUuid().toString(QUuid::Id128);
    // Declared outside the block that holds the query and the handle, so both are gone when it
    // removes the connection, also on the early returns.
    ConnectionGuard guard{name};
    QString algorithm, saltHex, hashHex;
    int iterations = 0;
    bool found = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // Read-only, so a check can't change the data; a locked file is waited for up to 5
        // seconds.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            setWhy(why, QStringLiteral("Não foi possível abrir o banco de dados: ") + db.lastError().text());
            return LoginCheck::Unchecked;
        }
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT algoritmo, iteracoes, sal, hash FROM usuario_senha WHERE nome = ?"));
        // setUserPassword stores names in upper case, so the typed case doesn't matter.
        q.bindValue(0, user.toUpper());
        if (!q.exec()) {
            setWhy(why, QStringLiteral("Não foi possível ler as senhas: ") + q.lastError().text());
            return LoginCheck::Unchecked;
        }
        if (q.next()) {
            found = true;
            algorithm = q.value(0).toString();
            iterations = q.value(1).toInt();
            saltHex = q.value(2).toString();
            hashHex = q.value(3).toString();
        }
        q.finish();
        db.close();
    }
    const QByteArray salt = QByteArray::fromHex(saltHex.toLatin1());
    const QByteArray stored = QByteArray::fromHex(hashHex.toLatin1());
    // Tests the decoded row before its numbers are used: the iteration limit bounds the work a bad
    // row could demand, and the exact hash length is what the comparison below relies on.
    const bool usable = found && algorithm == QLatin1String(kAlgorithm) && iterations >= 1 && iterations <= 10000000 &&
                        salt.size() >= 8 && stored.size() == kHashBytes;
    // A missing user costs the same work as a wrong password.
    const QByteArray computed = pbkdf2(typed, usable ? salt : QByteArray(kSaltBytes, '\x5a'),
                                       usable ? iterations : kIterations);
    if (!found) {
        setWhy(why, QStringLiteral("Usuário sem senha cadastrada: ") + user);
        return LoginCheck::Refused;
    }
    // A damaged row says nothing about the typed password, so the result is Unchecked, not
    // Refused.
    if (!usable) {
        setWhy(why, QStringLiteral("Senha cadastrada ilegível para o usuário ") + user);
        return LoginCheck::Unchecked;
    }
    // The time CRYPTO_memcmp takes doesn't depend on where the bytes differ.
    if (CRYPTO_memcmp(computed.constData(), stored.constData(), size_t(kHashBytes)) != 0) {
        setWhy(why, QStringLiteral("Senha incorreta."));
        return LoginCheck::Refused;
    }
    return LoginCheck::Accepted;
}

}  // namespace

LoginCheck checkLogin(const QStringList& connectionParams, const QString& typedPassword, QString* why)
{
    if (why) why->clear();
    if (typedPassword.isEmpty()) {
        // An empty password would let libpq fall back to ~/.pgpass or
        // PGPASSWORD: never a check of what was typed.
        setWhy(why, QStringLiteral("Senha não informada."));
        return LoginCheck::Refused;
    }
    // Connection settings without a driver are taken as SQLite.
    QString driver = paramValue(connectionParams, QStringLiteral("DRIVER")).trimmed().toUpper();
    if (driver.isEmpty()) driver = QStringLiteral("QSQLITE");
    if (driver == QLatin1String("QPSQL")) return verifyPostgres(connectionParams, typedPassword, why);
    if (driver == QLatin1String("QSQLITE")) return verifySqlite(connectionParams, typedPassword, why);
    setWhy(why, QStringLiteral("Driver de banco de dados não suportado: ") + driver);
    return LoginCheck::Unchecked;
}

// Folds Refused and Unchecked into false; a caller that must tell them apart uses checkLogin, or
// reads why.
bool verifyLogin(const QStringList& connectionParams, const QString& typedPassword, QString* why)
{
    return checkLogin(connectionParams, typedPassword, why) == LoginCheck::Accepted;
}

void setUserPassword(const QSqlDatabase& db, const QString& user, const QString& password)
{
    if (platform::db::engineOf(db) == Engine::PostgreSQL)
        fail(QStringLiteral("No PostgreSQL as senhas são as dos logins do próprio servidor."));
    const QString name = user.trimmed().toUpper();
    if (name.isEmpty()) fail(QStringLiteral("Usuário não informado."));
    if (name.size() > 30) fail(QStringLiteral("Nome de usuário com mais de 30 caracteres: ") + name);
    if (password.isEmpty()) fail(QStringLiteral("A senha não pode ser vazia."));
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1)
        fail(QStringLiteral("Falha ao gerar o sal da senha."));
    const QByteArray hash = pbkdf2(password, salt, kIterations);
    // One row per name: a second call replaces salt, hash and iteration count together. Since the
    // count is stored with the row, kIterations can change without breaking older passwords.
    exec(db,
         QStringLiteral("INSERT INTO zelvo.usuario_senha (nome, algoritmo, iteracoes, sal, hash, alterado_em) "
                        "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (nome) DO UPDATE SET algoritmo = excluded.algoritmo, "
                        "iteracoes = excluded.iteracoes, sal = excluded.sal, hash = excluded.hash, "
                        "alterado_em = excluded.alterado_em"),
         {name, QString::fromLatin1(kAlgorithm), kIterations, QString::fromLatin1(salt.toHex()),
          QString::fromLatin1(hash.toHex()),
          QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
}

}  // namespace server
