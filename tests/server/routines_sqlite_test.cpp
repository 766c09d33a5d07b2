// The server routines and the demo data on SQLite.
#include <QUrl>

#include "server/server.h"
#include "server/support/contract_tests.h"

#define FRESH_DATABASE() server::testing::freshSqlite()
SERVER_CONTRACTS(RoutinesSqlite, server::demoUser())
