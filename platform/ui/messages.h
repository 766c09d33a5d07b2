#pragma once
// The one service through which every message dialog and question of the
// library goes. The default service shows real Qt dialogs; tests install a
// ScriptedAnswerer (platform/ui/scripted.h) so no test ever waits on a modal box.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

namespace platform::ui {

// The icon of a message dialog. Plain: no icon.
enum class MessageKind { Plain, Information, Warning, Error, Confirmation };

// A button, and the answer a dialog gives (the button pressed).
enum class Answer : unsigned {
    None = 0,
    Ok = 1u << 0,
    Cancel = 1u << 1,
    Yes = 1u << 2,
    No = 1u << 3,
    Abort = 1u << 4,
    Retry = 1u << 5,
    Ignore = 1u << 6,
    Close = 1u << 7,
};

// A set of buttons.
struct Buttons {
    unsigned bits = 0;
    constexpr Buttons() = default;
    constexpr Buttons(Answer a) : bits(unsigned(a)) {}
    constexpr bool has(Answer a) const { return (bits & unsigned(a)) != 0; }
    friend constexpr Buttons operator|(Buttons a, Buttons b) { Buttons r; r.bits = a.bits | b.bits; return r; }
    friend constexpr bool operator==(Buttons a, Buttons b) { return a.bits == b.bits; }
};
constexpr Buttons operator|(Answer a, Answer b) { return Buttons(a) | Buttons(b); }

inline constexpr Buttons OkOnly = Answer::Ok;
inline constexpr Buttons OkCancel = Answer::Ok | Answer::Cancel;
inline constexpr Buttons YesNo = Answer::Yes | Answer::No;
inline constexpr Buttons YesNoCancel = Answer::Yes | Answer::No | Answer::Cancel;

QString answerName(Answer a);   // "Ok", "Yes", ... (for test messages)
QString kindName(MessageKind k);

struct MessageRequest {
    MessageKind kind = MessageKind::Information;
    QString title;               // empty: the application's name
    QString text;
    Buttons buttons = OkOnly;
    Answer defaultButton = Answer::None;   // None: the first of the buttons
    QWidget* parent = nullptr;   // null: the active window
};

struct FileRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QString directory;        // initial folder
    QString fileName;         // initial file name
    QString filter;           // Qt filter text, e.g. "Remessa (*.REM);;Todos (*.*)"
    QString defaultSuffix;    // added to a name typed without one, e.g. "REM"
    QWidget* parent = nullptr;
};

struct InputRequest {
    QString title;
    QString prompt;
    QString defaultText;
    bool password = false;    // the text is masked while typed
    QWidget* parent = nullptr;
};

struct PrinterRequest {
    QString title;
    bool pageRange = false;   // the user may choose pages from..to
    int minPage = 1;
    int maxPage = 1;
    QWidget* parent = nullptr;
    // Not empty: the print goes to this fixed target (a file or a device,
    // named as the user should read it), so no printer is offered, only
    // the number of copies.
    QString fixedTarget;
    // Raw text for a print queue: no "print to file (PDF)" is offered.
    bool rawQueue = false;
};

struct PrinterChoice {
    QString printerName;   // as the print system names it
    int copies = 1;
    int fromPage = 0;      // 0: every page
    int toPage = 0;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual Answer message(const MessageRequest& request) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> chooseFile(const FileRequest& request) = 0;
    // The typed text, or nothing when the user cancelled.
    virtual std::optional<QString> input(const InputRequest& request) = 0;
    // The printer dialog: the chosen printer, or nothing when the user cancelled.
    virtual std::optional<PrinterChoice> choosePrinter(const PrinterRequest& request) = 0;
};

// The service in use: the installed one, else the Qt dialogs.
MessageService& service();
// Installs a service and returns the previous one (null: the Qt dialogs).
std::shared_ptr<MessageService> installService(std::shared_ptr<MessageService> s);

// Installs a service for a scope and restores the previous one after.
class ServiceScope {
public:
    explicit ServiceScope(std::shared_ptr<MessageService> s) : prev_(installService(std::move(s))) {}
    ~ServiceScope() { installService(prev_); }
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;
private:
    std::shared_ptr<MessageService> prev_;
};

// --- shortcuts
Answer message(MessageKind kind, const QString& title, const QString& text, Buttons buttons = OkOnly,
               Answer defaultButton = Answer::None, QWidget* parent = nullptr);
void information(const QString& text, const QString& title = {}, QWidget* parent = nullptr);
void warning(const QString& text, const QString& title = {}, QWidget* parent = nullptr);
void error(const QString& text, const QString& title = {}, QWidget* parent = nullptr);
void plain(const QString& text, const QString& title = {}, QWidget* parent = nullptr);
// Confirmation with Yes and No: true for Yes.
bool confirm(const QString& text, const QString& title = {}, Answer defaultButton = Answer::Yes,
             QWidget* parent = nullptr);
// Confirmation with Yes, No and Cancel.
Answer confirmYesNoCancel(const QString& text, const QString& title = {},
                          Answer defaultButton = Answer::Yes, QWidget* parent = nullptr);
// File choosers: the chosen path or nothing.
std::optional<QString> openFileName(const QString& title = {}, const QString& directory = {},
                                    const QString& filter = {}, const QString& defaultSuffix = {},
                                    QWidget* parent = nullptr);
std::optional<QString> saveFileName(const QString& title = {}, const QString& directory = {},
                                    const QString& fileName = {}, const QString& filter = {},
                                    const QString& defaultSuffix = {}, QWidget* parent = nullptr);
// Input box: the typed text, or the default when cancelled.
QString inputBox(const QString& title, const QString& prompt, const QString& defaultText,
                 QWidget* parent = nullptr);
// Input query: the typed text, or nothing when cancelled.
std::optional<QString> inputQuery(const QString& title, const QString& prompt, const QString& defaultText = {},
                                  bool password = false, QWidget* parent = nullptr);

// Printer dialog: the choice, or nothing when cancelled.
std::optional<PrinterChoice> choosePrinter(const PrinterRequest& request);
std::optional<PrinterChoice> choosePrinter(const QString& title = {}, bool pageRange = false, int minPage = 1,
                                           int maxPage = 1, QWidget* parent = nullptr);

}  // namespace platform::ui
