// The base forms: keys through real key events, the guarded print buttons,
// the record modes, the column ordering and the report base's logo.
#include <gtest/gtest.h>

#include "bridge_forms/support/qt_print.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "bridge/forms/base_forms.h"
#include "bridge/forms/data_grid.h"
#include "bridge/forms/relatorio_default.h"
#include "bridge/sessao.h"
#include "bridge_forms/support/memory_db.h"
#include "common/pdf.h"
#include "common/testkit.h"
#include "platform/db/query.h"
#include "platform/ui/guard.h"
#include "platform/ui/scripted.h"

using bridge::forms::CxGridView;
using bridge::forms::DBGrid;
using platform::ui::ScriptedAnswerer;

namespace {

// Shows the base forms as real windows, sends them key events and clicks, and checks the focus,
// the visibility and the query state that follow. The Forms fixture gives its tests an open query
// over a small table, and Controls puts the same set of widgets on whichever form class is tried.
// Record dialogs block inside their entry method, so the answer is registered first and runs while
// the dialog is open. The error handler and the logo source are shared settings, so small scope
// objects swap them and put the earlier one back.
struct HandlerScope {
    platform::ui::ErrorHandler prev;
    // setErrorHandler hands back the handler it replaces, so one call both installs the new one
    // and saves the old one.
    explicit HandlerScope(platform::ui::ErrorHandler h) : prev(platform::ui::setErrorHandler(std::move(h))) {}
    // The handler in use captures locals of the test by reference. Declared after those locals,
    // the scope ends first, and no handler is left pointing at them.
    ~HandlerScope() { platform::ui::setErrorHandler(std::move(prev)); }
};

// The controls every Enter case is tried on, in tab order.
template <typename Form>
struct Controls {
    // Stays the first member: the constructor hangs the widgets below on its client area, and as
    // their Qt parent it deletes them. The raw pointers are good only as long as the form lives.
    Form form;
    QLineEdit* first;
    QPlainTextEdit* memo;
    QLineEdit* second;
    DBGrid* grid;
    CxGridView* cx;
    QLineEdit* last;
    int gridEnters = 0;
    explicit Controls(platform::db::Query* q) {
        // Qt's default tab order is the order of construction, so the order of these new calls,
        // not the layout, decides where Return moves next: first, memo, second, grid, cx, last.
        auto* lay = new QVBoxLayout(form.clientArea());
        first = new QLineEdit(form.clientArea());
        memo = new QPlainTextEdit(form.clientArea());
        second = new QLineEdit(form.clientArea());
        grid = new DBGrid(form.clientArea());
        cx = new CxGridView(form.clientArea());
        last = new QLineEdit(form.clientArea());
        // The element type is spelled out because the pointers are of different classes, and a
        // bare braced list of them would not deduce a common type.
        for (QWidget* w : std::initializer_list<QWidget*>{first, memo, second, grid, cx, last}) lay->addWidget(w);
        grid->setQuery(q);
        cx->setQuery(q);
    }
};

class Forms : public ::testing::Test {
protected:
    // Each test starts from its own three rows, so edits and inserts never reach the next test.
    void SetUp() override {
        db.exec("create table T (A integer, B text, C text)");
        // Inserted in neither order: sorted by B the rows come as A = 1, 2, 3, and sorted by C as
        // A = 3, 2, 1. A sort that did not happen, or used the wrong column, therefore shows in
        // the first row.
        db.exec("insert into T values (3, 'c', 'x'), (1, 'a', 'z'), (2, 'b', 'y')");
        q.setSql("select A, B, C from T");
        q.open();
    }
    MemoryDb db;
    // Declared after db, so the query is destroyed while its database still exists.
    platform::db::Query q;
};

enum class Outcome { MovesOn, Stays };

// The flags describe the form class. With preview the form acts on Return before the focused
// control does; without it the edit keeps the focus and the memo takes its line break, whatever
// memoKeeps says. The type name in the messages tells which instantiation failed.
template <typename Form>
void enterCases(Controls<Form>& c, bool memoKeeps, bool cxKeeps, bool preview) {
    // A plain edit: the focus moves to the next control, the key is swallowed.
    c.first->setFocus();
    QTest::keyClick(c.first, Qt::Key_Return);
    if (preview) EXPECT_EQ(QApplication::focusWidget(), c.memo) << typeid(Form).name();
    else EXPECT_EQ(QApplication::focusWidget(), c.first) << typeid(Form).name();

    // A memo keeps the key (a line break) or passes the focus on.
    c.memo->setFocus();
    QTest::keyClick(c.memo, Qt::Key_Return);
    if (memoKeeps || !preview) {
        EXPECT_EQ(c.memo->toPlainText(), "\n") << typeid(Form).name();
        EXPECT_EQ(QApplication::focusWidget(), c.memo);
    } else {
        // The form took the key, so the memo must hold no line break as well as lose the focus;
        // the focus alone would not show a key handled twice.
        EXPECT_EQ(c.memo->toPlainText(), "") << typeid(Form).name();
        EXPECT_EQ(QApplication::focusWidget(), c.second);
    }

    // For a form without preview the grids are not tried, so cxKeeps has no effect there.
    if (!preview) return;
    // The data grid: the selected column moves right and wraps; the grid keeps the focus.
    c.grid->setFocus();
    // Starts on column 1 of the three columns A, B, C: the first Return goes to 2, the last one,
    // and the second wraps to 0.
    c.grid->setCurrentIndex(c.grid->model()->index(0, 1));
    QTest::keyClick(c.grid, Qt::Key_Return);
    EXPECT_EQ(c.grid->selectedIndex(), 2);
    QTest::keyClick(c.grid, Qt::Key_Return);
    EXPECT_EQ(c.grid->selectedIndex(), 0) << typeid(Form).name();
    EXPECT_EQ(QApplication::focusWidget(), c.grid);

    // The pack's grid keeps the key only where the class says so.
    c.cx->setFocus();
    QTest::keyClick(c.cx, Qt::Key_Return);
    // The cast gives both arms of the conditional a common type. Where the grid lets the key go,
    // the focus lands on last, the next control in tab order.
    EXPECT_EQ(QApplication::focusWidget(), cxKeeps ? static_cast<QWidget*>(c.cx) : c.last) << typeid(Form).name();
}

template <typename Form>
void checkEnter(platform::db::Query* q, bool memoKeeps, bool cxKeeps, bool preview) {
    Controls<Form> c(q);
    c.form.show();
    // QApplication::focusWidget() is null until a window of the application is active, so the
    // focus checks would fail without this wait. The ASSERT leaves only this helper; the next form
    // class is still tried.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c.form));
    enterCases(c, memoKeeps, cxKeeps, preview);
}

// The record dialog is only ever shown through its entry methods.
void checkEnterDetail(platform::db::Query* q) {
    Controls<TF_Detail_Grid> c(q);
    c.form.FirstTabField = c.first;
    // Registered before AlteraRegistro, which does not return while the dialog is open. The click
    // on B_Cancela at the end of the callback lets it go on.
    auto answer = testkit::onModal(testkit::modalIs(&c.form), [&](QWidget*) {
        enterCases(c, true, false, true);
        c.form.B_Cancela->click();
    });
    q->first();
    c.form.AlteraRegistro(q);
    // Without this a dialog that never opened would pass, as every other check sits in the
    // callback.
    EXPECT_TRUE(answer.answered());
}

}  // namespace

