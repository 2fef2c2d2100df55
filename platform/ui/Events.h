#pragma once
// Running event handlers. Every handler call goes through Fire: an exception that escapes a
// handler is shown in the application's exception box instead of crossing the window system, and
// when the outermost handler returns, a modal form whose result was set closes (so an OK handler
// may still clear the result and keep its dialog open).

#include <exception>
#include <typeinfo>
#include <utility>

namespace platform {

// Marks the span of one user action or handler; nested scopes are counted.
class DispatchScope {
public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

// A modal run inside a handler starts counting afresh, so that the handlers of the modal form
// end its run although the handler that opened it has not returned yet.
class NestedDispatch {
public:
    NestedDispatch();
    ~NestedDispatch();
    NestedDispatch(const NestedDispatch&) = delete;
    NestedDispatch& operator=(const NestedDispatch&) = delete;

private:
    int saved_;
};

void ReportHandlerException(const char* what);

// Tests that must know which handlers a command ran (the tables of file commands) install a
// witness; it is told the type of every handler Fire runs. None in the programs.
using HandlerWitness = void (*)(const std::type_info& handler);
extern HandlerWitness handlerWitness;

template <class F, class... A>
void Fire(const F& handler, A&&... args) {
    if (!handler) return;
    if constexpr (requires { handler.target_type(); }) {
        if (handlerWitness) handlerWitness(handler.target_type());
    }
    DispatchScope scope;
    try {
        handler(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        ReportHandlerException(e.what());
    } catch (...) {
        ReportHandlerException("unknown exception");
    }
}

}  // namespace platform
