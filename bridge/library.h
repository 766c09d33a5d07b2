#pragma once
// The library's start, session hand-over, end, and the one way its dialogs
// are shown.

#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/db/database.h"

namespace bridge {

// Creates the library-wide objects on first use (never inside dlopen: widgets
// need the host's QApplication). Idempotent.
void ensureStarted();
bool started();

void dbSync(const platform::db::Handle* handle);
void libExit();

// Clocks compared before a modal show; replaceable for tests.
void setServerClock(std::function<QDateTime()> clock);
void setLocalClock(std::function<QDateTime()> clock);
QDateTime nowServer();
QDateTime nowLocal();

// Library-wide forms created at start-up (by kind), and the dialogs opened by
// exports; LibExit deletes all of them.
void registerStartupForm(const char* variable, std::function<QWidget*()> factory);
QWidget* startupForm(const char* variable);
void trackDialog(QWidget* dialog);

}  // namespace bridge

// Shows a form an export has just created. Modal: only when the server clock
// and the workstation clock differ by at most 0.125 day (else a warning), and
// the form is freed afterwards. Modeless: shown and left open; it is deleted
// when closed.
void MostraFormulario(QWidget* form, bool modal);

// Maximum clock difference for a modal show, in seconds (0.125 day).
inline constexpr qint64 kMaxClockSkewSeconds = 10800;
