// The cheque dialog as a window: one instance through the export's factory,
// shown modeless and modal through MostraFormulario, its checks on leaving a
// field, the lookups through the search form, Esc in the add dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "bridge/forms/data_grid.h"
#include "bridge/library.h"
#include "bridge/pesquisa/pesquisa_global.h"
#include "bridge/services.h"
#include "platform/db/query.h"
#include "platform/ui/scripted.h"
#include "printing/cheque/companheiros.h"
#include "printing/cheque/impressao_cheque_olvenza.h"
#include "support/base_cheque.h"
#include "support/modal.h"

using namespace cheque_teste;
using platform::ui::ScriptedAnswerer;

namespace {

// Gives a test its own cheque base, a temporary runtime directory and two fixed clocks. The dialog
// under test is a single shared instance held in F_Impressao_Cheque_Olvenza, so TearDown has to
// clear it for the next test.
class JanelaCheque : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        qputenv("XDG_RUNTIME_DIR", pasta.path().toLocal8Bit());
        base = BaseCheque::criar(Motor::SQLite);
        const QDateTime agora = QDateTime::currentDateTime();
        // Both clocks return the same moment, so the comparison of server and computer made on a
        // modal show finds no difference; the warning test sets the server clock anew.
        bridge::setServerClock([agora] { return agora; });
        bridge::setLocalClock([agora] { return agora; });
    }
    void TearDown() override
    {
        // The pointer is null when the dialog has already deleted itself, and deleting null does
        // nothing. This comes before base.reset because the dialog's work table is in that base.
        delete F_Impressao_Cheque_Olvenza.data();
        bridge::setServerClock({});
        bridge::setLocalClock({});
        base.reset();
    }
    // Tells whether the work table exists by trying to count its rows; an error of any kind is
    // read as no table.
    bool temTabela()
    {
        try {
            base->valor("select count(*) from work_cheque");
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // Shown and active, so focus moves (and the checks on leaving a field)
    // happen as a user's would; a window that never activates fails here.
    static void ativa(QWidget* w)
    {
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    QTemporaryDir pasta;
    std::unique_ptr<BaseCheque> base;
    // Messages are recorded here for the test to read; an answer is queued before the step that
    // asks for it.
    ScriptedAnswerer::Handle script = ScriptedAnswerer::install();
};

TEST_F(JanelaCheque, OneDialogAtATimeModelessUntilClosed)
{
    QWidget* a = CriaImpressaoChequeOlvenza();
    QWidget* b = CriaImpressaoChequeOlvenza();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b) << "a second call returns the open dialog";
    EXPECT_EQ(a->windowTitle(), QString::fromUtf8("Impressão dos Cheques"));
    MostraFormulario(a, false);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(temTabela());
    a->close();
    QApplication::processEvents();
    // Closing posts a deferred delete, which processEvents does not deliver outside an event loop,
    // so it is sent by hand. From here on a and b point to a deleted window and just the guarded
    // pointer may be checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(F_Impressao_Cheque_Olvenza.isNull()) << "closing deletes it";
    EXPECT_FALSE(temTabela()) << "and its work table";
    EXPECT_NE(CriaImpressaoChequeOlvenza(), nullptr) << "a new one after it";
}

TEST_F(JanelaCheque, AModalShowFreesTheDialogAndItsWorkTable)
{
    QWidget* d = CriaImpressaoChequeOlvenza();
    bool visto = false;
    auto modal = aoAbrirModal("F_Impressao_Cheque_Olvenza", [&](QDialog* w) {
        visto = true;
        EXPECT_TRUE(temTabela());
        w->close();
    });
    // Returns once the handler has closed the dialog, which is deleted by then: d must not be used
    // afterwards, and no deferred delete has to be sent as in the modeless case.
    MostraFormulario(d, true);
    EXPECT_TRUE(visto);
    EXPECT_TRUE(F_Impressao_Cheque_Olvenza.isNull());
    EXPECT_FALSE(temTabela());
}

TEST_F(JanelaCheque, AModalShowWithTheServerClockFarOffShowsTheWarningInstead)
{
    bridge::setServerClock([] { return QDateTime::currentDateTime().addDays(1); });
    // No handler waits for the dialog, as it must not open: the difference of a day ends in the
    // message, and the dialog created for the call is freed with its work table.
    MostraFormulario(CriaImpressaoChequeOlvenza(), true);
    EXPECT_EQ(script->last().text, QString::fromUtf8("Data/hora do servidor é muito diferente do computador local."));
    EXPECT_TRUE(F_Impressao_Cheque_Olvenza.isNull());
    EXPECT_FALSE(temTabela());
}

TEST_F(JanelaCheque, LeavingTheBankFieldRunsTheBankCheck)
{
    auto* d = static_cast<TF_Impressao_Cheque_Olvenza*>(CriaImpressaoChequeOlvenza());
    ativa(d);
    d->AdrockSpinEdit1->setFocus(Qt::TabFocusReason);
    // Runs the event loop briefly so that the focus change has taken effect before the next step.
    QTest::qWait(10);
    d->AdrockSpinEdit1->setValue(341);
    // Setting the value does not run the check; moving the focus away does, and it fills in the
    // bank's name and the account.
    d->Edit1->setFocus(Qt::TabFocusReason);
    QTest::qWait(10);
    EXPECT_EQ(d->Edit2->text(), "BANCO ITAU SA");
    EXPECT_EQ(d->seq_conta, 10);
    // A wrong agency typed, then leaving it: the message, the focus back.
    d->Edit1->setFocus(Qt::TabFocusReason);
    d->Edit1->setText("9");
    d->AdrockSpinEdit2->setFocus(Qt::TabFocusReason);
    QTest::qWait(10);
    EXPECT_EQ(script->last().text, QString::fromUtf8("Agência Inexistente !"));
    // The focus was sent on to AdrockSpinEdit2, but the failed check brings it back to the agency.
    EXPECT_EQ(QApplication::focusWidget(), d->Edit1);
}

TEST_F(JanelaCheque, TheBankLookupFillsTheBankAndRunsItsCheck)
{
    auto* d = static_cast<TF_Impressao_Cheque_Olvenza*>(CriaImpressaoChequeOlvenza());
    auto banco = aoAbrirModal("F_PesquisaGlobal", [](QDialog* w) {
        auto* p = static_cast<TF_PesquisaGlobal*>(w);
        ASSERT_TRUE(p->Query->active());
        EXPECT_EQ(p->Query->recordCount(), 2);
        p->DBGrid1->setCurrentRow(1);   // ordered by code: 1, 341
        p->B_OK->click();
    });
    d->b_contaClick();
    EXPECT_EQ(d->AdrockSpinEdit1->value(), 341);
    EXPECT_EQ(d->Edit2->text(), "BANCO ITAU SA");
    // Choosing the bank also fills in the agency, which the account lookup further down depends
    // on.
    EXPECT_EQ(d->Edit1->text(), "0123");
    // The account lookup of the agency found, for the session's company.
    auto conta = aoAbrirModal("F_PesquisaGlobal", [](QDialog* w) {
        auto* p = static_cast<TF_PesquisaGlobal*>(w);
        ASSERT_EQ(p->Query->recordCount(), 2);
        p->DBGrid1->setCurrentRow(0);   // "00999"
        p->B_OK->click();
    });
    d->SpeedButton4Click();
    // The field holds a number, so the account 00999 arrives as 999; seq_conta moves from the
    // first account to the one chosen.
    EXPECT_EQ(d->AdrockSpinEdit2->value(), 999);
    EXPECT_EQ(d->seq_conta, 11);
    // Cancelled: nothing changes.
    auto cancelada = aoAbrirModal("F_PesquisaGlobal", [](QDialog* w) { static_cast<TF_PesquisaGlobal*>(w)->B_Cancela->click(); });
    d->SpeedButton3Click();
    EXPECT_EQ(d->Edit1->text(), "0123");
}

TEST_F(JanelaCheque, EscInTheAddDialogAddsTheCurrentCheque)
{
    auto* d = static_cast<TF_Impressao_Cheque_Olvenza*>(CriaImpressaoChequeOlvenza());
    d->AdrockSpinEdit1->setValue(341);
    // Called directly because the window is not shown here, so there is no focus to leave the
    // field.
    d->AdrockSpinEdit1Exit();
    d->b_executaClick();
    d->DBGrid1->setCurrentRow(4);   // 1005
    // Queued first, since b_excluiClick asks for confirmation before it takes the cheque out.
    script->answer(platform::ui::Answer::Yes);
    d->b_excluiClick();
    auto adiciona = aoAbrirModal("F_Impressao_Cheque_Adiciona_Olvenza", [](QDialog* w) {
        auto* a = static_cast<TF_Impressao_Cheque_Adiciona_Olvenza*>(w);
        a->b_executa->click();
        ASSERT_EQ(a->Q_Nao_Impresso->recordCount(), 1);
        a->Sair1->trigger();   // Esc
        // The removed cheque was the one entry in this list; Sair1 has added it back to the print
        // list, so nothing is left to add.
        EXPECT_EQ(a->Q_Nao_Impresso->recordCount(), 0);
        EXPECT_TRUE(a->isVisible()) << "the dialog stays open for the next one";
        a->b_cancela->click();
    });
    d->b_adicionaClick();
    // Taking out 1005 left four cheques, and adding it again makes five.
    EXPECT_EQ(d->DBGrid1->model()->rowCount(), 5);
}

}  // namespace
