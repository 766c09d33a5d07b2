#pragma once
// Small helpers the library's forms share.

#include <QString>

class QWidget;

namespace platform::ui {

// Processes the pending window messages (events) of the user-interface thread.
void processPendingEvents();

// Shows the busy cursor for a scope; the previous cursor returns also when the
// scope ends by an exception.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Moves the focus to the next (or previous) control in tab order inside the
// window of w, as the dialog manager's next-control step does.
void focusNextControl(QWidget* window, bool forward = true);

// Takes the focus from the window's focused control, so an edit in progress
// finishes its input; the window itself keeps the focus.
void clearActiveControl(QWidget* window);

// Asks the application to end: a quit is posted to the user-interface thread,
// which ends the main event loop once control returns to it.
void requestApplicationQuit();

// Pixel size of a font height given in points for a 96-dpi screen, as the
// form descriptions give them (a negative height is in pixels).
int pixelsOfFontHeight(int height);

}  // namespace platform::ui
