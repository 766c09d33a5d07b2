// The SQLite demo folder: made, made again, opened by its target.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include "platform/db/database.h"
#include "server/server.h"
#include "server/support/server_checks.h"
#include "server/testing.h"

using namespace server::testing;

TEST(DemoSqlite, InitAgainReplacesTheDemoAndKeepsOtherFiles)
{
    auto d = freshSqlite();
    {
        QSqlDatabase db = d->open(QStringLiteral("antes"));
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("update zelvo_fin.pagamento_eletronico set situacao = 'E' where sequencial_pagamento = 1"));
    }
    d->close(QStringLiteral("antes"));
    QFile other(d->target() + QStringLiteral("/remessa/1/PG0101.REM"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("keep me\r\n");
    other.close();
    server::initDemo(d->target());
    EXPECT_TRUE(QFile::exists(other.fileName())) << "files that are not the demo's stay";
    QSqlDatabase db = d->open(QStringLiteral("depois"));
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("select situacao from zelvo_fin.pagamento_eletronico where sequencial_pagamento = 1"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("A"));
    // Every schema is its own file in the folder.
    for (const QString& s : server::schemas())
        EXPECT_TRUE(QFile::exists(d->target() + u'/' + s + QStringLiteral(".db"))) << s.toStdString();
}

TEST(DemoSqlite, OpeningAFolderWithoutADatabaseIsRefused)
{
    auto d = freshSqlite(Content::Nothing);
    try {
        server::openDatabase(d->target(), QStringLiteral("vazio"));
        FAIL() << "no database there";
    } catch (const platform::db::DatabaseError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("init-demo"))) << e.what();
    }
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("vazio")));
    EXPECT_FALSE(QFile::exists(d->target() + QStringLiteral("/main.db"))) << "nothing created by a failed open";
}

TEST(DemoSqlite, TheLibrarysOwnConnectIsPreparedToo)
{
    auto d = freshSqlite();
    server::installPreparer();
    platform::db::Database own(QStringLiteral("Data_Base_Teste"));
    own.setParams(d->params());
    own.open();
    QSqlQuery q(own.connection());
    EXPECT_TRUE(q.exec("select count(*) from zelvo_fin.banco")) << q.lastError().text().toStdString();
    EXPECT_TRUE(q.exec("select get_empresa(), so_numero('1-2'), count(*) from zelvo_session"))
        << q.lastError().text().toStdString();
    own.close();
    platform::db::Database::setConnectionPreparer({});
}

TEST(DemoSqlite, ConnectionParametersNameTheFolderAndUser)
{
    auto d = freshSqlite(Content::Nothing);
    const QStringList p = server::connectionParameters(d->target(), QStringLiteral("FULANO"));
    EXPECT_EQ(p, (QStringList{"DRIVER=QSQLITE", "SERVER NAME=" + QDir(d->target()).absolutePath(), "USER NAME=FULANO"}));
    const QStringList pg = server::connectionParameters(QStringLiteral("postgresql://ana:segredo@db.exemplo:5433/zelvo"));
    EXPECT_EQ(pg, (QStringList{"DRIVER=QPSQL", "SERVER NAME=db.exemplo", "PORT=5433", "DATABASE NAME=zelvo", "USER NAME=ana"}));
    for (const QString& line : pg) EXPECT_FALSE(line.contains(QStringLiteral("segredo"))) << "never the password";
}
