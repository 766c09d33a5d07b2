#pragma once
// The guard every slot and event handler of a library window runs in. An
// exception must never leave a Qt slot or event handler: the silent stop is
// swallowed, any other error goes to the installed error handler (the error
// dialog, once the session was handed over), or to a plain error message.

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace platform::ui {

// The silent stop: ends the current user action without a message (the code
// that throws it has shown its own message, or none is wanted).
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] void abortSilently();

// Shows an error message, then stops silently.
[[noreturn]] void stopWithError(const QString& text, const QString& title = {});

using ErrorHandler = std::function<void(const std::exception&)>;
// Installs the handler for every error a guarded handler lets through (an
// empty function uninstalls it). Returns the previous one.
ErrorHandler setErrorHandler(ErrorHandler handler);
void clearErrorHandler();
bool hasErrorHandler();

// Runs fn; never lets an exception out.
void guarded(const std::function<void()>& fn);

// Hands an exception to the error handler, or shows it as a plain error
// message when none is installed (what guarded does with a caught error).
// SilentAbort is ignored. Never throws.
void reportError(const std::exception& e);
void reportCurrentException();   // inside a catch block

namespace detail {
template <typename F, typename Tuple, std::size_t... I>
constexpr bool invocablePrefix(std::index_sequence<I...>) {
    return std::is_invocable_v<F&, std::tuple_element_t<I, Tuple>...>;
}
template <std::size_t N, typename F, typename Tuple>
void callPrefix(F& f, Tuple& t) {
    if constexpr (invocablePrefix<F, Tuple>(std::make_index_sequence<N>{})) {
        [&]<std::size_t... I>(std::index_sequence<I...>) { f(std::get<I>(t)...); }(std::make_index_sequence<N>{});
    } else {
        static_assert(N > 0, "the slot cannot be called with the signal's arguments");
        if constexpr (N > 0) callPrefix<N - 1>(f, t);
    }
}
}  // namespace detail

// Connects a signal to fn run inside the guard; fn receives the signal's
// arguments, or only the first ones it takes (as Qt allows for plain slots).
template <typename Sender, typename Signal, typename F>
QMetaObject::Connection connectGuarded(const Sender* sender, Signal signal, const QObject* context, F fn) {
    return QObject::connect(sender, signal, context, [fn = std::move(fn)](auto&&... args) mutable {
        guarded([&] {
            auto t = std::forward_as_tuple(args...);
            detail::callPrefix<sizeof...(args)>(fn, t);
        });
    });
}

}  // namespace platform::ui
