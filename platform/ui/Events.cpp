/*
 * Counts nested handler scopes in one shared depth; when the outermost scope ends,
 * Form::CheckModalEnds closes modal forms whose result was set, while NestedDispatch restarts the
 * count during a modal run.
 */
#include "platform/ui/Events.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace platform {

namespace {
int depth = 0;
}

HandlerWitness handlerWitness = nullptr;

DispatchScope::DispatchScope() { ++depth; }

DispatchScope::~DispatchScope() {
    if (--depth == 0) Form::CheckModalEnds();
}

NestedDispatch::NestedDispatch() : saved_(depth) { depth = 0; }

NestedDispatch::~NestedDispatch() { depth = saved_; }

void ReportHandlerException(const char* what) { App().ShowException(what ? what : "?"); }

}  // namespace platform
