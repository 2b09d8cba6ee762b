#include "engine/core/Log.h"

#include "engine/core/PerRun.h"

#include <array>
#include <cstdio>

namespace engine {

namespace {
PerRun<std::string (*)(const LogRecord&)> customFormatter;
} // namespace

std::string FormatLogRecord(const LogRecord& record) {
    if (const auto* const formatter = customFormatter.IfMade()) {
        return (*formatter)(record);
    }
    constexpr std::array LevelNames = {"debug", "info", "warning", "error", "fatal"};
    return fmt::format("{}: {}: {}", LevelNames.at(static_cast<std::size_t>(record.Level)), record.LoggerName,
                       record.Message);
}

void SetLogFormatter(std::string (*formatter)(const LogRecord&)) {
    *customFormatter = formatter;
}

Signal<const LogRecord&>& LogSinks() {
    // Never freed, so that destructors of static objects can still log.
    static auto& sinks = *new Signal<const LogRecord&>;
    return sinks;
}

void Logger::Write(LogLevel level, std::string_view message) const {
    if (!LogSinks().IsEmpty()) {
        LogSinks()({level, _name, message});
    } else if (level >= LogLevel::Warn) {
        // Unlike fmt::print this does not throw when the output is a file on a full disk.
        std::fputs(fmt::format("{}: {}\n", _name, message).c_str(), stderr);
    }
}

void Logger::Format(LogLevel level, fmt::string_view format, fmt::format_args args) const {
    Write(level, fmt::vformat(format, args));
}

} // namespace engine
