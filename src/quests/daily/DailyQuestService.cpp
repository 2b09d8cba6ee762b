/*
 * Rolls the day's tasks out of a catalogue version, advances them as play reports progress, and
 * decides whether a stored moment still belongs to today. It keeps no state of its own: tasks,
 * stars and the moment of the last roll live in the shared contexts and are replaced there. A task
 * carries a quest's key, not its type or target, so progress looks the quest up in the version in
 * use each time. Rolling does not stamp the time; the caller replaces the last moment itself.
 */
#include "quests/daily/DailyQuestService.h"

#include "app/random/RandomService.h"
#include "engine/core/Clock.h"
#include "levels/LevelService.h"
#include "model/Contexts.h"
#include "model/config/DailyQuestsConfig.h"

#include <algorithm>
#include <cmath>

namespace Tolvane {
namespace {

using engine::DateTime;

/// From the last element down, each swaps with a drawn position at or before it.
void Shuffle(std::vector<Quest>& quests) {
    // The draw covers 0 to `index`, so an element may stay where it is; three quests give 3 * 2 =
    // 6 equally likely outcomes. The size is made an `int` before 1 is subtracted, so an empty
    // list starts at -1 and skips the loop.
    for (int index = static_cast<int>(quests.size()) - 1; index > 0; --index) {
        std::swap(quests[index], quests[RandomService::Game().Int(index + 1)]);
    }
}

// Takes its list by value, so shuffling leaves the catalogue's order alone. Asking for 2 out of 1
// gives 1, since the list is never grown.
std::vector<Quest> Take(std::vector<Quest> quests, std::size_t count) {
    Shuffle(quests);
    quests.resize(std::min(count, quests.size()));
    return quests;
}

/// The quests whose type none of the taken ones has.
std::vector<Quest> OfOtherTypes(const std::vector<Quest>& quests, const std::vector<Quest>& taken) {
    std::vector<Quest> others;
    std::ranges::copy_if(quests, std::back_inserter(others), [&](const Quest& quest) {
        return std::ranges::none_of(taken, [&](const Quest& other) { return other.Type == quest.Type; });
    });
    return others;
}

void Append(std::vector<Quest>& to, const std::vector<Quest>& quests) {
    to.insert(to.end(), quests.begin(), quests.end());
}

} // namespace

// The result points into the configuration's list and must not outlive it. With three versions, a
// configured 7 gives the last one and -1 the first.
const QuestVersion* DailyQuestService::Version(const IDailyQuestsConfig& config) {
    const std::vector<QuestVersion>& versions = config.Quests();
    if (versions.empty()) {
        return nullptr;
    }
    return &versions[std::clamp(config.QuestVersion(), 0, static_cast<int>(versions.size()) - 1)];
}

std::vector<Quest> DailyQuestService::AllQuests(const QuestVersion& version) {
    std::vector<Quest> quests = version.EasyQuests;
    Append(quests, version.NormalQuests);
    Append(quests, version.HardQuests);
    return quests;
}

std::optional<int> DailyQuestService::DifficultyOf(const QuestVersion& version, const std::string& key) {
    // The number comes from the position in the list below, so the order of the three must match
    // that of the configured stars.
    int difficulty = 0;
    for (const std::vector<Quest>* quests :
         {&version.EasyQuests, &version.NormalQuests, &version.HardQuests}) {
        if (std::ranges::find(*quests, key, &Quest::Key) != quests->end()) {
            return difficulty;
        }
        ++difficulty;
    }
    return std::nullopt;
}

const Quest* DailyQuestService::FindQuest(const QuestVersion& version, const std::string& key) {
    for (const std::vector<Quest>* quests :
         {&version.EasyQuests, &version.NormalQuests, &version.HardQuests}) {
        if (const auto found = std::ranges::find(*quests, key, &Quest::Key); found != quests->end()) {
            return &*found;
        }
    }
    return nullptr;
}

int DailyQuestService::StarsFor(const IDailyQuestsConfig& config, int difficulty) {
    const std::vector<int>& stars = config.Stars();
    return difficulty >= 0 && difficulty < static_cast<int>(stars.size()) ? stars[difficulty] : 0;
}

void DailyQuestService::RollNewQuests() {
    Contexts& contexts = Contexts::sharedInstance();
    contexts.game.ReplaceDailyQuestState(0, false, false, false);
    std::vector<DailyTask> tasks;
    if (const QuestVersion* version = Version(contexts.config.dailyQuests())) {
        std::vector<Quest> taken = Take(version->EasyQuests, 2);
        // Each filter looks at what was taken before it, not at the quests drawn together with it,
        // so two normal quests may share a type. When the filter leaves too few, the day simply
        // has fewer than five tasks.
        Append(taken, Take(OfOtherTypes(version->NormalQuests, taken), 2));
        Append(taken, Take(OfOtherTypes(version->HardQuests, taken), 1));
        for (const Quest& quest : taken) {
            tasks.push_back({.Key = quest.Key});
        }
    }
    // Done without a catalogue too, which leaves an empty list instead of yesterday's tasks.
    contexts.game.ReplaceTodaysDailyQuests(tasks);
}

void DailyQuestService::ProgressType(const std::string& type, int progress) {
    Contexts& contexts = Contexts::sharedInstance();
    if (!contexts.config.hasDailyQuestsConfig()) {
        return;
    }
    const IDailyQuestsConfig& config = contexts.config.dailyQuests();
    const QuestVersion* version = Version(config);
    if (!config.DailyQuestsEnabled() || LevelService::HighestLevel() < config.DailyQuestsLevel() ||
        !version || !contexts.game.hasTodaysDailyQuests()) {
        return;
    }
    // Works on a copy and replaces the component afterwards, because the replacement is what
    // triggers saving and the button's update.
    std::vector<DailyTask> tasks = contexts.game.todaysDailyQuests().Value;
    bool changed = false;
    for (DailyTask& task : tasks) {
        const Quest* quest = FindQuest(*version, task.Key);
        // A key that the catalogue lacks is passed over, as is a task whose reward was already
        // taken.
        if (task.Collected || !quest || quest->Type.Value != type) {
            continue;
        }
        // Summed in 64 bits so that a large amount cannot overflow before it is capped: 8 plus 5
        // with a target of 10 gives 10.
        const std::int64_t sum = std::int64_t{task.Progress} + progress;
        task.Progress = static_cast<int>(std::min<std::int64_t>(quest->Target, sum));
        changed = true;
    }
    if (changed) {
        contexts.game.ReplaceTodaysDailyQuests(tasks);
    }
}

void DailyQuestService::RenewTimer() {
    Contexts::sharedInstance().game.ReplaceLastDailyQuests(0);
}

std::int64_t DailyQuestService::UnixNow() {
    return static_cast<std::int64_t>(
        std::floor((engine::Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds()));
}

bool DailyQuestService::CheckIfSameDay(std::int64_t lastDailyQuestTime) {
    // Far outside the calendar is no day at all.
    constexpr std::int64_t LastSecond = 253'402'300'799;
    if (lastDailyQuestTime < 0 || lastDailyQuestTime > LastSecond) {
        return false;
    }
    const DateTime stamp = DateTime::UnixEpoch().AddSeconds(static_cast<double>(lastDailyQuestTime));
    // The stamp is UTC and has to become local first: 23:30 UTC is already 01:30 of the next day
    // at UTC+2.
    return IsTheSameDay(engine::Clock::ToLocal(stamp), engine::Clock::Now());
}

bool DailyQuestService::IsTheSameDay(DateTime date1, DateTime date2) {
    return date1.Date() == date2.Date();
}

} // namespace Tolvane
