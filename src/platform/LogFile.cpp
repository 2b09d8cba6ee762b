// The lines of log.txt.
#include "platform/LogFile.h"

#include "engine/core/Clock.h"

#include <cstdio>

namespace platform {

LogFile::LogFile(DataFolder& folder) : _file(folder, "log.txt") {
    engine::LogSinks().Add({this, &LogFile::Write});
}

void LogFile::Write(const engine::LogRecord& record) {
    const std::string line = engine::FormatLogRecord(record);
    _file.WriteLine(engine::Clock::Now().ToString("yyyy-MM-dd HH:mm:ss.fff ") + line);
    if (record.Level >= engine::LogLevel::Warn) {
        std::fprintf(stderr, "%s\n", line.c_str());
        // It may be the last thing that the process says.
        _file.Flush();
    }
}

} // namespace platform
