// The search forms over an SQLite table: the texts they write, the values they
// bind (never in the SQL), their keys and their results.
#include <gtest/gtest.h>

#include "bridge_forms/support/qt_print.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "bridge/forms/base_forms.h"
#include "bridge/forms/data_grid.h"
#include "bridge/pesquisa/pesquisa_global.h"
#include "bridge/pesquisa/pesquisa_report.h"
#include "bridge/pesquisa/pesquisa_sql.h"
#include "bridge_forms/support/memory_db.h"
#include "platform/ui/guard.h"
#include "common/testkit.h"
#include "platform/ui/scripted.h"

using namespace bridge::pesquisa;
using platform::ui::ScriptedAnswerer;

namespace {

// Fixture for the form tests: a small CONTA table in memory, reached by the forms through the
// component that MemoryDb sets up. The forms and queries are locals of the test bodies, so they
// are gone before db is torn down.
class Pesquisa : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec("create table CONTA (CODIGO integer, NOME text, ATIVO integer)");
        // The rows are picked for the searches below: Caixa is the one inactive account, bra
        // occurs in three names at different places, and O'Brien has a quote that would break a
        // statement if the typed text were pasted into it.
        db.exec("insert into CONTA values (1, 'Banco do Brasil', 1), (2, 'Bradesco', 1), (3, 'Caixa', 0), "
                "(4, 'Brasil Sul', 1), (5, 'O''Brien', 1)");
    }
    // Runs fn once the modal form is up and active (after its show handlers);
    // a form still open after it, or never shown, fails the test.
    [[nodiscard]] static testkit::ModalAnswer whenShown(QWidget& form, std::function<void()> fn) {
        return testkit::onModal(testkit::modalIs(&form), [fn](QWidget*) { fn(); });
    }
    MemoryDb db;
    // Any message a test does not expect is answered, never waited on.
    ScriptedAnswerer::Handle quiet = [] {
        auto h = ScriptedAnswerer::install();
        h->setAnswerDefaults(true);
        return h;
    }();
};

// Walks the whole result and puts the cursor back on the first row, so a row that was current
// before the call is not current after it. An empty result gives an empty list.
QStringList names(platform::db::Query* q) {
    QStringList r;
    for (q->first(); !q->eof(); q->next()) r << q->fieldByName("NOME").asString();
    q->first();
    return r;
}

}  // namespace

// Predicado turns an operator of the combo box into an SQL operator and a value to bind. The
// wildcards go into the value, not the SQL: Iniciado with ab gives LIKE and ab%. Blanks around the
// typed text are dropped, so " 5 " is bound as 5.
TEST(Predicado, OperatorsAndBoundValues) {
    struct Case {
        const char* op;
        const char* value;
        const char* sql;
        const char* bound;
    } cases[] = {
        {"Contendo", " ab ", "LIKE", "%ab%"}, {"Iniciado", "ab", "LIKE", "ab%"}, {"Finalizado", "ab", "LIKE", "%ab"},
        {"=", " 5 ", "=", "5"},               {"<", "5", "<", "5"},             {"<=", "5", "<=", "5"},
        {">", "5", ">", "5"},                 {">=", "5", ">=", "5"},           {"<>", "5", "<>", "5"},
    };
    for (const auto& c : cases) {
        const auto [sql, bound] = Predicado(c.op, c.value);
        EXPECT_EQ(sql, c.sql) << c.op;
        EXPECT_EQ(bound, c.bound) << c.op;
    }
    // Anything else never reaches the SQL text.
    EXPECT_THROW(Predicado("= 1 OR 1 =", "x"), std::invalid_argument);
    // An empty operator is refused as well; there is no default to fall back on.
    EXPECT_THROW(Predicado("", "x"), std::invalid_argument);
}

