// The password check on SQLite: salted PBKDF2 hashes kept per user.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>

#include "platform/db/database.h"
#include "server/server.h"
#include "server/support/server_checks.h"
#include "server/testing.h"

using namespace server::testing;

TEST(LoginSqlite, DemoUserRightAndWrongPasswords)
{
    auto d = freshSqlite();
    QString why;
    EXPECT_TRUE(server::verifyLogin(d->params(), server::demoPassword(), &why)) << why.toStdString();
    EXPECT_TRUE(why.isEmpty());
    struct Case {
        QString user, typed, reason;
    } refused[] = {
        {server::demoUser(), server::demoPassword() + u'x', "Senha incorreta."},
        {server::demoUser(), server::demoPassword().toUpper(), "Senha incorreta."},
        {server::demoUser(), QString(), "Senha não informada."},
        {QStringLiteral("NINGUEM"), server::demoPassword(), "Usuário sem senha cadastrada: NINGUEM"},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(server::verifyLogin(d->params(c.user), c.typed, &why)) << c.user.toStdString();
        EXPECT_EQ(why, c.reason);
        EXPECT_FALSE(why.contains(server::demoPassword())) << "no reason repeats a password";
    }
    // User names compare case-insensitively.
    EXPECT_TRUE(server::verifyLogin(d->params(server::demoUser().toLower()), server::demoPassword()));
}

TEST(LoginSqlite, SetPasswordStoresOnlyASaltedHash)
{
    auto d = freshSqlite(Content::EmptySchema);
    const QString secret = QStringLiteral("Ab3$senhaLonga");
    {
        QSqlDatabase db = d->open(QStringLiteral("senha"));
        server::setUserPassword(db, QStringLiteral("maria"), secret);
        server::setUserPassword(db, QStringLiteral("jose"), secret);
        EXPECT_TRUE(server::verifyLogin(d->params(QStringLiteral("MARIA")), secret));
        EXPECT_FALSE(server::verifyLogin(d->params(QStringLiteral("MARIA")), QStringLiteral("Ab3$senhaLong")));
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("select nome, sal, hash, iteracoes, algoritmo from zelvo.usuario_senha order by nome"));
        QStringList salts, hashes;
        while (q.next()) {
            salts << q.value(1).toString();
            hashes << q.value(2).toString();
            EXPECT_GE(q.value(3).toInt(), 100000);
            EXPECT_EQ(q.value(4).toString(), QStringLiteral("PBKDF2-HMAC-SHA256"));
    }
    ASSERT_EQ(salts.size(), 2);
    EXPECT_NE(salts[0], salts[1]) << "a random salt per user";
    EXPECT_NE(hashes[0], hashes[1]) << "the same password hashes differently";
    // A new password replaces the old one.
    server::setUserPassword(db, QStringLiteral("Maria"), QStringLiteral("outra-senha"));
    EXPECT_FALSE(server::verifyLogin(d->params(QStringLiteral("maria")), secret));
    EXPECT_TRUE(server::verifyLogin(d->params(QStringLiteral("maria")), QStringLiteral("outra-senha")));
    }
    // The password is nowhere in the database files.
    d->close(QStringLiteral("senha"));
    for (const QString& f : {QStringLiteral("zelvo.db"), QStringLiteral("main.db")}) {
        QFile file(d->target() + u'/' + f);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(secret.toUtf8())) << f.toStdString();
    }
    // Refusals: empty password or user.
    QSqlDatabase again = d->open(QStringLiteral("senha2"));
    EXPECT_THROW(server::setUserPassword(again, QStringLiteral("x"), QString()), platform::db::DatabaseError);
    EXPECT_THROW(server::setUserPassword(again, QStringLiteral("  "), QStringLiteral("abc")), platform::db::DatabaseError);
}

TEST(LoginSqlite, TamperedHashIsNeverAccepted)
{
    auto d = freshSqlite();
    {
        QSqlDatabase db = d->open(QStringLiteral("tamper"));
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("update zelvo.usuario_senha set iteracoes = 0"));
    }
    QString why;
    EXPECT_FALSE(server::verifyLogin(d->params(), server::demoPassword(), &why));
    EXPECT_TRUE(why.startsWith(QStringLiteral("Senha cadastrada ilegível"))) << why.toStdString();
}

TEST(LoginSqlite, MissingDatabaseIsARefusalNotACrash)
{
    QString why;
    EXPECT_FALSE(server::verifyLogin({QStringLiteral("DRIVER=QSQLITE"), QStringLiteral("SERVER NAME=/nonexistent/tes"),
                                      QStringLiteral("USER NAME=X")},
                                     QStringLiteral("abc"), &why));
    EXPECT_TRUE(why.startsWith(QStringLiteral("Banco de dados não encontrado"))) << why.toStdString();
    EXPECT_FALSE(server::verifyLogin({QStringLiteral("DRIVER=QODBC")}, QStringLiteral("abc"), &why));
}

// A wrong password is a refusal; a check that could not be made at all is
// told apart, so the user is never told a right password is wrong.
TEST(LoginSqlite, RefusedIsToldApartFromNotChecked)
{
    using server::LoginCheck;
    auto d = freshSqlite();
    EXPECT_EQ(server::checkLogin(d->params(), server::demoPassword()), LoginCheck::Accepted);
    EXPECT_EQ(server::checkLogin(d->params(), server::demoPassword() + u'x'), LoginCheck::Refused);
    EXPECT_EQ(server::checkLogin(d->params(), QString()), LoginCheck::Refused);
    EXPECT_EQ(server::checkLogin(d->params(QStringLiteral("NINGUEM")), QStringLiteral("abc")), LoginCheck::Refused);
    QString why;
    EXPECT_EQ(server::checkLogin({QStringLiteral("DRIVER=QSQLITE"), QStringLiteral("SERVER NAME=/nonexistent/tes")},
                                 QStringLiteral("abc"), &why),
              LoginCheck::Unchecked);
    EXPECT_TRUE(why.startsWith(QStringLiteral("Banco de dados não encontrado"))) << why.toStdString();
    EXPECT_EQ(server::checkLogin({QStringLiteral("DRIVER=QODBC")}, QStringLiteral("abc")), LoginCheck::Unchecked);
    {
        QSqlDatabase db = d->open(QStringLiteral("quebra"));
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE zelvo.usuario_senha")));
    }
    d->close(QStringLiteral("quebra"));
    EXPECT_EQ(server::checkLogin(d->params(), server::demoPassword(), &why), LoginCheck::Unchecked);
    EXPECT_TRUE(why.startsWith(QStringLiteral("Não foi possível ler as senhas"))) << why.toStdString();
}
