#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/ui/scripted.h"

using namespace platform::ui;

namespace {
// Installs a handler for one scope. setErrorHandler returns the handler it replaces, which is kept
// and given back on destruction, also when an ASSERT leaves the test early.
struct HandlerScope {
    ErrorHandler prev;
    explicit HandlerScope(ErrorHandler h) : prev(setErrorHandler(std::move(h))) {}
    ~HandlerScope() { setErrorHandler(std::move(prev)); }
};
}  // namespace

TEST(Guard, SilentAbortShowsNothingAndReachesNoHandler) {
    auto script = ScriptedAnswerer::install();
    int handled = 0;
    HandlerScope hs([&](const std::exception&) { ++handled; });
    bool after = false;
    guarded([&] {
        // Leaves the body by an exception, so the next line is not reached, and guarded() has to
        // tell this exception from a real error.
        abortSilently();
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(script->shown().empty());
}

TEST(Guard, OtherErrorsGoToTheInstalledHandler) {
    auto script = ScriptedAnswerer::install();
    QString seen;
    // The text is copied inside the handler, because the exception is gone once guarded() returns.
    HandlerScope hs([&](const std::exception& e) { seen = QString::fromUtf8(e.what()); });
    guarded([] { throw std::runtime_error("ORA-20001: falhou"); });
    EXPECT_EQ(seen, "ORA-20001: falhou");
    EXPECT_TRUE(script->shown().empty());
}

TEST(Guard, WithoutHandlerAPlainErrorMessageIsShown) {
    auto script = ScriptedAnswerer::install();
    // No handler at all is a valid state; setting it here keeps the test independent of any
    // handler installed before.
    HandlerScope hs(nullptr);
    guarded([] { throw std::runtime_error("conexão perdida"); });
    ASSERT_EQ(script->shown().size(), 1u);
    EXPECT_EQ(script->last().kind, MessageKind::Error);
    EXPECT_EQ(script->last().text, QString::fromUtf8("conexão perdida"));
}

TEST(Guard, AFailingHandlerNeverLosesTheOriginalError) {
    auto script = ScriptedAnswerer::install();
    HandlerScope hs([](const std::exception&) { throw std::runtime_error("dialog broke"); });
    guarded([] { throw std::runtime_error("original"); });
    // One message with both texts: the failure of the handler is reported together with the error
    // it was called for, not instead of it.
    ASSERT_EQ(script->shown().size(), 1u);
    EXPECT_TRUE(script->last().text.contains("original"));
    EXPECT_TRUE(script->last().text.contains("dialog broke"));
}

TEST(Guard, NonStandardExceptionsAreReportedToo) {
    auto script = ScriptedAnswerer::install();
    HandlerScope hs(nullptr);
    // An int has no what() and does not fit the handler's parameter, so the test asks for an error
    // message but not for a given text.
    guarded([] { throw 42; });
    ASSERT_EQ(script->shown().size(), 1u);
    EXPECT_EQ(script->last().kind, MessageKind::Error);
}

TEST(Guard, StopWithErrorShowsItsMessageThenStopsSilently) {
    auto script = ScriptedAnswerer::install();
    int handled = 0;
    HandlerScope hs([&](const std::exception&) { ++handled; });
    guarded([] { stopWithError("Informe a data."); });
    // The message has already been shown when the body stops, so the handler stays out and the
    // user sees one message, not two.
    EXPECT_EQ(handled, 0);
    ASSERT_EQ(script->shown().size(), 1u);
    EXPECT_EQ(script->last().text, "Informe a data.");
}

TEST(Guard, ConnectGuardedKeepsExceptionsInsideTheSlot) {
    auto script = ScriptedAnswerer::install();
    HandlerScope hs(nullptr);
    QPushButton button;
    // Starts as true because a button that is not checkable emits clicked(false); a false
    // afterwards proves that the argument of the signal arrived.
    bool checkedSeen = true;
    connectGuarded(&button, &QPushButton::clicked, &button, [&](bool checked) {
        checkedSeen = checked;
        throw std::runtime_error("boom");
    });
    // The slot throws while Qt is delivering the signal, where an exception must not pass through,
    // so it has to be caught around the slot itself.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_FALSE(checkedSeen);
    ASSERT_EQ(script->shown().size(), 1u);
    EXPECT_EQ(script->last().text, "boom");

    int plainCalls = 0;
    // A slot without parameters is accepted too. The first slot is still connected and throws
    // again on this click; the second runs nevertheless, since each is guarded on its own.
    connectGuarded(&button, &QPushButton::clicked, &button, [&] { ++plainCalls; });
    button.click();
    EXPECT_EQ(plainCalls, 1);
}

TEST(ScriptedAnswerer, QuestionsTakeQueuedAnswersAndAreRecorded) {
    auto script = ScriptedAnswerer::install();
    // Queued in the order in which the calls below take them. information() has a single way out
    // and takes none; an empty optional is a cancelled dialog.
    script->answer(Answer::No).answer(Answer::Cancel).file(QString("/tmp/a.REM")).file(std::nullopt).text(
        QString("7,5%")).text(std::nullopt);
    information("Feito.", "Aviso");
    EXPECT_FALSE(confirm("Deseja excluir o registro ?"));
    EXPECT_EQ(confirmYesNoCancel("Salvar?"), Answer::Cancel);
    EXPECT_EQ(openFileName("Abrir", "/tmp", "Remessa (*.REM)"), QString("/tmp/a.REM"));
    EXPECT_EQ(saveFileName("Salvar"), std::nullopt);
    EXPECT_EQ(inputBox(QString::fromUtf8("Condições Especiais"), "", "5,00%"), "7,5%");
    EXPECT_EQ(inputBox(QString::fromUtf8("Condições Especiais"), "", "5,00%"), "5,00%");   // cancel gives the default
    // Nothing left over: six answers for the six calls that ask for one.
    EXPECT_EQ(script->pending(), 0u);

    const auto& s = script->shown();
    // The message that needed no answer is recorded as well, which makes seven entries, in the
    // order of the calls.
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(s[0].kind, MessageKind::Information);
    EXPECT_EQ(s[0].title, "Aviso");
    EXPECT_EQ(s[1].kind, MessageKind::Confirmation);
    EXPECT_EQ(s[1].buttons, YesNo);
    EXPECT_EQ(s[1].answer, Answer::No);
    EXPECT_EQ(s[3].sort, Shown::Sort::OpenFile);
    EXPECT_EQ(s[3].directory, "/tmp");
    EXPECT_EQ(s[4].sort, Shown::Sort::SaveFile);
    EXPECT_EQ(s[5].sort, Shown::Sort::Input);
    EXPECT_EQ(s[5].defaultText, "5,00%");
    // Three matches the message boxes, the information and the two confirmations; file and input
    // dialogs are not counted.
    EXPECT_EQ(script->texts().size(), 3u);
}

TEST(ScriptedAnswerer, UnexpectedOrMismatchedQuestionsFailLoudly) {
    auto script = ScriptedAnswerer::install();
    // With an empty queue the call throws instead of opening a real dialog, which would block the
    // test.
    EXPECT_THROW(confirm("Sem resposta?"), ScriptError);
    script->file(QString("x"));
    EXPECT_THROW(confirm("Resposta de outro tipo?"), ScriptError);
    // Drops what the failed question may have left in the queue, so the next case starts empty.
    script->clear();
    // Ok is a valid answer in itself but not a button of a confirmation, so the script refuses it.
    script->answer(Answer::Ok);
    EXPECT_THROW(confirm("Ok nao e botao"), ScriptError);
    script->clear();
    // Now a question without a queued answer takes its default button: No where the call says so,
    // otherwise Yes.
    script->setAnswerDefaults(true);
    EXPECT_FALSE(confirm("Padrão Não", {}, Answer::No));
    EXPECT_TRUE(confirm("Padrão Sim"));
}

TEST(ScriptedAnswerer, UninstallingRestoresThePreviousService) {
    auto outer = ScriptedAnswerer::install();
    {
        // Replaces the outer one until the end of the block. The outer list then holds one entry,
        // so "inner" did not reach it.
        auto inner = ScriptedAnswerer::install();
        information("inner");
        EXPECT_EQ(inner->shown().size(), 1u);
    }
    information("outer");
    ASSERT_EQ(outer->shown().size(), 1u);
    EXPECT_EQ(outer->last().text, "outer");
}