// The flags of each row are memoKeeps, cxKeeps and preview. TFilter, for example, is true, false,
// true: Return breaks the line in the memo but leaves the cx grid for the next control.
TEST_F(Forms, EnterKeyByFormClassAndActiveControl) {
    checkEnter<TF_Single_Form>(&q, false, false, true);
    checkEnter<TF_Print_Form>(&q, false, false, true);
    checkEnter<TFilter>(&q, true, false, true);
    checkEnterDetail(&q);
    checkEnter<TF_Single_Form5>(&q, true, true, true);
    checkEnter<TF_Global_Form>(&q, true, true, false);
    checkEnter<TF_Global_Form5>(&q, true, true, false);
}

namespace {
// Counts the call and then runs the base handler, which closes the form. MySingle5 below leaves
// the base handler out, so a form that stays open shows that Esc does nothing beyond calling the
// override.
struct MySingle : TF_Single_Form {
    int sair = 0;
    void B_SairClick() override {
        ++sair;
        TF_Single_Form::B_SairClick();
    }
};
struct MySingle5 : TF_Single_Form5 {
    int sair = 0;
    void B_SairClick() override { ++sair; }
};
}  // namespace

TEST(FormsEsc, EscClicksTheDescendantsExitButtonWhereTheClassHasIt) {
    MySingle s;
    // Set before show(), since the checks below expect FormularioAtivo to hold the object name
    // once the form is up.
    s.setObjectName("F_Teste");
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    EXPECT_EQ(FormularioAtivo, "F_Teste");
    EXPECT_TRUE(FormularioCriado);
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_EQ(s.sair, 1);
    EXPECT_FALSE(s.isVisible());

    MySingle5 s5;
    s5.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s5));
    QTest::keyClick(&s5, Qt::Key_Escape);
    EXPECT_EQ(s5.sair, 1);
    EXPECT_TRUE(s5.isVisible());   // its own handler does not close

    TFilter f;
    TF_Print_Form p;
    // A plain QDialog rejects itself on Escape, so staying visible shows that these two classes
    // stop the key.
    for (QDialog* w : std::initializer_list<QDialog*>{&f, &p}) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible()) << w->metaObject()->className();
        // Hidden before the next turn, so that the other dialog can become the active window.
        w->hide();
    }
}

