/*
 * Opens an in-memory SQLite connection under a fixed name, hands it to the database component and
 * takes both down again. exec and connection look it up by that name.
 */
#include "bridge_forms/support/memory_db.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

MemoryDb::MemoryDb() : conn_(QStringLiteral("bridge_forms_test")) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn_);
    db.setDatabaseName(QStringLiteral(":memory:"));
    EXPECT_TRUE(db.open());
    exec(QStringLiteral("ATTACH DATABASE ':memory:' AS ZELVO_FIS"));
    db_ = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
    db_->adoptHandle(platform::db::Handle{conn_});
}

// The component lets go before the connection closes. The false keeps the lookup from opening it
// again, and no QSqlDatabase copy is alive when removeDatabase runs.
MemoryDb::~MemoryDb() {
    db_->closeDataSets();
    db_->detach();
    db_.reset();
    QSqlDatabase::database(conn_, false).close();
    QSqlDatabase::removeDatabase(conn_);
}

QSqlDatabase MemoryDb::connection() const { return QSqlDatabase::database(conn_, false); }

void MemoryDb::exec(const QString& sql) {
    QSqlQuery q(connection());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}
