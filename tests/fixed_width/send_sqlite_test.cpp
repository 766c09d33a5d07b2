// The demo's bank-layout batches sent on a fresh SQLite demo database.
#include "tests/fixed_width/support/send_cases.h"
#include "common/testkit.h"

using namespace remittance::roads;
using namespace remittance::fixed_width::testing;

// Runs the same batches as the PostgreSQL tests, each test on its own new SQLite database, and
// skips when the environment is unusable.
#define SQLITE_ENV()                                                                \
    Env e(server::testing::freshSqlite());                                         \
    if (!e.unusable().isEmpty()) TES_SKIP() << e.unusable().toStdString();

TEST(LayoutsSendSqlite, Bradesco500) { SQLITE_ENV(); sendsAndRecords(e, {3, 4, 500}); }
TEST(LayoutsSendSqlite, Safra400) { SQLITE_ENV(); sendsAndRecords(e, {9, 9, 400}); }
// A length of 0 makes sendsAndRecords expect 600 characters on PAY lines and 100 on the others.
TEST(LayoutsSendSqlite, CitibankPayTrl) { SQLITE_ENV(); sendsAndRecords(e, {10, 10, 0}); }
TEST(LayoutsSendSqlite, Unibanco320) { SQLITE_ENV(); sendsAndRecords(e, {8, 8, 320}); sendsAndRecords(e, {40901, 8, 320}); }
