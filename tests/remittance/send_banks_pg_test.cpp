// The demo's HSBC, Banco Real, Santander and Bradesco CNAB 240 batches sent on
// a fresh PostgreSQL demo database (TESOURARIA_PG_URL).
#include "tests/remittance/support/cnab240_banks.h"

using namespace remittance::roads;
using namespace remittance::banks::testing;

// A macro rather than a function because GTEST_SKIP returns from the function it stands in, which
// must be the test body. The null check comes before the move into the environment.
#define PG_ENV()                                                                      \
    auto d = server::testing::freshPostgres();                                        \
    if (!d) GTEST_SKIP() << server::testing::postgresSkipReason().toStdString();      \
    Env e(std::move(d));                                                              \
    if (!e.unusable().isEmpty()) GTEST_SKIP() << e.unusable().toStdString();

TEST(BanksSendPostgres, AllFour)
{
    PG_ENV();
    useBradescoCnab240(e);
    // The four batches share one database, so Bradesco's register row is switched before the loop
    // reaches its batch.
    for (const BankCase& c : {kHsbc, kReal, kSantander, kBradesco}) sendsAndRecords(e, c);
}
TEST(BanksSendPostgres, BadItemsRefused)
{
    PG_ENV();
    useBradescoCnab240(e);
    for (const BankCase& c : {kHsbc, kReal, kSantander, kBradesco}) refusesBadItems(e, c);
}