TEST(Predicado, ConditionLinesAndSqlRewriting) {
    QString v;
    // The second argument is the case mode: 0 upper, 1 lower, 2 as typed. The value comes back
    // through v in the same case as the column, so o'b becomes %O'B%, and its quote needs no
    // doubling because it is bound.
    EXPECT_EQ(conditionLine("NOME", 0, "Contendo", "o'b", &v), "WHERE Upper(CAST(\"NOME\" AS TEXT)) LIKE :VALOR_PESQUISA");
    EXPECT_EQ(v, "%O'B%");
    EXPECT_EQ(conditionLine("NOME", 1, "Iniciado", "BR", &v), "WHERE Lower(CAST(\"NOME\" AS TEXT)) LIKE :VALOR_PESQUISA");
    EXPECT_EQ(v, "br%");
    // Mode 2 with a comparison leaves the cast out, so a number column is compared as a number; as
    // text, 14 would come before 3.
    EXPECT_EQ(conditionLine("CODIGO", 2, ">=", "3", &v), "WHERE \"CODIGO\" >= :VALOR_PESQUISA");
    // LIKE works on text, so the cast stays even as typed. A quote inside the column name is
    // doubled to keep it within the quoted identifier.
    EXPECT_EQ(conditionLine("A\"B", 2, "Finalizado", "x", &v), "WHERE CAST(\"A\"\"B\" AS TEXT) LIKE :VALOR_PESQUISA");

    // The shape of a wrapped statement: the caller's SQL as a sub-query, then two marker comments.
    // The condition goes right after the first marker and the ordering right after the second, so
    // either can be replaced without parsing the caller's SQL.
    const QStringList open{"SELECT * FROM (", "select * from CONTA", ") X", kComentarioWhere, kComentarioOrderBy};
    const QStringList once = sqlWithCondition(open, "WHERE 1");
    EXPECT_EQ(once, (QStringList{"SELECT * FROM (", "select * from CONTA", ") X", kComentarioWhere, "WHERE 1",
                                 kComentarioOrderBy}));
    // A second condition takes the place of the first; were it added instead, the statement would
    // have two WHERE lines.
    EXPECT_EQ(sqlWithCondition(once, "WHERE 2"), (QStringList{"SELECT * FROM (", "select * from CONTA", ") X",
                                                           kComentarioWhere, "WHERE 2", kComentarioOrderBy}));
    const QStringList sorted = orderedSql(once, "NOME");
    EXPECT_EQ(sorted, (QStringList{"SELECT * FROM (", "select * from CONTA", ") X", kComentarioWhere, "WHERE 1",
                                   kComentarioOrderBy, "ORDER BY \"NOME\""}));
    // The new ordering replaces the old one in the same way.
    EXPECT_EQ(orderedSql(sorted, "CODIGO").last(), "ORDER BY \"CODIGO\"");
    // Searching again keeps the chosen order: just the line between the two markers changes.
    EXPECT_EQ(sqlWithCondition(sorted, "WHERE 3"), (QStringList{"SELECT * FROM (", "select * from CONTA", ") X",
                                                             kComentarioWhere, "WHERE 3", kComentarioOrderBy,
                                                             "ORDER BY \"NOME\""}));
}

// searchOrderSql has no state of its own. The comment it leaves at the end of the statement, with
// the quoted column before it, tells the next call which way it was sorted: the same column after
// ASC gives DESC, and after DESC gives ASC.
TEST(OrdenaPesquisaSql, SplitAtTheStatementsOwnClausesAndToggle) {
    const QString s = "select CODIGO, NOME from CONTA\r\nwhere NOME like :WordSearch\r\n";
    const QString asc = searchOrderSql(s, "NOME");
    // The order clause goes behind the whole condition, so :WordSearch stays in place for its
    // value; the line break that ended the statement is dropped there.
    EXPECT_EQ(asc, "select CODIGO, NOME from CONTA\r\n where NOME like :WordSearch order by \"NOME\" ASC /* ORDER ASC */");
    // The text before WHERE keeps its blank, so each click adds one: harmless.
    const QString desc = searchOrderSql(asc + "\r\n", "NOME");
    EXPECT_EQ(desc, "select CODIGO, NOME from CONTA\r\n  where NOME like :WordSearch order by \"NOME\" DESC /* ORDER DESC */");
    // The third call finds the DESC comment and is back at ascending; the three blanks before
    // where are one from each call.
    EXPECT_EQ(searchOrderSql(desc + "\r\n", "NOME"),
              "select CODIGO, NOME from CONTA\r\n   where NOME like :WordSearch order by \"NOME\" ASC /* ORDER ASC */");
    // Another title starts ascending.
    EXPECT_EQ(searchOrderSql(desc + "\r\n", "CODIGO"),
              "select CODIGO, NOME from CONTA\r\n   where NOME like :WordSearch order by \"CODIGO\" ASC /* ORDER ASC */");
    // Only an order clause, or neither.
    EXPECT_EQ(searchOrderSql("select * from CONTA order by 1\r\n", "NOME"),
              "select * from CONTA  order by \"NOME\" ASC /* ORDER ASC */");
    // With no clause to split at, the text is kept whole, line break included, and the ordering is
    // appended.
    EXPECT_EQ(searchOrderSql("select * from CONTA\r\n", "NOME"),
              "select * from CONTA\r\n order by \"NOME\" ASC /* ORDER ASC */");
}

