/*
 * Runs the query and database components against a real SQLite database in a temporary folder. The
 * fixture opens a Database named Data_Base and seeds one table. The tests then build queries that
 * name no database and still reach that table, so the component has to be open before a query is.
 * Most checks compare what a query holds in memory with what selectValue reads back from the
 * table, since the two differ while updates are cached.
 */
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>

#include "platform/db/database.h"
#include "platform/db/query.h"

using namespace platform::db;

namespace {

// googletest builds a new fixture for each test, so a test may delete or rewrite rows without the
// next one noticing.
class QueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = std::make_unique<Database>(QStringLiteral("Data_Base"));
        db->setParams({QStringLiteral("DRIVER=QSQLITE"), QStringLiteral("SERVER NAME=") + dir.path()});
        db->open();
        QSqlDatabase c = db->connection();
        QSqlQuery q(c);
        ASSERT_TRUE(q.exec("create table t (id integer primary key, nome text, valor numeric, data text)"));
        // Row 1 is filled in, row 2 has empty text and a zero, row 3 has nulls in those same
        // columns. The counts and ids expected below all rest on these three rows.
        ASSERT_TRUE(q.exec("insert into t values (1, 'Ana', 10.5, '2024-02-29'), (2, '', 0, null), (3, null, null, '2024-03-01 10:20:30')"));
    }
    // Declared before db so that it is destroyed after it: the component is gone before the folder
    // is removed.
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
};

TEST_F(QueryTest, NullStaysDistinctFromZeroAndEmpty)
{
    Query q;
    q.setSql("select id, nome, valor, data from t order by id");
    q.open();
    ASSERT_EQ(q.recordCount(), 3);
    // Field names match without regard to case; the column was created as nome.
    EXPECT_FALSE(q.fieldByName("NOME").isNull());
    EXPECT_EQ(q.fieldByName("nome").asString(), "Ana");
    EXPECT_DOUBLE_EQ(q.fieldByName("Valor").asFloat(), 10.5);
    EXPECT_EQ(q.fieldByName("DATA").asDate(), QDate(2024, 2, 29));
    q.next();
    EXPECT_FALSE(q.fieldByName("nome").isNull());
    EXPECT_EQ(q.fieldByName("nome").asString(), "");
    EXPECT_FALSE(q.fieldByName("valor").isNull());
    EXPECT_TRUE(q.fieldByName("data").isNull());
    q.next();
    EXPECT_TRUE(q.fieldByName("nome").isNull());
    EXPECT_TRUE(q.fieldByName("valor").isNull());
    // A null amount reads as 0.0, the same as the zero stored in row 2, so isNull is what tells
    // them apart.
    EXPECT_EQ(q.fieldByName("valor").asFloat(), 0.0);
    EXPECT_EQ(q.fieldByName("data").asDateTime(), QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30)));
    // open leaves the cursor on row 1, so two steps reach row 3 and this third one passes the end.
    q.next();
    EXPECT_TRUE(q.eof());
    EXPECT_THROW(q.fieldByName("nao_existe"), DatabaseError);
}

TEST_F(QueryTest, ParametersSurviveSqlEditsAndBindByName)
{
    Query q;
    q.setSql("select id from t where id >= :minimo");
    q.paramByName("MINIMO").setInteger(2);
    q.addSql(" and (nome = :nome or :nome is null)");   // the value of :minimo is kept
    // :nome occurs twice in the text but is listed once, and the names follow the order of their
    // first appearance.
    EXPECT_EQ(q.paramNames(), QStringList({"minimo", "nome"}));
    // Clearing binds null, so ":nome is null" holds and rows 2 and 3 both pass.
    q.paramByName("nome").clear();
    q.open();
    EXPECT_EQ(q.recordCount(), 2);
    // Empty text must not be bound as null: only row 2 has an empty name, whereas null would again
    // give two rows. The second open reruns the query with the new value without a close.
    q.paramByName("nome").setString("");
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName("id").asInteger(), 2);
    EXPECT_THROW(q.paramByName("outro"), DatabaseError);
}

TEST_F(QueryTest, ParameterMarkersInsideLiteralsAndCommentsAreText)
{
    Query q;
    // The line break ends the "--" comment, which makes :id the one real marker. The others sit in
    // a literal, a block comment and a line comment.
    q.setSql("select ':x' as a, /* :y */ id from t -- :z\n where id = :id");
    EXPECT_EQ(q.paramNames(), QStringList({"id"}));
    q.paramByName("id").setInteger(1);
    q.open();
    EXPECT_EQ(q.fieldByName("a").asString(), ":x");
}

TEST_F(QueryTest, ValueCannotChangeTheStatement)
{
    Query q;
    q.setSql("select count(*) n from t where nome = :nome");
    // Pasted into the statement, this text would make the condition true for every row and count
    // 3. Bound as a value it is just a name that no row has.
    q.paramByName("nome").setString("x' or '1'='1");
    q.open();
    EXPECT_EQ(q.fieldByName("n").asInteger(), 0);
}

// The column holds text, so equality is by characters: the date has to bind as 2024-02-29, and the
// date with time as 2024-03-01 10:20:30, with a blank between and no milliseconds.
TEST_F(QueryTest, DatesBindAsTheStoredText)
{
    Query q;
    q.setSql("select id from t where data = :d");
    q.paramByName("d").setDate(QDate(2024, 2, 29));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    q.paramByName("d").setDateTime(QDateTime(QDate(2024, 3, 1), QTime(10, 20, 30)));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName("id").asInteger(), 3);
}

