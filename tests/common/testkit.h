#pragma once
// The shared test kit: skips that CI counts as failures, modal windows
// answered without ever hanging a test, golden files rewritten only on an
// explicit request.

#include <gtest/gtest.h>

#include "common/testkit.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace testkit {

// --- skips

// TESOURARIA_NO_SKIP=1 (set by .ci/run): a test that cannot run here (a tool,
// the PostgreSQL server or a login missing) fails instead of skipping, so a
// CI run never passes on what it did not test. A developer's plain ctest run
// still skips.
bool noSkip();
::testing::TestPartResult::Type skipKind();
const char* skipLead();

// --- modal windows

// Which modal window an answer is for.
struct ModalMatch {
    std::function<bool(QWidget*)> accepts;
    QString description;
};
ModalMatch modalNamed(const QString& objectName);
ModalMatch modalIs(const QWidget* window);
ModalMatch anyModal();
template <class T>
ModalMatch modalOfType(const char* typeName)
{
    return {[](QWidget* w) { return dynamic_cast<T*>(w) != nullptr; }, QString::fromLatin1(typeName)};
}

// One scheduled answer to a modal window the code under test opens. The
// action runs inside the window's own event loop once that window is the
// active modal window (and so has had its show handlers and its focus). The
// guard never lets a test hang:
//  - the answer must close the window; a window still open a moment after
//    the action (an ASSERT that returned early, a button that did not close)
//    is closed and the test fails;
//  - another modal window that no live answer is waiting for, up for a
//    moment while this answer waits, is a miss: it is closed and the test
//    fails;
//  - an exception out of the action fails the test and closes the window;
//  - an answer that never ran fails the test when the handle goes.
class ModalAnswer {
public:
    struct State;
    explicit ModalAnswer(std::shared_ptr<State> s);
    ModalAnswer(ModalAnswer&&) noexcept;
    ModalAnswer& operator=(ModalAnswer&&) noexcept;
    ~ModalAnswer();
    bool answered() const;

private:
    std::shared_ptr<State> state_;
};

[[nodiscard]] ModalAnswer onModal(ModalMatch match, std::function<void(QWidget*)> action);
// The same, for an answer that leaves the window open on purpose (the code
// under test closes it later): only a miss and a window that never came up
// fail.
[[nodiscard]] ModalAnswer onModalLeftOpen(ModalMatch match, std::function<void(QWidget*)> action);

// Watches that no modal window comes up while it lives: any that does is
// recorded and closed at once (so the test goes on and can say so).
class NoModal {
public:
    NoModal();
    ~NoModal();
    NoModal(const NoModal&) = delete;
    NoModal& operator=(const NoModal&) = delete;
    // Description of each modal window that came up.
    QStringList seen() const;

private:
    struct Filter;
    std::unique_ptr<Filter> filter_;
};

// Closes a modal window as a user's Esc would, and for good if its own
// handlers refuse.
void closeModal(QWidget* w);

// --- golden files

// TES_REWRITE_GOLDEN=1: a golden comparison writes what the test produced
// over the golden file and fails ("golden rewritten: review the difference"),
// so a rewriting run never passes. Any other value is refused.
bool rewriteGolden();
// Compares `actual` with the golden file at `path` (or rewrites it, failing).
// Returns an explanation when they differ or it was rewritten, empty when
// equal.
QString compareGolden(const QString& path, const QByteArray& actual);

}  // namespace testkit

// Skips the test, or fails it under TESOURARIA_NO_SKIP=1. Streams a reason
// like TES_SKIP().
#define TES_SKIP() return GTEST_MESSAGE_(::testkit::skipLead(), ::testkit::skipKind())

// Fails the test with the explanation when the golden file differs or was
// rewritten.
#define TES_EXPECT_GOLDEN(path, actual)                                                 \
    do {                                                                                \
        const QString tesGoldenWhy_ = ::testkit::compareGolden((path), (actual));      \
        EXPECT_TRUE(tesGoldenWhy_.isEmpty()) << tesGoldenWhy_.toStdString();            \
    } while (0)
