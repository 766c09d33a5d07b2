// The demo's bank-layout batches sent on a fresh PostgreSQL demo database
// (TESOURARIA_PG_URL).
#include "tests/fixed_width/support/send_cases.h"
#include "common/testkit.h"

using namespace remittance::roads;
using namespace remittance::fixed_width::testing;

// Sends each bank's demo batch through sendsAndRecords on a new PostgreSQL database. The macro
// declares the environment inside the test body, and skips the test when no database can be had or
// the environment is unusable.
#define PG_ENV()                                                                      \
    auto d = server::testing::freshPostgres();                                        \
    if (!d) TES_SKIP() << server::testing::postgresSkipReason().toStdString();      \
    Env e(std::move(d));                                                              \
    if (!e.unusable().isEmpty()) TES_SKIP() << e.unusable().toStdString();

TEST(LayoutsSendPostgres, Bradesco500) { PG_ENV(); sendsAndRecords(e, {3, 4, 500}); }
TEST(LayoutsSendPostgres, Safra400) { PG_ENV(); sendsAndRecords(e, {9, 9, 400}); }
TEST(LayoutsSendPostgres, CitibankPayTrl) { PG_ENV(); sendsAndRecords(e, {10, 10, 0}); }
// Two batches of account 8 share one environment, so the second is sent after the first was
// recorded.
TEST(LayoutsSendPostgres, Unibanco320) { PG_ENV(); sendsAndRecords(e, {8, 8, 320}); sendsAndRecords(e, {40901, 8, 320}); }
