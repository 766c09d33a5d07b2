#pragma once
// The roads of a remittance run through the real library and
// tesouraria-host, on a fresh demo database of either engine. Included by the
// SQLite and the PostgreSQL test files, which run the same checks.

#include <gtest/gtest.h>

#include "common/testkit.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <memory>

#include "server/testing.h"

namespace remittance::roads {

struct Run {
    int rc = -1;
    QString out;
};

class Env {
public:
    explicit Env(std::unique_ptr<server::testing::FreshDatabase> db) : db_(std::move(db))
    {
        conn_ = "roads_" + QUuid::createUuid().toString(QUuid::Id128);
        db_->open(conn_);
        target_ = db_->target();
        if (db_->isPostgres()) makeOperator();
    }
    ~Env()
    {
        if (!operator_.isEmpty()) {
            QSqlQuery q(QSqlDatabase::database(conn_));
            q.exec("DROP OWNED BY " + operator_);
            q.exec("DROP ROLE " + operator_);
        }
        db_.reset();
    }
    server::testing::FreshDatabase& db() { return *db_; }
    // Why the roads cannot run here (empty when they can).
    const QString& unusable() const { return unusable_; }

    Run host(const QStringList& args) const
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TES_HOST), QStringList{"--db", target_, "--lib", QStringLiteral(TES_PLUGIN)} + args);
        Run r;
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            r.out = "time-out: " + QString::fromUtf8(p.readAll());
            return r;
        }
        r.rc = p.exitCode();
        r.out = QString::fromUtf8(p.readAll());
        return r;
    }
    Run send(qint64 batch, const QStringList& more = {}) const
    {
        return host(QStringList{"send", "--batch", QString::number(batch), "--password", password()} + more);
    }
    static QString password()
    {
        const QByteArray env = qgetenv("TESOURARIA_DEMO_PASSWORD");
        return env.isEmpty() ? QStringLiteral("demo") : QString::fromLocal8Bit(env);
    }
    // The password the form checks: the demo user's on SQLite; on
    // PostgreSQL the operator's own login, whose password fits the form's
    // 15 characters.
    QString loginPassword() const { return db_->isPostgres() ? operatorPassword_ : password(); }

    QVariant value(const QString& sql) const
    {
        QSqlQuery q(QSqlDatabase::database(conn_));
        if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + " in " + sql).toStdString());
        return q.next() ? q.value(0) : QVariant();
    }
    void exec(const QString& sql) const
    {
        QSqlQuery q(QSqlDatabase::database(conn_));
        if (!q.exec(sql)) throw std::runtime_error((q.lastError().text() + " in " + sql).toStdString());
    }
    QString situacao(qint64 batch) const
    {
        return value(QStringLiteral("SELECT situacao FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = %1")
                         .arg(batch))
            .toString();
    }
    QString folder() const
    {
        return value("SELECT diretorio_arquivo_remessa FROM zelvo_fin.parametro_pagamento_eletronico "
                     "WHERE sequencial_conta_corrente = 4001")
            .toString();
    }
    QStringList files() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    static QString todayName(int number)
    {
        return QStringLiteral("PG") + QDate::currentDate().toString("ddMM") + QStringLiteral("%1").arg(number, 2, 10, QChar('0'));
    }

private:
    // A treasury operator: a login of its own in the demo's role, with the
    // right to send.
    void makeOperator()
    {
        const QString id = QUuid::createUuid().toString(QUuid::Id128).left(10);
        operator_ = "tes_op_" + id;
        operatorPassword_ = "Op" + id;
        QSqlQuery q(QSqlDatabase::database(conn_));
        if (!q.exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE zelvo_user").arg(operator_, operatorPassword_))) {
            unusable_ = "cannot create a login role: " + q.lastError().text();
            operator_.clear();
            return;
        }
        exec(QStringLiteral("INSERT INTO zelvo_fin.usuario_pagamento_eletronico (nome, envia_banco) VALUES ('%1', 1)")
                 .arg(operator_.toUpper()));
        QUrl u(target_);
        u.setUserName(operator_);
        u.setPassword(operatorPassword_);
        target_ = u.toString();
    }

    std::unique_ptr<server::testing::FreshDatabase> db_;
    QString conn_, target_, operator_, operatorPassword_, unusable_;
};

