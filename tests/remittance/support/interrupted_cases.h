#pragma once
// A send killed at each point between writing its file and recording it, on
// the demo database of either engine: the next send of the batch never puts
// a second file of it in the bank's folder, and never records it without its
// file. Each crash is a real one: a child process runs the send and ends at
// the point. Included by the SQLite and the PostgreSQL test files, each
// instantiating the cases for its engine.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/remittance/support/fakes.h"
#include "tests/remittance/support/store_cases.h"

using namespace remittance;
using namespace remittance::storecases;

namespace interrupted {

// Three records of 240 characters: what the file check asks of bank 756.
struct LinesWriter : Writer {
    WriterOptions opts;
    std::function<void()> midway;   // after the first line
    const WriterOptions& options() const override { return opts; }
    void validate(RunContext&, const Row& item, Validation& v) override { v.modality(item); }
    void write(RunContext& run, RemittanceFile& file) override
    {
        for (int i = 1; i <= 3; ++i) {
            file.writeLine((run.batch().text("SEQUENCIAL_PAGAMENTO") + u' ' + QString::number(i)).leftJustified(240, u'X'));
            run.counters.qtde_linhas += 1;
            if (i == 1 && midway) midway();
        }
    }
};

enum class Engine { SQLite, PostgreSQL };

class InterruptedSend : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        auto fresh = GetParam() == Engine::SQLite ? server::testing::freshSqlite() : server::testing::freshPostgres();
        if (!fresh) GTEST_SKIP() << server::testing::postgresSkipReason().toStdString();
        demo = std::make_unique<Demo>(std::move(fresh));
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + u'/';
        params = remittance::testing::parameterRow({{"DIRETORIO_ARQUIVO_REMESSA", folder}});
    }
    void TearDown() override { remittance::testing::setCrashHook({}); }

    Outcome send(qint64 batch, remittance::testing::FakeUi& ui)
    {
        data::DatabaseStore store;
        RemittanceProcedure p(store, ui);
        LinesWriter w;
        return p.run(w, demo->batch(batch), params);
    }
    // Runs the send in a child process that dies at `point` (a crash point
    // of the send, or "writing": in the middle of the records).
    void crashAt(qint64 batch, const char* point)
    {
        const Row b = demo->batch(batch);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Its own connection: the parent's is never used across the fork.
            const QString conn = QStringLiteral("child_conn");
            QSqlDatabase c = demo->db().open(conn);
            server::prepareSession(c, 1);
            platform::db::Database base(QStringLiteral("Child_Base"));
            base.adoptHandle({conn});
            remittance::testing::setCrashHook([point](const char* where) {
                if (std::strcmp(where, point) == 0) ::_exit(0);
            });
            data::DatabaseStore store(QStringLiteral("Child_Base"));
            remittance::testing::FakeUi ui;
            RemittanceProcedure p(store, ui);
            LinesWriter w;
            if (std::strcmp(point, "writing") == 0) w.midway = [] { ::_exit(0); };
            try {
                p.run(w, b, params);
            } catch (...) {
                ::_exit(4);
            }
            ::_exit(3);   // the point was never reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the send did not stop at " << point;
    }
    void afterPublishing(const char* point);
    QStringList remittanceFiles() const { return QDir(dir.path()).entryList({"*.REM"}, QDir::Files); }
    QStringList temporaries() const { return QDir(dir.path()).entryList({".*.tmp"}, QDir::Files | QDir::Hidden); }
    QString situacao(qint64 b) const
    {
        return demo->value(QStringLiteral("SELECT situacao FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = %1").arg(b))
            .toString();
    }
    QString nomeArquivo(qint64 b) const
    {
        return demo->value(QStringLiteral("SELECT nome_arquivo FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = %1").arg(b))
            .toString();
    }
    static std::string all(const remittance::testing::FakeUi& ui)
    {
        const std::vector<QString> texts = ui.texts();
        return QStringList(texts.begin(), texts.end()).join("\n").toStdString();
    }
    static bool said(const remittance::testing::FakeUi& ui, const char* part)
    {
        for (const QString& t : ui.texts())
            if (t.contains(QString::fromUtf8(part))) return true;
        return false;
    }

    std::unique_ptr<Demo> demo;
    QTemporaryDir dir;
    QString folder;
    Row params;
};

// Killed after recording the file it meant to publish, before publishing it:
// nothing reached the folder, so the next send writes the file, once.
TEST_P(InterruptedSend, BeforePublishingTheNextSendWritesItOnce)
{
    crashAt(4001, "claimed");
    EXPECT_TRUE(remittanceFiles().isEmpty());
    EXPECT_EQ(temporaries().size(), 1);
    EXPECT_EQ(situacao(4001), "A");

    remittance::testing::FakeUi ui;
    EXPECT_EQ(send(4001, ui), Outcome::Recorded);
    ASSERT_EQ(remittanceFiles().size(), 1);
    EXPECT_TRUE(temporaries().isEmpty());
    EXPECT_EQ(situacao(4001), "E");
    EXPECT_EQ(nomeArquivo(4001) + ".REM", remittanceFiles().at(0));
    EXPECT_FALSE(said(ui, "interrompido"));
}

