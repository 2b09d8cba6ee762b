// Which levels a command works on.
#pragma once

#include "drive/Driver.h"
#include "drive/Workers.h"
#include "game/level/LevelData.h"

namespace Tolvane::Workshop {

struct NamedLevel {
    std::string Name;
    /// Its place in the index, from 1; 0 if it is not listed.
    int Number = 0;
    std::shared_ptr<const LevelDataContainer> Data;
};

struct Selection {
    /// How to boot a game that finds these levels.
    Drive::DriverOptions Game;
    /// None means all the normal levels of the index.
    std::vector<std::string> Names;
    int Workers = Drive::CoreCount();
    /// The levels that are easy on purpose, to rest after a hard one.
    std::vector<std::string> Breathers;

    /// Throws for a file that is missing or damaged.
    std::vector<NamedLevel> Read() const;
};

} // namespace Tolvane::Workshop
