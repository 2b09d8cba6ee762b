// Which levels a command works on.
#pragma once

#include "drive/Driver.h"
#include "drive/LevelSession.h"
#include "drive/Workers.h"
#include "game/level/LevelData.h"

namespace Tolvane::Workshop {

/// The lists of the index that are proven, in this order.
inline const std::vector<std::string> IndexLists{"LevelNames", "ChallengeLevelNames", "EventLevelNames"};

struct NamedLevel {
    std::string Name;
    /// Its place in its list of the index, from 1; 0 if it is not listed. A long twin has its challenge's.
    int Number = 0;
    std::shared_ptr<const LevelDataContainer> Data;
    /// The list that it is in; a level that is not listed counts as a normal one.
    std::string List = IndexLists.front();
    /// A challenge's long twin, which the game plays in the challenge's place while long levels are on.
    bool IsTwin = false;

    bool IsChallenge() const { return List == "ChallengeLevelNames"; }
    /// How it is played: as a challenge under its limit, or as a normal level.
    Drive::Playing Playing() const {
        return IsChallenge() ? Drive::Playing::Challenge : Drive::Playing::Normal;
    }
    /// Its list, and for a twin that it is one, as the reports group the levels.
    std::string Group() const { return IsTwin ? "long twins of " + List : List; }
};

struct Selection {
    /// How to boot a game that finds these levels.
    Drive::DriverOptions Game;
    /// None means all the levels of the index, list by list, each challenge's long twin after the challenges.
    std::vector<std::string> Names;
    int Workers = Drive::CoreCount();
    /// The levels that are easy on purpose, to rest after a hard one.
    std::vector<std::string> Breathers;
    /// Of those levels only every `Parts`th, from the `Part`th on (from 1), so that the parts of a proof can
    /// run side by side in processes of their own and together take in every level once.
    int Part = 1;
    int Parts = 1;

    /// Throws for a file that is missing or damaged.
    std::vector<NamedLevel> Read() const;

private:
    /// The levels without their data, which only those of the part need.
    std::vector<NamedLevel> Listed() const;
};

} // namespace Tolvane::Workshop
