// The payment dialog and its password form in the test's own process, on the
// SQLite demo: the buttons the user's right and the list allow, the password
// form's keys and checks, the writer dispatch, the report of a stopped run.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "bridge/forms/data_grid.h"
#include "bridge/services.h"
#include "platform/report/report.h"
#include "platform/ui/guard.h"
#include "platform/ui/scripted.h"
#include "remittance/ui/dispatch.h"
#include "remittance/ui/enviar_pagamento_banco.h"
#include "remittance/ui/enviar_pagamento_banco_senha.h"
#include "tests/remittance/support/store_cases.h"

using namespace remittance;
using namespace remittance::storecases;

namespace {

// The writers as the library's export table gives them, in-process.
void* inProcess(const QByteArray& name)
{
    // Only this one name resolves, so a send that asks for a different writer gets null from the
    // resolver.
    if (name == "ex_gera_pagamento_eletronico_cnab240") return reinterpret_cast<void*>(&GeraPagamentoEletronicoCNAB240);
    return nullptr;
}

// Each test gets its own demo database and dialog, while the export resolver and the error handler
// are shared by the process and are put back in TearDown. open() has to run before select() or
// confirmWith(), because both use dialog without checking it.
class Dialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The database is fresh for each test, so rows that one test updates or deletes are not
        // seen by the next.
        demo = std::make_unique<Demo>(server::testing::freshSqlite());
        previousResolver = setExportResolver(&inProcess);
        // The handler captures this fixture, so it must be cleared before the fixture dies.
        // Exceptions that reach it end up in errors, where a test can print them.
        platform::ui::setErrorHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
    }
    void TearDown() override
    {
        // The dialog goes first, while the database it works on and the handler that catches its
        // errors are still there; demo is released last.
        dialog.reset();
        platform::ui::clearErrorHandler();
        setExportResolver(previousResolver);
        demo.reset();
    }
    TF_Enviar_Pagamento_Banco& open()
    {
        dialog = std::make_unique<TF_Enviar_Pagamento_Banco>();
        dialog->show();
        return *dialog;
    }
    // Moves the dialog's own dataset to the batch, so a button pressed afterwards acts on it. When
    // the batch is not in the current list the result is false and the cursor is left at the end,
    // which is why the tests assert on it before going on.
    bool select(qint64 batch)
    {
        auto* q = dialog->Q_Pagamento;
        for (q->first(); !q->eof(); q->next())
            if (q->fieldByName("SEQUENCIAL_PAGAMENTO").asInteger() == batch) return true;
        return false;
    }
    // Presses the button; the password form that opens gets the text and OK,
    // and is cancelled if it stays open.
    void confirmWith(QAbstractButton* button, const QString& password, bool useEnterKey = false)
    {
        // The click at the end does not return while the password form is open, so the form has to
        // be driven from a timer that fires inside that wait. The timer is local: if no form
        // appears, it ends with this call.
        QTimer t;
        t.setInterval(5);
        QObject::connect(&t, &QTimer::timeout, &t, [&] {
            auto* form = dialog->senha();
            if (!form || !form->isVisible()) return;
            // Stopped before any key or button is sent, because those can process events
            // themselves, and another tick would then fill in and confirm the form a second time.
            t.stop();
            // The form's properties are copied before it is confirmed, as a successful OK closes
            // it.
            seenMaxLength = form->Edit1->maxLength();
            seenEcho = form->Edit1->echoMode();
            seenCaption = form->windowTitle();
            seenSummary = form->LabelResumo->text();
            form->Edit1->setText(password);
            if (useEnterKey) {
                // sendEvent delivers the key to the edit directly and returns once it is handled,
                // so neither keyboard focus nor a wait is needed.
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(form->Edit1, &enter);
            } else {
                form->B_OK->click();
            }
            QPointer<TF_Enviar_Pagamento_Banco_Senha> still(form);
            if (still && still->isVisible()) {
                stayedOpen = true;
                // Read before the cancel, so it shows what the refused attempt left in the edit.
                textLeft = still->Edit1->text();
                still->B_Cancela->click();
            }
        });
        t.start();
        button->click();
    }
    QString situacao(qint64 b) const
    {
        // Asks the database and not the dialog's dataset, so a stale list cannot hide or fake a
        // change of status.
        return demo->value(QStringLiteral("SELECT situacao FROM zelvo_fin.pagamento_eletronico WHERE sequencial_pagamento = %1").arg(b))
            .toString();
    }

    std::unique_ptr<Demo> demo;
    std::unique_ptr<TF_Enviar_Pagamento_Banco> dialog;
    ExportResolver previousResolver;
    QStringList errors;
    // The starting values differ from what the tests expect (0 against 15, Normal against
    // Password), so a form that never opened fails those checks.
    int seenMaxLength = 0;
    QLineEdit::EchoMode seenEcho = QLineEdit::Normal;
    QString seenCaption;
    QString seenSummary;
    // Empty also when the form closed by itself; it says something only together with stayedOpen.
    QString textLeft;
    bool stayedOpen = false;
};

}  // namespace