TEST_F(QueryTest, CachedUpdatesStayInMemoryUntilApplied)
{
    Query q;
    q.setCachedUpdates(true);
    q.setSql("select id, nome from t where id = 1");
    // The statements go in the order insert, update, delete.
    q.setUpdateSql({"insert into t (id, nome) values (:id, :nome)", "update t set nome = :nome where id = :old_id",
                    "delete from t where id = :old_id"});
    q.open();
    q.deleteRow();   // the placeholder row goes
    EXPECT_EQ(q.recordCount(), 0);
    for (int id : {10, 11}) {
        q.append();
        q.fieldByName("id").setInteger(id);
        q.fieldByName("nome").setString(QString::number(id));
        q.post();
    }
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(selectValue("select count(*) from t").toInt(), 3);   // nothing written yet
    // Cancelling drops the deletion and both appended rows together.
    q.cancelUpdates();
    EXPECT_EQ(q.recordCount(), 1);   // back to the row as read
    q.first();
    q.edit();
    q.fieldByName("nome").setString("Beatriz");
    q.post();
    q.append();
    q.fieldByName("id").setInteger(12);
    q.post();
    // Sends the update of row 1 and the insert of row 12, so the table goes from 3 rows to 4.
    q.applyUpdates();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(selectValue("select nome from t where id = 1").toString(), "Beatriz");
    EXPECT_EQ(selectValue("select count(*) from t").toInt(), 4);
}

// A field can be read while browsing but set only after edit or append. Once the query is closed,
// even looking the field up throws.
TEST_F(QueryTest, WritingOutsideEditIsRefused)
{
    Query q;
    q.setSql("select id from t");
    q.open();
    EXPECT_THROW(q.fieldByName("id").setInteger(5), DatabaseError);
    q.close();
    EXPECT_THROW(q.fieldByName("id"), DatabaseError);
}

TEST_F(QueryTest, SqlErrorCarriesTheDriverText)
{
    Query q;
    q.setSql("select nope from t");
    try {
        q.open();
        // Without this, an open that succeeded would let the test pass unnoticed.
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("nope"), std::string::npos);
    }
}

TEST_F(QueryTest, ParametersAreOrderedNameValueLines)
{
    Database d(QStringLiteral("Outra"));
    // The final line end must not add an empty fourth entry.
    d.setParamsText("SERVER NAME=x\r\nUSER NAME=ana\r\nLANGUAGE=2\r\n");
    EXPECT_EQ(d.params().size(), 3);
    EXPECT_EQ(d.param("user name"), "ana");
    EXPECT_EQ(d.param("PASSWORD"), "");
    // A name not yet present is added at the end, leaving the order of the others alone.
    d.setParam("PASSWORD", "s");
    EXPECT_EQ(d.params().last(), "PASSWORD=s");
}

TEST(DatabaseAdopt, RefusesAHandleThatIsNotAnOpenConnection)
{
    Database d(QStringLiteral("Adocao"));
    EXPECT_THROW(d.adoptHandle(Handle{QStringLiteral("nao_existe")}), DatabaseError);
    EXPECT_FALSE(d.connected());
    {
        // The inner block ends this object before removeDatabase runs, because Qt warns when a
        // connection is removed while a QSqlDatabase still refers to it.
        QSqlDatabase closed = QSqlDatabase::addDatabase("QSQLITE", "fechada");
        closed.setDatabaseName(":memory:");
    }
    EXPECT_THROW(d.adoptHandle(Handle{QStringLiteral("fechada")}), DatabaseError);
    QSqlDatabase::removeDatabase("fechada");
}

// SQLite can create a missing file but not a missing folder, so open has to fail here and leave
// the component unconnected.
TEST(DatabaseOpen, MissingFolderIsAClearErrorAndLeavesNoConnection)
{
    Database d(QStringLiteral("SemPasta"));
    d.setParams({QStringLiteral("DRIVER=QSQLITE"), QStringLiteral("SERVER NAME=/nao/existe/pasta")});
    EXPECT_THROW(d.open(), DatabaseError);
    EXPECT_FALSE(d.connected());
}

}  // namespace

namespace {
TEST_F(QueryTest, DeleteWrittenAtOnceWithoutCachedUpdates)
{
    Query q;
    q.setSql("select id from t order by id");
    // The blank entries hold the places of insert and update, which this test does not use.
    q.setUpdateSql({{}, {}, "delete from t where id = :old_id"});
    q.open();
    q.next();   // the middle row
    q.deleteRow();
    EXPECT_EQ(selectValue("select count(*) from t").toInt(), 2);
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldByName("id").asInteger(), 3);   // the next row is current
    q.deleteRow();                                    // the last: the previous becomes current
    EXPECT_EQ(q.fieldByName("id").asInteger(), 1);
    q.deleteRow();                                    // the only one left
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.recordCount(), 0);
    EXPECT_EQ(selectValue("select count(*) from t").toInt(), 0);
    EXPECT_THROW(q.deleteRow(), DatabaseError);
}

// The row may leave memory only once its delete has succeeded; here the table does not exist, so
// all three rows stay and row 1 is still current.
TEST_F(QueryTest, AFailedImmediateDeleteKeepsTheRow)
{
    Query q;
    q.setSql("select id from t order by id");
    q.setUpdateSql({{}, {}, "delete from tabela_que_nao_existe where id = :old_id"});
    q.open();
    EXPECT_THROW(q.deleteRow(), DatabaseError);
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_EQ(q.fieldByName("id").asInteger(), 1);
}
}  // namespace
