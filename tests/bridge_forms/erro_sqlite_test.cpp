// The error dialog over a prepared SQLite session: the server's user text, the
// technical detail on the clipboard, and the accounting-inconsistency path.
#include <gtest/gtest.h>

#include "bridge_forms/support/qt_print.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "bridge/erro/erro.h"
#include "bridge/erro/inconsistencia.h"
#include "bridge/forms/data_grid.h"
#include "common/pdf.h"
#include "common/testkit.h"
#include "platform/db/database.h"
#include "platform/report/report.h"
#include "platform/ui/guard.h"
#include "platform/ui/scripted.h"
#include "server/server.h"
#include "server/testing.h"

namespace {

// Runs the error dialog against an embedded database with a prepared session. Translate takes an
// exception, asks the erroServidor() hooks for a user text and shows it in a modal dialog; an
// error containing CTB_ONLINE is instead recorded, listed in a window of its own and then cleared.
// The hooks are shared by the whole program, so the fixture saves them and restores them after
// each test, which lets a test replace one to force a failure. As Translate blocks while a window
// is open, the answer is registered before the call.
class Erro : public ::testing::Test {
protected:
    void SetUp() override {
        fresh = server::testing::freshSqlite(server::testing::Content::EmptySchema);
        conn = fresh->open("erro_test");
        server::prepareSession(conn, 1);
        db = std::make_unique<platform::db::Database>("Data_Base");
        // Adopts the connection opened above by its name, so both strings must match. The forms
        // then work in the same prepared session, and SQLite's temporary tables are visible only
        // on the connection that made them.
        db->adoptHandle(platform::db::Handle{"erro_test"});
        // The code is looked for inside the error text: "ORA-00001: CONTA_DUPLICADA_TESTE violada"
        // contains it and so gives "Registro já existe."
        exec("insert into ZELVO.ERRO_MENSAGEM (CODIGO, MENSAGEM) values ('CONTA_DUPLICADA_TESTE', 'Registro já existe.')");
        saved = erroServidor();
    }
    // The order matters: the hooks go back first, data sets close before the database lets go of
    // the connection, and conn drops its copy before fresh, from which it was opened, is
    // destroyed.
    void TearDown() override {
        erroServidor() = saved;
        db->closeDataSets();
        db->detach();
        db.reset();
        conn = QSqlDatabase();
        fresh.reset();
    }
    // Returns void because ASSERT needs that; a failure ends this helper but not the test that
    // called it.
    void exec(const QString& sql) {
        QSqlQuery q(conn);
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }
    int count(const QString& table) {
        QSqlQuery q(conn);
        // EXPECT and not ASSERT, as the function returns a value.
        EXPECT_TRUE(q.exec("select count(*) from " + table));
        q.next();
        return q.value(0).toInt();
    }
    void inconsistencia(const QString& chave, const QString& descricao) {
        server::Inconsistencia i;
        i.codigoEmpresa = 1;
        i.data = QDateTime(QDate(2024, 5, 2), QTime(0, 0));
        i.chave = chave;
        i.especie = "NF";
        i.documento = "123";
        i.descricaoErro = descricao;
        // This only registers the row. gravaInconsistencia has to follow before the listing is
        // read: Translate calls it through its hook, and the report test calls it directly.
        server::registraInconsistencia(conn, i);
    }
    std::unique_ptr<server::testing::FreshDatabase> fresh;
    QSqlDatabase conn;
    std::unique_ptr<platform::db::Database> db;
    ErroServidor saved;
};

}  // namespace

TEST_F(Erro, ShowsTheServersTextAndCopiesBothTexts) {
    TF_Erro f;
    QString shown;
    {
        // Return closes it only once the window is active: the answer waits for that.
        auto answer = testkit::onModal(testkit::modalIs(&f), [&](QWidget*) {
            shown = f.Memo1->toPlainText();
            f.Copiarinformaestcnicas1->trigger();
            // Sent to the memo, which would otherwise be the one to take the key, so it also shows
            // that Return closes the dialog from there.
            QTest::keyClick(f.Memo1, Qt::Key_Return);   // "Fechar"
        });
        f.Translate(std::runtime_error("ORA-00001: CONTA_DUPLICADA_TESTE violada"));
    }
    EXPECT_EQ(shown, QString::fromUtf8("Registro já existe."));
    EXPECT_EQ(f.sMensagemTecnica, "ORA-00001: CONTA_DUPLICADA_TESTE violada");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("****** Mensagem Exibida ******\r\nRegistro já existe.\r\n\r\n"
                                "****** Mensagem Técnica ******\r\nORA-00001: CONTA_DUPLICADA_TESTE violada\r\n"));
    EXPECT_FALSE(f.isVisible());

    // The next error replaces both texts; an unknown one is shown as it is.
    {
        auto answer = testkit::onModal(testkit::modalIs(&f), [&](QWidget*) { f.SpeedButton1->click(); });
        f.Translate(std::runtime_error("linha 1\nlinha 2"));
    }
    EXPECT_EQ(f.Memo1->toPlainText(), "linha 1\nlinha 2");
    // Only the displayed text gets its line ends turned into CR LF; the technical text keeps the
    // bare line feed of the exception.
    EXPECT_EQ(f.textoInformacoesTecnicas(),
              "****** Mensagem Exibida ******\r\nlinha 1\r\nlinha 2\r\n\r\n"
              "****** Mensagem Técnica ******\r\nlinha 1\nlinha 2\r\n");
}

