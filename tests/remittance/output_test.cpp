// The remittance file: single-byte lines ended by CR LF under a temporary
// name, moved to the final name only when accepted and never over another
// file, set aside as ".rejeitado" otherwise.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "remittance/core/output.h"
#include "remittance/core/run.h"

using namespace remittance;

namespace {
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QStringList names(const QTemporaryDir& d) { return QDir(d.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
}  // namespace

TEST(RemittanceFile, WindowsLinesUnderATemporaryNameUntilPublished)
{
    QTemporaryDir dir;
    const QString final = dir.filePath("PG010100.REM");
    {
        RemittanceFile f(final);
        EXPECT_TRUE(QFileInfo(f.tempPath()).fileName().startsWith(".PG010100.REM."));
        EXPECT_EQ(QFileInfo(f.tempPath()).absolutePath(), QFileInfo(final).absolutePath());
        f.writeLine(QString::fromUtf8("AÇÃO €"));
        f.writeLine(QString::fromUtf8("ĀB"));   // no Windows-1252 byte: a blank
        EXPECT_FALSE(QFile::exists(final));
        ASSERT_TRUE(f.publish());
        EXPECT_EQ(f.lines(), 2);
    }
    EXPECT_EQ(names(dir), QStringList{"PG010100.REM"});
    EXPECT_EQ(read(final), QByteArray("A\xC7\xC3O \x80\r\n B\r\n"));
    // The bank's software reads it through the group; nobody else may.
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(final).constData(), &st), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0660 & ~mask);
    EXPECT_EQ(st.st_mode & 0007, 0u);
}

TEST(RemittanceFile, DigestIsThatOfTheBytesOnTheDisk)
{
    // Summed while written: over several flushes of the write buffer, with
    // characters of one byte, of Windows-1252 and of none, it is the digest
    // of the file as read back, before and after publishing.
    QTemporaryDir dir;
    const QString final = dir.filePath("PG020200.REM");
    RemittanceFile f(final);
    for (int i = 0; i < 9000; ++i)
        f.writeLine(QString::number(i).rightJustified(8, u'0') + QString::fromUtf8(" AÇÃO € Ā ").repeated(23));
    f.close();
    const QByteArray onDisk = RemittanceFile::digestOf(f.tempPath());
    ASSERT_EQ(onDisk.size(), 64);
    EXPECT_GT(QFileInfo(f.tempPath()).size(), 2 << 20);
    EXPECT_EQ(f.digest(), onDisk);
    ASSERT_TRUE(f.publish());
    EXPECT_EQ(f.digest(), onDisk);
    EXPECT_EQ(RemittanceFile::digestOf(final), onDisk);
}

TEST(RemittanceFile, NeverReplacesAFileThatAppeared)
{
    QTemporaryDir dir;
    const QString final = dir.filePath("PG010100.REM");
    RemittanceFile f(final);
    f.writeLine("novo");
    QFile other(final);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("outro");
    other.close();
    EXPECT_FALSE(f.publish());
    EXPECT_EQ(read(final), "outro");
    EXPECT_EQ(f.reject(), final + ".rejeitado");
    EXPECT_EQ(read(final + ".rejeitado"), "novo\r\n");
}

TEST(RemittanceFile, RejectedAndAbandonedFiles)
{
    QTemporaryDir dir;
    const QString final = dir.filePath("PG010100.REM");
    QFile old(final + ".rejeitado");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("antigo");
    old.close();
    {
        RemittanceFile f(final);
        f.writeLine("segunda");
        f.close();
        f.reject();
    }
    EXPECT_EQ(names(dir), QStringList{"PG010100.REM.rejeitado"});
    EXPECT_EQ(read(final + ".rejeitado"), "segunda\r\n");
    {
        // A run that ends without a decision leaves nothing behind.
        RemittanceFile f(final);
        f.writeLine("meio arquivo");
    }
    EXPECT_EQ(names(dir), QStringList{"PG010100.REM.rejeitado"});
    {
        RemittanceFile f(final);
        f.writeLine("x");
        ASSERT_TRUE(f.publish());
        f.unpublish();   // the recording failed
        EXPECT_FALSE(QFile::exists(final));
        f.discard();
    }
    EXPECT_EQ(names(dir), QStringList{"PG010100.REM.rejeitado"});
    EXPECT_THROW(RemittanceFile(dir.filePath("nao/existe/PG.REM")), FileError);
}

TEST(RemittancePaths, SeparatorAndUpperCaseOfTheName)
{
    EXPECT_EQ(joinPath("/srv/remessa/", "PG010100.REM"), "/srv/remessa/PG010100.REM");
    EXPECT_EQ(joinPath("/srv/remessa", "PG010100.REM"), "/srv/remessa/PG010100.REM");
    EXPECT_EQ(joinPath("C:\\remessa\\", "PG010100.REM"), "C:\\remessa\\PG010100.REM");
    EXPECT_EQ(upperCaseFileName("/srv/remessa/avulso.rem"), "/srv/remessa/AVULSO.REM");
    EXPECT_EQ(upperCaseFileName("/srv/Remessa/pgção.rem"), QString::fromUtf8("/srv/Remessa/PGçãO.REM"));
    EXPECT_EQ(upperCaseFileName("avulso.rem"), "AVULSO.REM");
}
