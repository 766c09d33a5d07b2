#include "platform/ui/forms.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMetaObject>
#include <QWidget>
#include <cmath>

namespace platform::ui {

void processPendingEvents() { QCoreApplication::processEvents(); }

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

void focusNextControl(QWidget* window, bool forward) {
    if (!window) return;
    QWidget* top = window->window();
    QWidget* cur = top->focusWidget();
    if (!cur) cur = top;
    QWidget* w = cur;
    // Walk the tab chain until a control that takes the tab focus is found.
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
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

int pixelsOfFontHeight(int height) {
    if (height < 0) return -height;
    return int(std::lround(height * 96.0 / 72.0));
}

}  // namespace platform::ui
