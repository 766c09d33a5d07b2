/*
 * Turns skips into failures on request, answers modal windows from a polling timer and compares
 * output with golden files. A scheduled answer is a shared state whose timer fires in whatever
 * event loop is turning, the modal window's own included. It goes from Waiting through Answering
 * to Done, with Closing in between when the window is still up. A list of weak pointers lets one
 * waiting answer see that a window belongs to another. The timer holds a weak pointer as well, so
 * the handle must stay alive while the code under test runs.
 */
#include "testkit.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace testkit {

// --- skips

bool noSkip() { return qgetenv("TESOURARIA_NO_SKIP") == "1"; }

::testing::TestPartResult::Type skipKind()
{
    // TES_SKIP returns from the test body with either kind, so the lines after it don't run in
    // either case; the recorded result is what differs.
    return noSkip() ? ::testing::TestPartResult::kFatalFailure : ::testing::TestPartResult::kSkip;
}

const char* skipLead() { return noSkip() ? "Cannot run here, and TESOURARIA_NO_SKIP=1 makes that a failure" : ""; }

// --- modal windows

namespace {

constexpr int kPollMs = 10;
// A window shown but not yet active is answered anyway after this long, so a
// platform that never activates it costs seconds, not the CTest time-out.
constexpr qint64 kActivationWaitMs = 10000;
// How long another modal window may stand in the way before it is a miss,
// and how long the window may stay up after its answer.
constexpr qint64 kMissMs = 3000;
constexpr qint64 kCloseMs = 3000;

QString describe(const QWidget* w)
{
    if (!w) return QStringLiteral("<none>");
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle(), w->objectName());
}

}  // namespace

// Goes from polite to forceful: reject() or close() first, then QDialog's own done(), then hide().
// The QPointer is checked between the steps because a handler may delete the window.
void closeModal(QWidget* w)
{
    if (!w) return;
    QPointer<QWidget> p(w);
    if (auto* d = qobject_cast<QDialog*>(w)) {
        d->reject();
        // The qualified call bypasses an override of done() in the dialog's class, which could
        // refuse to close again.
        if (p && p->isVisible()) d->QDialog::done(QDialog::Rejected);
    } else {
        w->close();
    }
    if (p && p->isVisible()) p->hide();
}

// Shared by the handle and, while a poll runs, by the timer's callback, so an action that drops
// the handle does not free the state under its own feet.
struct ModalAnswer::State {
    enum class Phase { Waiting, Answering, Closing, Done };
    ModalMatch match;
    std::function<void(QWidget*)> action;
    bool mustClose = true;
    Phase phase = Phase::Waiting;
    bool ran = false;
    QTimer* timer = nullptr;
    QPointer<QWidget> window;
    QElapsedTimer shownFor, missFor, closingFor;
    bool activeOnce = false;

    void poll();
    void answer(QWidget* w);
    // An answer that is running or waiting for its window to close still claims that window, so
    // other waiting answers don't count it as a miss.
    bool claims(QWidget* w) const { return phase != Phase::Done && match.accepts(w); }
    // Often runs inside the timer's own timeout, hence deleteLater(). The null timer then tells
    // answer() that the state was finished while the action ran.
    void finish()
    {
        phase = Phase::Done;
        if (timer) {
            timer->stop();
            timer->deleteLater();
            timer = nullptr;
        }
    }
};

namespace {

std::vector<std::weak_ptr<ModalAnswer::State>>& liveAnswers()
{
    static std::vector<std::weak_ptr<ModalAnswer::State>> v;
    return v;
}

// Drops the entries of destroyed handles first, then asks the others; `except` keeps the caller
// from finding itself.
bool someAnswerClaims(QWidget* w, const ModalAnswer::State* except)
{
    auto& v = liveAnswers();
    v.erase(std::remove_if(v.begin(), v.end(), [](const auto& p) { return p.expired(); }), v.end());
    for (const auto& p : v) {
        auto s = p.lock();
        if (s && s.get() != except && s->claims(w)) return true;
    }
    return false;
}

}  // namespace

