// Named loggers.
#pragma once

#include "engine/core/Signal.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error, Fatal };

struct LogRecord {
    LogLevel Level;
    std::string_view LoggerName;
    std::string_view Message;
};

/// Where records go: the platform's log file, or a test. With no sink, warnings and worse go to standard
/// error.
Signal<const LogRecord&>& LogSinks();

/// A record as one line of a log file.
std::string FormatLogRecord(const LogRecord& record);
/// Replaces the form of those lines until the run ends.
void SetLogFormatter(std::string (*formatter)(const LogRecord&));

/// `constexpr Logger Log("Resources"); Log.Warn("{} is missing", name);`
class Logger {
public:
    /// The name must outlive the logger; a literal does.
    constexpr explicit Logger(std::string_view name) : _name(name) {}

    std::string_view Name() const { return _name; }
    void Write(LogLevel level, std::string_view message) const;

    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) const {
        Format(LogLevel::Debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Warn(fmt::format_string<Args...> format, Args&&... args) const {
        Format(LogLevel::Warn, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Fatal(fmt::format_string<Args...> format, Args&&... args) const {
        Format(LogLevel::Fatal, format, fmt::make_format_args(args...));
    }

private:
    void Format(LogLevel level, fmt::string_view format, fmt::format_args args) const;

    std::string_view _name;
};

/// The engine's own log, for messages that belong to no service.
inline constexpr Logger EngineLog("Engine");

} // namespace engine
