// The SQL the forms write, run on PostgreSQL: the search conditions on number
// columns, the wrapped statements, the orderings and the error dialog's
// server routines.
#include <gtest/gtest.h>

#include "bridge_forms/support/qt_print.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>

#include "bridge/erro/erro.h"
#include "bridge/erro/inconsistencia.h"
#include "bridge/forms/base_forms.h"
#include "bridge/forms/data_grid.h"
#include "bridge/pesquisa/pesquisa_global.h"
#include "bridge/pesquisa/pesquisa_report.h"
#include "bridge/pesquisa/pesquisa_sql.h"
#include "platform/db/database.h"
#include "common/testkit.h"
#include "platform/ui/scripted.h"
#include "server/server.h"
#include "server/testing.h"

namespace {

// SetUp and TearDown give a test its own database. exec and the forms share one connection,
// forms_pg: exec uses it through conn, the forms through the adopted Data_Base component. Sharing
// it is what lets the forms see the temp table.
class OnPostgres : public ::testing::Test {
protected:
    void SetUp() override {
        fresh = server::testing::freshPostgres(server::testing::Content::EmptySchema);
        // Without a PostgreSQL to use, the test is skipped here, before anything is opened;
        // TearDown still runs afterwards and relies on fresh being null in that case.
        if (!fresh) TES_SKIP() << server::testing::postgresSkipReason().toStdString();
        conn = fresh->open("forms_pg");
        server::prepareSession(conn, 1);
        db = std::make_unique<platform::db::Database>("Data_Base");
        // The handle carries just the connection's name, so it must be the one given to
        // fresh->open above.
        db->adoptHandle(platform::db::Handle{"forms_pg"});
        // A temp table belongs to the session that created it, so another connection would not
        // find conta. The codes include 14 because as text it sorts before 3 and as a number after
        // it, which tells the two comparisons apart.
        exec("create temp table conta (codigo integer, nome text, ativo integer)");
        exec("insert into conta values (1, 'Banco do Brasil', 1), (2, 'Bradesco', 1), (3, 'Caixa', 0), "
             "(14, 'Brasil Sul', 1)");
    }
    void TearDown() override {
        if (!fresh) return;
        // The order matters: the datasets close and the component lets go of the connection while
        // it still exists, then conn drops its own reference, and the database goes last.
        db->closeDataSets();
        db->detach();
        db.reset();
        conn = QSqlDatabase();
        fresh.reset();
    }
    void exec(const QString& sql) {
        QSqlQuery q(conn);
        // A failed ASSERT returns from exec alone: the test is marked as failed, but the caller
        // carries on with its next line.
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }
    // Runs fn once the modal form is up and active (after its show handlers);
    // a form still open after it, or never shown, fails the test.
    [[nodiscard]] static testkit::ModalAnswer whenShown(QWidget& form, std::function<void()> fn) {
        return testkit::onModal(testkit::modalIs(&form), [fn](QWidget*) { fn(); });
    }
    std::unique_ptr<server::testing::FreshDatabase> fresh;
    QSqlDatabase conn;
    std::unique_ptr<platform::db::Database> db;
    // Installed when the fixture is built, before SetUp, and kept until it is destroyed; an
    // unexpected message gets a default answer instead of blocking the run.
    platform::ui::ScriptedAnswerer::Handle quiet = [] {
        auto h = platform::ui::ScriptedAnswerer::install();
        h->setAnswerDefaults(true);
        return h;
    }();
};

}  // namespace

TEST_F(OnPostgres, SearchConditionsOnNumberAndTextColumns) {
    TF_PesquisaGlobal2 f;
    QVariant r;
    // Registered before Open is called, because Open blocks in the form's modal loop until the
    // click on B_OK inside this function.
    auto shown = whenShown(f, [&] {
        // Upper case on a number column: read as text.
        f.ComboBox1->setCurrentText("codigo");
        f.ComboBox2->setCurrentText("Iniciado");
        f.Word_Search->setText("1");
        f.B_Pesquisa->click();
        // The bound pattern is 1%, and read as text both 1 and 14 begin with it.
        EXPECT_EQ(f.Query->recordCount(), 2);
        // As typed, with a comparison: a number comparison.
        f.RadioIdentico->setChecked(true);
        f.ComboBox2->setCurrentText(">=");
        f.Word_Search->setText("3");
        f.B_Pesquisa->click();
        EXPECT_EQ(f.Query->recordCount(), 2);   // 3 and 14, not the text order
        // As typed, LIKE keeps the case.
        f.ComboBox1->setCurrentText("nome");
        f.ComboBox2->setCurrentText("Contendo");
        f.Word_Search->setText("bra");
        f.B_Pesquisa->click();
        EXPECT_EQ(f.Query->recordCount(), 0);
        f.RadioMinuscula->setChecked(true);
        f.B_Pesquisa->click();
        // Column and pattern are now both in lower case, so %bra% matches Banco do Brasil,
        // Bradesco and Brasil Sul. As typed it found nothing, since LIKE on PostgreSQL is
        // case-sensitive and the names have Bra.
        EXPECT_EQ(f.Query->recordCount(), 3);
        f.DBGrid1TitleClick(1);
        f.Query->first();
        EXPECT_EQ(f.Query->fieldByName("NOME").asString(), "Banco do Brasil");
        f.B_OK->click();
    });
    // The 2 after the statement picks the second column, nome, as the result; the row that is
    // current at the click on B_OK supplies it.
    r = f.Open("select codigo, nome from conta", 2, 1, 1, pgWordSearch);
    EXPECT_EQ(r.toString(), "Banco do Brasil");
}