TEST_F(Erro, WithoutTheServersTextTheErrorItselfIsShown) {
    TF_Erro f;
    // Makes the lookup itself fail. The dialog must then fall back to the text of the first error
    // and not show the one from the lookup.
    erroServidor().mensagemErro = [](const QString&) -> QString { throw platform::db::DatabaseError("no such function"); };
    QString shown;
    auto answer = testkit::onModal(testkit::modalIs(&f), [&](QWidget*) {
        shown = f.Memo1->toPlainText();
        f.SpeedButton1->click();
    });
    f.Translate(std::runtime_error("ORA-00001: falhou"));
    EXPECT_EQ(shown, "ORA-00001: falhou");
    EXPECT_EQ(f.sMensagemTecnica, "ORA-00001: falhou");
}

TEST_F(Erro, LowerCaseCtbOnlineTakesTheOrdinaryPath) {
    TF_Erro f;
    auto answer = testkit::onModal(testkit::modalIs(&f), [&](QWidget*) { f.SpeedButton1->click(); });
    // The marker is matched by case, so ctb_online opens the normal dialog, which the registered
    // answer then closes.
    f.Translate(std::runtime_error("erro ctb_online na contabilização"));
    EXPECT_TRUE(answer.answered());
}

TEST_F(Erro, CtbOnlineListsTheInconsistenciesThenClearsThem) {
    // 25 times 16 characters plus FIM makes 403. The grid cell is cut at 250 and so loses FIM,
    // while the printed report has to contain it.
    const QString longa = QString("descrição longa ").repeated(25) + "FIM";
    inconsistencia("K1", "curta");
    inconsistencia("K2", longa);
    // Created before anything prints, so that the output is captured here and can be read below.
    platform::report::OutputCapture cap;
    TF_Erro f;
    f.sMensagemTecnica = "anterior";
    QString title, total, gridText;
    std::vector<platform::report::OutputCapture::Entry> printed;
    // Translate creates this window itself, so it can only be matched by type, not by address.
    auto answer = testkit::onModal(testkit::modalOfType<TF_ProcessarContabilizacaoInconsistencia>("the listing"),
                                   [&](QWidget* w) {
        auto* l = static_cast<TF_ProcessarContabilizacaoInconsistencia*>(w);
        title = l->windowTitle();
        total = l->lblTotal->text();
        auto* m = l->cxGrid1->model();
        // Row 1, column 5 is the description of the second record, the long one.
        gridText = m->data(m->index(1, 5), Qt::DisplayRole).toString();
        EXPECT_EQ(m->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QString::fromUtf8("Espécie"));
        EXPECT_EQ(l->sEmpresaContabil, l->sEmpresaContabil.toUpper());
        EXPECT_TRUE(l->sPeriodoContabil.contains(" a "));
        // Printing comes first, because B_Sair closes the window and lets Translate return.
        l->B_Imprime->click();
        l->B_Sair->click();
    });
    f.Translate(std::runtime_error("ORA-20000: CTB_ONLINE lançamento sem conta"));
    EXPECT_EQ(title, QString::fromUtf8("Inconsistências Contábeis"));
    EXPECT_EQ(total, "Total:2");
    EXPECT_EQ(gridText.size(), 250);
    EXPECT_EQ(f.sMensagemTecnica, "anterior");   // the dialog itself was not used
    ASSERT_EQ(cap.entries().size(), 1u);
    EXPECT_EQ(cap.entries()[0].kind, platform::report::OutputRequest::Kind::Print);
    // The pieces of text are joined with spaces, as a long description may be printed in several
    // of them.
    const QString printedText = cap.entries()[0].texts[0].join(' ');
    EXPECT_TRUE(printedText.contains("FIM"));   // the description in full
    EXPECT_TRUE(printedText.contains("Zelvo - Sistemas Corporativos - RB"));
    EXPECT_TRUE(printedText.contains("Pag.: 1"));
    // Both tables must be empty, or the next accounting error would list these rows again.
    EXPECT_EQ(count("inconsistencia_contabilizacao"), 0);
    EXPECT_EQ(count("inconsistencia_pendente"), 0);
}

