/*
 * Keeps exceptions from escaping a slot or event handler. guarded() runs the code,
 * reportCurrentException() sorts what it threw by type, and reportError() passes it to the
 * installed handler or shows a plain message. A SilentAbort ends without a message at each of
 * these stages. The handler is one function object shared by the whole process.
 */
#include "platform/ui/guard.h"

#include <QString>
#include <stdexcept>

#include "platform/ui/messages.h"

namespace platform::ui {

namespace {
ErrorHandler& handler() {
    static ErrorHandler h;
    return h;
}

void plainError(const QString& text) {
    try {
        error(text);
    } catch (...) {
        // Nothing left to report with.
    }
}
}  // namespace

void abortSilently() { throw SilentAbort(); }

void stopWithError(const QString& text, const QString& title) {
    error(text, title);
    throw SilentAbort();
}

ErrorHandler setErrorHandler(ErrorHandler h) {
    ErrorHandler prev = std::move(handler());
    handler() = std::move(h);
    return prev;
}

void clearErrorHandler() { handler() = nullptr; }

bool hasErrorHandler() { return bool(handler()); }

void reportError(const std::exception& e) {
    if (dynamic_cast<const SilentAbort*>(&e)) return;
    const QString raw = QString::fromUtf8(e.what());
    if (handler()) {
        // Copy: the handler may replace itself while it runs.
        ErrorHandler h = handler();
        try {
            // A handler may end with SilentAbort itself, which counts as reported; another
            // exception from it brings up the plain message with the original text first.
            h(e);
            return;
        } catch (const SilentAbort&) {
            return;
        } catch (const std::exception& inner) {
            // The handler failed: the original error is never lost.
            plainError(raw + QStringLiteral("\n\n") + QString::fromUtf8(inner.what()));
            return;
        } catch (...) {
            plainError(raw);
            return;
        }
    }
    plainError(raw);
}

void reportCurrentException() {
    try {
        // Rethrows the exception in flight to find its type; with none in flight, this would end
        // the program through std::terminate.
        throw;
    } catch (const SilentAbort&) {
    } catch (const std::exception& e) {
        reportError(e);
    } catch (...) {
        reportError(std::runtime_error("Unknown error"));
    }
}

void guarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        reportCurrentException();
    }
}

}  // namespace platform::ui