TEST_F(OnPostgres, ActiveFilterAndMultiSelection) {
    TF_PesquisaGlobal5Report f;
    f.parametrosPesquisa.Sql = "select 0 sel, codigo, nome, ativo from conta order by codigo";
    f.parametrosPesquisa.utilizaMultiplasSelecao = true;
    // With sel at the head of the select list, position 2 gives nome, not codigo.
    f.parametrosPesquisa.ResultField = 2;
    std::optional<QStringList> r;
    auto shown = whenShown(f, [&] {
        // The active filter is a line of its own at the end of the statement, present from the
        // first search; it drops Caixa, whose ativo is 0, and leaves three rows.
        EXPECT_EQ(f.Query->sqlLines().last(), " AND ATIVO = 1 ");
        EXPECT_EQ(f.Query->recordCount(), 3);
        f.b_SelecionarTodos->click();
        f.B_OK->click();
    });
    r = f.Open();
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (QStringList{"Banco do Brasil", "Bradesco", "Brasil Sul"}));
}

TEST_F(OnPostgres, ColumnOrderingsRunAsWritten) {
    platform::db::Query q;
    q.setSql("select codigo, nome from conta where codigo > :minimo");
    q.paramByName("minimo").setInteger(1);
    q.open();
    bridge::forms::DBGrid grid;
    grid.setQuery(&q);
    // The sort has to keep the parameter's value: codigo > 1 leaves 2, 3 and 14, and by name
    // Bradesco comes before Brasil Sul and Caixa.
    OrdenaPorColuna(&grid, 1);
    ASSERT_EQ(q.recordCount(), 3);
    q.first();
    EXPECT_EQ(q.fieldByName("nome").asString(), "Bradesco");

    q.setSql("select codigo, nome from conta where nome like :WordSearch");
    q.paramByName("WordSearch").setString("B%");
    q.open();
    OrdenaPesquisa(&grid, 0);
    // The second call on the same column turns ascending into descending, so of the codes 1, 2 and
    // 14 the last comes first.
    OrdenaPesquisa(&grid, 0);
    q.first();
    EXPECT_EQ(q.fieldByName("codigo").asInteger(), 14);
}

TEST_F(OnPostgres, ErrorDialogServerRoutines) {
    exec("insert into zelvo.erro_mensagem (codigo, mensagem) values ('CONTA_DUPLICADA_TESTE', 'Registro já existe.')");
    TF_Erro f;
    QString shown;
    {
        auto answer = testkit::onModal(testkit::modalIs(&f), [&](QWidget*) {
            shown = f.Memo1->toPlainText();
            f.SpeedButton1->click();
        });
        // The constraint's name inside the error text leads to the row of erro_mensagem, whatever
        // the case: it is lower case here and upper case in codigo.
        f.Translate(std::runtime_error("ERROR: duplicate key value violates unique constraint \"conta_duplicada_teste\""));
    }
    EXPECT_EQ(shown, QString::fromUtf8("Registro já existe."));

    server::Inconsistencia i;
    i.codigoEmpresa = 1;
    i.data = QDateTime(QDate(2024, 5, 2), QTime(0, 0));
    i.chave = "K";
    i.especie = "NF";
    i.documento = "1";
    i.descricaoErro = "sem conta";
    server::registraInconsistencia(conn, i);
    int rows = -1;
    {
        // The listing is created inside Translate, so there is no instance to wait for beforehand
        // and the handler goes by type.
        auto answer = testkit::onModal(testkit::modalOfType<TF_ProcessarContabilizacaoInconsistencia>("the listing"),
                                       [&](QWidget* w) {
                                           auto* l = static_cast<TF_ProcessarContabilizacaoInconsistencia*>(w);
                                           rows = l->Q_Inconsistencia->recordCount();
                                           l->B_Sair->click();
                                       });
        f.Translate(std::runtime_error("CTB_ONLINE"));
    }
    EXPECT_EQ(rows, 1);
    QSqlQuery q(conn);
    // Going through the listing empties the table: the one row it showed is gone once Translate
    // has returned.
    ASSERT_TRUE(q.exec("select count(*) from inconsistencia_contabilizacao"));
    q.next();
    EXPECT_EQ(q.value(0).toInt(), 0);
}
