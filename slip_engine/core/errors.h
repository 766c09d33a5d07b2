#pragma once
// Errors raised by the slip engine. Texts are Portuguese, as the callers show
// them to the user unchanged.

#include <stdexcept>
#include <string>

namespace slip {

// The engine's general error: dispatch failures, bad input, file errors.
class EngineError : public std::runtime_error {
public:
    explicit EngineError(const std::string& message) : std::runtime_error(message) {}
};

// A value of a title that cannot be written into a bar code or a file. Names
// the field so the caller can point the user at it.
class FieldError : public EngineError {
public:
    FieldError(std::string field, const std::string& message)
        : EngineError(message), field_(std::move(field)) {}
    const std::string& field() const noexcept { return field_; }

private:
    std::string field_;
};

// A text that should hold a number does not (a letter where a digit is
// expected, an impossible date, ...).
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& message) : std::runtime_error(message) {}
};

// Replaces each "%s" of a message pattern, in order, by the given arguments.
std::string formatMessage(const std::string& pattern, std::initializer_list<std::string> args);

} // namespace slip
