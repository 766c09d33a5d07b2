// The session hand-over and the library's start and end, over a host
// connection of the test's own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QSqlQuery>

#include "bridge/datamodule.h"
#include "common/testkit.h"
#include "bridge/library.h"
#include "platform/db/query.h"
#include "platform/ui/scripted.h"

namespace {

// Gives each test a new in-memory SQLite connection named host_test, which plays the host's part;
// the library reaches it through `handle`, which holds only that name.
class HandOver : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "host_test");
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("create temp table zelvo_session (name text, c_value text, n_value numeric)"));
    }
    void TearDown() override
    {
        // The library lets go first, because it works on this connection and the connection is
        // closed and removed next.
        bridge::libExit();
        // The false keeps database() from opening the connection again just to close it.
        QSqlDatabase::database("host_test", false).close();
        QSqlDatabase::removeDatabase("host_test");
    }
    // `order` goes into n_value, which decides the place in the parameter list; an empty QVariant
    // is stored as null.
    void row(const QString& name, const QVariant& value, int order)
    {
        QSqlQuery q(QSqlDatabase::database("host_test"));
        q.prepare("insert into zelvo_session values (?, ?, ?)");
        q.addBindValue(name);
        q.addBindValue(value);
        q.addBindValue(order);
        ASSERT_TRUE(q.exec());
    }
    int rows(const QString& where)
    {
        QSqlQuery q(QSqlDatabase::database("host_test"));
        q.exec("select count(*) from zelvo_session where " + where);
        q.next();
        return q.value(0).toInt();
    }
    platform::db::Handle handle{QStringLiteral("host_test")};
};

TEST_F(HandOver, RowsBecomeOrderedParametersAndAreConsumed)
{
    // Inserted against their order numbers, so the expected list shows sorting by n_value and not
    // by insertion.
    row("*BDE*USER NAME", "ana", 2);
    row("*BDE*SERVER NAME", "srv", 1);
    // The prefix is taken out wherever it stands in the name, which leaves "XY".
    row("*BDE*X*BDE*Y", "v", 3);
    row("*BDE*NULO", QVariant(), 4);
    row("OUTRO", "fica", 5);
    row("*bde*minusculo", "fica", 6);   // the prefix is case-sensitive
    bridge::dbSync(&handle);
    ASSERT_NE(DataModule_Library, nullptr);
    EXPECT_EQ(DataModule_Library->Database1->params(),
              QStringList({"SERVER NAME=srv", "USER NAME=ana", "XY=v", "NULO="}));
    EXPECT_EQ(rows("substr(name, 1, 5) = '*BDE*'"), 0);
    // The two rows without the exact prefix are left in the table.
    EXPECT_EQ(rows("1 = 1"), 2);
    // Every library query now runs on the host's connection.
    EXPECT_EQ(platform::db::selectValue("select count(*) from zelvo_session").toInt(), 2);
}

TEST_F(HandOver, LanguageFromTheParameters)
{
    const struct {
        const char* value;
        int language;
    } cases[] = {{nullptr, 1}, {"2", 2}, {"3", 3}, {"x", 1}, {"2.5", 1}, {"", 1}, {"9", 1}};
    // The cases share one library, and each sync consumes its row, so the next case sees only its
    // own. "x" after "3" shows that an invalid value goes back to 1, and "2.5" is not cut to 2.
    for (const auto& c : cases) {
        if (c.value) row("*BDE*LANGUAGE", QString::fromLatin1(c.value), 1);
        bridge::dbSync(&handle);
        EXPECT_EQ(DataModule_Library->activeLanguage(), c.language) << (c.value ? c.value : "(none)");
    }
}

TEST_F(HandOver, SecondSyncWithoutRowsInstallsAnEmptyList)
{
    row("*BDE*USER NAME", "ana", 1);
    bridge::dbSync(&handle);
    // The first call used up the row, so this one finds none and must replace the old list, not
    // keep it.
    bridge::dbSync(&handle);
    EXPECT_TRUE(DataModule_Library->Database1->params().isEmpty());
}

