// The database side of a remittance run on SQLite, and the computed columns
// of the item source.
#include "tests/remittance/support/store_cases.h"

using namespace remittance;
using namespace remittance::storecases;

namespace {
// Each call builds a new database. In the tests below the temporary pointer lives until the end of
// the full expression, so the Demo outlasts the case run on it.
std::unique_ptr<Demo> demo() { return std::make_unique<Demo>(server::testing::freshSqlite()); }
}  // namespace

TEST(StoreSqlite, ItemsWithTheirComputedColumns) { itemsWithTheirComputedColumns(*demo()); }
TEST(StoreSqlite, DaysLateAndMora) { daysLateAndMora(*demo()); }
TEST(StoreSqlite, EachItemReadsAsIfAlone) { eachItemReadsAsIfAlone(*demo()); }
TEST(StoreSqlite, RemittanceNumberOfADate) { remittanceNumberOfADate(*demo()); }
TEST(StoreSqlite, LogOfEachRun) { logOfEachRun(*demo()); }
TEST(StoreSqlite, SettledTitlesOfTheBatch) { settledTitlesOfTheBatch(*demo()); }
TEST(StoreSqlite, RecordingOnlyWhileApproved) { recordingOnlyWhileApproved(*demo()); }
TEST(StoreSqlite, AFailedPublishRecordsNothing) { aFailedPublishRecordsNothing(*demo()); }
TEST(StoreSqlite, CancelOnlyWhatExists) { cancelOnlyWhatExists(*demo()); }
TEST(StoreSqlite, WriterNameAndRight) { writerNameAndRight(*demo()); }
// SQLite's timeout is also in milliseconds: a locked database is retried for about 200 ms before
// the statement fails as busy.
TEST(StoreSqlite, TwoWorkstationsAtOnce) { twoWorkstationsAtOnce(*demo(), "PRAGMA busy_timeout = 200"); }

// A weekend due date paid on the following Monday is not late. Paid on Tuesday, the days count
// from the original date: Saturday 16 to Tuesday 19 gives 3, not 1. An invalid date on either side
// gives 0.
TEST(ItemColumns, DaysLate)
{
    const QDate monday(2024, 3, 18), tuesday(2024, 3, 19);
    struct { QDate due, payment; int days; } cases[] = {
        {QDate(2024, 3, 16), monday, 0},    // Saturday before a Monday payment
        {QDate(2024, 3, 17), monday, 0},    // Sunday before
        {QDate(2024, 3, 15), monday, 3},    // Friday before
        {QDate(2024, 3, 16), tuesday, 3},   // Saturday before a Tuesday payment
        {QDate(2024, 3, 25), monday, -7},   // paid early
        {QDate(), monday, 0},
        {QDate(2024, 3, 15), QDate(), 0},
    };
    for (auto c : cases) EXPECT_EQ(data::diasAtraso(c.due, c.payment), c.days) << c.due.toString().toStdString();
}

TEST(ItemColumns, CpfColumn)
{
    // Punctuation goes and zeros before the last two digits fill the column to 15: 123456789 +
    // 0000 + 09 here, 123456780001 + 0 + 95 for the CNPJ below.
    EXPECT_EQ(data::cpfColumn("123.456.789-09"), "123456789000009");
    EXPECT_EQ(data::cpfColumn("12.345.678/0001-95"), "123456780001095");
    EXPECT_EQ(data::cpfColumn(""), "");
}

TEST(ItemColumns, NextNumberOfTheNames)
{
    EXPECT_EQ(data::nextNumberOf({}), 0);
    EXPECT_EQ(data::nextNumberOf({"PG150300", "PG150301"}), 2);
    // The result does not wrap after 99, so it can need three digits.
    EXPECT_EQ(data::nextNumberOf({"PG150399"}), 100);
    EXPECT_EQ(data::nextNumberOf({"avulso", "PG1503AB"}), 0);
    // The number follows the name's final digits, not how many names there are: 04 gives 5, and
    // the name without a number is passed over.
    EXPECT_EQ(data::nextNumberOf({"avulso", "PG150304"}), 5);
}
