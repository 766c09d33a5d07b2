/*
 * Small helpers for Qt windows: cursor guards, a progress dialog, number text, Qt's own
 * translations, keyboard focus and quitting. The cursor guards act through construction and
 * destruction. Progress collects stage and count, and one private update decides whether to show
 * or repaint. The remaining functions keep no state of their own, apart from the translator left
 * on the application object.
 */
#include "platform/ui/forms.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QLibraryInfo>
#include <QLocale>
#include <QMetaObject>
#include <QProgressDialog>
#include <QTranslator>
#include <QWidget>
#include <cmath>

namespace platform::ui {

// User input is handled too, so the caller may be re-entered from here.
void processPendingEvents() { QCoreApplication::processEvents(); }

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

// Override cursors form a stack. The arrow is pushed only over an existing override, and busy_
// makes the destructor pop only what was pushed; guards must end in reverse order.
NormalCursor::NormalCursor() : busy_(QApplication::overrideCursor() != nullptr) {
    if (busy_) QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}
NormalCursor::~NormalCursor() {
    if (busy_) QApplication::restoreOverrideCursor();
}

Progress::Progress(const QString& stage, qint64 total, QWidget* parent, int delayMs)
    : parent_(parent), stage_(stage), total_(total), delayMs_(delayMs) {
    clock_.start();
}

Progress::~Progress() { delete dialog_.data(); }

// Forces a repaint past the 100 ms limit, but the initial delay, counted from construction, still
// applies.
void Progress::setStage(const QString& stage, qint64 total) {
    stage_ = stage;
    total_ = total;
    done_ = 0;
    update(true);
}

// Takes the total done so far, not an increment.
void Progress::step(qint64 done) {
    done_ = done;
    update(false);
}

void Progress::showNow() {
    delayMs_ = 0;
    update(true);
}

bool Progress::shown() const { return dialog_ && dialog_->isVisible(); }

void Progress::update(bool force) {
    if (!QCoreApplication::instance() || clock_.elapsed() < delayMs_) return;
    // Painting a hundred times a second would slow the work it shows.
    if (!force && dialog_ && lastPaint_.isValid() && lastPaint_.elapsed() < 100) return;
    if (!dialog_) {
        dialog_ = new QProgressDialog(parent_ ? parent_->window() : QApplication::activeWindow());
        dialog_->setObjectName(QStringLiteral("Progresso"));
        dialog_->setWindowTitle(QApplication::applicationDisplayName());
        dialog_->setCancelButton(nullptr);
        dialog_->setMinimumDuration(0);
        // Without these two settings the dialog would hide or reset on reaching its maximum,
        // between one stage and the next.
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setMinimumWidth(360);
    }
    dialog_->setLabelText(stage_);
    // A total of 0 or less gives the range 0 to 0, which Qt shows as a busy bar.
    dialog_->setRange(0, total_ > 0 ? int(std::min<qint64>(total_, 1 << 30)) : 0);
    if (total_ > 0) dialog_->setValue(int(std::min(done_, total_)));
    if (!dialog_->isVisible()) dialog_->show();
    lastPaint_.start();
    // Lets the dialog paint while clicks and keys stay queued, so the user cannot start another
    // action in the middle of the work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString countText(qint64 n) {
    QString digits = QString::number(n < 0 ? -n : n);
    // Works from the right: 1234567 becomes 1234.567, then 1.234.567. The sign is added last, or
    // -123 would become -.123.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, u'.');
    return n < 0 ? u'-' + digits : digits;
}

bool installQtTranslations() {
    auto* app = QCoreApplication::instance();
    if (!app) return false;
    static const QString name = QStringLiteral("tesouraria_qt_pt_BR");
    // The host and the library may each load them; the first one counts.
    if (app->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) return true;
    auto* t = new QTranslator(app);
    t->setObjectName(name);
    if (!t->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qt"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A failed translator must not stay under the application, or the next call would find its
        // name and report success.
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    return true;
}

void focusNextControl(QWidget* window, bool forward) {
    if (!window) return;
    QWidget* top = window->window();
    QWidget* cur = top->focusWidget();
    if (!cur) cur = top;
    QWidget* w = cur;
    // Walk the tab chain until a control that takes the tab focus is found.
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        // Back at the start: no other control qualifies, and the focus stays where it was.
        if (!w || w == cur) return;
        if (w->window() != top) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(top) &&
            !w->focusProxy()) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void clearActiveControl(QWidget* window) {
    if (!window) return;
    QWidget* top = window->window();
    if (QWidget* f = top->focusWidget(); f && f != top) {
        f->clearFocus();
    }
}

void requestApplicationQuit() {
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

// A negative height is already in pixels (-13 gives 13); a positive one is in points at 96 dpi, so
// 12 gives 16.
int pixelsOfFontHeight(int height) {
    if (height < 0) return -height;
    return int(std::lround(height * 96.0 / 72.0));
}

}  // namespace platform::ui