TEST_F(Forms, EscDoesNothingInTheRecordDialog) {
    TF_Detail_Grid d;
    // Starts as false, so a callback that never ran fails the test too.
    bool visible = false;
    auto answer = testkit::onModal(testkit::modalIs(&d), [&](QWidget*) {
        QTest::keyClick(&d, Qt::Key_Escape);
        // Read inside the callback, between the key and the cancel; after AlteraRegistro returns
        // the dialog is closed either way.
        visible = d.isVisible();
        d.B_Cancela->click();
    });
    q.first();
    d.AlteraRegistro(&q);
    EXPECT_TRUE(visible);
}

TEST(FormsEsc, DestroyingASingleFormEmptiesTheActiveFormName) {
    {
        // The inner block ends the form's life before the last check, with no explicit close in
        // between.
        TF_Single_Form s;
        s.setObjectName("F_Outro");
        s.show();
        EXPECT_EQ(FormularioAtivo, "F_Outro");
    }
    EXPECT_EQ(FormularioAtivo, "");
}

TEST(FormsFilter, OkAndCancelaBothCloseWithTheCancelResult) {
    TFilter f;
    {
        // exec() gives Rejected for OK as well, so a caller cannot tell the two buttons apart by
        // its result. The block ends this answer before the one for B_Cancela is registered on the
        // same dialog.
        auto ok = testkit::onModal(testkit::modalIs(&f), [&](QWidget*) { f.B_OK->click(); });
        EXPECT_EQ(f.exec(), QDialog::Rejected);
    }
    auto cancela = testkit::onModal(testkit::modalIs(&f), [&](QWidget*) { f.B_Cancela->click(); });
    EXPECT_EQ(f.exec(), QDialog::Rejected);
}

namespace {
// Counts the handler calls that get through. With nested set, the preview handler clicks both
// print buttons while it is still running; with fail set, it ends in an exception.
struct MyPrint : TF_Print_Form {
    int visualiza = 0, imprime = 0;
    bool nested = false, fail = false;
    void B_VisualizaClick(QObject* sender) override {
        ++visualiza;
        EXPECT_EQ(sender, B_Visualiza);
        EXPECT_TRUE(botaoClicado());
        if (nested) {
            // A second click reaching the form while this one runs.
            B_Visualiza->click();
            B_Imprime->click();
        }
        if (fail) throw std::runtime_error("falha na visualização");
    }
    void B_ImprimeClick(QObject*) override { ++imprime; }
};
}  // namespace

