// A text file in the data folder that cannot grow without bound.
#pragma once

#include <memory>
#include <string_view>

namespace spdlog {
class logger;
}

namespace platform {

class DataFolder;

/// When "log.txt" is full it becomes "log.1.txt", and so on for a few generations.
class RotatingFile {
public:
    static constexpr size_t MostBytes = 2 * 1024 * 1024;
    static constexpr size_t OlderGenerations = 2;

    /// A file that cannot be written is reported to the folder, and its lines are dropped.
    RotatingFile(DataFolder& folder, std::string_view name);
    ~RotatingFile();

    void WriteLine(std::string_view line);
    /// Hands the lines to the operating system, so that they outlive the process.
    void Flush();

private:
    std::unique_ptr<spdlog::logger> _writer;
    bool _hasFailed = false;
    bool _isFlushDue = false;
};

} // namespace platform
