// The play record of one level.
#pragma once

#include <string>

namespace Tolvane {

/// How the player has fared on a level, over all attempts at it.
struct LevelMetaData {
    int Fails = 0;
    /// Seconds spent playing.
    float Duration = 0;
    /// Restarts with the restart button.
    int Retries = 0;
    bool Skipped = false;
    bool Hint = false;

    /// The form for logs.
    std::string ToString() const;

    bool operator==(const LevelMetaData&) const = default;
};

} // namespace Tolvane
