// The main road and its side roads through tesouraria-host and the real
// library, on a fresh SQLite demo database.
#include "tests/remittance/support/roads.h"

using namespace remittance::roads;

namespace {
std::unique_ptr<Env> sqlite() { return std::make_unique<Env>(server::testing::freshSqlite()); }
}  // namespace

TEST(SendSqlite, CleanBatch) { cleanBatch(*sqlite()); }
TEST(SendSqlite, BatchWithInconsistencies) { batchWithInconsistencies(*sqlite()); }
TEST(SendSqlite, MissingFolder) { missingFolder(*sqlite()); }
TEST(SendSqlite, ExistingFile) { existingFile(*sqlite()); }
TEST(SendSqlite, PasswordAndCancel) { passwordAndCancel(*sqlite()); }
TEST(SendSqlite, WriterNames) { writerNames(*sqlite()); }
TEST(SendSqlite, NoRight) { noRight(*sqlite()); }
