// The password check on PostgreSQL: a real second login that counts only
// when the server asked for the password.
#include <gtest/gtest.h>

#include "common/testkit.h"

#include <QSqlQuery>
#include <QUrl>

#include "server/server.h"
#include "server/support/server_checks.h"
#include "server/testing.h"

using namespace server::testing;

namespace {
QString urlPassword() { return QUrl(postgresUrl()).password(QUrl::FullyDecoded); }
}  // namespace

TEST(LoginPg, RightAndWrongPasswordOverAPasswordLogin)
{
    auto d = freshPostgres(Content::EmptySchema);
    if (!d) TES_SKIP() << postgresSkipReason().toStdString();
    QString why;
    EXPECT_TRUE(server::verifyLogin(d->params(), urlPassword(), &why)) << why.toStdString();
    EXPECT_FALSE(server::verifyLogin(d->params(), urlPassword() + u'x', &why));
    EXPECT_TRUE(why.startsWith(QStringLiteral("O servidor recusou o login"))) << why.toStdString();
    EXPECT_FALSE(why.contains(urlPassword()));
    EXPECT_FALSE(server::verifyLogin(d->params(), QString(), &why));
    EXPECT_EQ(why, QStringLiteral("Senha não informada."));
    // The check leaves no connection behind.
    for (const QString& name : QSqlDatabase::connectionNames()) EXPECT_FALSE(name.startsWith(QStringLiteral("tes_login_")));
}

TEST(LoginPg, AServerThatTrustsTheLoginIsNoCheck)
{
    auto d = freshPostgres(Content::EmptySchema);
    if (!d) TES_SKIP() << postgresSkipReason().toStdString();
    QString socketDir;
    {
        QSqlDatabase db = d->open(QStringLiteral("trust_probe"));
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("show unix_socket_directories"));
        ASSERT_TRUE(q.next());
        socketDir = q.value(0).toString().split(u',').first().trimmed();
    }
    // The test cluster trusts local socket logins (--auth-local=trust).
    QStringList params = d->params();
    for (QString& line : params)
        if (line.startsWith(QLatin1String("SERVER NAME="))) line = QStringLiteral("SERVER NAME=") + socketDir;
    QString why;
    const bool ok = server::verifyLogin(params, urlPassword(), &why);
    if (why.startsWith(QStringLiteral("O servidor recusou o login")))
        TES_SKIP() << "no socket login on this server: " << why.toStdString();
    EXPECT_FALSE(ok) << "a right password over a trusted login proves nothing";
    EXPECT_EQ(why, QStringLiteral("O servidor não pediu a senha: ela não pôde ser conferida."));
    EXPECT_FALSE(server::verifyLogin(params, QStringLiteral("qualquer coisa"), &why)) << "nor does a wrong one pass";
}

// A wrong password is a refusal; a server that cannot be reached is a check
// that could not be made, with the reason.
TEST(LoginPg, RefusedIsToldApartFromNotChecked)
{
    using server::LoginCheck;
    auto d = freshPostgres(Content::EmptySchema);
    if (!d) GTEST_SKIP() << postgresSkipReason().toStdString();
    EXPECT_EQ(server::checkLogin(d->params(), urlPassword()), LoginCheck::Accepted);
    EXPECT_EQ(server::checkLogin(d->params(), urlPassword() + u'x'), LoginCheck::Refused);
    QStringList unreachable;
    for (const QString& line : d->params())
        if (!line.startsWith(QStringLiteral("PORT="), Qt::CaseInsensitive) &&
            !line.startsWith(QStringLiteral("SERVER NAME="), Qt::CaseInsensitive))
            unreachable << line;
    unreachable << QStringLiteral("SERVER NAME=127.0.0.1") << QStringLiteral("PORT=1");
    QString why;
    EXPECT_EQ(server::checkLogin(unreachable, urlPassword(), &why), LoginCheck::Unchecked);
    EXPECT_TRUE(why.startsWith(QStringLiteral("O servidor não pôde ser consultado"))) << why.toStdString();
    EXPECT_FALSE(why.contains(urlPassword()));
}