TEST(FormsPrint, ASecondClickWhileOneRunsIsDroppedSilently) {
    auto script = ScriptedAnswerer::install();
    QString reported;
    HandlerScope hs([&](const std::exception& e) { reported = e.what(); });
    MyPrint p;
    p.show();
    // Clicking a disabled button does nothing in Qt, so both must be enabled here or the counts
    // below would prove nothing about the guard.
    EXPECT_TRUE(p.B_Visualiza->isEnabled());
    EXPECT_TRUE(p.B_Imprime->isEnabled());
    p.nested = true;
    p.B_Visualiza->click();
    // Three clicks were made, one from outside and two from within the handler. Only the outer one
    // counts, and the dropped ones give neither a message nor an error.
    EXPECT_EQ(p.visualiza, 1);
    EXPECT_EQ(p.imprime, 0);
    EXPECT_TRUE(script->shown().empty());
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_FALSE(p.botaoClicado());

    // An error clears the flag and reaches the error handling.
    p.nested = false;
    p.fail = true;
    p.B_Visualiza->click();
    EXPECT_EQ(reported, QString::fromUtf8("falha na visualização"));
    EXPECT_FALSE(p.botaoClicado());
    p.B_Imprime->click();
    // With the flag cleared after the exception the next click runs again; a flag left set would
    // keep both buttons dead.
    EXPECT_EQ(p.imprime, 1);
}

