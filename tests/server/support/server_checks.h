#pragma once
// Checks shared by the SQLite and PostgreSQL suites.
#include <QSqlDatabase>

namespace tes_server_test {
// Every table and view of the schema answers a select on this connection.
void expectEveryObject(const QSqlDatabase& db);
}