TEST(OrdenaPesquisaSql, AWhereInsideASubQueryOrAWordNeverDropsTheCondition) {
    // The first "order by" belongs to the sub-query: the outer WHERE must stay.
    const QString s = "select * from (select * from CONTA order by NOME) q where ATIVO = :WordSearch\r\n";
    const QString r = searchOrderSql(s, "CODIGO");
    // Cutting at the first "order by" would end the statement inside the parentheses and lose both
    // the ATIVO condition and its parameter. The clauses in the sub-query are passed over and the
    // new ordering goes at the outer level.
    EXPECT_EQ(r, "select * from (select * from CONTA order by NOME) q where ATIVO = :WordSearch order by \"CODIGO\" ASC "
                 "/* ORDER ASC */");
    // The toggle works at the outer level too: its own earlier clause is replaced, while the order
    // by NOME in the sub-query stays.
    EXPECT_EQ(searchOrderSql(r + "\r\n", "CODIGO"),
              "select * from (select * from CONTA order by NOME) q where ATIVO = :WordSearch order by \"CODIGO\" DESC "
              "/* ORDER DESC */");
    // "where" inside a longer name.
    EXPECT_EQ(searchOrderSql("select SOMEWHERE from T\r\n", "SOMEWHERE"),
              "select SOMEWHERE from T order by \"SOMEWHERE\" ASC /* ORDER ASC */");
}

TEST_F(Pesquisa, GlobalBindsTheTypedTextInItsThreeModes) {
    TF_PesquisaGlobal f;
    f.Query->setSql("select CODIGO, NOME from CONTA where upper(NOME) like :WordSearch order by CODIGO");
    // Result positions count from 1, so 2 is NOME; GetResults below counts the same way.
    f.ResultField = 2;
    f.WordSearch = true;
    struct Mode {
        QRadioButton* radio;
        const char* typed;
        const char* bound;
        QStringList rows;
    };
    QVariant result;
    auto shown = whenShown(f, [&] {
        EXPECT_TRUE(f.Panel1->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), f.Word_Search);
        EXPECT_EQ(f.Query->paramByName("WordSearch").value.toString(), "%%");   // empty text
        // The empty search binds %%, which matches the five names.
        EXPECT_EQ(f.Query->recordCount(), 5);
        // The radio buttons place the wildcards: both sides, end or start. The typed text is
        // trimmed and put in upper case to match upper(NOME), so " bra " becomes %BRA%. %SIL finds
        // Banco do Brasil but not Brasil Sul, which ends in SUL.
        const Mode modes[] = {
            {f.RadioButton1, " bra ", "%BRA%", {"Banco do Brasil", "Bradesco", "Brasil Sul"}},
            {f.RadioButton2, "bra", "BRA%", {"Bradesco", "Brasil Sul"}},
            {f.RadioButton3, "sil", "%SIL", {"Banco do Brasil"}},
            {f.RadioButton1, "o'b", "%O'B%", {"O'Brien"}},
        };
        for (const Mode& m : modes) {
            m.radio->setChecked(true);
            f.Word_Search->setText(m.typed);
            // A search moves the focus to the grid, where Enter means OK. Without this line the
            // next round would close the form instead of searching.
            f.Word_Search->setFocus();
            QTest::keyClick(f.Word_Search, Qt::Key_Return);   // Enter in the panel searches
            EXPECT_EQ(f.Query->paramByName("WordSearch").value.toString(), m.bound);
            // The typed text stays in the parameter, so the statement is the same whatever was
            // searched for.
            EXPECT_FALSE(f.Query->sqlText().contains("BRA"));
            EXPECT_EQ(names(f.Query), m.rows) << m.bound;
        }
        EXPECT_EQ(QApplication::focusWidget(), f.grid);   // the search moves on to the grid
        QTest::keyClick(f.grid, Qt::Key_Return);          // Enter elsewhere: OK
    });
    result = f.Open();
    EXPECT_EQ(result.toString(), "O'Brien");
    // The query is closed by the time Open returns; what a caller needs from the row has been
    // copied to Results, one value for each of the two columns.
    EXPECT_FALSE(f.Query->active());
    ASSERT_EQ(f.Results.size(), 2u);
    EXPECT_EQ(f.GetResults(1).toInt(), 5);
    EXPECT_EQ(f.GetResults(2).toString(), "O'Brien");
    // Positions outside 1 to 2 give a null value instead of an error.
    EXPECT_TRUE(f.GetResults(3).isNull());
    EXPECT_TRUE(f.GetResults(0).isNull());

    // Cancelled: null, and the last results stay.
    auto cancelled = whenShown(f, [&] {
        f.grid->setFocus();
        QTest::keyClick(f.grid, Qt::Key_Escape);
    });
    EXPECT_TRUE(f.Open().isNull());
    // GetResults cannot tell a cancelled search from a confirmed one, as it still has the earlier
    // row; the null from Open is what tells them apart.
    EXPECT_EQ(f.GetResults(2).toString(), "O'Brien");
}

