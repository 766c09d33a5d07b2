#pragma once
// A message service for tests: answers come from a queue, and every message,
// file chooser and input box shown is recorded. Nothing modal is ever opened.
//
//   auto script = platform::ui::ScriptedAnswerer::install();   // restored at scope end
//   script->answer(platform::ui::Answer::Yes);
//   ... run the code under test ...
//   EXPECT_EQ(script->shown().at(0).text, "Deseja excluir o registro ?");
//
// A message offering only OK takes no answer from the queue. A question, file
// chooser or input box takes the next answer; when the queue is empty, or the
// next answer is of another sort, it throws ScriptError (so an unexpected
// question fails the test instead of waiting).

#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "platform/ui/messages.h"

namespace platform::ui {

class ScriptError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

struct Shown {
    enum class Sort { Message, OpenFile, SaveFile, Input, Printer };
    Sort sort = Sort::Message;
    MessageKind kind = MessageKind::Information;   // messages only
    QString title;
    QString text;        // message text, or the input box prompt
    Buttons buttons;     // messages only
    Answer answer = Answer::None;   // what was answered (messages)
    std::optional<QString> reply;   // what was answered (files, input, the printer's name)
    QString defaultText;            // input box default / suggested file name
    QString directory;              // file chooser folder
    QString filter;                 // file chooser filter
};

class ScriptedAnswerer final : public MessageService {
public:
    // Creates one, installs it and keeps it installed until the returned handle dies.
    class Handle {
    public:
        explicit Handle(std::shared_ptr<ScriptedAnswerer> s);
        ~Handle();
        Handle(Handle&&) noexcept = default;
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ScriptedAnswerer* operator->() const { return s_.get(); }
        ScriptedAnswerer& operator*() const { return *s_; }
    private:
        std::shared_ptr<ScriptedAnswerer> s_;
        std::shared_ptr<MessageService> prev_;
    };
    static Handle install();

    // Queue answers.
    ScriptedAnswerer& answer(Answer a);                        // for a question
    ScriptedAnswerer& file(std::optional<QString> path);       // for a file chooser (nullopt: cancel)
    ScriptedAnswerer& text(std::optional<QString> reply);      // for an input box (nullopt: cancel)
    ScriptedAnswerer& printer(std::optional<PrinterChoice> c); // for a printer dialog (nullopt: cancel)
    // Answer every question with its default button instead of needing a queued answer.
    void setAnswerDefaults(bool on) { answerDefaults_ = on; }

    const std::vector<Shown>& shown() const { return shown_; }
    std::vector<Shown> messages() const;            // message dialogs only
    std::vector<QString> texts() const;             // the text of every message dialog
    const Shown& last() const;                      // throws ScriptError when none
    size_t pending() const { return queue_.size(); }
    void clear() { shown_.clear(); queue_.clear(); }

    Answer message(const MessageRequest& request) override;
    std::optional<QString> chooseFile(const FileRequest& request) override;
    std::optional<QString> input(const InputRequest& request) override;
    std::optional<PrinterChoice> choosePrinter(const PrinterRequest& request) override;

private:
    struct FileAnswer { std::optional<QString> v; };
    struct TextAnswer { std::optional<QString> v; };
    struct PrinterAnswer { std::optional<PrinterChoice> v; };
    using Item = std::variant<Answer, FileAnswer, TextAnswer, PrinterAnswer>;
    std::deque<Item> queue_;
    std::vector<Shown> shown_;
    bool answerDefaults_ = false;
};

}  // namespace platform::ui
