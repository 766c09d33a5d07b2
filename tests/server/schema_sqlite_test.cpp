// The schema, its views and the session-private tables on SQLite.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "server/server.h"
#include "server/testing.h"
#include "server/support/server_checks.h"

using namespace server::testing;

TEST(SchemaSqlite, EmptySchemaLoadsWithEveryTableAndView)
{
    auto d = freshSqlite(Content::EmptySchema);
    QSqlDatabase db = d->open(QStringLiteral("schema_sqlite"));
    tes_server_test::expectEveryObject(db);
}

TEST(SchemaSqlite, DemoLoads)
{
    auto d = freshSqlite(Content::Demo);
    QSqlDatabase db = d->open(QStringLiteral("demo_sqlite"));
    tes_server_test::expectEveryObject(db);
}
