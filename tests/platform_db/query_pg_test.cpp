// The query component on PostgreSQL: the same contract as on SQLite, with
// native dates, casts and a server that types its parameters.
#include <gtest/gtest.h>

#include "common/testkit.h"

#include <QSqlQuery>
#include <QUrl>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "server/server.h"
#include "server/testing.h"

using namespace platform::db;

namespace {

// Each test gets its own database and a three-row table t. The tests' Query objects are never
// handed a connection, yet they must reach the session opened here, because t is a temporary table
// that no other session can see.
class QueryPg : public ::testing::Test {
protected:
    void SetUp() override
    {
        fresh = server::testing::freshPostgres(server::testing::Content::Nothing);
        if (!fresh) TES_SKIP() << server::testing::postgresSkipReason().toStdString();
        db = std::make_unique<Database>(QStringLiteral("Data_Base"));
        QStringList p = server::connectionParameters(fresh->target());
        // QUrl::password() returns the password percent-decoded, so it is added as its own entry
        // rather than cut from the URL text.
        p << QStringLiteral("PASSWORD=") + QUrl(fresh->target()).password();
        db->setParams(p);
        db->open();
        QSqlQuery q(db->connection());
        ASSERT_TRUE(q.exec("create temp table t (id integer primary key, nome varchar(20), valor numeric(15,2), data date, quando timestamp)"));
        // Row 1 has every column filled, row 2 an empty nome with null dates, and row 3 nothing
        // but its key.
        ASSERT_TRUE(q.exec("insert into t values (1, 'Ana', 10.5, '2024-02-29', '2024-03-01 10:20:30'), (2, '', 0, null, null), (3, null, null, null, null)"));
    }
    void TearDown() override
    {
        // gtest runs TearDown even after a skipped SetUp, when db is still null. The connection
        // goes before fresh, which is released with the fixture.
        if (db) db->close();
        db.reset();
    }
    std::unique_ptr<server::testing::FreshDatabase> fresh;
    std::unique_ptr<Database> db;
};

TEST_F(QueryPg, NullsDatesAndCasts)
{
    Query q;
    q.setSql("select id, nome, valor, data, quando, id::text as texto from t where id = :id");
    EXPECT_EQ(q.paramNames(), QStringList({"id"}));   // the cast is not a parameter
    q.paramByName("id").setInteger(1);
    q.open();
    // The upper-case name must find the column nome, so field lookup ignores case.
    EXPECT_EQ(q.fieldByName("NOME").asString(), "Ana");
    EXPECT_DOUBLE_EQ(q.fieldByName("valor").asFloat(), 10.5);
    EXPECT_EQ(q.fieldByName("data").asDate(), QDate(2024, 2, 29));
    EXPECT_EQ(q.fieldByName("quando").asDateTime(), QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30)));
    EXPECT_EQ(q.fieldByName("texto").asString(), "1");
    q.paramByName("id").setInteger(2);
    // Opening again without a close must run the statement with the new id.
    q.open();
    EXPECT_FALSE(q.fieldByName("nome").isNull());   // '' is not null here
    EXPECT_TRUE(q.fieldByName("data").isNull());
    q.paramByName("id").setInteger(3);
    q.open();
    EXPECT_TRUE(q.fieldByName("nome").isNull());
}

TEST_F(QueryPg, DateParametersAndValuesThatCannotChangeTheStatement)
{
    Query q;
    q.setSql("select count(*) as n from t where data = :d or nome = :nome");
    q.paramByName("d").setDate(QDate(2024, 2, 29));
    // Spliced into the text, this value would make the condition true for all three rows. Bound,
    // it matches no nome, so only row 1 counts, by its date.
    q.paramByName("nome").setString("x' or '1'='1");
    q.open();
    EXPECT_EQ(q.fieldByName("n").asInteger(), 1);
}

TEST_F(QueryPg, CachedUpdatesApply)
{
    Query q;
    q.setCachedUpdates(true);
    q.setSql("select id, nome from t where id = 1");
    q.setUpdateSql({"insert into t (id, nome) values (:id, :nome)", "update t set nome = :nome where id = :old_id",
                    "delete from t where id = :old_id"});
    q.open();
    q.edit();
    q.fieldByName("nome").setString("Beatriz");
    q.post();
    q.append();
    q.fieldByName("id").setInteger(9);
    q.fieldByName("nome").setString("Nove");
    q.post();
    // Posted changes stay in the cache: the table still has 3 rows here, and 4 once applyUpdates
    // has sent the insert and the update.
    EXPECT_EQ(selectValue("select count(*) from t").toInt(), 3);
    q.applyUpdates();
    EXPECT_EQ(selectValue("select nome from t where id = 1").toString(), "Beatriz");
    EXPECT_EQ(selectValue("select count(*) from t").toInt(), 4);
}

TEST_F(QueryPg, ServerErrorTextReachesTheCaller)
{
    Query q;
    q.setSql("insert into t (id) values (:id)");
    // Id 1 is already taken by SetUp's first row, so the insert breaks the primary key.
    q.paramByName("id").setInteger(1);
    try {
        q.execSql();
        FAIL();
    } catch (const DatabaseError& e) {
        // PostgreSQL names an unnamed primary key after its table, hence t_pkey. The name stays
        // the same whatever language the server's messages use.
        EXPECT_NE(std::string(e.what()).find("t_pkey"), std::string::npos) << e.what();
    }
}

}  // namespace
