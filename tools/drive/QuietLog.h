// Keeps the game's log out of a tool's report.
#pragma once

#include "engine/core/Log.h"

namespace Tolvane::Drive {

/// While it lasts, a game without a data folder prints only its errors.
class QuietLog : public engine::Tracked {
public:
    QuietLog() { engine::LogSinks().Add({this, &QuietLog::Write}); }

private:
    void Write(const engine::LogRecord& record) {
        if (record.Level >= engine::LogLevel::Error) {
            fmt::print(stderr, "{}\n", engine::FormatLogRecord(record));
        }
    }
};

} // namespace Tolvane::Drive
