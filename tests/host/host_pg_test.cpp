// tesouraria-host driving the real library on PostgreSQL.
#include <gtest/gtest.h>

#include "common/testkit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "server/testing.h"
#include "support/run_host.h"

TEST(HostPg, InitDemoThenMainRoad)
{
    auto fresh = server::testing::freshPostgres(server::testing::Content::Nothing);
    if (!fresh) TES_SKIP() << server::testing::postgresSkipReason().toStdString();
    QTemporaryDir files;
    // init-demo puts the remittance folders under ./demo-arquivos of its
    // working directory on PostgreSQL; run it from a private folder.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(files.path());
    auto init = host_tests::runHost({QStringLiteral("init-demo"), fresh->target()});
    QDir::setCurrent(cwd);
    ASSERT_EQ(init.exitCode, 0) << init.err.toStdString();
    // The URL is shown without its password.
    const QUrl url(fresh->target());
    if (!url.password().isEmpty()) {
        EXPECT_FALSE(init.out.contains(url.password())) << init.out.toStdString();
    }
    EXPECT_TRUE(init.out.contains(QStringLiteral("Banco de demonstração criado em postgresql"))) << init.out.toStdString();
    host_tests::checkMainRoad(fresh->target(), files.path());
}

// The database password from the environment or a private file, not the URL.
TEST(HostPg, DatabasePasswordFromTheEnvironmentOrAFile)
{
    auto fresh = server::testing::freshPostgres(server::testing::Content::EmptySchema);
    if (!fresh) GTEST_SKIP() << server::testing::postgresSkipReason().toStdString();
    QUrl url(fresh->target());
    const QString password = url.password();
    if (password.isEmpty()) GTEST_SKIP() << "the test server's URL carries no password";
    url.setPassword(QString());
    // PGPASSWORD and a password file of libpq's own must not be what lets it in.
    const QStringList noLibpq = {QStringLiteral("PGPASSWORD="), QStringLiteral("PGPASSFILE=/dev/null")};
    auto without = host_tests::runHost({QStringLiteral("--db"), url.toString(), QStringLiteral("sync")}, 60000, noLibpq);
    EXPECT_NE(without.exitCode, 0);
    auto byEnv = host_tests::runHost({QStringLiteral("--db"), url.toString(), QStringLiteral("sync")}, 60000,
                                     noLibpq + QStringList{QStringLiteral("TESOURARIA_DB_PASSWORD=") + password});
    EXPECT_EQ(byEnv.exitCode, 0) << byEnv.out.toStdString() << byEnv.err.toStdString();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("senha-db"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(password.toUtf8() + "\n");
    }
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    auto byFile = host_tests::runHost(
        {QStringLiteral("--db"), url.toString(), QStringLiteral("--db-password-file"), file, QStringLiteral("sync")}, 60000, noLibpq);
    EXPECT_EQ(byFile.exitCode, 0) << byFile.out.toStdString() << byFile.err.toStdString();
    EXPECT_FALSE(byFile.out.contains(password));
    EXPECT_FALSE(byFile.err.contains(password));
}