void ModalAnswer::State::poll()
{
    if (phase == Phase::Closing) {
        if (!window || !window->isVisible()) {
            finish();
            return;
        }
        if (closingFor.elapsed() > kCloseMs) {
            // Described before closing, since closing may delete the window.
            const QString what = describe(window);
            closeModal(window);
            finish();
            ADD_FAILURE() << "The modal window " << what.toStdString()
                          << " stayed open after its answer (an expectation inside the answer failed, or the "
                             "answer did not close it): closed it.";
        }
        return;
    }
    if (phase != Phase::Waiting) return;
    QWidget* w = QApplication::activeModalWidget();
    // With no modal window up, the clocks and the activity flag start afresh for the next one.
    if (!w) {
        shownFor.invalidate();
        missFor.invalidate();
        activeOnce = false;
        return;
    }
    if (match.accepts(w)) {
        missFor.invalidate();
        if (!shownFor.isValid()) shownFor.start();
        // Active on two polls running: its show handlers and whatever they
        // posted have run.
        const bool active = w->isVisible() && w->isActiveWindow();
        // With polls 10 ms apart, a window inactive on the first poll and active on the second and
        // third is answered on the third.
        if ((active && activeOnce) || shownFor.elapsed() > kActivationWaitMs) {
            answer(w);
            return;
        }
        activeOnce = active;
        return;
    }
    if (someAnswerClaims(w, this)) {
        missFor.invalidate();
        return;
    }
    if (!missFor.isValid()) missFor.start();
    if (missFor.elapsed() > kMissMs) {
        // The answer stays in Waiting after a miss, so its own window can still come up and be
        // answered.
        missFor.invalidate();
        const QString what = describe(w);
        closeModal(w);
        ADD_FAILURE() << "Waiting for the modal window " << match.description.toStdString() << ", "
                      << what.toStdString() << " came up instead: closed it.";
    }
}

void ModalAnswer::State::answer(QWidget* w)
{
    // Nested event loops of the action (a message, a nested dialog) must not
    // run this answer again.
    timer->stop();
    phase = Phase::Answering;
    // Set before the action, so one that throws is not reported a second time as a window that
    // never came up.
    ran = true;
    window = w;
    // Exceptions are caught here because Qt does not support them passing through its event loop.
    try {
        action(w);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "The answer to " << describe(window).toStdString() << " threw: " << e.what();
        closeModal(window);
    } catch (...) {
        ADD_FAILURE() << "The answer to " << describe(window).toStdString() << " threw.";
        closeModal(window);
    }
    if (!mustClose || !window || !window->isVisible()) {
        finish();
        return;
    }
    phase = Phase::Closing;
    closingFor.start();
    if (timer) timer->start(kPollMs);
}

namespace {

// The timer belongs to qApp, so the application object must exist first. The handle returned is
// the lasting owner of the state.
ModalAnswer schedule(ModalMatch match, std::function<void(QWidget*)> action, bool mustClose)
{
    auto s = std::make_shared<ModalAnswer::State>();
    s->match = std::move(match);
    s->action = std::move(action);
    s->mustClose = mustClose;
    s->timer = new QTimer(qApp);
    std::weak_ptr<ModalAnswer::State> weak = s;
    QObject::connect(s->timer, &QTimer::timeout, qApp, [weak] {
        if (auto st = weak.lock()) st->poll();
    });
    s->timer->start(kPollMs);
    liveAnswers().push_back(s);
    return ModalAnswer(s);
}

}  // namespace

ModalAnswer::ModalAnswer(std::shared_ptr<State> s) : state_(std::move(s)) {}
ModalAnswer::ModalAnswer(ModalAnswer&&) noexcept = default;
// The old state moves into a temporary that dies at the end of the block, so the replaced answer
// is settled like a destroyed one and fails the test if it never ran.
ModalAnswer& ModalAnswer::operator=(ModalAnswer&& o) noexcept
{
    if (this != &o) {
        ModalAnswer old(std::move(*this));
        state_ = std::move(o.state_);
    }
    return *this;
}

