/*
 * Shows the library's messages, file choosers, input boxes and printer dialogs through whichever
 * MessageService is in use. The shortcut functions at the end pack their arguments into a request,
 * take the service from current() and hand the request over. With no service installed, current()
 * falls back to one QtDialogs object, which turns the request into a modal Qt dialog and its
 * result back into the library's own types. The installed service is process-wide state guarded by
 * a mutex, held only while the pointer is read or exchanged and never while a dialog is open.
 */
#include "platform/ui/messages.h"

#include <QApplication>
#include <QCursor>

#include "platform/ui/forms.h"
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <mutex>

namespace platform::ui {

namespace {

// Pairs each library answer with its Qt button. The table is read both ways: to build the button
// set, and to turn the pressed button back into an Answer.
struct ButtonMap {
    Answer answer;
    QMessageBox::StandardButton qt;
};
// The order matters: when a request names no usable default button, the first offered entry
// becomes the default. An Answer missing here would never appear as a button.
constexpr ButtonMap kButtons[] = {
    {Answer::Ok, QMessageBox::Ok},         {Answer::Cancel, QMessageBox::Cancel},
    {Answer::Yes, QMessageBox::Yes},       {Answer::No, QMessageBox::No},
    {Answer::Abort, QMessageBox::Abort},   {Answer::Retry, QMessageBox::Retry},
    {Answer::Ignore, QMessageBox::Ignore}, {Answer::Close, QMessageBox::Close},
};

// The result can still be null when no window of the application is active; the dialog then opens
// without a parent.
QWidget* parentOr(QWidget* p) { return p ? p : QApplication::activeWindow(); }

// The application's display name (the host's "Zelvo — Tesouraria"), never the
// executable's file name.
QString titleOr(const QString& t) { return t.isEmpty() ? QGuiApplication::applicationDisplayName() : t; }


// Keeps no state between calls, so one object serves the whole process. Each method blocks in a
// modal dialog until the user closes it.
class QtDialogs final : public MessageService {
public:
    Answer message(const MessageRequest& r) override {
        NormalCursor pointer;
        QMessageBox box(parentOr(r.parent));
        box.setWindowTitle(titleOr(r.title));
        // Messages built with CR line ends (as the original's texts are)
        // show their breaks; the text itself is left as it was given.
        QString shown = r.text;
        // The pairs go first: replacing single CRs first would turn "a\r\nb" into "a\n\nb" and
        // show an empty line between the two.
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        box.setText(shown);
        switch (r.kind) {
        case MessageKind::Plain: box.setIcon(QMessageBox::NoIcon); break;
        case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
        case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
        case MessageKind::Confirmation: box.setIcon(QMessageBox::Question); break;
        }
        QMessageBox::StandardButtons set;
        // A request without button bits gets an OK button, so there is something to press and to
        // return.
        Buttons buttons = r.buttons.bits ? r.buttons : OkOnly;
        for (const auto& b : kButtons)
            if (buttons.has(b.answer)) set |= b.qt;
        box.setStandardButtons(set);
        Answer def = r.defaultButton;
        // A default that is not among the offered buttons is treated like None. For YesNoCancel
        // without a default, the table is searched in the order Ok, Cancel, Yes, so Cancel becomes
        // the default button.
        if (def == Answer::None || !buttons.has(def)) {
            for (const auto& b : kButtons)
                if (buttons.has(b.answer)) { def = b.answer; break; }
        }
        for (const auto& b : kButtons)
            if (b.answer == def) box.setDefaultButton(b.qt);
        // Closing the box by its close button or Esc gives Cancel or No when offered.
        if (buttons.has(Answer::Cancel)) box.setEscapeButton(QMessageBox::Cancel);
        else if (buttons.has(Answer::No)) box.setEscapeButton(QMessageBox::No);
        const int res = box.exec();
        // exec() returns the value of the pressed standard button, which the table maps back to an
        // Answer.
        for (const auto& b : kButtons)
            if (b.qt == res) return b.answer;
        // Reached only when the result matches no table entry; Cancel goes before No, as for the
        // Esc key above.
        if (buttons.has(Answer::Cancel)) return Answer::Cancel;
        if (buttons.has(Answer::No)) return Answer::No;
        return Answer::Ok;
    }

