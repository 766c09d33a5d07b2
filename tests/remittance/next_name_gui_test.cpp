// The name proposed when the day's remittance file exists: the next free
// two-digit number in the same folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "remittance/ui/run_ui.h"

TEST(NextFreeFileName, TheNextNumberOfTheDayNotTakenInTheFolder)
{
    QTemporaryDir dir;
    auto touch = [&](const char* name) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    touch("PG191200.REM");
    touch("PG191201.REM");
    touch("PG191203.REM");
    touch("PG191299.REM");
    EXPECT_EQ(remittance::nextFreeFileName(dir.filePath("PG191200.REM")), "PG191202.REM");
    EXPECT_EQ(remittance::nextFreeFileName(dir.filePath("PG191202.REM")), "PG191204.REM");
    // A file kept aside (.rejeitado) does not take its name.
    touch("PG191204.REM.rejeitado");
    EXPECT_EQ(remittance::nextFreeFileName(dir.filePath("PG191203.REM")), "PG191204.REM");
    // Nothing left to propose: the dialog opens at the existing name.
    EXPECT_EQ(remittance::nextFreeFileName(dir.filePath("PG191299.REM")), "");
    EXPECT_EQ(remittance::nextFreeFileName(dir.filePath("AVULSO.REM")), "");
}