TEST_F(Dialog, ButtonsFollowTheRightAndTheList)
{
    auto& d = open();
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Enviar Pagamento Eletrônico para o Banco"));
    EXPECT_TRUE(d.b_enviar->isEnabled());
    EXPECT_FALSE(d.b_cancelar->isEnabled());
    d.setItemIndex(1);   // "Enviados"
    EXPECT_FALSE(d.b_enviar->isEnabled());
    EXPECT_TRUE(d.b_cancelar->isEnabled());
    // The right is changed only in the database, and the setItemIndex call that follows makes the
    // dialog set its buttons again.
    demo->exec("UPDATE zelvo_fin.usuario_pagamento_eletronico SET envia_banco = 0");
    d.setItemIndex(0);
    EXPECT_FALSE(d.b_enviar->isEnabled());
    EXPECT_FALSE(d.b_cancelar->isEnabled());
    // A user with no row at all is treated like one whose envia_banco is 0. List 1 is used here
    // because that is where cancelling was enabled before.
    demo->exec("DELETE FROM zelvo_fin.usuario_pagamento_eletronico");
    d.setItemIndex(1);
    EXPECT_FALSE(d.b_enviar->isEnabled());
    EXPECT_FALSE(d.b_cancelar->isEnabled());
    // An empty list: nothing to send.
    demo->exec("INSERT INTO zelvo_fin.usuario_pagamento_eletronico (nome, envia_banco) VALUES (UPPER(usuario_atual()), 1)");
    // The right was restored first, so the empty list is the only thing left that can disable
    // sending.
    demo->exec("UPDATE zelvo_fin.pagamento_eletronico SET situacao = 'E'");
    d.setItemIndex(0);
    EXPECT_FALSE(d.b_enviar->isEnabled());
    EXPECT_FALSE(d.b_cancelar->isEnabled());
}

TEST_F(Dialog, SendingRecordsTheBatchAndTheListMovesOn)
{
    auto script = platform::ui::ScriptedAnswerer::install();
    auto& d = open();
    ASSERT_TRUE(select(4001));
    confirmWith(d.b_enviar, server::demoPassword());
    EXPECT_EQ(seenCaption, "Confirme a senha para enviar...");
    EXPECT_EQ(seenMaxLength, 15);
    EXPECT_EQ(seenEcho, QLineEdit::Password);
    EXPECT_FALSE(stayedOpen);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(situacao(4001), "E");
    ASSERT_EQ(script->texts().size(), 1u);
    EXPECT_TRUE(script->texts()[0].startsWith("Arquivo ")) << script->texts()[0].toStdString();
    EXPECT_TRUE(script->texts()[0].endsWith(" gerado !"));
    EXPECT_EQ(Erro_Remessa, 0);
    EXPECT_EQ(Qtde_Titulos, 8);   // two credits and the transfer (A, B each), the title (J, J-52)
    // select() walks the dialog's dataset, so this shows that the dialog reloaded its list after
    // the send without being told to.
    EXPECT_FALSE(select(4001));   // it left the list of approved batches
}

TEST_F(Dialog, WrongPasswordKeepsTheFormOpenAndNothingRuns)
{
    auto script = platform::ui::ScriptedAnswerer::install();
    auto& d = open();
    ASSERT_TRUE(select(4001));
    confirmWith(d.b_enviar, "errada", /*useEnterKey=*/true);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(script->messages().size(), 1u);
    EXPECT_EQ(script->messages()[0].text, QString::fromUtf8("Senha inválida !"));
    EXPECT_EQ(script->messages()[0].kind, platform::ui::MessageKind::Error);
    // The unchanged status is the evidence that the writer did not run.
    EXPECT_EQ(situacao(4001), "A");
}

