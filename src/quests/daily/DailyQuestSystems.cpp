/*
 * Loads the configuration, restores the daily quests from storage at start, saves them whenever
 * they change, and rolls new ones when the day turns. At start the stamp is judged first, and
 * `shouldReloadQuests` carries the verdict to the systems that load tasks and state. The reactive
 * `Execute` methods then write a component back after each replacement, so other code saves by
 * replacing it. While the game runs, the day check rolls directly and raises `isDailyQuestReload`
 * for the open screen.
 */
#include "quests/daily/DailyQuestSystems.h"

#include "analytics/TrackingService.h"
#include "app/assets/Assets.h"
#include "app/storage/Json.h"
#include "app/time/TimeService.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "model/config/DailyQuestsConfig.h"
#include "quests/daily/DailyQuestService.h"
#include "ui/views/ViewGameContextExtension.h"

#include <algorithm>

namespace Tolvane {
namespace {

constexpr engine::Logger Log("Daily quests");

// Stored progress is found by these names, so changing one makes existing data count as absent.
constexpr char TimeKey[] = "DailyQuest.Time";
constexpr char TasksKey[] = "DailyQuests.Quests";
constexpr char StateKey[] = "DailyQuests.State";
constexpr char LootPopup[] = "DailyQuestLootPopup";
constexpr double CheckSeconds = 1;

struct DailyQuestJson {
    std::vector<DailyTask> DailyTasks;

    ENGINE_FIELDS(DailyTasks)
};

struct StoredState {
    int Stars = 0;
    bool Collected1 = false;
    bool Collected2 = false;
    bool Collected3 = false;