TEST_F(Pesquisa, GlobalWithoutWordSearchHidesThePanelAndF3DoesNothing) {
    TF_PesquisaGlobal f;
    f.Query->setSql("select CODIGO, NOME from CONTA order by CODIGO");
    f.ResultField = 1;
    f.WordSearch = false;
    auto shown = whenShown(f, [&] {
        EXPECT_FALSE(f.Panel1->isVisible());
        EXPECT_FALSE(f.Pesquisar1->isEnabled());
        QTest::keyClick(f.grid, Qt::Key_F3);
        // Grid rows count from 0, so row 2 is the third one, CODIGO 3.
        f.grid->setCurrentRow(2);
        f.B_OK->click();
    });
    EXPECT_EQ(f.Open().toInt(), 3);
}

TEST_F(Pesquisa, GlobalTitleClicksToggleTheOrder) {
    TF_PesquisaGlobal f;
    f.Query->setSql("select CODIGO, NOME from CONTA where upper(NOME) like :WordSearch");
    f.ResultField = 1;
    f.WordSearch = true;
    auto shown = whenShown(f, [&] {
        f.Word_Search->setText("b");
        f.B_Pesquisa->click();
        // Title columns count from 0, unlike ResultField: 1 is NOME here, while ResultField 1 is
        // CODIGO.
        f.DBGrid1TitleClick(1);
        EXPECT_EQ(f.Query->sqlText(),
                  "select CODIGO, NOME from CONTA  where upper(NOME) like :WordSearch order by \"NOME\" ASC /* ORDER ASC */");
        EXPECT_EQ(names(f.Query).first(), "Banco do Brasil");
        f.DBGrid1TitleClick(1);
        EXPECT_TRUE(f.Query->sqlText().endsWith("order by \"NOME\" DESC /* ORDER DESC */"));
        // %B% leaves Banco do Brasil, Bradesco, Brasil Sul and O'Brien, so turning the order round
        // brings the last of them to the front.
        EXPECT_EQ(names(f.Query).first(), "O'Brien");
        f.DBGrid1TitleClick(1);
        EXPECT_TRUE(f.Query->sqlText().endsWith("order by \"NOME\" ASC /* ORDER ASC */"));
        EXPECT_EQ(f.Query->paramByName("WordSearch").value.toString(), "%B%");   // kept
        f.B_Cancela->click();
    });
    f.Open();
}

TEST_F(Pesquisa, GlobalSortThatFailsRestoresTheSqlWithItsMessage) {
    // A second answerer on top of the fixture's, so that the messages of this test can be counted
    // from zero.
    auto script = ScriptedAnswerer::install();
    platform::db::Query q;
    // The split takes "where" out of its column alias: the reopen fails.
    q.setSql("select CODIGO as WHERE_X, NOME from CONTA");
    q.open();
    bridge::forms::DBGrid grid;
    grid.setQuery(&q);
    // WHERE_X starts with the keyword but is a column alias, so it is not taken as the start of a
    // condition.
    platform::ui::guarded([&] { OrdenaPesquisa(&grid, 1); });
    // The sound split keeps the statement whole, so the sort works.
    EXPECT_TRUE(q.active());
    EXPECT_TRUE(script->shown().empty());

    // A field the engine cannot order by: the message, and the old SQL back.
    db.exec("create view V as select CODIGO, NOME from CONTA");
    q.setSql("select NOME from V");
    q.open();
    // With the view gone, neither the sorted statement nor the old one can be opened again, which
    // is why two messages follow.
    db.exec("drop view V");
    platform::ui::guarded([&] { OrdenaPesquisa(&grid, 0); });
    ASSERT_EQ(script->shown().size(), 2u);   // "Erro no filtro!", then the reopen's own error
    EXPECT_EQ(script->shown()[0].text, "Erro no filtro!");
    // The old text is put back even though reopening it failed too, so the query is not left with
    // the ordering that caused the error.
    EXPECT_EQ(q.sqlText(), "select NOME from V");
}

