// What only PostgreSQL has: the role, the clock against the transaction, the
// search path, and a demo never laid over an existing one.
#include <gtest/gtest.h>

#include "common/testkit.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>

#include "platform/db/database.h"
#include "server/server.h"
#include "server/support/server_checks.h"
#include "server/testing.h"

using namespace server::testing;

namespace {
QVariant one(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    return q.next() ? q.value(0) : QVariant();
}
}  // namespace

TEST(SessionPg, RoleIsEnabledAndTheSessionStillWorks)
{
    auto d = freshPostgres();
    if (!d) TES_SKIP() << postgresSkipReason().toStdString();
    QSqlDatabase db = d->open(QStringLiteral("role"));
    QSqlQuery insert(db);
    ASSERT_TRUE(insert.exec("insert into zelvo_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '1', 1)"));
    server::prepareSession(db, 2, QStringLiteral("unused"));
    EXPECT_EQ(one(db, "select current_user").toString(), QStringLiteral("zelvo_user"));
    EXPECT_EQ(server::currentUser(db), QUrl(postgresUrl()).userName()) << "the login user, not the role";
    EXPECT_EQ(server::getEmpresa(db), 2);
    // Under the role: the session tables made before it, the work table, the
    // server's tables and functions.
    EXPECT_EQ(one(db, "select count(*) from zelvo_session").toInt(), 1);
    EXPECT_TRUE(QSqlQuery(db).exec("delete from zelvo_session where substr(name, 1, 5) = '*BDE*'"));
    server::registraInconsistencia(db, {2, QDateTime::currentDateTime(), "K", "E", "D", "erro"});
    server::gravaInconsistencia(db);
    EXPECT_EQ(one(db, "select count(*) from inconsistencia_contabilizacao").toInt(), 1);
    server::createWorkCheque(db);
    EXPECT_EQ(one(db, "select count(*) from work_cheque").toInt(), 0);
    QSqlQuery upd(db);
    EXPECT_TRUE(upd.exec("update zelvo_fin.parametro_pagamento_eletronico set sequencial_paga_eletronico = "
                         "coalesce(sequencial_paga_eletronico, 0) + 1 where sequencial_conta_corrente = 1"))
        << upd.lastError().text().toStdString();
    EXPECT_EQ(one(db, "select count(*) from zelvo_fin.v_pagamento_eletronico").toInt() > 0, true);
    QSqlQuery ddl(db);
    EXPECT_FALSE(ddl.exec("create table zelvo_fin.intrusa (x integer)")) << "the role may not change the schema";
}

TEST(SessionPg, ClockIsTheServersNowNotTheTransactionsStart)
{
    auto d = freshPostgres(Content::EmptySchema);
    if (!d) TES_SKIP() << postgresSkipReason().toStdString();
    QSqlDatabase db = d->open(QStringLiteral("relogio"));
    ASSERT_TRUE(db.transaction());
    const QDateTime first = server::serverClock(db);
    one(db, "select pg_sleep(1.2)");
    const QDateTime second = server::serverClock(db);
    db.rollback();
    EXPECT_GE(first.secsTo(second), 1);
}

TEST(SessionPg, SearchPathReachesTheSchemasAndTheTempTablesComeFirst)
{
    auto d = freshPostgres();
    if (!d) TES_SKIP() << postgresSkipReason().toStdString();
    QSqlDatabase db = d->open(QStringLiteral("path"));
    EXPECT_EQ(one(db, "select count(*) from ocorrencia_retorno").isValid(), true);
    EXPECT_EQ(one(db, "select dummy from dual").toString(), QStringLiteral("X"));
    EXPECT_EQ(one(db, "select so_numero('a1b2')").toString(), QStringLiteral("12"));
    // A second preparation (the library's own connect preparer) is harmless.
    platform::db::Database::setConnectionPreparer(&server::prepareConnection);
    server::prepareConnection(db, platform::db::Engine::PostgreSQL);
    EXPECT_EQ(one(db, "select count(*) from zelvo_session").toInt(), 0);
    platform::db::Database::setConnectionPreparer({});
}

TEST(SessionPg, DemoIsNeverLaidOverExistingSchemas)
{
    auto d = freshPostgres(Content::EmptySchema);
    if (!d) TES_SKIP() << postgresSkipReason().toStdString();
    try {
        server::initDemo(d->target(), d->filesFolder());
        FAIL() << "a second demo over the same database must be refused";
    } catch (const platform::db::DatabaseError& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("O banco de dados já contém os esquemas ZELVO: use um banco vazio para a demonstração."));
    }
    QSqlDatabase db = d->open(QStringLiteral("intacto"));
    EXPECT_EQ(one(db, "select count(*) from zelvo_fin.banco").toInt(), 0) << "the refused run left nothing";
}
