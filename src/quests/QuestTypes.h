// The small values that the quest components hold.
#pragma once

#include <string>

namespace Tolvane {

/// A name that stands for one of an open set of kinds.
struct QuestEnum {
    std::string Value;

    bool operator==(const QuestEnum&) const = default;
};

/// What a quest counts.
struct QuestType : QuestEnum {};

/// The player's progress on one of today's quests.
struct DailyTask {
    /// The key of the rolled quest.
    std::string Key;
    int Progress = 0;
    /// The task's stars have been taken.
    bool Collected = false;
};

} // namespace Tolvane
