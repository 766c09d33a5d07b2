// The main road and its side roads through tesouraria-host and the real
// library, on a fresh PostgreSQL demo database (TESOURARIA_PG_URL).
#include "tests/remittance/support/roads.h"
#include "common/testkit.h"

using namespace remittance::roads;

namespace {
std::unique_ptr<Env> postgres()
{
    auto d = server::testing::freshPostgres();
    return d ? std::make_unique<Env>(std::move(d)) : nullptr;
}
}  // namespace

#define PG_ENV()                                                                  \
    auto env = postgres();                                                        \
    if (!env) TES_SKIP() << server::testing::postgresSkipReason().toStdString(); \
    if (!env->unusable().isEmpty()) TES_SKIP() << env->unusable().toStdString();

TEST(SendPostgres, CleanBatch) { PG_ENV(); cleanBatch(*env); }
TEST(SendPostgres, BatchWithInconsistencies) { PG_ENV(); batchWithInconsistencies(*env); }
TEST(SendPostgres, MissingFolder) { PG_ENV(); missingFolder(*env); }
TEST(SendPostgres, ExistingFile) { PG_ENV(); existingFile(*env); }
TEST(SendPostgres, PasswordAndCancel) { PG_ENV(); passwordAndCancel(*env); }
TEST(SendPostgres, WriterNames) { PG_ENV(); writerNames(*env); }
