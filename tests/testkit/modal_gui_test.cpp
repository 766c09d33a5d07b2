// The test kit's modal answers: every way an answer can miss is a failure of
// the test, and the window is closed, so the test goes on instead of hanging.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include "common/testkit.h"

namespace {

// The failures `body` records, captured instead of failing this test.
std::vector<std::string> failuresOf(const std::function<void()>& body)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter capture(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // The reporter gives way to the previous one when this inner block ends, so the list below
        // is complete and later expectations count against the real test again. Failures raised on
        // another thread are not captured.
        body();
    }
    std::vector<std::string> out;
    // The reporter also collects results that are not failures, such as a skip, so each one is
    // asked whether it failed.
    for (int i = 0; i < results.size(); ++i)
        if (results.GetTestPartResult(i).failed()) out.push_back(results.GetTestPartResult(i).message());
    return out;
}

// A substring match, so the tests pin the part of the message that matters and not its whole
// wording.
bool mentions(const std::vector<std::string>& failures, const char* text)
{
    for (const std::string& f : failures)
        if (f.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(ModalAnswer, RunsOnTheActiveWindowAndTheAnswerClosesIt)
{
    QDialog d;
    d.setObjectName("Dialogo");
    bool active = false;
    // The answer object lives inside the captured body. A failure it reports on being destroyed is
    // therefore collected too, which it would not be if it were declared outside.
    const auto failures = failuresOf([&] {
        auto a = testkit::onModal(testkit::modalNamed("Dialogo"), [&](QWidget* w) {
            // Read while the answer runs: once accept() has closed the dialog, exec() returns and
            // the window is no longer there to be active.
            active = w->isActiveWindow();
            static_cast<QDialog*>(w)->accept();
        });
        EXPECT_EQ(d.exec(), QDialog::Accepted);
        EXPECT_TRUE(a.answered());
    });
    // The streamed part is evaluated when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_TRUE(active);
}

TEST(ModalAnswer, AnAnswerThatLeavesTheWindowOpenFailsAndClosesIt)
{
    QDialog d;
    const auto failures = failuresOf([&] {
        auto a = testkit::onModal(testkit::modalIs(&d), [](QWidget*) {
            // As an ASSERT that returned before the button was pressed.
        });
        // Nobody pressed anything, so Rejected here means the kit closed the dialog itself and
        // exec() could return.
        EXPECT_EQ(d.exec(), QDialog::Rejected);
    });
    EXPECT_FALSE(d.isVisible());
    // Exactly one: a wrong result from exec() above would have been captured as a second failure.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(mentions(failures, "stayed open after its answer"));
}

TEST(ModalAnswer, AnExceptionOutOfTheAnswerFailsAndClosesTheWindow)
{
    QDialog d;
    const auto failures = failuresOf([&] {
        // The exception has to be caught before it leaves the callback, because exec() is running
        // an event loop underneath; its what() text goes into the failure.
        auto a = testkit::onModal(testkit::modalIs(&d), [](QWidget*) { throw std::runtime_error("falhou"); });
        d.exec();
    });
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(mentions(failures, "threw: falhou"));
}

TEST(ModalAnswer, AnotherModalWindowInTheWayIsAMissAndIsClosed)
{
    QDialog expected, other;
    other.setWindowTitle("Outra");
    const auto failures = failuresOf([&] {
        // Two misses come from this one answer: the wrong window is closed as it opens, and the
        // expected one is reported as missing when the answer goes at the end of the body.
        auto a = testkit::onModal(testkit::modalIs(&expected), [](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        other.exec();   // the code under test opened another window
    });
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(mentions(failures, "\"Outra\""));
    EXPECT_TRUE(mentions(failures, "came up instead: closed it"));
    EXPECT_TRUE(mentions(failures, "never came up"));
}

TEST(ModalAnswer, AWindowThatNeverCameUpFailsWhenTheAnswerGoes)
{
    QDialog d;
    const auto failures = failuresOf([&] {
        // No event loop runs here, so the report can come from nowhere but the destructor of the
        // answer, at the closing brace.
        auto a = testkit::onModal(testkit::modalIs(&d), [](QWidget*) {});
    });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(mentions(failures, "never came up"));
}

TEST(ModalAnswer, NestedAnswersEachAnswerTheirOwnWindow)
{
    QDialog outer, inner;
    auto* open = new QPushButton(&outer);
    QObject::connect(open, &QPushButton::clicked, &inner, [&] { inner.exec(); });
    int innerRan = 0;
    const auto failures = failuresOf([&] {
        auto a = testkit::onModal(testkit::modalIs(&outer), [&](QWidget*) {
            // Registered before the click, because click() runs the slot directly and does not
            // return until inner.exec() has. The outer answer is still running all that time, so
            // two answers are pending at once.
            auto b = testkit::onModal(testkit::modalIs(&inner), [&](QWidget*) {
                ++innerRan;
                inner.accept();
            });
            open->click();
            outer.accept();
        });
        outer.exec();
    });
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(innerRan, 1);
}

TEST(ModalAnswer, TheLeftOpenFormLetsTheCodeCloseItLater)
{
    QDialog d;
    const auto failures = failuresOf([&] {
        auto a = testkit::onModalLeftOpen(testkit::modalIs(&d), [&](QWidget*) {
            // The callback returns with the dialog still open and the timer accepts it 50 ms
            // later, inside the same exec(). With onModal this would be the "stayed open" failure.
            QTimer::singleShot(50, &d, [&] { d.accept(); });
        });
        EXPECT_EQ(d.exec(), QDialog::Accepted);
    });
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST(NoModal, RecordsAndClosesEveryModalWindow)
{
    QDialog d;
    d.setWindowTitle("Inesperada");
    // No window is named and no answer given: the guard has to exist before exec() and closes
    // whatever comes up, or this call would block.
    testkit::NoModal none;
    d.exec();
    ASSERT_EQ(none.seen().size(), 1);
    EXPECT_TRUE(none.seen().front().contains("Inesperada"));
    EXPECT_FALSE(d.isVisible());
}
