/*
 * Runs the host program as a child process and hands back its exit code and both output streams.
 * runHost turns NAME=VALUE lines into pairs and passes them to runHostWith, which does the process
 * work. checkMainRoad builds on runHost with sync, demo and demo again on one database; the order
 * matters, since the last run must fail because the one before it sent the batch.
 */
#include "run_host.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>

namespace host_tests {

Run runHost(const QStringList& args, int timeoutMs, const QStringList& extraEnv)
{
    // The offscreen pair goes in first, so a QT_QPA_PLATFORM line in extraEnv is applied later and
    // replaces it.
    QList<QPair<QString, QString>> env{{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}};
    // Splits at the first '=' alone: "A=b=c" gives A and "b=c". "PGPASSWORD=" gives an empty
    // value, which runHostWith takes as an order to remove the variable.
    for (const QString& line : extraEnv) env.append({line.section(u'=', 0, 0), line.section(u'=', 1)});
    return runHostWith(args, env, timeoutMs);
}

Run runHostWith(const QStringList& args, const QList<QPair<QString, QString>>& changes, int timeoutMs)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : changes) {
        if (value.isEmpty()) env.remove(name);
        else env.insert(name, value);
    }
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TES_HOST_BIN), args);
    Run r;
    if (!p.waitForFinished(timeoutMs)) {
        // The second wait lets the killed process end before p is destroyed. exitCode keeps its
        // default of -1.
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timeout");
        return r;
    }
    // -2 marks a crash. Like the -1 of a timeout it lies outside the 0 to 255 of a normal exit.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

void checkMainRoad(const QString& db, const QString& filesFolder)
{
    // The host contract end to end: the rows consumed, the connection left open.
    Run sync = runHost({QStringLiteral("--db"), db, QStringLiteral("sync")});
    // A failed ASSERT leaves this function but not the calling test, so the callers make this call
    // their last step.
    ASSERT_EQ(sync.exitCode, 0) << sync.out.toStdString() << sync.err.toStdString();
    EXPECT_TRUE(sync.out.contains(QStringLiteral("Linhas de sessão restantes: 0"))) << sync.out.toStdString();
    EXPECT_TRUE(sync.out.contains(QStringLiteral("conexão do hospedeiro ativa"))) << sync.out.toStdString();

    // The main job: the clean batch sent, its file under the final name.
    Run demo = runHost({QStringLiteral("--db"), db, QStringLiteral("demo")});
    ASSERT_EQ(demo.exitCode, 0) << demo.out.toStdString() << demo.err.toStdString();
    EXPECT_TRUE(demo.out.contains(QStringLiteral(" gerado !"))) << demo.out.toStdString();
    QStringList rem;
    for (QDirIterator it(filesFolder, {QStringLiteral("*.REM")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        rem << it.next();
    // Subfolders are searched too, so filesFolder must hold no .REM file before the demo run.
    EXPECT_EQ(rem.size(), 1) << rem.join(u',').toStdString();

    // The same batch again: it is sent already, nothing more is recorded.
    Run again = runHost({QStringLiteral("--db"), db, QStringLiteral("demo")});
    EXPECT_NE(again.exitCode, 0) << again.out.toStdString();
}

}  // namespace host_tests