// A clean batch: written, checked, recorded; the next number of its date.
inline void cleanBatch(Env& e)
{
    const int counterBefore = e.value("SELECT COALESCE(sequencial_paga_eletronico, 0) FROM "
                                      "zelvo_fin.parametro_pagamento_eletronico WHERE sequencial_conta_corrente = 4001")
                                  .toInt();
    const Run r = e.host({"send", "--batch", "4001", "--password", e.loginPassword()});
    const QString name = Env::todayName(1);
    ASSERT_EQ(r.rc, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("[information] Arquivo " + e.folder() + name + ".REM gerado !")) << r.out.toStdString();
    EXPECT_EQ(e.situacao(4001), "E");
    EXPECT_EQ(e.value("SELECT nome_arquivo FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = 4001").toString(),
              name);
    EXPECT_EQ(e.value("SELECT sequencial_paga_eletronico FROM zelvo_fin.parametro_pagamento_eletronico "
                      "WHERE sequencial_conta_corrente = 4001")
                  .toInt(),
              counterBefore + 1);
    EXPECT_EQ(e.files(), QStringList{name + ".REM"});
    QFile f(e.folder() + name + ".REM");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // File header, two lots (credits; the bar-code title) with their headers
    // and trailers, the file trailer: 14 lines.
    ASSERT_EQ(lines.size(), 15);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(lines[i].size(), 241) << i;
    EXPECT_TRUE(lines[0].startsWith("75600000"));
    EXPECT_TRUE(lines[13].startsWith("75699999"));
    EXPECT_EQ(lines[13].mid(17, 12), "000002000014");
    EXPECT_EQ(e.value("SELECT COUNT(*) FROM zelvo_fin.log_remessa_pagfor").toInt(), 0);
}

// Inconsistencies: the report as a PDF, the stop message, nothing recorded.
inline void batchWithInconsistencies(Env& e)
{
    const Run r = e.host({"send", "--batch", "4002", "--password", e.loginPassword()});
    EXPECT_EQ(r.rc, 1) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("[Relatório] Inconsistências Arquivo Remessa Pag-For: "))) << r.out.toStdString();
    // The stop is a warning, with the count of what the report lists.
    EXPECT_TRUE(r.out.contains("[warning] Envio do arquivo cancelado !\n")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8(" inconsistências encontradas."))) << r.out.toStdString();
    EXPECT_EQ(e.situacao(4002), "A");
    EXPECT_TRUE(e.files().isEmpty());
    EXPECT_EQ(e.value("SELECT COUNT(*) FROM zelvo_fin.log_remessa_pagfor").toInt(), 0);
    const int at = r.out.indexOf(".pdf");
    const QString pdf = r.out.mid(r.out.lastIndexOf(' ', at) + 1, at + 4 - r.out.lastIndexOf(' ', at) - 1);
    EXPECT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    const bool read = text.waitForStarted() && text.waitForFinished();
    if (read) {
        const QString t = QString::fromUtf8(text.readAllStandardOutput());
        // One line per logged item (the messages themselves are read in the
        // report tests, where wrapped lines are not interleaved).
        for (const char* m : {"Número Pagamento: 4002", "Empresa: ", "NF-4011", "NF-4012", "NF-4013", "PIX-1", "RPA-79"})
            EXPECT_TRUE(t.simplified().contains(QString::fromUtf8(m))) << m << "\n" << t.toStdString();
    }
    QFile::remove(pdf);
    QDir().rmdir(QFileInfo(pdf).absolutePath());
    if (!read) TES_SKIP() << "pdftotext (poppler-utils) could not be run: the report's text was not checked";
}

// An account without a remittance folder: the password form never opens.
inline void missingFolder(Env& e)
{
    const Run r = e.host({"send", "--batch", "4003", "--password", e.loginPassword()});
    EXPECT_EQ(r.rc, 1);
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("[information] A pasta de remessa da conta "))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8(") não está configurada."))) << r.out.toStdString();
    EXPECT_EQ(e.situacao(4003), "A");
    // A folder that was removed: its name in the message.
    const QString gone = e.db().filesFolder() + "/remessa/removida/";
    e.exec("UPDATE zelvo_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = '" + gone +
           "' WHERE sequencial_conta_corrente = 4002");
    const Run r2 = e.host({"send", "--batch", "4003", "--password", e.loginPassword()});
    EXPECT_EQ(r2.rc, 1);
    EXPECT_TRUE(r2.out.contains(QString::fromUtf8("O diretório ") + gone + QString::fromUtf8(" não existe. Favor verificar.")))
        << r2.out.toStdString();
}

