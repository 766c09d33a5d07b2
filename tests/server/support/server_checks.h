#pragma once
// Checks shared by the SQLite and PostgreSQL suites.
#include <QSqlDatabase>
#include <QString>
#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace tes_server_test {
// Every table and view of the schema answers a select on this connection.
void expectEveryObject(const QSqlDatabase& db);
}
