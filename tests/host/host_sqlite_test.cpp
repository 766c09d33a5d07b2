// tesouraria-host driving the real library on the embedded database.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "support/run_host.h"

using host_tests::runHost;

namespace {
QString server_password()
{
    const QByteArray env = qgetenv("TESOURARIA_DEMO_PASSWORD");
    return env.isEmpty() ? QStringLiteral("demo") : QString::fromLocal8Bit(env);
}
}  // namespace

TEST(HostSqlite, InitDemoThenMainRoad)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("demo"));
    auto init = runHost({QStringLiteral("init-demo"), db});
    ASSERT_EQ(init.exitCode, 0) << init.err.toStdString();
    host_tests::checkMainRoad(db, db);
}

TEST(HostSqlite, ClearMessagesForBadInput)
{
    QTemporaryDir dir;
    auto missing = runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("nada")), QStringLiteral("sync")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Banco de dados não encontrado"))) << missing.err.toStdString();
    auto unknown = runHost({QStringLiteral("nao-existe")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("comando desconhecido"))) << unknown.err.toStdString();
    auto help = runHost({QStringLiteral("help")});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* c : {"init-demo", "sync", "demo", "send", "retorno"})
        EXPECT_TRUE(help.out.contains(QLatin1String(c))) << c;
    auto noLib = runHost({QStringLiteral("--lib"), dir.filePath(QStringLiteral("nao.so")), QStringLiteral("--db"), dir.path(), QStringLiteral("sync")});
    EXPECT_NE(noLib.exitCode, 0);
}

namespace {
mode_t modeOf(const QString& path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 0777) : 07777;
}
}  // namespace

// The data folder holds the password hashes and the bank accounts: its
// owner's only. An existing database is replaced only when asked.
TEST(HostSqlite, DemoDatabaseIsOwnerOnlyAndNeverSilentlyReplaced)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("demo"));
    ASSERT_EQ(runHost({QStringLiteral("init-demo"), db}).exitCode, 0);
    EXPECT_EQ(modeOf(db), 0700u);
    for (const QString& f : QDir(db).entryList({QStringLiteral("*.db")}, QDir::Files))
        EXPECT_EQ(modeOf(db + u'/' + f) & 077, 0u) << f.toStdString();

    // Something of the user's in the database: a batch sent.
    auto sent = runHost({QStringLiteral("--db"), db, QStringLiteral("send"), QStringLiteral("--batch"), QStringLiteral("4001"),
                         QStringLiteral("--password"), server_password()});
    ASSERT_EQ(sent.exitCode, 0) << sent.out.toStdString();
    const QFileInfo before(db + QStringLiteral("/zelvo_fin.db"));
    const qint64 size = before.size();

    auto again = runHost({QStringLiteral("init-demo"), db});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("já contém um banco de dados"))) << again.err.toStdString();
    EXPECT_TRUE(again.err.contains(QStringLiteral("--substituir"))) << again.err.toStdString();
    EXPECT_EQ(QFileInfo(db + QStringLiteral("/zelvo_fin.db")).size(), size);
    auto cancel = runHost({QStringLiteral("--db"), db, QStringLiteral("send"), QStringLiteral("--batch"), QStringLiteral("4001"),
                           QStringLiteral("--password"), server_password(), QStringLiteral("--cancel")});
    EXPECT_EQ(cancel.exitCode, 0) << "the sent batch is still there: " << cancel.out.toStdString();

    auto replaced = runHost({QStringLiteral("init-demo"), QStringLiteral("--substituir"), db});
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
    EXPECT_EQ(modeOf(db), 0700u);
}

// The user's password off the command line: from a private file or the
// environment; a file others may read is refused.
TEST(HostSqlite, SendTakesThePasswordFromAFileOrTheEnvironment)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("demo"));
    ASSERT_EQ(runHost({QStringLiteral("init-demo"), db}).exitCode, 0);
    const QString file = dir.filePath(QStringLiteral("senha"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(server_password().toUtf8() + "\n");
    }
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    auto open = runHost({QStringLiteral("--db"), db, QStringLiteral("send"), QStringLiteral("--batch"), QStringLiteral("4001"),
                         QStringLiteral("--password-file"), file});
    EXPECT_EQ(open.exitCode, 2);
    EXPECT_TRUE(open.err.contains(QStringLiteral("pode ser lido por outros usuários"))) << open.err.toStdString();

    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    auto byFile = runHost({QStringLiteral("--db"), db, QStringLiteral("send"), QStringLiteral("--batch"), QStringLiteral("4001"),
                           QStringLiteral("--password-file"), file});
    EXPECT_EQ(byFile.exitCode, 0) << byFile.out.toStdString() << byFile.err.toStdString();

    auto byEnv = runHost({QStringLiteral("--db"), db, QStringLiteral("send"), QStringLiteral("--batch"), QStringLiteral("4004"),
                         QStringLiteral("--arquivo"), QStringLiteral("B4004.REM")}, 120000,
                         {QStringLiteral("TESOURARIA_PASSWORD=") + server_password()});
    EXPECT_EQ(byEnv.exitCode, 0) << byEnv.out.toStdString() << byEnv.err.toStdString();
}
