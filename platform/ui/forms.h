#pragma once
// Small helpers the library's forms share.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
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

// While a window asks the user something during long work (a busy cursor),
// the pointer is the normal one; the busy cursor returns with the scope.
class NormalCursor {
public:
    NormalCursor();
    ~NormalCursor();
    NormalCursor(const NormalCursor&) = delete;
    NormalCursor& operator=(const NormalCursor&) = delete;

private:
    bool busy_;
};

// Long work seen by the user: the busy cursor at once, and a progress window
// naming the stage and the count ("Verificando 3.000 itens…") once the work
// has taken longer than the delay (about a second) or at once with showNow().
// The window appears and is updated from step() and setStage(), which let
// the window paint (user input waits until the work ends); it closes with the
// scope, also when the scope ends by an exception.
class Progress {
public:
    explicit Progress(const QString& stage, qint64 total = 0, QWidget* parent = nullptr, int delayMs = 1000);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void setStage(const QString& stage, qint64 total = 0);
    void step(qint64 done);
    void showNow();
    bool shown() const;
    QString stage() const { return stage_; }

private:
    void update(bool force);
    WaitCursor cursor_;
    QPointer<QWidget> parent_;
    QPointer<QProgressDialog> dialog_;
    QElapsedTimer clock_, lastPaint_;
    QString stage_;
    qint64 total_ = 0, done_ = 0;
    int delayMs_;
};

// A count as the windows show it: "3.000".
QString countText(qint64 n);

// Loads Qt's own Brazilian Portuguese texts (Yes, No, Cancel, the file and
// print dialogs) into the application once; false when they are not
// installed (Debian: qt6-translations-l10n).
bool installQtTranslations();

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
