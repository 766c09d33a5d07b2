/*
 * Answers the library's dialogs from a prepared queue without opening a window, and records each
 * request in shown_. Replies are used in the order they were queued, and the type of the front one
 * must fit the dialog asked for; a mismatch throws ScriptError. An empty queue also throws, unless
 * answerDefaults_ is set. The Handle keeps the answerer installed and puts the previous service
 * back when it ends.
 */
#include "platform/ui/scripted.h"

namespace platform::ui {

ScriptedAnswerer::Handle::Handle(std::shared_ptr<ScriptedAnswerer> s) : s_(std::move(s)) {
    prev_ = installService(s_);
}

ScriptedAnswerer::Handle::~Handle() {
    // Only a handle that still holds its answerer restores the previous service.
    if (s_) installService(prev_);
}

ScriptedAnswerer::Handle ScriptedAnswerer::install() {
    return Handle(std::make_shared<ScriptedAnswerer>());
}

ScriptedAnswerer& ScriptedAnswerer::answer(Answer a) {
    queue_.push_back(a);
    return *this;
}
// An empty optional scripts a cancelled dialog, here and in text() and printer().
ScriptedAnswerer& ScriptedAnswerer::file(std::optional<QString> path) {
    queue_.push_back(FileAnswer{std::move(path)});
    return *this;
}
ScriptedAnswerer& ScriptedAnswerer::text(std::optional<QString> reply) {
    queue_.push_back(TextAnswer{std::move(reply)});
    return *this;
}

ScriptedAnswerer& ScriptedAnswerer::printer(std::optional<PrinterChoice> c) {
    queue_.push_back(PrinterAnswer{std::move(c)});
    return *this;
}

std::vector<Shown> ScriptedAnswerer::messages() const {
    std::vector<Shown> r;
    for (const auto& s : shown_)
        if (s.sort == Shown::Sort::Message) r.push_back(s);
    return r;
}

std::vector<QString> ScriptedAnswerer::texts() const {
    std::vector<QString> r;
    for (const auto& s : shown_)
        if (s.sort == Shown::Sort::Message) r.push_back(s.text);
    return r;
}

// Covers every recorded dialog, file choosers and input boxes included, unlike messages() and
// texts().
const Shown& ScriptedAnswerer::last() const {
    if (shown_.empty()) throw ScriptError("no message was shown");
    return shown_.back();
}

// Without a usable default, the lowest set bit wins. YesNoCancel is 2 + 4 + 8 = 14, so bit 1 is
// skipped and bit 2 gives Cancel, the same default the Qt dialog picks.
static Answer firstOf(Buttons b, Answer def) {
    if (def != Answer::None && b.has(def)) return def;
    for (unsigned bit = 1; bit <= unsigned(Answer::Close); bit <<= 1)
        if (b.bits & bit) return Answer(bit);
    return Answer::Ok;
}

Answer ScriptedAnswerer::message(const MessageRequest& r) {
    Shown s;
    s.sort = Shown::Sort::Message;
    s.kind = r.kind;
    s.title = r.title;
    s.text = r.text;
    s.buttons = r.buttons.bits ? r.buttons : OkOnly;
    // A message with only OK takes nothing from the queue, so a script lists replies for real
    // questions only.
    if (s.buttons == OkOnly) {
        s.answer = Answer::Ok;
        shown_.push_back(s);
        return Answer::Ok;
    }
    // Recorded before the reply is looked up, so a question that ends in a ScriptError can still
    // be inspected; the answer is filled in at the end.
    shown_.push_back(s);
    Answer a;
    if (queue_.empty()) {
        if (!answerDefaults_)
            throw ScriptError("unexpected question (no scripted answer): " + r.text.toStdString());
        a = firstOf(s.buttons, r.defaultButton);
    } else {
        auto* p = std::get_if<Answer>(&queue_.front());
        // A reply of the wrong type stays at the front of the queue, whereas one naming a button
        // that was not offered has already been removed when the error is thrown.
        if (!p) throw ScriptError("question asked where another answer was scripted: " + r.text.toStdString());
        a = *p;
        queue_.pop_front();
        if (!s.buttons.has(a))
            throw ScriptError("scripted answer " + answerName(a).toStdString() +
                              " is not a button of: " + r.text.toStdString());
    }
    shown_.back().answer = a;
    return a;
}

std::optional<QString> ScriptedAnswerer::chooseFile(const FileRequest& r) {
    Shown s;
    s.sort = r.mode == FileRequest::Mode::Save ? Shown::Sort::SaveFile : Shown::Sort::OpenFile;
    s.title = r.title;
    s.defaultText = r.fileName;
    s.directory = r.directory;
    s.filter = r.filter;
    shown_.push_back(s);
    if (queue_.empty()) {
        // By default a file chooser or printer dialog counts as cancelled, while an input box
        // returns its default text.
        if (answerDefaults_) return std::nullopt;
        throw ScriptError("unexpected file chooser (no scripted answer): " + r.title.toStdString());
    }
    auto* p = std::get_if<FileAnswer>(&queue_.front());
    if (!p) throw ScriptError("file chooser shown where another answer was scripted: " + r.title.toStdString());
    // Copied before the pop, because p points into the element being removed.
    auto v = p->v;
    queue_.pop_front();
    shown_.back().reply = v;
    return v;
}

std::optional<QString> ScriptedAnswerer::input(const InputRequest& r) {
    Shown s;
    s.sort = Shown::Sort::Input;
    s.title = r.title;
    s.text = r.prompt;
    s.defaultText = r.defaultText;
    shown_.push_back(s);
    if (queue_.empty()) {
        if (answerDefaults_) return r.defaultText;
        throw ScriptError("unexpected input box (no scripted answer): " + r.title.toStdString());
    }
    auto* p = std::get_if<TextAnswer>(&queue_.front());
    if (!p) throw ScriptError("input box shown where another answer was scripted: " + r.title.toStdString());
    auto v = p->v;
    queue_.pop_front();
    shown_.back().reply = v;
    return v;
}

std::optional<PrinterChoice> ScriptedAnswerer::choosePrinter(const PrinterRequest& r) {
    Shown s;
    s.sort = Shown::Sort::Printer;
    s.title = r.title;
    shown_.push_back(s);
    if (queue_.empty()) {
        if (answerDefaults_) return std::nullopt;
        throw ScriptError("unexpected printer dialog (no scripted answer): " + r.title.toStdString());
    }
    auto* p = std::get_if<PrinterAnswer>(&queue_.front());
    if (!p) throw ScriptError("printer dialog shown where another answer was scripted: " + r.title.toStdString());
    auto v = p->v;
    queue_.pop_front();
    // Only the printer name is recorded; copies and pages reach the caller alone.
    if (v) shown_.back().reply = v->printerName;
    return v;
}

}  // namespace platform::ui
