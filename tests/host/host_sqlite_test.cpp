// tesouraria-host driving the real library on the embedded database.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "support/run_host.h"

using host_tests::runHost;
using host_tests::runHostWith;

namespace {
// Password passed to send. TESOURARIA_DEMO_PASSWORD wins when it is set and not empty, otherwise a
// fixed default is used. The host process sees the same variable, because runHostWith builds its
// environment from the system one.
QString server_password()
{
    const QByteArray env = qgetenv("TESOURARIA_DEMO_PASSWORD");
    return env.isEmpty() ? QStringLiteral("demo") : QString::fromLocal8Bit(env);
}
}  // namespace

// On the embedded database the target is a folder and the remittance files are looked for below
// it, so db goes to checkMainRoad twice, as the database and as the folder to search.
TEST(HostSqlite, InitDemoThenMainRoad)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("demo"));
    auto init = runHost({QStringLiteral("init-demo"), db});
    ASSERT_EQ(init.exitCode, 0) << init.err.toStdString();
    host_tests::checkMainRoad(db, db);
}

// Scripts tell the failures apart by exit code: 1 when the database is not found, 2 when the
// command is unknown, 0 for help.
TEST(HostSqlite, ClearMessagesForBadInput)
{
    QTemporaryDir dir;
    // "nada" is not created in the fresh temporary folder, so the path is sure to be missing.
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
    // Here --db names a folder that exists, unlike the first case, and the library path does not.
    // The exact exit code is left open; it just may not be 0.
    auto noLib = runHost({QStringLiteral("--lib"), dir.filePath(QStringLiteral("nao.so")), QStringLiteral("--db"), dir.path(), QStringLiteral("sync")});
    EXPECT_NE(noLib.exitCode, 0);
}

namespace {
// Permission bits of a path. A failed stat gives 07777, which a mode masked with 0777 cannot
// equal, so a missing path fails both uses below: it is not 0700, and 07777 & 077 leaves 077
// instead of 0.
mode_t modeOf(const QString& path)
{
    struct stat st{};
    // The mask drops the file type bits: an owner-only folder has st_mode 040700, which becomes
    // 0700. encodeName gives the path in the bytes the file system uses.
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
    // 077 picks the group and other bits: 0600 & 077 is 0 and passes, 0640 & 077 is 040 and fails.
    // The owner's own bits are left free.
    for (const QString& f : QDir(db).entryList({QStringLiteral("*.db")}, QDir::Files))
        EXPECT_EQ(modeOf(db + u'/' + f) & 077, 0u) << f.toStdString();

    // Something of the user's in the database: a batch sent.
    auto sent = runHost({QStringLiteral("--db"), db, QStringLiteral("send"), QStringLiteral("--batch"), QStringLiteral("4001"),
                         QStringLiteral("--password"), server_password()});
    ASSERT_EQ(sent.exitCode, 0) << sent.out.toStdString();
    const QFileInfo before(db + QStringLiteral("/zelvo_fin.db"));
    // The size is taken now, before the second init-demo. QFileInfo caches what it has read, so
    // the comparison further down builds a new one instead of asking this one again.
    const qint64 size = before.size();

    // Without --substituir the existing folder must be refused, and the message has to name that
    // option so the user learns how to replace the database on purpose.
    auto again = runHost({QStringLiteral("init-demo"), db});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("já contém um banco de dados"))) << again.err.toStdString();
    EXPECT_TRUE(again.err.contains(QStringLiteral("--substituir"))) << again.err.toStdString();
    EXPECT_EQ(QFileInfo(db + QStringLiteral("/zelvo_fin.db")).size(), size);
    // An equal file size does not prove that the rows survived. Cancelling the batch sent above is
    // the second proof, since it needs that batch to be still recorded as sent.
    auto cancel = runHost({QStringLiteral("--db"), db, QStringLiteral("send"), QStringLiteral("--batch"), QStringLiteral("4001"),
                           QStringLiteral("--password"), server_password(), QStringLiteral("--cancel")});
    EXPECT_EQ(cancel.exitCode, 0) << "the sent batch is still there: " << cancel.out.toStdString();

    // Asked for explicitly, the replacement goes through, and the new folder must again end up
    // with mode 0700.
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
        // The block closes the file at its end, which flushes the password to disk before another
        // process reads it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The line break is what an editor would leave at the end. The send by file below must
        // succeed with it, so it may not count as part of the password.
        f.write(server_password().toUtf8() + "\n");
    }
    // ReadOther adds 0004 to the owner's 0600, giving 0604: one bit for others is enough for the
    // refusal.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    auto open = runHost({QStringLiteral("--db"), db, QStringLiteral("send"), QStringLiteral("--batch"), QStringLiteral("4001"),
                         QStringLiteral("--password-file"), file});
    // Exit 2, as for the unknown command above. The refusal must leave batch 4001 unsent, because
    // the next run sends the same batch and expects success.
    EXPECT_EQ(open.exitCode, 2);
    EXPECT_TRUE(open.err.contains(QStringLiteral("pode ser lido por outros usuários"))) << open.err.toStdString();

    // Back to 0600 with the same content, so the mode is the one thing that differs between the
    // refused run and the accepted one.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    auto byFile = runHost({QStringLiteral("--db"), db, QStringLiteral("send"), QStringLiteral("--batch"), QStringLiteral("4001"),
                           QStringLiteral("--password-file"), file});
    EXPECT_EQ(byFile.exitCode, 0) << byFile.out.toStdString() << byFile.err.toStdString();

    // Batch 4001 has been sent by now, so this run takes another one. The timeout is spelled out
    // just to reach the environment argument, whose line is split at its first '=', so a password
    // may itself hold that sign.
    auto byEnv = runHost({QStringLiteral("--db"), db, QStringLiteral("send"), QStringLiteral("--batch"), QStringLiteral("4004"),
                         QStringLiteral("--arquivo"), QStringLiteral("B4004.REM")}, 120000,
                         {QStringLiteral("TESOURARIA_PASSWORD=") + server_password()});
    EXPECT_EQ(byEnv.exitCode, 0) << byEnv.out.toStdString() << byEnv.err.toStdString();
}

