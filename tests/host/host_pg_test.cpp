// tesouraria-host driving the real library on PostgreSQL.
#include <gtest/gtest.h>

#include "common/testkit.h"

#include <QTemporaryDir>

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
    host_tests::checkMainRoad(fresh->target(), files.path());
}
