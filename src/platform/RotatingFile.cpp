// Rotating files, on spdlog.
#include "platform/RotatingFile.h"

#include "platform/DataFolder.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <utility>

namespace platform {

// Writes lines through spdlog to a file of limited size, and gives up for good at the first
// failure. The constructor installs one handler that serves both a failed opening and later write
// errors. From then on WriteLine drops its lines, and Flush does nothing.
RotatingFile::RotatingFile(DataFolder& folder, std::string_view name) {
    // The report is itself logged, so the file must count as failed first.
    const auto fail = [this, &folder](const std::string& reason) {
        _hasFailed = true;
        folder.ReportUnwritable(reason);
    };
    try {
        _writer = std::make_unique<spdlog::logger>(
            std::string(name), std::make_shared<spdlog::sinks::rotating_file_sink_st>(
                                   folder.File(name).string(), MostBytes, OlderGenerations));
        _writer->set_pattern("%v");
        _writer->set_error_handler(fail);
    } catch (const spdlog::spdlog_ex& error) {
        fail(error.what());
    }
}

RotatingFile::~RotatingFile() = default;

void RotatingFile::WriteLine(std::string_view line) {
    // After a failed opening there may be no writer, so this test also protects the call below.
    if (_hasFailed) {
        return;
    }
    _writer->log(spdlog::level::info, spdlog::string_view_t(line.data(), line.size()));
    _isFlushDue = true;
}

void RotatingFile::Flush() {
    if (std::exchange(_isFlushDue, false) && !_hasFailed) {
        _writer->flush();
    }
}

} // namespace platform
