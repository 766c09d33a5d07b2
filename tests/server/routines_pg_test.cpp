// The server routines and the demo data on PostgreSQL.
#include <QUrl>

#include "server/server.h"
#include "server/support/contract_tests.h"

#define FRESH_DATABASE() server::testing::freshPostgres()
SERVER_CONTRACTS(RoutinesPg, QUrl(server::testing::postgresUrl()).userName())
