// The small values that the quest components hold.
#pragma once

#include "engine/assets/DesignerFields.h"

#include <string>

namespace Tolvane {

/// A name that stands for one of an open set of kinds. Two are the same kind when their names are equal.
struct QuestEnum {
    std::string Value;

    operator const std::string&() const { return Value; }
    bool operator==(const QuestEnum&) const = default;

    ENGINE_FIELDS(Value)
};

/// What a quest counts. The names are what records, remote data and stored tasks hold.
struct QuestType : QuestEnum {
    static constexpr const char* CompleteLevels = "CompleteLevels";
    static constexpr const char* CompleteChallengeLevels = "CompleteChallenges";
    static constexpr const char* EarnCoins = "EarnCoins";
    static constexpr const char* UnlockSkin = "UnlockSkin";
};

namespace Brevanor {

/// The kinds that only this game counts.
struct BrevanorQuestTypes : QuestType {
    static constexpr const char* LargeBalls = "LargeBalls";
    static constexpr const char* BombsDefused = "BombsDefused";
    static constexpr const char* ColoredBalls = "ColoredBalls";
    static constexpr const char* PinsPulled = "PinsPulled";
    static constexpr const char* BallsCollected = "BallsCollected";
    static constexpr const char* UpgradeIdleModeHouse = "UpgradeIdleHouse";
    static constexpr const char* CollectCoinsFromIdleModeHouse = "CollectIdleCoins";
    static constexpr const char* FindPuzzlePiece = "FindPuzzlePiece";
};

} // namespace Brevanor

/// The player's progress on one of today's quests.
struct DailyTask {
    /// The key of the rolled quest.
    std::string Key;
    /// Never above the quest's target once advanced.
    int Progress = 0;
    /// The task's stars have been taken.
    bool Collected = false;

    bool operator==(const DailyTask&) const = default;

    ENGINE_FIELDS(Key, Progress, Collected)
};

} // namespace Tolvane