TEST(HostSqlite, HelpPerCommandWithAnExample)
{
    // The three spellings must give the same help for the command: its option, an example heading
    // and a line that can be copied as it stands.
    for (const QStringList& args : {QStringList{"help", "send"}, QStringList{"send", "--help"}, QStringList{"send", "-h"}}) {
        auto r = runHost(args);
        EXPECT_EQ(r.exitCode, 0) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.contains("--batch N")) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains("Exemplo")) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains("tesouraria-host --db demo-db send --batch 4001")) << r.out.toStdString();
    }
    auto general = runHost({"-h"});
    EXPECT_EQ(general.exitCode, 0);
    EXPECT_TRUE(general.out.contains("help COMANDO")) << general.out.toStdString();
    // Every line fits a terminal of 80 columns.
    for (const QString& line : general.out.split('\n')) EXPECT_LE(line.size(), 80) << line.toStdString();
    // An unknown name after help is an error with exit 2, like an unknown command, and the message
    // repeats the name.
    auto unknown = runHost({"help", "nao-existe"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains("comando desconhecido: nao-existe"));
}

// Uses runHostWith, because runHost sets QT_QPA_PLATFORM to offscreen and would hide the case of
// no display. An empty value in the list removes the variable from the child's environment.
TEST(HostSqlite, NoDisplayIsSaidAndNoQtNoiseHeadless)
{
    QTemporaryDir dir;
    const QString db = dir.filePath("demo");
    ASSERT_EQ(runHost({"init-demo", db}).exitCode, 0);
    // Without a display the main window is not tried: a message and exit 3.
    auto window = runHostWith({"--db", db}, {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, 30000);
    // A host that did open a window would keep running until the 30 second limit and come back
    // with exit code -1 and "timeout", so it fails here too.
    EXPECT_EQ(window.exitCode, 3) << window.err.toStdString();
    EXPECT_TRUE(window.err.contains(QString::fromUtf8("Não há tela"))) << window.err.toStdString();
    EXPECT_TRUE(window.err.contains("tesouraria-host help"));
    // "Reinstalling" comes from Qt's own fatal message when no platform plugin can start. Its
    // absence shows that the host spoke before Qt gave up.
    EXPECT_FALSE(window.err.contains("Reinstalling"));
    // A headless run without a runtime folder or a platform set prints only its own lines.
    auto sync = runHostWith({"--db", db, "sync"}, {{"QT_QPA_PLATFORM", ""}, {"XDG_RUNTIME_DIR", ""}});
    EXPECT_EQ(sync.exitCode, 0) << sync.err.toStdString();
    // Stricter than the demo run below: sync must leave standard error quite empty.
    EXPECT_TRUE(sync.err.isEmpty()) << sync.err.toStdString();
    auto send = runHostWith({"--db", db, "demo"}, {{"QT_QPA_PLATFORM", ""}, {"XDG_RUNTIME_DIR", ""}});
    EXPECT_EQ(send.exitCode, 0) << send.out.toStdString();
    // Qt warns under the name QStandardPaths when XDG_RUNTIME_DIR is not set, and its offscreen
    // plugin reports calls it does not support. Neither may reach the user.
    EXPECT_FALSE(send.err.contains("QStandardPaths")) << send.err.toStdString();
    EXPECT_FALSE(send.err.contains("This plugin does not support")) << send.err.toStdString();
}

// The exit code must follow the result: 1 when the command was understood but nothing could be
// done, 2 when the command line itself is incomplete.
TEST(HostSqlite, NothingDoneIsNotASuccess)
{
    QTemporaryDir dir;
    const QString db = dir.filePath("demo");
    ASSERT_EQ(runHost({"init-demo", db}).exitCode, 0);
    auto cheque = runHost({"--db", db, "cheque", "--banco", "999"});
    EXPECT_EQ(cheque.exitCode, 1) << cheque.out.toStdString();
    EXPECT_TRUE(cheque.out.contains("Banco Inexistente !")) << cheque.out.toStdString();
    EXPECT_TRUE(cheque.out.contains(QString::fromUtf8("Banco 999 não encontrado: nada foi feito."))) << cheque.out.toStdString();
    // The cheque table is listed only when asked.
    EXPECT_FALSE(cheque.out.contains("Cheques no banco de dados"));
    auto listed = runHost({"--db", db, "cheque", "--banco", "341", "--cheques-gravados"});
    EXPECT_EQ(listed.exitCode, 0) << listed.out.toStdString();
    EXPECT_TRUE(listed.out.contains("Cheques no banco de dados")) << listed.out.toStdString();

    const QString prn = dir.filePath("boletos.prn");
    // One title of the two exists: 9501 is printed in the next test. The missing 777777 must stop
    // the whole run, so no file may appear with just the first slip.
    auto slips = runHost({"--db", db, "boletos", "bradesco", "9501,777777", "--destino", "arquivo:" + prn});
    EXPECT_EQ(slips.exitCode, 1) << slips.out.toStdString();
    EXPECT_TRUE(slips.out.contains(QString::fromUtf8("Título não encontrado: 777777. Nenhum boleto foi impresso.")))
        << slips.out.toStdString();
    EXPECT_FALSE(QFile::exists(prn)) << "nothing printed when a title is missing";

    auto bills = runHost({"--db", db, "duplicatas", "torquelia", "777777", "--destino", "arquivo:" + dir.filePath("dup.prn")});
    EXPECT_EQ(bills.exitCode, 1) << bills.out.toStdString();
    // The titles are left out, so this is a usage error: exit 2 and an example, not the 1 of a
    // title that is not found.
    auto usage = runHost({"--db", db, "boletos", "bradesco"});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_TRUE(usage.err.contains("Exemplo")) << usage.err.toStdString();
}

TEST(HostSqlite, SlipsWithoutAFirstNumberTakeTheNextFreeOne)
{
    QTemporaryDir dir;
    const QString db = dir.filePath("demo");
    ASSERT_EQ(runHost({"init-demo", db}).exitCode, 0);
    const QString prn = dir.filePath("b.prn");
    // --primeiro fixes the start of the numbering: title 9501 takes 41.
    auto first = runHost({"--db", db, "boletos", "bradesco", "9501", "--primeiro", "41", "--destino", "arquivo:" + prn});
    ASSERT_EQ(first.exitCode, 0) << first.out.toStdString();
    EXPECT_TRUE(first.out.contains(QString::fromUtf8("título 9501: número no banco 41"))) << first.out.toStdString();
    // No --primeiro here. This is a new process, so the last number has to come from the database:
    // 41 was used, title 9502 gets 42.
    auto next = runHost({"--db", db, "boletos", "bradesco", "9502", "--destino", "arquivo:" + prn});
    ASSERT_EQ(next.exitCode, 0) << next.out.toStdString();
    EXPECT_TRUE(next.out.contains(QString::fromUtf8("título 9502: número no banco 42"))) << next.out.toStdString();
}

// An absolute path kept in the copied database would still lead to the original folder. The run on
// the copy must therefore report a path in the copy and leave the original without remittance
// files.
TEST(HostSqlite, ACopiedDemoFolderWritesIntoTheCopy)
{
    QTemporaryDir dir;
    const QString original = dir.filePath("original");
    ASSERT_EQ(runHost({"init-demo", original}).exitCode, 0);
    const QString copy = dir.filePath("copia");
    QProcess cp;
    // -a keeps the modes, so the copy is as private as the folder init-demo made.
    cp.start("cp", {"-a", original, copy});
    ASSERT_TRUE(cp.waitForFinished());
    auto demo = runHost({"--db", copy, "demo"});
    ASSERT_EQ(demo.exitCode, 0) << demo.out.toStdString();
    EXPECT_TRUE(demo.out.contains(QDir(copy).filePath("remessa/756/"))) << demo.out.toStdString();
    EXPECT_TRUE(QDir(QDir(original).filePath("remessa/756")).entryList({"*.REM"}, QDir::Files).isEmpty());
    // Exactly one file in the copy. Together with the empty original this shows that the file was
    // not written twice or elsewhere.
    EXPECT_EQ(QDir(QDir(copy).filePath("remessa/756")).entryList({"*.REM"}, QDir::Files).size(), 1);
}