// After the clean batch, 4004 takes the same file name: the file is never
// overwritten; another name given in the dialog goes on.
inline void existingFile(Env& e)
{
    ASSERT_EQ(e.host({"send", "--batch", "4001", "--password", e.loginPassword()}).rc, 0);
    const QString first = Env::todayName(1) + ".REM";
    QFile f(e.folder() + first);
    const qint64 size = f.size();
    const Run r = e.host({"send", "--batch", "4004", "--password", e.loginPassword()});
    EXPECT_EQ(r.rc, 1) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("[warning] O arquivo ") + e.folder() + first +
                               QString::fromUtf8(" já existe no diretório! Por favor, digite outro nome!")))
        << r.out.toStdString();
    EXPECT_EQ(e.situacao(4004), "A");
    EXPECT_EQ(f.size(), size);
    // The next free name of the day is proposed.
    EXPECT_TRUE(r.out.contains("[Arquivo] nome proposto: " + Env::todayName(2) + ".REM")) << r.out.toStdString();
    const Run r2 = e.host({"send", "--batch", "4004", "--password", e.loginPassword(), "--arquivo", "avulso.rem"});
    EXPECT_EQ(r2.rc, 0) << r2.out.toStdString();
    EXPECT_TRUE(QFile::exists(e.folder() + "AVULSO.REM"));
    EXPECT_EQ(e.value("SELECT nome_arquivo FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = 4004").toString(),
              "AVULSO");
}

// A wrong password: nothing dispatched; a sent batch cancelled.
inline void passwordAndCancel(Env& e)
{
    const Run wrong = e.host({"send", "--batch", "4001", "--password", "nao-e-a-senha"});
    EXPECT_EQ(wrong.rc, 1);
    EXPECT_TRUE(wrong.out.contains(QString::fromUtf8("[error] Senha inválida !"))) << wrong.out.toStdString();
    EXPECT_FALSE(wrong.out.contains("nao-e-a-senha"));
    EXPECT_EQ(e.situacao(4001), "A");
    EXPECT_TRUE(e.files().isEmpty());

    const Run cancel = e.host({"send", "--batch", "4005", "--password", e.loginPassword(), "--cancel"});
    EXPECT_EQ(cancel.rc, 0) << cancel.out.toStdString();
    EXPECT_TRUE(cancel.out.contains(QString::fromUtf8("[information] Operação de envio cancelada !")));
    EXPECT_EQ(e.situacao(4005), "A");
    // Its file name stays, as does the account's counter.
    EXPECT_EQ(e.value("SELECT nome_arquivo FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = 4005").toString(),
              "PG010100");
    // An approved batch is not in the list of sent ones.
    EXPECT_EQ(e.host({"send", "--batch", "4005", "--password", e.loginPassword(), "--cancel"}).rc, 1);
}

// The writer the bank names: blanks trimmed; any other name refused.
inline void writerNames(Env& e)
{
    for (const char* name : {"EX_GERA_PAGAMENTO_ELETRONICO_CNAB240", "LibExit", "ex_processar_retorno_cnab240", ""}) {
        e.exec(QStringLiteral("UPDATE zelvo_fin.banco SET remessa_pagamento_eletronico = '%1' WHERE codigo_banco = 756")
                   .arg(QString::fromLatin1(name)));
        const Run r = e.host({"send", "--batch", "4001", "--password", e.loginPassword()});
        EXPECT_EQ(r.rc, 1) << name;
        EXPECT_TRUE(r.out.contains(QString::fromUtf8("[error] Não foi possível gerar o arquivo de remessa!")))
            << name << r.out.toStdString();
        EXPECT_EQ(e.situacao(4001), "A");
    }
    e.exec("UPDATE zelvo_fin.banco SET remessa_pagamento_eletronico = '   ex_gera_pagamento_eletronico_cnab240' "
           "WHERE codigo_banco = 756");
    EXPECT_EQ(e.host({"send", "--batch", "4001", "--password", e.loginPassword()}).rc, 0);
}

// A user without the right to send: the buttons stay disabled.
inline void noRight(Env& e)
{
    e.exec("UPDATE zelvo_fin.usuario_pagamento_eletronico SET envia_banco = 0");
    const Run r = e.host({"send", "--batch", "4001", "--password", e.loginPassword()});
    EXPECT_EQ(r.rc, 1);
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("botão desabilitado"))) << r.out.toStdString();
    EXPECT_EQ(e.situacao(4001), "A");
}

}  // namespace remittance::roads