TEST_F(Erro, CtbOnlineWithoutRowsShowsNothingAndStillClears) {
    auto script = platform::ui::ScriptedAnswerer::install();
    TF_Erro f;
    int cleared = 0;
    auto zera = erroServidor().zeraInconsistencia;
    // Wraps the saved hook instead of replacing it, so the call is counted and the real clearing
    // still takes place.
    erroServidor().zeraInconsistencia = [&] {
        ++cleared;
        zera();
    };
    testkit::NoModal none;
    f.Translate(std::runtime_error("CTB_ONLINE"));
    EXPECT_EQ(none.seen(), QStringList());
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(script->shown().empty());
}

TEST_F(Erro, CtbOnlineWhenTheListingFailsStillClearsAndTheErrorPassesOn) {
    TF_Erro f;
    int cleared = 0;
    // Recording does nothing here, so the failure can come only from the listing, whose table is
    // dropped below.
    erroServidor().gravaInconsistencia = [] {};
    erroServidor().zeraInconsistencia = [&] { ++cleared; };
    exec("drop table temp.inconsistencia_contabilizacao");
    // The listing's own error leaves Translate, yet the clearing has run once by then.
    EXPECT_THROW(f.Translate(std::runtime_error("CTB_ONLINE")), platform::db::DatabaseError);
    EXPECT_EQ(cleared, 1);
}

TEST_F(Erro, CtbOnlineWhenRecordingFailsShowsTheErrorItself) {
    TF_Erro f;
    int cleared = 0;
    // Recording fails before any listing. The ordinary dialog then shows the accounting error, not
    // "grava falhou", and nothing is cleared.
    erroServidor().gravaInconsistencia = [] { throw platform::db::DatabaseError("grava falhou"); };
    erroServidor().zeraInconsistencia = [&] { ++cleared; };
    QString shown;
    auto answer = testkit::onModal(testkit::modalIs(&f), [&](QWidget*) {
        shown = f.Memo1->toPlainText();
        f.SpeedButton1->click();
    });
    f.Translate(std::runtime_error("CTB_ONLINE sem conta"));
    EXPECT_EQ(shown, "CTB_ONLINE sem conta");
    EXPECT_EQ(cleared, 0);
}

TEST_F(Erro, InstalledItHandlesEveryErrorOfAGuardedHandler) {
    TF_Erro f;
    InstalaTratamentoErro(&f);
    QString shown;
    auto answer = testkit::onModal(testkit::modalIs(&f), [&](QWidget*) {
        shown = f.Memo1->toPlainText();
        f.SpeedButton1->click();
    });
    // The code is in lower case here and still finds its text, so this lookup ignores case, unlike
    // the CTB_ONLINE marker.
    platform::ui::guarded([] { throw std::runtime_error("ORA-00001: conta_duplicada_teste"); });
    EXPECT_EQ(shown, QString::fromUtf8("Registro já existe."));
    // A silent stop never reaches it.
    testkit::NoModal none;
    platform::ui::guarded([] { platform::ui::abortSilently(); });
    EXPECT_EQ(none.seen(), QStringList());
    // The installed handler refers to f, so it is removed before f is destroyed at the end of the
    // test.
    platform::ui::clearErrorHandler();
}

TEST_F(Erro, TheListingsReportAsPdf) {
    // 400 times 6 characters plus FIM makes 2403, enough to wrap over many lines and still fit the
    // single page expected below.
    inconsistencia("K1", QString("texto ").repeated(400) + "FIM");
    server::gravaInconsistencia(conn);
    TF_ProcessarContabilizacaoInconsistencia l;
    // Opened by hand, because the listing is built here without going through Translate.
    l.Q_Inconsistencia->open();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("inconsistencias.pdf");
    ASSERT_TRUE(l.Relatorio->exportPdf(pdf));
    const QString t = testpdf::text(pdf);
    EXPECT_TRUE(t.contains(QString::fromUtf8("Relação Inconsistências Contabilização")));
    EXPECT_TRUE(t.contains("Empresa:"));
    EXPECT_TRUE(t.contains(l.sPeriodoContabil));
    EXPECT_TRUE(t.contains("FIM"));
    EXPECT_TRUE(t.contains("Zelvo - Sistemas Corporativos - RB"));
    EXPECT_EQ(testpdf::pages(pdf), 1);
}
