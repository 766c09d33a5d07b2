// The demo's HSBC, Banco Real, Santander and Bradesco CNAB 240 batches sent on
// a fresh SQLite demo database.
#include "tests/remittance/support/cnab240_banks.h"

using namespace remittance::roads;
using namespace remittance::banks::testing;

// Each test that expands this gets its own fresh database, so a batch sent in one test is still
// unsent in the next.
#define SQLITE_ENV()                                                                \
    Env e(server::testing::freshSqlite());                                         \
    if (!e.unusable().isEmpty()) GTEST_SKIP() << e.unusable().toStdString();

TEST(BanksSendSqlite, Hsbc) { SQLITE_ENV(); sendsAndRecords(e, kHsbc); }
TEST(BanksSendSqlite, Real) { SQLITE_ENV(); sendsAndRecords(e, kReal); }
TEST(BanksSendSqlite, Santander) { SQLITE_ENV(); sendsAndRecords(e, kSantander); }
TEST(BanksSendSqlite, BradescoCnab240)
{
    SQLITE_ENV();
    useBradescoCnab240(e);
    sendsAndRecords(e, kBradesco);
}
TEST(BanksSendSqlite, BadItemsRefused)
{
    SQLITE_ENV();
    useBradescoCnab240(e);
    // The bad rows pile up in one database, but each call picks them from its own batch and
    // expects that batch to stay at situation A.
    for (const BankCase& c : {kHsbc, kReal, kSantander, kBradesco}) refusesBadItems(e, c);
}