TEST_F(Pesquisa, Global2WrapsTheSqlAndSearchesWithABoundValue) {
    TF_PesquisaGlobal2 f;
    QVariant r;
    auto shown = whenShown(f, [&] {
        // The caller's statement becomes a sub-query, so conditions and orderings can name its
        // result columns whatever clauses it has itself.
        EXPECT_EQ(f.Query->sqlLines(), (QStringList{"SELECT * FROM (", "select CODIGO, NOME, ATIVO from CONTA", ") X",
                                                    kComentarioWhere, kComentarioOrderBy}));
        EXPECT_EQ(f.ComboBox1->currentText(), "NOME");
        EXPECT_EQ(f.ComboBox2->currentText(), "Contendo");
        EXPECT_EQ(QApplication::focusWidget(), f.Word_Search);
        f.Word_Search->setText("o'b");
        f.Word_Search->setFocus();
        QTest::keyClick(f.Word_Search, Qt::Key_Return);
        EXPECT_EQ(f.Query->sqlLines(),
                  (QStringList{"SELECT * FROM (", "select CODIGO, NOME, ATIVO from CONTA", ") X", kComentarioWhere,
                               "WHERE Upper(CAST(\"NOME\" AS TEXT)) LIKE :VALOR_PESQUISA", kComentarioOrderBy}));
        EXPECT_EQ(f.Query->paramByName("VALOR_PESQUISA").value.toString(), "%O'B%");
        EXPECT_EQ(names(f.Query), QStringList{"O'Brien"});
        // Identical text, an operator on a number.
        f.RadioIdentico->setChecked(true);
        f.ComboBox1->setCurrentText("CODIGO");
        f.ComboBox2->setCurrentText(">=");
        f.Word_Search->setText("4");
        f.B_Pesquisa->click();
        EXPECT_EQ(f.Query->sqlLines().at(4), "WHERE \"CODIGO\" >= :VALOR_PESQUISA");
        EXPECT_EQ(names(f.Query), (QStringList{"Brasil Sul", "O'Brien"}));
        f.DBGrid1TitleClick(1);
        EXPECT_EQ(f.Query->sqlLines().last(), "ORDER BY \"NOME\"");
        // Three lines for the wrapper, two markers, the condition and the ordering: clicking the
        // title kept the condition.
        EXPECT_EQ(f.Query->sqlLines().size(), 7);
        f.grid->setFocus();
        // Enter in the grid accepts the current row. By name Brasil Sul comes before O'Brien, so
        // the result is its CODIGO, 4.
        QTest::keyClick(f.grid, Qt::Key_Return);
    });
    r = f.Open("select CODIGO, NOME, ATIVO from CONTA", 1, 2, 1, pgWordSearch);
    EXPECT_EQ(r.toInt(), 4);
    EXPECT_FALSE(f.Query->active());
}

