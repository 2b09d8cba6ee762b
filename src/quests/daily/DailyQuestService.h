// The day's tasks: rolling them, advancing them, and the test for a new day.
#pragma once

#include "engine/core/DateTime.h"
#include "model/values/DailyQuestRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tolvane {

class IDailyQuestsConfig;

/// Works on the shared contexts. Time is the device's: UTC for stamps, the local date for the day test.
class DailyQuestService {
public:
    /// Resets the stars and chests, and replaces today's tasks by two easy, two normal and one hard quest,
    /// no two of the later ones of an earlier one's type.
    static void RollNewQuests();
    /// Adds to every uncollected task of the type, up to its target, once daily quests count.
    static void ProgressType(const std::string& type, int progress);
    /// Makes the next day check roll new tasks.
    static void RenewTimer();

    /// Whether the moment, in Unix seconds, falls on today's local date.
    static bool CheckIfSameDay(std::int64_t lastDailyQuestTime);
    static bool IsTheSameDay(engine::DateTime date1, engine::DateTime date2);

    /// The device's UTC time in Unix seconds.
    static std::int64_t UnixNow();

    /// The catalogue in use. A version out of range is taken as the nearest one there is; none without any.
    static const QuestVersion* Version(const IDailyQuestsConfig& config);
    /// Easy, then normal, then hard.
    static std::vector<Quest> AllQuests(const QuestVersion& version);
    /// 0 easy, 1 normal, 2 hard; none when the key is not in the version.
    static std::optional<int> DifficultyOf(const QuestVersion& version, const std::string& key);
    static const Quest* FindQuest(const QuestVersion& version, const std::string& key);
    /// The stars of a task of that difficulty; 0 past the configured ones.
    static int StarsFor(const IDailyQuestsConfig& config, int difficulty);
};

} // namespace Tolvane
