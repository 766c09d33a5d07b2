// The database side of a remittance run on PostgreSQL (TESOURARIA_PG_URL).
#include "tests/remittance/support/store_cases.h"
#include "common/testkit.h"

using namespace remittance;
using namespace remittance::storecases;

namespace {
// Returns null when no PostgreSQL database can be had, so the caller must test the pointer before
// using it. Otherwise ownership of the database passes to the Demo.
std::unique_ptr<Demo> demo()
{
    auto d = server::testing::freshPostgres();
    return d ? std::make_unique<Demo>(std::move(d)) : nullptr;
}
}  // namespace

// Leaves the variable d in the test body for the case that follows on the same line. The skip
// returns from the test first, so *d is never reached with a null pointer.
#define PG_DEMO()                                                                 \
    auto d = demo();                                                              \
    if (!d) TES_SKIP() << server::testing::postgresSkipReason().toStdString();

TEST(StorePostgres, ItemsWithTheirComputedColumns) { PG_DEMO(); itemsWithTheirComputedColumns(*d); }
TEST(StorePostgres, DaysLateAndMora) { PG_DEMO(); daysLateAndMora(*d); }
TEST(StorePostgres, EachItemReadsAsIfAlone) { PG_DEMO(); eachItemReadsAsIfAlone(*d); }
TEST(StorePostgres, RemittanceNumberOfADate) { PG_DEMO(); remittanceNumberOfADate(*d); }
TEST(StorePostgres, LogOfEachRun) { PG_DEMO(); logOfEachRun(*d); }
TEST(StorePostgres, SettledTitlesOfTheBatch) { PG_DEMO(); settledTitlesOfTheBatch(*d); }
TEST(StorePostgres, RecordingOnlyWhileApproved) { PG_DEMO(); recordingOnlyWhileApproved(*d); }
TEST(StorePostgres, AFailedPublishRecordsNothing) { PG_DEMO(); aFailedPublishRecordsNothing(*d); }
TEST(StorePostgres, CancelOnlyWhatExists) { PG_DEMO(); cancelOnlyWhatExists(*d); }
TEST(StorePostgres, WriterNameAndRight) { PG_DEMO(); writerNameAndRight(*d); }
// PostgreSQL reads the bare 500 as milliseconds: under this setting a statement blocked by another
// session's lock fails after half a second instead of waiting on.
TEST(StorePostgres, TwoWorkstationsAtOnce) { PG_DEMO(); twoWorkstationsAtOnce(*d, "SET statement_timeout = 500"); }