TEST_F(Pesquisa, Global5TakesASingleRowAtOnceAndHidesRowid) {
    TF_PesquisaGlobal5 f;
    QVariant r;
    auto shown = whenShown(f, [&] {
        // The ordering comes from the last argument of Open, " NOME ", with its blanks taken off
        // before it is quoted.
        EXPECT_EQ(f.Query->sqlLines().last(), "ORDER BY \"NOME\"");
        EXPECT_EQ(f.ComboBox2->currentText(), "Contendo");   // item 3 of the list of this form
        EXPECT_EQ(f.ComboBox1->findText("ROWID", Qt::MatchFixedString), -1);
        // The rowid column is still part of the grid and can be looked up by name; it is hidden
        // from view and left out of the field list.
        const int rowid = f.DBGrid1->columnOfField("rowid");
        ASSERT_GE(rowid, 0);
        EXPECT_TRUE(f.DBGrid1->isColumnHidden(rowid));
        EXPECT_FALSE(f.B_Localiza->isEnabled());
        f.ComboBox1->setCurrentText("NOME");
        f.Word_Search->setText("bra");
        // The button follows the text: disabled while it is empty, enabled once something is
        // typed.
        EXPECT_TRUE(f.B_Localiza->isEnabled());
        // Two rows: the first becomes current, the form stays.
        f.B_Localiza->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Query->recNo(), 1);
        // The search has reopened the query, and the column must still be hidden after that; its
        // position is looked up anew.
        EXPECT_TRUE(f.DBGrid1->isColumnHidden(f.DBGrid1->columnOfField("rowid")));
        // One row: taken at once.
        f.Word_Search->setText("bradesco");
        f.Word_Search->setFocus();
        // Just one name contains bradesco, so the form closes by itself, with no click on B_OK,
        // and Open returns CODIGO 2.
        QTest::keyClick(f.Word_Search, Qt::Key_Return);
    });
    r = f.Open("select rowid, CODIGO, NOME from CONTA", 2, 3, 3, pgWordSearch, " NOME ");
    EXPECT_EQ(r.toInt(), 2);
}

// With pgSingle there is no search panel and the user picks a row straight from the grid, which
// therefore has the focus at the start. Cancelling gives null here too.
TEST_F(Pesquisa, Global5SingleStyleFocusesTheGrid) {
    TF_PesquisaGlobal5 f;
    auto shown = whenShown(f, [&] {
        EXPECT_FALSE(f.Panel1->isVisible());
        EXPECT_EQ(f.Tag, 0);
        EXPECT_EQ(QApplication::focusWidget(), f.grid);
        f.B_Cancela->click();
    });
    EXPECT_TRUE(f.Open("select CODIGO, NOME from CONTA", 1, 1, 1, pgSingle, "").isNull());
}

