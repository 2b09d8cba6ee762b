/*
 * Turns a stray exception into text, logs it and then passes the same text to the listeners.
 */
#include "engine/core/Guarded.h"

#include "engine/core/Log.h"

namespace engine {

Signal<const std::string&>& UnhandledErrors() {
    static auto& errors = *new Signal<const std::string&>;
    return errors;
}

void ReportUnhandled(const std::exception_ptr& exception) {
    std::string message;
    try {
        // An exception_ptr does not show what it holds, so it is thrown again to be read.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "An exception of an unknown type";
    }
    EngineLog.Fatal("{}", message);
    UnhandledErrors()(message);
}

} // namespace engine