// Killed once the file had its final name (before or after the temporary
// name went), before the recording committed: the next send records that
// file and writes none.
TEST_P(InterruptedSend, AfterTheLinkTheNextSendRecordsThatFileAndWritesNone) { afterPublishing("linked"); }
TEST_P(InterruptedSend, AfterPublishingTheNextSendRecordsThatFileAndWritesNone) { afterPublishing("published"); }

inline void InterruptedSend::afterPublishing(const char* point)
{
    crashAt(4001, point);
    ASSERT_EQ(remittanceFiles().size(), 1);
    const QString published = remittanceFiles().at(0);
    QFile before(folder + published);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    EXPECT_EQ(situacao(4001), "A");

    remittance::testing::FakeUi ui;
    EXPECT_EQ(send(4001, ui), Outcome::Recorded);
    EXPECT_EQ(remittanceFiles(), QStringList{published});
    EXPECT_TRUE(temporaries().isEmpty());
    QFile after(folder + published);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
    EXPECT_EQ(situacao(4001), "E");
    EXPECT_EQ(nomeArquivo(4001) + ".REM", published);
    EXPECT_TRUE(said(ui, "foi interrompido depois de gravar o arquivo")) << all(ui);
    EXPECT_TRUE(said(ui, "nenhum outro arquivo foi gerado"));
}

// The transmission software took the published file before the next send:
// it may be with the bank, so no second one is written; the user is told.
TEST_P(InterruptedSend, APublishedFileTakenAwayIsNeverWrittenAgain)
{
    crashAt(4001, "published");
    ASSERT_EQ(remittanceFiles().size(), 1);
    const QString published = remittanceFiles().at(0);
    QDir().mkpath(dir.path() + "/enviados");
    ASSERT_TRUE(QFile::rename(folder + published, dir.path() + "/enviados/" + published));

    remittance::testing::FakeUi ui;
    EXPECT_EQ(send(4001, ui), Outcome::Recorded);
    EXPECT_TRUE(remittanceFiles().isEmpty());
    EXPECT_EQ(situacao(4001), "E");
    EXPECT_EQ(nomeArquivo(4001) + ".REM", published);
    EXPECT_TRUE(said(ui, "pode já ter sido transmitido ao banco")) << all(ui);
}

// A send of another batch in the same folder meanwhile does not take the
// temporary file of the interrupted one for a stale one: the interrupted
// batch is still known never to have been published.
TEST_P(InterruptedSend, AnotherBatchInTheFolderKeepsTheInterruptedOnesEvidence)
{
    crashAt(4001, "claimed");
    ASSERT_EQ(temporaries().size(), 1);
    // Same day, same number: the name the interrupted send holds is not
    // given to another batch.
    remittance::testing::FakeUi other;
    other.choices = {folder + "B4004.REM"};
    ASSERT_EQ(send(4004, other), Outcome::Recorded) << all(other);
    EXPECT_TRUE(said(other, "reservado por um envio que foi interrompido")) << all(other);
    EXPECT_TRUE(QFile::exists(folder + "B4004.REM"));
    EXPECT_EQ(temporaries().size(), 1);

    remittance::testing::FakeUi ui;
    EXPECT_EQ(send(4001, ui), Outcome::Recorded);
    EXPECT_EQ(remittanceFiles().size(), 2);
    EXPECT_FALSE(said(ui, "interrompido"));
    EXPECT_TRUE(temporaries().isEmpty());
}

// A run killed while writing leaves a hidden temporary file; the next run for
// the folder removes it. A live run's temporary file stays.
TEST_P(InterruptedSend, TemporariesOfDeadRunsAreRemovedThoseOfLiveOnesStay)
{
    crashAt(4001, "writing");
    ASSERT_EQ(temporaries().size(), 1);
    EXPECT_EQ(situacao(4001), "A");
    RemittanceFile alive(folder + "OUTRO.REM");

    remittance::testing::FakeUi ui;
    EXPECT_EQ(send(4001, ui), Outcome::Recorded);
    EXPECT_EQ(remittanceFiles().size(), 1);
    const QStringList left = temporaries();
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left.at(0).startsWith(".OUTRO.REM.")) << left.at(0).toStdString();
}

// Another workstation is publishing the batch's file right now: the send
// stops and writes nothing.
TEST_P(InterruptedSend, ASendInProgressElsewhereIsLeftAlone)
{
    const Row b = demo->batch(4001);
    RemittanceFile elsewhere(folder + "PG010199.REM");
    data::DatabaseStore store;
    ASSERT_EQ(store.claimFile(b, {folder + "PG010199.REM", "PG010199", "00"}), RunStore::Claim::Claimed);
    remittance::testing::FakeUi ui;
    EXPECT_EQ(send(4001, ui), Outcome::Stopped);
    EXPECT_TRUE(said(ui, "está sendo enviado ao banco por outra estação")) << all(ui);
    EXPECT_TRUE(remittanceFiles().isEmpty());
    EXPECT_EQ(situacao(4001), "A");
    // While it is pending, no other send claims the batch.
    EXPECT_EQ(store.claimFile(b, {folder + "X.REM", "X", "00"}), RunStore::Claim::InProgress);
}

}  // namespace interrupted
