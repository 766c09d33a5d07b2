// tesouraria-host driving the real library on the embedded database.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/run_host.h"

using host_tests::runHost;

TEST(HostSqlite, InitDemoThenMainRoad)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("demo"));
    auto init = runHost({QStringLiteral("init-demo"), db});
    ASSERT_EQ(init.exitCode, 0) << init.err.toStdString();
    host_tests::checkMainRoad(db, db);
}

TEST(HostSqlite, ClearMessagesForBadInput)
{
    QTemporaryDir dir;
    auto missing = runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("nada")), QStringLiteral("sync")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Banco de dados não encontrado"))) << missing.err.toStdString();
    auto unknown = runHost({QStringLiteral("nao-existe")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("comando desconhecido"))) << unknown.err.toStdString();
    auto help = runHost({QStringLiteral("help")});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* c : {"init-demo", "sync", "demo", "send", "retorno"})
        EXPECT_TRUE(help.out.contains(QLatin1String(c))) << c;
    auto noLib = runHost({QStringLiteral("--lib"), dir.filePath(QStringLiteral("nao.so")), QStringLiteral("--db"), dir.path(), QStringLiteral("sync")});
    EXPECT_NE(noLib.exitCode, 0);
}