    std::optional<QString> chooseFile(const FileRequest& r) override {
        NormalCursor pointer;
        QFileDialog dlg(parentOr(r.parent), r.title, r.directory, r.filter);
        dlg.setAcceptMode(r.mode == FileRequest::Mode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Saving must accept a name that does not exist yet, while opening insists on an existing
        // file.
        dlg.setFileMode(r.mode == FileRequest::Mode::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!r.defaultSuffix.isEmpty()) dlg.setDefaultSuffix(r.defaultSuffix);
        if (!r.fileName.isEmpty()) dlg.selectFile(r.fileName);
        // The list is also checked for being empty, because first() must not be called on an empty
        // list.
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
        return dlg.selectedFiles().first();
    }

    std::optional<QString> input(const InputRequest& r) override {
        NormalCursor pointer;
        // The flag tells a cancelled box from one accepted with empty text, since getText returns
        // an empty string for both.
        bool ok = false;
        const QString text = QInputDialog::getText(parentOr(r.parent), titleOr(r.title), r.prompt,
                                                   r.password ? QLineEdit::Password : QLineEdit::Normal,
                                                   r.defaultText, &ok);
        if (!ok) return std::nullopt;
        return text;
    }

    std::optional<PrinterChoice> choosePrinter(const PrinterRequest& r) override {
        NormalCursor pointer;
        // A fixed target is handled before a QPrinter is created, so the page range and raw queue
        // settings play no part there.
        if (!r.fixedTarget.isEmpty()) return fixedTarget(r);
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dlg(&printer, parentOr(r.parent));
        if (!r.title.isEmpty()) dlg.setWindowTitle(r.title);
        // Text sent raw to a queue cannot become a PDF.
        if (r.rawQueue) dlg.setOption(QAbstractPrintDialog::PrintToFile, false);
        if (r.pageRange) {
            dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
            // The limits are set only together with the page range option; otherwise minPage and
            // maxPage are ignored.
            dlg.setMinMax(r.minPage, r.maxPage);
        }
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        PrinterChoice c;
        // The dialog writes the user's choices into the printer object on acceptance, so they are
        // read from there and only after exec().
        c.printerName = printer.printerName();
        c.copies = printer.copyCount();
        // Without a chosen range, fromPage and toPage stay 0, which callers read as every page.
        if (printer.printRange() == QPrinter::PageRange) {
            c.fromPage = printer.fromPage();
            c.toPage = printer.toPage();
        }
        return c;
    }

private:
    static std::optional<PrinterChoice> fixedTarget(const PrinterRequest& r);
};

// The set-up of a print whose target is fixed (a file, a device): it says
// where the print goes and asks only for the copies.
std::optional<PrinterChoice> QtDialogs::fixedTarget(const PrinterRequest& r) {
    // The dialog lives on the stack and owns the widgets created below as its children, so they
    // need no delete and are gone when the function returns.
    QDialog d(parentOr(r.parent));
    d.setObjectName(QStringLiteral("ConfigurarImpressao"));
    d.setWindowTitle(r.title.isEmpty() ? QStringLiteral("Configurar impressão") : r.title);
    auto* lay = new QFormLayout(&d);
    auto* where = new QLabel(r.fixedTarget, &d);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lay->addRow(QStringLiteral("Impressão em:"), where);
    auto* copies = new QSpinBox(&d);
    copies->setObjectName(QStringLiteral("Copias"));
    // A new spin box holds 0; setting the range lifts it to 1, so accepting the dialog untouched
    // gives one copy.
    copies->setRange(1, 999);
    lay->addRow(QStringLiteral("&Cópias:"), copies);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    // Only the caption changes. The button keeps its accept role, so the accepted signal below
    // still fires.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Imprimir"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    lay->addRow(buttons);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    // The printer name stays empty and the pages stay 0, since neither was asked for.
    PrinterChoice c;
    c.copies = copies->value();
    return c;
}

// Guards installed(). The mutex is not recursive, so code holding it must not call current() or
// installService().
std::mutex& lock() {
    static std::mutex m;
    return m;
}
std::shared_ptr<MessageService>& installed() {
    static std::shared_ptr<MessageService> s;
    return s;
}
// Returns a shared pointer of its own to the caller, so a service replaced while its dialog is
// open lives until that call returns. The Qt service is created the first time it is needed.
std::shared_ptr<MessageService> current() {
    std::lock_guard g(lock());
    if (installed()) return installed();
    static std::shared_ptr<MessageService> qt = std::make_shared<QtDialogs>();
    return qt;
}

}  // namespace

QString answerName(Answer a) {
    switch (a) {
    case Answer::None: return QStringLiteral("None");
    case Answer::Ok: return QStringLiteral("Ok");
    case Answer::Cancel: return QStringLiteral("Cancel");
    case Answer::Yes: return QStringLiteral("Yes");
    case Answer::No: return QStringLiteral("No");
    case Answer::Abort: return QStringLiteral("Abort");
    case Answer::Retry: return QStringLiteral("Retry");
    case Answer::Ignore: return QStringLiteral("Ignore");
    case Answer::Close: return QStringLiteral("Close");
    }
    // Reached by a value that is no single enumerator, such as several button bits cast to Answer.
    return QStringLiteral("?");
}

QString kindName(MessageKind k) {
    switch (k) {
    case MessageKind::Plain: return QStringLiteral("plain");
    case MessageKind::Information: return QStringLiteral("information");
    case MessageKind::Warning: return QStringLiteral("warning");
    case MessageKind::Error: return QStringLiteral("error");
    case MessageKind::Confirmation: return QStringLiteral("confirmation");
    }
    return QStringLiteral("?");
}

MessageService& service() {
    // The shared pointer of an installed service is kept by installed(); the
    // Qt dialogs live for the whole process.
    return *current();
}

// A null pointer brings the Qt dialogs back. The previous service is handed out rather than
// dropped here, so its destructor does not run under the lock.
std::shared_ptr<MessageService> installService(std::shared_ptr<MessageService> s) {
    std::lock_guard g(lock());
    auto prev = installed();
    installed() = std::move(s);
    return prev;
}

// Takes the title before the text, while the shortcuts below take the text first. Both are
// QString, so the compiler does not notice a swap.
Answer message(MessageKind kind, const QString& title, const QString& text, Buttons buttons,
               Answer defaultButton, QWidget* parent) {
    MessageRequest r;
    r.kind = kind;
    r.title = title;
    r.text = text;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    r.parent = parent;
    auto s = current();   // keeps the service alive during the call
    return s->message(r);
}

// The answer is dropped, as here and in the next three shortcuts OK is the only button.
void information(const QString& text, const QString& title, QWidget* parent) {
    message(MessageKind::Information, title, text, OkOnly, Answer::Ok, parent);
}
void warning(const QString& text, const QString& title, QWidget* parent) {
    message(MessageKind::Warning, title, text, OkOnly, Answer::Ok, parent);
}
void error(const QString& text, const QString& title, QWidget* parent) {
    message(MessageKind::Error, title, text, OkOnly, Answer::Ok, parent);
}
void plain(const QString& text, const QString& title, QWidget* parent) {
    message(MessageKind::Plain, title, text, OkOnly, Answer::Ok, parent);
}

bool confirm(const QString& text, const QString& title, Answer defaultButton, QWidget* parent) {
    // Everything but Yes counts as a refusal. In the Qt dialog, Esc gives No here, because no
    // Cancel is offered.
    return message(MessageKind::Confirmation, title, text, YesNo, defaultButton, parent) == Answer::Yes;
}

Answer confirmYesNoCancel(const QString& text, const QString& title, Answer defaultButton, QWidget* parent) {
    // Here Esc in the Qt dialog gives Cancel, so the caller can tell leaving the question from
    // answering No.
    return message(MessageKind::Confirmation, title, text, YesNoCancel, defaultButton, parent);
}

// Common part of the two file choosers, which differ in the mode and in whether a file name is
// suggested.
static std::optional<QString> chooseFile(FileRequest::Mode mode, const QString& title, const QString& directory,
                                         const QString& fileName, const QString& filter,
                                         const QString& defaultSuffix, QWidget* parent) {
    FileRequest r;
    r.mode = mode;
    r.title = title;
    r.directory = directory;
    r.fileName = fileName;
    r.filter = filter;
    r.defaultSuffix = defaultSuffix;
    r.parent = parent;
    auto s = current();
    return s->chooseFile(r);
}

std::optional<QString> openFileName(const QString& title, const QString& directory, const QString& filter,
                                    const QString& defaultSuffix, QWidget* parent) {
    return chooseFile(FileRequest::Mode::Open, title, directory, {}, filter, defaultSuffix, parent);
}

std::optional<QString> saveFileName(const QString& title, const QString& directory, const QString& fileName,
                                    const QString& filter, const QString& defaultSuffix, QWidget* parent) {
    return chooseFile(FileRequest::Mode::Save, title, directory, fileName, filter, defaultSuffix, parent);
}

QString inputBox(const QString& title, const QString& prompt, const QString& defaultText, QWidget* parent) {
    auto r = inputQuery(title, prompt, defaultText, false, parent);
    // A cancelled box and an accepted, unchanged default look the same to the caller; inputQuery()
    // keeps them apart.
    return r ? *r : defaultText;
}

std::optional<QString> inputQuery(const QString& title, const QString& prompt, const QString& defaultText,
                                  bool password, QWidget* parent) {
    InputRequest r;
    r.title = title;
    r.prompt = prompt;
    r.defaultText = defaultText;
    r.password = password;
    r.parent = parent;
    auto s = current();
    return s->input(r);
}

std::optional<PrinterChoice> choosePrinter(const PrinterRequest& request) {
    auto s = current();
    return s->choosePrinter(request);
}

std::optional<PrinterChoice> choosePrinter(const QString& title, bool pageRange, int minPage, int maxPage,
                                           QWidget* parent) {
    // fixedTarget and rawQueue keep their defaults, so this form offers the ordinary printer
    // dialog. A caller who needs either fills in a PrinterRequest.
    PrinterRequest r;
    r.title = title;
    r.pageRange = pageRange;
    r.minPage = minPage;
    r.maxPage = maxPage;
    r.parent = parent;
    auto s = current();
    return s->choosePrinter(r);
}

}  // namespace platform::ui
