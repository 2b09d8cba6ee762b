// What happens to an exception that nobody handles.
#pragma once

#include "engine/core/Signal.h"

#include <exception>
#include <string>

namespace engine {

/// Raised with the message of each exception that reached the frame loop. The game only logs these and
/// plays on; tests and tools listen here and fail.
Signal<const std::string&>& UnhandledErrors();

void ReportUnhandled(const std::exception_ptr& exception);

/// Runs code that the engine calls on someone's behalf, so that one failure does not stop the others.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        ReportUnhandled(std::current_exception());
    }
}

} // namespace engine
