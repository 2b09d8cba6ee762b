// Where the loggers' lines end up.
#pragma once

#include "engine/core/Log.h"
#include "platform/RotatingFile.h"

namespace platform {

/// While it lives, every record goes to log.txt, and warnings and worse also to standard error.
class LogFile final : public engine::Tracked {
public:
    explicit LogFile(DataFolder& folder);

    void Flush() { _file.Flush(); }

private:
    void Write(const engine::LogRecord& record);

    RotatingFile _file;
};

} // namespace platform