TEST_F(HandOver, BadHandleFailsAndLeavesTheLibraryAsItWas)
{
    platform::db::Handle bad{QStringLiteral("nao_existe")};
    try {
        bridge::dbSync(&bad);
        FAIL();
    } catch (const platform::db::DatabaseError& e) {
        EXPECT_STREQ(e.what(), "Database handle owned by a different session");
    }
    // The failed first call still creates the library object, only without a connection.
    EXPECT_FALSE(DataModule_Library->Database1->connected());
    row("*BDE*USER NAME", "ana", 1);
    bridge::dbSync(&handle);
    // The same failure after a good sync must leave both connection and parameters in place.
    EXPECT_THROW(bridge::dbSync(&bad), platform::db::DatabaseError);
    EXPECT_TRUE(DataModule_Library->Database1->connected());   // still on the good handle
    EXPECT_EQ(DataModule_Library->Database1->params(), QStringList({"USER NAME=ana"}));
}

TEST_F(HandOver, LibExitFreesTheLibraryAndLeavesTheHostConnectionOpen)
{
    bridge::dbSync(&handle);
    bridge::libExit();
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_FALSE(bridge::started());
    QSqlQuery q(QSqlDatabase::database("host_test"));
    EXPECT_TRUE(q.exec("select 1") && q.next());
    bridge::libExit();   // a second call does nothing
}

class ClockTest : public HandOver {
protected:
    // Fixes the server at 10:00 and the local clock at the given time on the same day. The lambdas
    // copy their values because they outlive this call.
    void at(const QTime& local)
    {
        const QDate d(2026, 12, 19);
        bridge::setServerClock([d] { return QDateTime(d, QTime(10, 0)); });
        bridge::setLocalClock([d, local] { return QDateTime(d, local); });
    }
    void TearDown() override
    {
        // Empty functions drop the fixed clocks, so they do not reach later tests.
        bridge::setServerClock({});
        bridge::setLocalClock({});
        HandOver::TearDown();
    }
};

// An eighth of a day is three hours, so 13:00 and 07:00 lie exactly on the limit around 10:00, and
// both are still allowed.
TEST_F(ClockTest, ModalShowAtExactlyOneEighthOfADay)
{
    auto script = platform::ui::ScriptedAnswerer::install();
    bridge::dbSync(&handle);
    for (QTime local : {QTime(13, 0, 0), QTime(7, 0, 0)}) {
        at(local);
        QPointer<QDialog> d = new QDialog;
        {
            // Set up before the show, because a modal show does not return until the dialog is
            // accepted.
            auto answer = testkit::onModal(testkit::modalIs(d), [&](QWidget*) { d->accept(); });
            MostraFormulario(d, true);
            EXPECT_TRUE(answer.answered()) << local.toString().toStdString();
        }
        EXPECT_TRUE(d.isNull()) << "the form is freed after a modal show";
    }
    EXPECT_TRUE(script->shown().empty());
}

// One second beyond the three hours on either side: no dialog appears, one warning does, and the
// form is freed all the same.
TEST_F(ClockTest, ModalShowRefusedPastTheLimit)
{
    auto script = platform::ui::ScriptedAnswerer::install();
    bridge::dbSync(&handle);
    for (QTime local : {QTime(13, 0, 1), QTime(6, 59, 59)}) {
        // Empties the script's record, so the count of one below holds for each round.
        script->clear();
        at(local);
        QPointer<QDialog> d = new QDialog;
        testkit::NoModal none;
        MostraFormulario(d, true);
        EXPECT_EQ(none.seen(), QStringList());
        EXPECT_TRUE(d.isNull());
        ASSERT_EQ(script->messages().size(), 1u);
        EXPECT_EQ(script->messages()[0].text, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        EXPECT_EQ(script->messages()[0].kind, platform::ui::MessageKind::Warning);
    }
}

TEST_F(ClockTest, ModelessShowReturnsAtOnceAndClosingFreesIt)
{
    bridge::dbSync(&handle);
    at(QTime(23, 0));   // the clock test is not made for a modeless show
    QPointer<QDialog> d = new QDialog;
    MostraFormulario(d, false);
    ASSERT_FALSE(d.isNull());
    EXPECT_TRUE(d->isVisible());
    d->close();
    // Closing only schedules the deletion, and no event loop runs here, so the deferred delete is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
    // One left open is freed by LibExit.
    QPointer<QDialog> open = new QDialog;
    MostraFormulario(open, false);
    bridge::libExit();
    EXPECT_TRUE(open.isNull());
}

}  // namespace
