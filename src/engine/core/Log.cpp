#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

Signal<const LogRecord&>& LogSinks() {
    // Never freed, so that destructors of static objects can still log.
    static auto& sinks = *new Signal<const LogRecord&>;
    return sinks;
}

void Logger::Write(LogLevel level, std::string_view message) const {
    if (!LogSinks().IsEmpty()) {
        LogSinks()({level, _name, message});
    } else if (level >= LogLevel::Warn) {
        fmt::print(stderr, "{}: {}\n", _name, message);
    }
}

void Logger::Format(LogLevel level, fmt::string_view format, fmt::format_args args) const {
    Write(level, fmt::vformat(format, args));
}

} // namespace engine
