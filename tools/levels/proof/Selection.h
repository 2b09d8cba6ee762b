// Which levels a command works on.
#pragma once

#include "drive/Driver.h"
#include "drive/Workers.h"
#include "game/level/LevelData.h"

namespace Tolvane::Workshop {

/// The lists of the index that are proven, in this order.
inline const std::vector<std::string> IndexLists{"LevelNames", "ChallengeLevelNames", "EventLevelNames"};

struct NamedLevel {
    std::string Name;
    /// Its place in its list of the index, from 1; 0 if it is not listed.
    int Number = 0;
    std::shared_ptr<const LevelDataContainer> Data;
    /// The list that it is in; a level that is not listed counts as a normal one.
    std::string List = IndexLists.front();

    bool IsChallenge() const { return List == "ChallengeLevelNames"; }
};

struct Selection {
    /// How to boot a game that finds these levels.
    Drive::DriverOptions Game;
    /// None means all the levels of the index, list by list.
    std::vector<std::string> Names;
    int Workers = Drive::CoreCount();
    /// The levels that are easy on purpose, to rest after a hard one.
    std::vector<std::string> Breathers;

    /// Throws for a file that is missing or damaged.
    std::vector<NamedLevel> Read() const;
};

} // namespace Tolvane::Workshop