    ENGINE_FIELDS(Stars, Collected1, Collected2, Collected3)
};

/// The stored record, or none when it is absent or damaged; damage is logged.
template <class Record>
std::optional<Record> ReadStored(const char* key) {
    if (!UserData::Has(key)) {
        return std::nullopt;
    }
    try {
        return Json::Read<Record>(UserData::Read(key, ""), key);
    } catch (const std::exception& error) {
        // Nothing is erased here; the damaged text stays until the key is next written.
        Log.Warn("{}; it is set aside", error.what());
        return std::nullopt;
    }
}

/// Whether every task is one of the catalogue's, at most once.
bool AreKnown(const std::vector<DailyTask>& tasks, const QuestVersion* version) {
    // An empty list passes even without a catalogue, while a single task then fails. The search
    // through `keys` catches duplicates.
    std::vector<std::string> keys;
    for (const DailyTask& task : tasks) {
        if (!version || !DailyQuestService::FindQuest(*version, task.Key) ||
            std::ranges::count(keys, task.Key)) {
            return false;
        }
        keys.push_back(task.Key);
    }
    return true;
}

} // namespace

// Must come before the task system's `Initialize`, which reads the catalogue from this
// configuration.
void InitializeDailyQuestConfigSystem::Initialize() {
    _contexts.config.ReplaceDailyQuestsConfig(
        Assets::Require<ScriptableDailyQuestsConfig>(true, "DailyQuestsConfig"));
}

// A missing stamp, an unreadable one and one from another day all end in a new stamp and the
// reload flag. Only a stamp from today returns early, keeping its value and leaving the flag
// alone.
void DailyQuestUserDataSystem::Initialize() {
    if (UserData::Has(TimeKey)) {
        const std::string text = UserData::Read(TimeKey, "");
        const std::optional<std::int64_t> stamp = engine::ParseInt64(text);
        if (!stamp) {
            Log.Warn("The stored {} \"{}\" is no moment; the tasks are rolled anew", TimeKey, text);
        } else if (DailyQuestService::CheckIfSameDay(*stamp)) {
            _contexts.game.ReplaceLastDailyQuests(*stamp);
            return;
        }
    }
    _contexts.game.ReplaceLastDailyQuests(DailyQuestService::UnixNow());
    _contexts.game.shouldReloadQuests(true);
    // The state is not loaded yet, so the day that ends is judged by what it stored.
    const std::optional<StoredState> previous = ReadStored<StoredState>(StateKey);
    // Reports whether the third chest was opened on the day before the roll; no record counts as
    // not opened.
    TrackingService::Instance().TrackDailyTaskStart(previous && previous->Collected3);
}

void DailyQuestUserDataSystem::Execute(const Entities& /*entities*/) {
    UserData::Write(TimeKey, std::to_string(_contexts.game.lastDailyQuests().Value));
}

void TodaysDailyQuestsUserDataSystem::Initialize() {
    if (!_contexts.game.shouldReloadQuests()) {
        if (const std::optional<DailyQuestJson> stored = ReadStored<DailyQuestJson>(TasksKey)) {
            if (AreKnown(stored->DailyTasks, DailyQuestService::Version(_contexts.config.dailyQuests()))) {
                _contexts.game.ReplaceTodaysDailyQuests(stored->DailyTasks);
                return;
            }
            Log.Warn("The stored daily tasks are not all in the catalogue in use; they are rolled anew");
        }
    }
    // Reached on a new day, with nothing readable stored, or with tasks that the catalogue does
    // not know.
    DailyQuestService::RollNewQuests();
}

void TodaysDailyQuestsUserDataSystem::Execute(const Entities& /*entities*/) {
    UserData::Write(TasksKey, Json::Write(DailyQuestJson{_contexts.game.todaysDailyQuests().Value}));
}

void DailyQuestStateUserDataSystem::Initialize() {
    // On a new day the defaults stand: no stars and three closed chests. On the same day the
    // stored values win, even over the zeros that `RollNewQuests` may just have set because of
    // unknown tasks.
    StoredState state;
    if (!_contexts.game.shouldReloadQuests()) {
        state = ReadStored<StoredState>(StateKey).value_or(StoredState{});
    }
    // A negative stored count is raised to 0.
    _contexts.game.ReplaceDailyQuestState(std::max(state.Stars, 0), state.Collected1, state.Collected2,
                                          state.Collected3);
}

void DailyQuestStateUserDataSystem::Execute(const Entities& /*entities*/) {
    const DailyQuestStateComponent& state = _contexts.game.dailyQuestState();
    UserData::Write(StateKey, Json::Write(StoredState{state.Stars, state.Collected1, state.Collected2,
                                                      state.Collected3}));
}

void DailyQuestsCollectIdleCoinsSystem::Execute(const Entities& /*entities*/) {
    // The component may have been removed between the trigger and this call.
    if (_contexts.game.hasIdleCollectCurrency()) {
        DailyQuestService::ProgressType(Brevanor::BrevanorQuestTypes::CollectCoinsFromIdleModeHouse,
                                        _contexts.game.idleCollectCurrency().Value);
    }
}

void DailyQuestLootPopupSystem::Execute(const Entities& /*entities*/) {
    // Runs once per batch, so several triggers collected together open one popup.
    ViewGameContextExtension::CreateGamePopup(_contexts.game, LootPopup);
}

void UpdateQuestsWhenDayEndsSystem::Execute() {
    // Starts at 0, so the first frame already checks. The interval restarts in full and drops any
    // overshoot, hence only about a second.
    _remainTime -= TimeService::Instance().DeltaTime();
    if (_remainTime > 0) {
        return;
    }
    _remainTime = CheckSeconds;
    // Relies on `DailyQuestUserDataSystem::Initialize` having set the component.
    if (!DailyQuestService::CheckIfSameDay(_contexts.game.lastDailyQuests().Value)) {
        // The tasks are replaced before the reload flag, since the screen rebuilds itself from
        // them. The new stamp keeps the next check from rolling again.
        DailyQuestService::RollNewQuests();
        _contexts.game.isDailyQuestReload(true);
        _contexts.game.ReplaceLastDailyQuests(DailyQuestService::UnixNow());
    }
}

} // namespace Tolvane