TEST_F(Pesquisa, Report5ActiveFilterAndItsLastLine) {
    auto script = ScriptedAnswerer::install();
    TF_PesquisaGlobal5Report f;
    f.parametrosPesquisa.Sql = "select CODIGO, NOME, ATIVO from CONTA";
    std::optional<QStringList> r;
    auto shown = whenShown(f, [&] {
        EXPECT_EQ(f.parametrosPesquisa.nomeCampoAtivo, "ATIVO");   // found in the SQL
        EXPECT_TRUE(f.pnlAtivo->isVisible());
        EXPECT_EQ(f.ComboBox2->currentText(), "Contendo");
        // The active flag has its own check boxes, so it is not offered as a field to search on.
        EXPECT_EQ(f.ComboBox1->findText("ATIVO"), -1);
        // The first search ran with "Ativos" only.
        EXPECT_EQ(f.Query->sqlLines().last(), " AND ATIVO = 1 ");
        EXPECT_EQ(f.Query->recordCount(), 4);
        // Active accounts alone are checked at the start, so this click leaves no box checked,
        // which is answered with a message.
        f.chkAtivos->click();   // neither checked
        EXPECT_EQ(script->last().text, QString::fromUtf8("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        f.chkInativos->click();
        EXPECT_EQ(f.Query->sqlLines().last(), " AND ATIVO = 0 ");
        // The click has already accepted the single row, but Open cannot go on until this function
        // returns, so the query is still open to be read.
        EXPECT_EQ(names(f.Query), QStringList{"Caixa"});
    });
    r = f.Open();
    ASSERT_TRUE(r);   // one row found: taken at once
    // No ResultField was set, so the result holds the row's three columns as text.
    EXPECT_EQ(*r, (QStringList{"3", "Caixa", "0"}));
    // The settings were reset.
    EXPECT_TRUE(f.parametrosPesquisa.Sql.isEmpty());
    // The settings last for one Open and must be filled in again before the next; the operator
    // goes back to 3, not to 0.
    EXPECT_EQ(f.parametrosPesquisa.DefaultOperator.toInt(), 3);
}

TEST_F(Pesquisa, Report5MultiSelectionReturnsTheTickedRows) {
    TF_PesquisaGlobal5Report f;
    // The constant column SEL holds the tick of a row: 0 is off. The buttons below and the direct
    // edit change it in the fetched rows.
    f.parametrosPesquisa.Sql = "select 0 SEL, CODIGO, NOME from CONTA order by CODIGO";
    f.parametrosPesquisa.utilizaMultiplasSelecao = true;
    f.parametrosPesquisa.ResultField = 2;
    std::optional<QStringList> r;
    auto shown = whenShown(f, [&] {
        EXPECT_TRUE(f.pnlMultiplasSelecao->isVisible());
        // The statement has no ATIVO column, so there is nothing for the active filter to work on.
        EXPECT_FALSE(f.pnlAtivo->isVisible());
        EXPECT_EQ(f.ComboBox1->findText("SEL"), -1);
        EXPECT_EQ(f.Query->recordCount(), 5);
        f.b_SelecionarTodos->click();
        f.grid->setCurrentRow(1);
        f.b_InverterSelecao->click();   // all off
        // Inverting changes the rows one and all, yet the cursor is back where it was: grid row 1
        // counts from 0 and recNo from 1, hence 2.
        EXPECT_EQ(f.Query->recNo(), 2);
        f.b_SelecionarTodos->click();
        f.Query->setRecNo(3);
        f.Query->edit();
        f.Query->fieldByName("SEL").setValue(0);
        f.Query->post();
        // Before this click the third row is off and the other four are on, so inverting leaves
        // just Caixa ticked.
        f.b_InverterSelecao->click();   // only the third
        f.grid->setCurrentRow(0);
        f.gridDoubleClick(0);            // ticks the first too, then OK
    });
    r = f.Open();
    ASSERT_TRUE(r);
    // The names come in the order of the query, not of the ticking: Caixa was ticked first but
    // stands second.
    EXPECT_EQ(*r, (QStringList{"Banco do Brasil", "Caixa"}));
}

TEST_F(Pesquisa, Report5TooManyFieldsGivesNothing) {
    TF_PesquisaGlobal5Report f;
    f.parametrosPesquisa.Sql = "select 1 A, 2 B, 3 C, 4 D, 5 E, 6 F, 7 G, 8 H, 9 I, 10 J, 11 K";
    // No handler is registered for a modal form, so Open has to turn the eleven columns down
    // before it shows anything.
    EXPECT_FALSE(f.Open());
    // The settings are reset on this path as well, so the next search starts from a clean set.
    EXPECT_TRUE(f.parametrosPesquisa.Sql.isEmpty());
    // An active-flag name that is not a plain name never reaches the SQL.
    f.parametrosPesquisa.Sql = "select CODIGO, NOME from CONTA";
    // A column name cannot be bound as a value; it goes into the statement as text, which is why
    // anything but a plain name makes Open return nothing.
    f.parametrosPesquisa.nomeCampoAtivo = "1=1 OR ATIVO";
    EXPECT_FALSE(f.Open());
}

TEST_F(Pesquisa, Report5CancelGivesNothingAndResets) {
    TF_PesquisaGlobal5Report f;
    f.parametrosPesquisa.Sql = "select CODIGO, NOME from CONTA";
    f.parametrosPesquisa.DefaultOperator = 1;
    auto shown = whenShown(f, [&] {
        EXPECT_EQ(f.ComboBox2->currentText(), "Iniciado");
        f.Word_Search->setFocus();
        QTest::keyClick(f.Word_Search, Qt::Key_Escape);
    });
    EXPECT_FALSE(f.Open());
    // Cancelling resets the settings just as a confirmed search does.
    EXPECT_EQ(f.parametrosPesquisa.DefaultOperator.toInt(), 3);
}

TEST_F(Pesquisa, Report5RowColours) {
    TF_PesquisaGlobal5Report f;
    f.parametrosPesquisa.Sql = "select CODIGO, NOME, ATIVO from CONTA order by CODIGO";
    auto shown = whenShown(f, [&] {
        // The active box is checked from the start, so adding this one shows the five rows, and
        // Caixa is row 2 counting from 0.
        f.chkInativos->click();   // both: every row
        ASSERT_EQ(f.Query->recordCount(), 5);
        // The pair is text colour, then background; the second argument says whether the row is
        // selected.
        EXPECT_EQ(f.rowColors(0, true), std::make_pair(QColor(Qt::white), QColor(10, 36, 106)));
        EXPECT_EQ(f.rowColors(0, false).first, QColor(Qt::black));
        EXPECT_EQ(f.rowColors(2, false).first, QColor(Qt::red));   // Caixa is inactive
        f.B_Cancela->click();
    });
    f.Open();
}