TEST(FormsPrint, TheMenuKeysHaveNoHandlerInTheBase) {
    TF_Print_Form p;
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    QTest::keyClick(&p, Qt::Key_Escape);
    QTest::keyClick(&p, Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(p.isVisible());
    // The actions carry their shortcuts all the same; Esc belongs to Sair1 and still leaves the
    // base form open.
    EXPECT_EQ(p.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(p.Imprime1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

TEST(FormsPrint, ThePrinterDialogKeepsTheChoice) {
    auto script = ScriptedAnswerer::install();
    TF_Print_Form p;
    platform::ui::PrinterChoice c;
    c.printerName = "Laser";
    // The answers are used in order, one for each B_ConfiguraClick: first the chosen printer, then
    // nullopt for a cancelled dialog.
    script->printer(c).printer(std::nullopt);
    p.B_ConfiguraClick();
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(p.printerChoice);
    EXPECT_EQ(p.printerChoice->printerName, "Laser");
    p.B_ConfiguraClick();   // cancelled: the earlier choice stays
    EXPECT_EQ(p.printerChoice->printerName, "Laser");
}

// ---------------------------------------------------------------- record modes

namespace {
// A record form with one edit directly on the client area and two inside a panel, so that code
// walking the controls has to go down a level to reach inner and noTab.
struct Registro : TF_Detail_Grid {
    QLineEdit* edit;
    QFrame* panel;
    QLineEdit* inner;
    QLineEdit* noTab;
    explicit Registro() {
        auto* lay = new QVBoxLayout(clientArea());
        edit = new QLineEdit(clientArea());
        panel = new QFrame(clientArea());
        auto* pl = new QVBoxLayout(panel);
        inner = new QLineEdit(panel);
        noTab = new QLineEdit(panel);
        // ClickFocus takes the edit out of the tab order. ConsultaRegistro disables tab stops
        // only, so this one is expected to stay enabled.
        noTab->setFocusPolicy(Qt::ClickFocus);
        pl->addWidget(inner);
        pl->addWidget(noTab);
        lay->addWidget(edit);
        lay->addWidget(panel);
        // The control that has the focus when a new record begins.
        FirstTabField = edit;
    }
};

// Runs fn once the record form is up and active; a form left open fails.
[[nodiscard]] testkit::ModalAnswer later(QWidget& form, std::function<void()> fn) {
    // fn is copied into the callback, so a temporary lambda may be passed. Whatever it captures by
    // reference must still outlive the call that shows the form.
    return testkit::onModal(testkit::modalIs(&form), [fn](QWidget*) { fn(); });
}
}  // namespace

// NovoRegistro opens a blank record and blocks. Each OK leaves the form on a blank record in
// Insert state, and B_Cancela cancels that one and closes the form, so the saved record remains.
TEST_F(Forms, NewRecordStaysOpenForTheNextOneAndCancelaDropsOnlyTheBlank) {
    Registro r;
    const int before = q.recordCount();
    auto answer = later(r, [&] {
        ASSERT_EQ(q.state(), platform::db::Query::State::Insert);
        EXPECT_EQ(QApplication::focusWidget(), r.edit);
        q.fieldByName("A").setInteger(9);
        q.fieldByName("B").setString("novo");
        r.B_OK->click();
        EXPECT_TRUE(r.isVisible());
        // The second OK meets an untouched blank record: it succeeds but adds no row. Two OKs and
        // one cancel thus take the count from 3 to 4, not to 5.
        EXPECT_TRUE(r.pressOk());
        EXPECT_EQ(q.state(), platform::db::Query::State::Insert);   // the next blank record
        r.B_Cancela->click();
    });
    r.NovoRegistro(&q);
    EXPECT_EQ(q.state(), platform::db::Query::State::Browse);
    EXPECT_EQ(q.recordCount(), before + 1);
    bool found = false;
    // The scan does not rely on where the new row sits or on where the cursor was left.
    for (q.first(); !q.eof(); q.next())
        if (q.fieldByName("B").asString() == "novo") found = true;
    EXPECT_TRUE(found);
    EXPECT_EQ(r.operation, QChar('N'));
}

TEST_F(Forms, AlterPostsOnOkAndTheCloseBoxCancels) {
    Registro r;
    q.first();
    auto answer = later(r, [&] {
        ASSERT_EQ(q.state(), platform::db::Query::State::Edit);
        q.fieldByName("B").setString("alterado");
        // Unlike a new record, an edit ends with one OK: the row is posted and the form closes, so
        // AlteraRegistro returns.
        r.B_OK->click();
    });
    r.AlteraRegistro(&q);
    q.first();
    EXPECT_EQ(q.fieldByName("B").asString(), "alterado");

    Registro r2;
    auto answer2 = later(r2, [&] {
        q.fieldByName("B").setString("descartado");
        r2.close();   // the window's close box
    });
    r2.AlteraRegistro(&q);
    EXPECT_EQ(q.state(), platform::db::Query::State::Browse);
    // Still the value posted by the first form, so closing the window cancelled the edit instead
    // of posting it.
    EXPECT_EQ(q.fieldByName("B").asString(), "alterado");
}

TEST_F(Forms, ConsultDisablesEveryTabStopControlAtAnyDepth) {
    Registro r;
    auto answer = later(r, [&] {
        EXPECT_FALSE(r.edit->isEnabled());
        EXPECT_FALSE(r.inner->isEnabled());
        EXPECT_TRUE(r.noTab->isEnabled());
        // OK has to stay usable, because it is how this view is closed below.
        EXPECT_TRUE(r.B_OK->isEnabled());
        // No edit is begun, so closing with OK has nothing to post.
        EXPECT_EQ(q.state(), platform::db::Query::State::Browse);
        r.B_OK->click();
    });
    r.ConsultaRegistro(&q);
    EXPECT_FALSE(r.isVisible());
}

TEST(FormsDetail, ShownWithoutADataSetItSaysSoAndClosesOnlyItself) {
    auto script = ScriptedAnswerer::install();
    TF_Detail_Grid d;
    // It closes itself; should it not, the test fails rather than hangs.
    QTimer::singleShot(5000, &d, [&] {
        // Runs only if the dialog is still there after five seconds. The timer is tied to d, so it
        // is dropped when d is destroyed and cannot touch the locals of a finished test.
        if (!d.isVisible()) return;
        ADD_FAILURE() << "the record dialog did not close itself";
        d.reject();
    });
    // Called directly, past the entry methods that would hand over a query.
    d.exec();
    ASSERT_GE(script->shown().size(), 1u);
    EXPECT_EQ(script->shown()[0].kind, platform::ui::MessageKind::Error);
    EXPECT_EQ(script->shown()[0].text, QString::fromUtf8("Procedimento inválido de ativação do formulário."));
    EXPECT_FALSE(d.isVisible());
}

// ---------------------------------------------------------------- column ordering

TEST(OrdenaPorColunaSql, ExactTexts) {
    using bridge::forms::sqlOrdenadaPorColuna;
    // Wrapped once: the statement keeps its line ends.
    EXPECT_EQ(sqlOrdenadaPorColuna({"select A, B", "from T"}, "B"),
              (QStringList{"SELECT * FROM (select A, B", "from T", ") X", "/* Clausula ORDER BY */",
                           "ORDER BY \"B\""}));
    // Cut at the comment: only the two lines are replaced.
    EXPECT_EQ(sqlOrdenadaPorColuna({"SELECT * FROM (select A, B", "from T", ") X", "/* Clausula ORDER BY */",
                                    "ORDER BY \"B\""},
                                   "A"),
              (QStringList{"SELECT * FROM (select A, B", "from T", ") X", "/* Clausula ORDER BY */",
                           "ORDER BY \"A\""}));
    // The comment inside a line: the line is cut there.
    EXPECT_EQ(sqlOrdenadaPorColuna({"select * from T /* Clausula ORDER BY */ order by 1"}, "A"),
              (QStringList{"select * from T ", "/* Clausula ORDER BY */", "ORDER BY \"A\""}));
    // A double quote in a field name is doubled.
    EXPECT_EQ(sqlOrdenadaPorColuna({"select 1"}, "A\"B").last(), "ORDER BY \"A\"\"B\"");
}

TEST_F(Forms, OrdenaPorColunaReopensSortedKeepingParameters) {
    q.setSql("select A, B, C from T where A >= :minimo");
    // Of the A values 3, 1 and 2 this keeps 3 and 2. Two rows after the reorder mean that the
    // parameter kept its value through the changed statement.
    q.paramByName("minimo").setInteger(2);
    q.open();
    DBGrid grid;
    grid.setQuery(&q);
    // The index counts from 0, so 1 is column B. No columns were set on the grid, so they follow
    // the fields of the query.
    OrdenaPorColuna(&grid, 1);
    EXPECT_EQ(q.sqlLines(), (QStringList{"SELECT * FROM (select A, B, C from T where A >= :minimo", ") X",
                                         "/* Clausula ORDER BY */", "ORDER BY \"B\""}));
    ASSERT_EQ(q.recordCount(), 2);
    q.first();
    EXPECT_EQ(q.fieldByName("B").asString(), "b");
    OrdenaPorColuna(&grid, 2);
    OrdenaPorColuna(&grid, 2);   // the same order again, never nested
    EXPECT_EQ(q.sqlLines(), (QStringList{"SELECT * FROM (select A, B, C from T where A >= :minimo", ") X",
                                         "/* Clausula ORDER BY */", "ORDER BY \"C\""}));
    q.first();
    // Of the two rows kept, A = 3 has x and A = 2 has y, so x comes first; ordered by B it would
    // have been y.
    EXPECT_EQ(q.fieldByName("C").asString(), "x");

    // A column without a field changes nothing.
    grid.setColumns({bridge::forms::GridColumn{}});
    const QStringList before = q.sqlLines();
    OrdenaPorColuna(&grid, 0);
    EXPECT_EQ(q.sqlLines(), before);
}

// ---------------------------------------------------------------- report base

namespace {
// The logo source is static and so shared by all reports. Scopes nested in one test end in reverse
// order, each putting back the one it found.
struct LogoScope {
    TF_Relatorio_Default::LogoSource prev;
    explicit LogoScope(TF_Relatorio_Default::LogoSource s) : prev(TF_Relatorio_Default::setLogoSource(std::move(s))) {}
    ~LogoScope() { TF_Relatorio_Default::setLogoSource(std::move(prev)); }
};
struct MyReport : TF_Relatorio_Default {
    int own = 0;
    // Calls the base method because the logo is loaded there; an override without that call would
    // print without a logo.
    void F_Relatorio_DefaultBeforePrint() override {
        ++own;
        TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint();
    }
};
}  // namespace

TEST(RelatorioDefault, TheLogoIsLoadedOncePerReportAndAFailurePrintsWithoutIt) {
    int calls = 0;
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    LogoScope ls([&]() -> std::optional<QImage> {
        ++calls;
        return logo;
    });
    MyReport r;
    r.setTable({"X"}, {{1}});
    r.prepare();
    r.prepare();
    // The hook runs on every prepare, hence own is 2, but the logo source is asked only on the
    // first.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r.own, 2);
    EXPECT_EQ(r.QRImage1->image.size(), QSize(20, 10));
    EXPECT_EQ(r.QRImage1->tag, 1);
    EXPECT_TRUE(r.QRImage1->stretch);

    LogoScope none([&]() -> std::optional<QImage> { ++calls; return std::nullopt; });
    TF_Relatorio_Default r2;
    r2.setTable({"X"}, {{1}});
    r2.prepare();
    EXPECT_TRUE(r2.QRImage1->image.isNull());
    EXPECT_FALSE(r2.QRImage1->frame.any());   // the placeholder is gone too

    LogoScope fails([]() -> std::optional<QImage> { throw std::runtime_error("sem banco"); });
    TF_Relatorio_Default r3;
    r3.setTable({"X"}, {{1}});
    // The error from the source is swallowed on the way: a logo that cannot be read must not stop
    // the report.
    EXPECT_NO_THROW(r3.prepare());
    EXPECT_TRUE(r3.QRImage1->image.isNull());

    // A disabled logo is never loaded.
    TF_Relatorio_Default r4;
    r4.QRImage1->enabled = false;
    r4.setTable({"X"}, {{1}});
    const int before = calls;
    r4.prepare();
    EXPECT_EQ(calls, before);
}

TEST(RelatorioDefault, PdfCarriesTheFrameOfEveryPage) {
    LogoScope ls([]() -> std::optional<QImage> { return std::nullopt; });
    TF_Relatorio_Default r;
    r.QRLabel1->text = "Relatório de Teste";
    std::vector<std::vector<QVariant>> rows;
    // Rows run from linha 0 to linha 79. With a detail band of height 5 they need 400 in height,
    // which does not fit one page; finding linha 79 shows that the last page is complete.
    for (int i = 0; i < 80; ++i) rows.push_back({QString("linha %1").arg(i)});
    r.setTable({"X"}, rows);
    auto& d = r.addBand(platform::report::BandKind::Detail, 5, "Det");
    d.addField("x", {0, 0, 100, 5}, "X");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("r.pdf");
    ASSERT_TRUE(r.exportPdf(pdf));
    const int pages = testpdf::pages(pdf);
    EXPECT_EQ(pages, 2);
    const QString t = testpdf::text(pdf);
    // Compared with the page count, so the heading must appear exactly once a page, neither
    // missing on the second nor doubled.
    EXPECT_EQ(t.count("ZELVO - Sistemas Corporativos"), pages);
    EXPECT_EQ(t.count(QString::fromUtf8("Relatório de Teste")), pages);
    EXPECT_TRUE(t.contains(QString::fromUtf8("Página:")));
    EXPECT_TRUE(t.contains("linha 79"));

    // Nothing is printed for an empty data set.
    r.setTable({"X"}, {});
    // The false result is how a caller learns that there was nothing to print.
    EXPECT_FALSE(r.exportPdf(dir.filePath("vazio.pdf")));
}