TEST_F(Dialog, AStoppedRunShowsItsReport)
{
    auto script = platform::ui::ScriptedAnswerer::install();
    platform::report::OutputCapture capture;
    auto& d = open();
    ASSERT_TRUE(select(4002));
    confirmWith(d.b_enviar, server::demoPassword());
    // The writer's stop leaves the form open; the test closes it.
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(situacao(4002), "A");
    ASSERT_EQ(capture.entries().size(), 1u);
    const auto& report = capture.entries()[0];
    EXPECT_EQ(report.title, QString::fromUtf8("Inconsistências Arquivo Remessa Pag-For"));
    // The text pieces are joined and runs of white space collapsed, so the search does not depend
    // on padding or on how the report splits its cells. The order of the pieces is not checked.
    const QString text = report.texts.at(0).join(' ').simplified();
    for (const char* expected : {"Empresa: ", "Número Pagamento: 4002", "Data Pagamento: ", "Chave", "Título", "Fornecedor",
                                 "Observação", "Título já está liquidado!", "Modalidade de pagamento inválida ou não preenchida!",
                                 "\"Tipo de Serviço\" inválido ou não preenchido!", "NF-4011", "PIX-1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    ASSERT_FALSE(script->texts().empty());
    EXPECT_TRUE(script->texts().back().startsWith("Envio do arquivo cancelado !\n")) << script->texts().back().toStdString();
    EXPECT_TRUE(script->texts().back().endsWith(QString::fromUtf8(" inconsistências encontradas.")));
    EXPECT_EQ(Erro_Remessa, 1);
    // A stopped run must leave no log row behind, just as it leaves the batch at "A".
    EXPECT_EQ(demo->value("SELECT COUNT(*) FROM zelvo_fin.log_remessa_pagfor").toInt(), 0);
}

TEST_F(Dialog, CancelSetsTheBatchBackToApproved)
{
    auto script = platform::ui::ScriptedAnswerer::install();
    // Queued before the click, since the question is asked while the click is being handled.
    script->answer(platform::ui::Answer::Yes);
    auto& d = open();
    d.setItemIndex(1);
    // Batch 4005 is found only after the switch to list 1, which holds the batches already sent.
    ASSERT_TRUE(select(4005));
    confirmWith(d.b_cancelar, server::demoPassword());
    EXPECT_EQ(seenCaption, "Confirme a senha para cancelar ...");
    EXPECT_EQ(situacao(4005), "A");
    ASSERT_EQ(script->texts().size(), 2u);
    // The demo's sent batch has no file in the folder: the question says so.
    EXPECT_TRUE(script->texts()[0].contains(QString::fromUtf8("pode já ter sido transmitido ao banco"))) << script->texts()[0].toStdString();
    EXPECT_EQ(script->texts()[1], QString::fromUtf8("Operação de envio cancelada !"));
}

TEST_F(Dialog, MissingFolderStopsBeforeThePassword)
{
    auto script = platform::ui::ScriptedAnswerer::install();
    auto& d = open();
    ASSERT_TRUE(select(4003));
    // Clicked directly and not through confirmWith, because no password form is expected; senha()
    // staying null confirms that none was created.
    d.b_enviar->click();
    EXPECT_EQ(d.senha(), nullptr);
    ASSERT_EQ(script->texts().size(), 1u);
    // An empty folder is named as what it is, with the account it belongs to.
    EXPECT_TRUE(script->texts()[0].startsWith(QString::fromUtf8("A pasta de remessa da conta ")));
    EXPECT_TRUE(script->texts()[0].contains(QString::fromUtf8(") não está configurada.")));
}

TEST_F(Dialog, WritersRunOnlyForTheirOwnDialog)
{
    auto& d = open();
    TF_Enviar_Pagamento_Banco other;
    // This form belongs to other while var points at d, and the writer must refuse that mismatch.
    TF_Enviar_Pagamento_Banco_Senha form(&other);
    TF_Enviar_Pagamento_Banco* var = &d;
    EXPECT_THROW(GeraPagamentoEletronicoCNAB240(&var, &form), std::runtime_error);
    // The writer takes the address of a dialog variable, so there are two nulls to refuse: a
    // variable that holds null, and no variable at all.
    TF_Enviar_Pagamento_Banco* none = nullptr;
    EXPECT_THROW(GeraPagamentoEletronicoCNAB240(&none, &form), std::runtime_error);
    EXPECT_THROW(GeraPagamentoEletronicoCNAB240(nullptr, &form), std::runtime_error);
}

TEST(DialogInstance, OneAtATime)
{
    QWidget* a = CriaEnviarPagamentoBanco();
    QWidget* b = CriaEnviarPagamentoBanco();
    EXPECT_EQ(a, b);
    delete a;
    QWidget* c = CriaEnviarPagamentoBanco();
    // Compared with null and not with a, because the new dialog may be given the address just
    // freed. The deleted instance must no longer be handed out.
    EXPECT_NE(c, nullptr);
    delete c;
}

TEST(Dispatch, OnlyTheTwelveWriterNames)
{
    auto previous = setExportResolver([](const QByteArray& name) -> void* {
        // Anything the export table holds resolves here: the name list decides.
        return reinterpret_cast<void*>(name.isEmpty() ? nullptr : &GeraPagamentoEletronicoCNAB240);
    });
    EXPECT_NE(findWriter("ex_gera_pagamento_eletronico_cnab240"), nullptr);
    EXPECT_NE(findWriter("ex_gera_pagamento_eletronico_santander"), nullptr);
    // The match is exact: upper case, a leading space and the C++ function name are all refused.
    for (const char* refused : {"", "EX_GERA_PAGAMENTO_ELETRONICO_CNAB240", " ex_gera_pagamento_eletronico_cnab240", "LibExit",
                                "DBSync", "ex_processar_retorno_cnab240", "ex_enviar_pagamento_banco", "GeraPagamentoEletronicoCNAB240"})
        EXPECT_EQ(findWriter(refused), nullptr) << refused;
    // Now the name is on the list but the resolver finds nothing, so both conditions are needed
    // for a writer.
    setExportResolver([](const QByteArray&) -> void* { return nullptr; });
    EXPECT_EQ(findWriter("ex_gera_pagamento_eletronico_cnab240"), nullptr);   // not in the export table
    setExportResolver(previous);
    EXPECT_EQ(writerExports().size(), 12);
}

TEST_F(Dialog, TheConfirmationNamesWhatLeavesAndTheSelectionStaysNearTheBatchSent)
{
    auto script = platform::ui::ScriptedAnswerer::install();
    auto& d = open();
    ASSERT_TRUE(select(4001));
    const int row = d.DBGrid1->currentRow();
    // Without a current row the value would be -1, and the comparison after the send would prove
    // nothing.
    ASSERT_GE(row, 0);
    confirmWith(d.b_enviar, server::demoPassword());
    // Amounts are written with a dot for thousands and a comma for decimals.
    for (const char* part : {"Pagamento 4001", "banco 756", "conta 123456", "4 itens", "total 7.990,95"})
        EXPECT_TRUE(seenSummary.contains(QString::fromUtf8(part))) << part << " in " << seenSummary.toStdString();
    ASSERT_EQ(situacao(4001), "E") << errors.join(u'|').toStdString();
    // The batch sent left the list; the one that took its place is selected,
    // never the first row.
    EXPECT_EQ(d.DBGrid1->currentRow(), row);
    EXPECT_NE(d.Q_Pagamento->fieldByName("SEQUENCIAL_PAGAMENTO").asInteger(), 4001);
    // Grid rows count from 0 and recNo from 1: grid row 2 is record 3. Equality here means that
    // the grid and the dataset stand on the same batch.
    EXPECT_EQ(d.Q_Pagamento->recNo(), row + 1);
    // Under "Enviados": the file and the send time.
    d.setItemIndex(1);
    EXPECT_FALSE(d.DBGrid1->isColumnHidden(7));
    EXPECT_FALSE(d.DBGrid1->isColumnHidden(8));
    ASSERT_TRUE(select(4001));
    EXPECT_FALSE(d.Q_Pagamento->fieldByName("NOME_ARQUIVO").asString().isEmpty());
    EXPECT_FALSE(d.Q_Pagamento->fieldByName("DATA_ENVIO").isNull());
    d.setItemIndex(0);
    EXPECT_TRUE(d.DBGrid1->isColumnHidden(7));
}

TEST_F(Dialog, AWrongPasswordIsClearedForAnotherTry)
{
    auto script = platform::ui::ScriptedAnswerer::install();
    auto& d = open();
    ASSERT_TRUE(select(4001));
    // At 13 characters this fits the edit's limit of 15, so it is refused as typed and not as a
    // shortened text.
    confirmWith(d.b_enviar, "nao-e-a-senha");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(textLeft, "");
    ASSERT_FALSE(script->texts().empty());
    EXPECT_EQ(script->texts().front(), QString::fromUtf8("Senha inválida !"));
    EXPECT_EQ(situacao(4001), "A");
}
