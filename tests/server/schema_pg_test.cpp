// The schema, its functions, views and the session-private tables on PostgreSQL.
#include <gtest/gtest.h>

#include "common/testkit.h"

#include <QSqlQuery>

#include "server/server.h"
#include "server/support/server_checks.h"
#include "server/testing.h"

using namespace server::testing;

TEST(SchemaPg, EmptySchemaLoadsWithEveryTableAndView)
{
    auto d = freshPostgres(Content::EmptySchema);
    if (!d) TES_SKIP() << postgresSkipReason().toStdString();
    QSqlDatabase db = d->open(QStringLiteral("schema_pg"));
    tes_server_test::expectEveryObject(db);
}

TEST(SchemaPg, DemoLoads)
{
    auto d = freshPostgres(Content::Demo);
    if (!d) TES_SKIP() << postgresSkipReason().toStdString();
    QSqlDatabase db = d->open(QStringLiteral("demo_pg"));
    tes_server_test::expectEveryObject(db);
}