// A moved-from handle has no state and reports nothing.
ModalAnswer::~ModalAnswer()
{
    if (!state_) return;
    const bool ran = state_->ran;
    const QString description = state_->match.description;
    if (state_->phase == State::Phase::Closing && state_->window && state_->window->isVisible())
        closeModal(state_->window);
    state_->finish();
    if (!ran) ADD_FAILURE() << "The modal window " << description.toStdString() << " never came up.";
}

bool ModalAnswer::answered() const { return state_ && state_->ran; }

ModalAnswer onModal(ModalMatch match, std::function<void(QWidget*)> action)
{
    return schedule(std::move(match), std::move(action), true);
}

ModalAnswer onModalLeftOpen(ModalMatch match, std::function<void(QWidget*)> action)
{
    return schedule(std::move(match), std::move(action), false);
}

ModalMatch modalNamed(const QString& objectName)
{
    return {[objectName](QWidget* w) { return w->objectName() == objectName; }, QStringLiteral("named ") + objectName};
}

// The text is taken now because the window may be gone when a failure needs it; the QPointer keeps
// a new window at the same address from matching.
ModalMatch modalIs(const QWidget* window)
{
    QPointer<const QWidget> p(window);
    const QString d = describe(window);
    return {[p](QWidget* w) { return p && w == p.data(); }, d};
}

ModalMatch anyModal()
{
    return {[](QWidget*) { return true; }, QStringLiteral("(any)")};
}

// Installed on qApp, it sees the Show events of all widgets and returns false so that they are
// still delivered.
struct NoModal::Filter : QObject {
    QStringList seen;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow() && w->isModal()) {
                seen << describe(w);
                // Shown before its event loop starts: closed from inside it.
                QPointer<QWidget> p(w);
                QTimer::singleShot(0, qApp, [p] { closeModal(p); });
            }
        }
        return false;
    }
};

NoModal::NoModal() : filter_(std::make_unique<Filter>()) { qApp->installEventFilter(filter_.get()); }
NoModal::~NoModal() { qApp->removeEventFilter(filter_.get()); }
QStringList NoModal::seen() const { return filter_->seen; }

// --- golden files

bool rewriteGolden() { return qgetenv("TES_REWRITE_GOLDEN") == "1"; }

// The checks of the environment come before the file is touched, so a mistyped or retired variable
// neither rewrites nor compares.
QString compareGolden(const QString& path, const QByteArray& actual)
{
    for (const char* old : {"TES_GERAR_GOLDENS", "TES_REGRAVAR_GOLDEN"})
        if (qEnvironmentVariableIsSet(old))
            return QStringLiteral("%1 is not read any more: TES_REWRITE_GOLDEN=1 rewrites the golden files")
                .arg(QString::fromLatin1(old));
    const QByteArray flag = qgetenv("TES_REWRITE_GOLDEN");
    if (!flag.isEmpty() && flag != "1")
        return QStringLiteral("TES_REWRITE_GOLDEN=%1: only 1 rewrites the golden files").arg(QString::fromLatin1(flag));
    QFile f(path);
    if (rewriteGolden()) {
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QStringLiteral("could not write ") + path;
        f.write(actual);
        return QStringLiteral("golden rewritten: review the difference (%1)").arg(path);
    }
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("no golden file ") + path;
    const QByteArray expected = f.readAll();
    if (expected == actual) return {};
    const QList<QByteArray> a = expected.split('\n'), b = actual.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = i < a.size() ? a[i] : QByteArray("<end>");
        const QByteArray y = i < b.size() ? b[i] : QByteArray("<end>");
        if (x != y)
            return QStringLiteral("%1, line %2:\n  expected |%3|\n  actual   |%4|")
                .arg(path)
                .arg(i + 1)
                .arg(QString::fromUtf8(x), QString::fromUtf8(y));
    }
    // Reached when the padding hides the difference, as with a last line that really reads
    // "<end>".
    return path + QStringLiteral(": the files differ");
}

}  // namespace testkit
