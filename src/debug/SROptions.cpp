/*
 * Builds the list behind the options panel and holds the code that each option runs. The
 * constructor calls one adding method per subject, and these append operations and number
 * properties to one vector in the order of the calls. An option holds lambdas, so nothing in the
 * game changes until its `Run` or `Set` is called; then it writes components straight into the
 * contexts or calls a service. The lambdas keep `this` or references to the contexts, so both must
 * outlive the use of an option.
 */
#include "debug/SROptions.h"

#include "ads/AdService.h"
#include "analytics/firebase/RemoteConfig.h"
#include "app/storage/UserData.h"
#include "app/time/TimeService.h"
#include "debug/CrashlyticsTester.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/GameObject.h"
#include "idle/IdleService.h"
#include "levels/LevelService.h"
#include "model/config/DailyQuestsConfig.h"
#include "model/values/PuzzlePack.h"
#include "platform/Platform.h"
#include "platform/sdk/AdNetwork.h"
#include "quests/QuestConfig.h"
#include "quests/QuestService.h"
#include "quests/daily/DailyQuestService.h"
#include "services/localization/LanguageUtil.h"
#include "services/notifications/NotificationService.h"
#include "ui/views/ViewGameContextExtension.h"

#include <algorithm>
#include <climits>
#include <limits>

namespace Tolvane {
namespace {

constexpr engine::Logger Log("Debug options");

// The upper bound of the properties that have no smaller one. `Saturated` can go one higher, to
// the largest int itself.
constexpr int Most = std::numeric_limits<int>::max() - 1;
constexpr int Grant = 5000;
// Compared with `<`, so levels 0 to 8 count as preview levels.
constexpr int PreviewLevels = 9;
// Both the number asked for to fill a picture and the number assumed for a puzzle whose data is
// absent.
constexpr int MostPieces = 9;
/// The weekend museum's pack, whose pictures are smaller.
constexpr int MuseumPack = 4;
constexpr double AlmostReadySeconds = 15;
constexpr double NotificationSeconds = 5;
constexpr char ForceGdprKey[] = "Cheats.Gdpr.ForceGdprPopup";

// Adds in 64 bits, so the sum can't overflow before it is cut to the int's maximum: 2147483000 +
// 5000 gives 2147483647. Only the upper end is bounded.
int Saturated(int value, int grant) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{value} + grant, INT_MAX));
}

// The piece numbers from 0 up to `count` - 1: 4 gives 0, 1, 2, 3. A count of zero or less gives an
// empty list.
std::vector<int> FirstPieces(int count) {
    std::vector<int> pieces;
    for (int piece = 0; piece < count; ++piece) {
        pieces.push_back(piece);
    }
    return pieces;
}

} // namespace

// The order of these calls is the order of the panel. Nothing adds options after construction, so
// a pointer from `Find` stays valid as long as this object. Lambdas that captured `this` would
// still act on the first object if it were copied.
SROptions::SROptions(Contexts& contexts) : _contexts(contexts) {
    AddChallenges();
    AddCurrencies();
    AddIdle();
    AddLevels();
    AddPuzzles();
    AddQuests();
    AddSkins();
    AddServices();
    AddDailyQuests();
    AddRewards();
}

// Compares the name alone, without the category, so a name used in two categories would give only
// the one added first.
const DebugOption* SROptions::Find(std::string_view name) const {
    const auto found = std::ranges::find(_options, name, &DebugOption::Name);
    return found == _options.end() ? nullptr : &*found;
}

// Leaves `Get` empty, and that is how `IsProperty` tells an operation from a property.
void SROptions::Add(const char* category, const char* name, std::function<void()> run) {
    _options.push_back({.Category = category, .Name = name, .Run = std::move(run)});
}

// `Set` wraps the given setter and clamps first, so setters can rely on the range: with 1 to 500,
// a value of 600 arrives as 500 and 0 as 1. `Get` is not clamped and may return a number below
// `min`, such as 0 for a missing component.
void SROptions::AddProperty(const char* category, const char* name, int min, int max,
                            std::function<int()> get, std::function<void(int)> set) {
    _options.push_back(
        {.Category = category,
         .Name = name,
         .Get = std::move(get),
         .Set = [min, max, set = std::move(set)](int value) { set(std::clamp(value, min, max)); },
         .Min = min,
         .Max = max});
}

// --- Challenges ---

void SROptions::SetChallengeStates(const std::function<bool(GameEntity)>& which, int state) {
    // `which` sees each challenge in its present state, so a second call in the same option
    // already works on the results of the first.
    for (const GameEntity challenge : _contexts.game.GetGroup(GameMatcher::ChallengeState()).GetEntities()) {
        if (which(challenge)) {
            challenge.ReplaceChallengeState(static_cast<ChallengeState>(state));
        }
    }
}

void SROptions::AddChallenges() {
    // The returned test keeps only a view of the braced list, whose values live until the end of
    // the full expression. It must therefore be used inside the expression that calls `isIn`, as
    // below, and not be stored in a variable.
    const auto isIn = [](std::initializer_list<ChallengeState> states) {
        return [states](GameEntity challenge) {
            return std::ranges::find(states, challenge.challengeState().Value) != states.end();
        };
    };
    const auto isNormal = [](GameEntity challenge) {
        return challenge.hasChallengeLevel() &&
               challenge.challengeLevel().Difficulty == ChallengeDifficulty::Normal;
    };
    using enum ChallengeState;
    // Raises only the unavailable ones, so challenges already unlocked or completed keep their
    // state.
    Add("Challenges", "AllChallengesAvailable",
        [this, isIn] { SetChallengeStates(isIn({Unavailable}), int(Available)); });
    Add("Challenges", "AllChallengesUnlocked", [this, isIn] {
        SetChallengeStates(isIn({Unavailable, Available}), int(Unlocked));
    });
    // The order of the two passes matters. The first unlocks what is not yet open, of either kind;
    // the second completes the normal ones among the unlocked. An unavailable normal challenge so
    // ends as completed, and one that is not normal stays unlocked.
    Add("Challenges", "AllHardChallengesAvailable", [this, isIn, isNormal] {
        SetChallengeStates(isIn({Unavailable, Available}), int(Unlocked));
        SetChallengeStates(
            [&](GameEntity challenge) { return isNormal(challenge) && isIn({Unlocked})(challenge); },
            int(Completed));
    });
    // Completes the given number of normal challenges, lowest levels first. It has no number to
    // read back, so it shows 0, and a smaller count does not reopen challenges completed before.
    AddProperty(
        "Challenges", "ChallengesCompleted", 0, Most, [] { return 0; },
        [this, isNormal](int count) {
            std::vector<GameEntity> normal;
            for (const GameEntity challenge :
                 _contexts.game.GetGroup(GameMatcher::ChallengeState()).GetEntities()) {
                if (isNormal(challenge)) {
                    normal.push_back(challenge);
                }
            }
            // Sorted because the count must take the lowest levels, whatever order the group
            // returns. Equal levels keep the group's order.
            std::ranges::stable_sort(normal, {},
                                     [](GameEntity challenge) { return challenge.challengeLevel().Value; });
            // Only ever shortens the list: 20 with 12 challenges keeps 12. The property's minimum
            // of 0 keeps `count` from turning into a huge unsigned number.
            normal.resize(std::min<std::size_t>(normal.size(), count));
            for (const GameEntity challenge : normal) {
                challenge.ReplaceChallengeState(Completed);
            }
        });
    AddProperty(
        "Challenges", "ChallengeLevel", 1, 500,
        [this] {
            return _contexts.game.hasCompletedLevels()
                       ? engine::SaturatingAdd(_contexts.game.completedLevels().Value, 1)
                       : 0;
        },
        [this](int level) {
            // The panel counts from 1 and the request from 0, so 1 starts level 0 and 500 starts
            // level 499. The start is asked for by a new entity, not carried out here.
            _contexts.game.CreateEntity().AddStartChallenge(level - 1, LevelUnlockType::Cheat);
        });
    Add("Challenges", "RestartChallenge", [] { LevelService::RestartChallenge(LevelUnlockType::Cheat); });
    Add("Challenges", "CompleteAllPreviewLevels", [this, isNormal] {
        SetChallengeStates(
            [&](GameEntity challenge) {
                return isNormal(challenge) && challenge.challengeLevel().Value < PreviewLevels;
            },
            int(Completed));
    });
}

// --- Currencies ---

void SROptions::AddCurrencies() {
    // Capturing this local reference by reference binds the lambdas to the context itself, so they
    // stay valid after the method returns.
    GameContext& game = _contexts.game;
    AddProperty(
        "Currency", "Currency", 1, Most, [&game] { return game.hasCurrency() ? game.currency().Value : 0; },
        [&game](int value) { game.ReplaceCurrency(value); });
    // A separate operation, because the property's minimum of 1 keeps it from setting 0.
    Add("Currency", "ResetCurrency", [&game] { game.ReplaceCurrency(0); });
    // A missing balance counts as 0, so the first grant gives 5000.
    Add("Currency", "AddCurrency",
        [&game] { game.ReplaceCurrency(Saturated(game.hasCurrency() ? game.currency().Value : 0, Grant)); });
}

// --- The idle world ---

void SROptions::SetIdleLevels(bool buildingsOnly, bool toMax) {
    // Structures lacking either a level or a maximum are not in the group and stay as they are.
    // `buildingsOnly` narrows the rest to those with a building component.
    for (const GameEntity structure : _contexts.game
                                          .GetGroup(GameMatcher::AllOf(GameMatcher::IdleStructureLevel(),
                                                                       GameMatcher::IdleStructureMaxLevel()))
                                          .GetEntities()) {
        if (!buildingsOnly || structure.hasIdleBuilding()) {
            structure.ReplaceIdleStructureLevel(toMax ? structure.idleStructureMaxLevel().Value : 0);
        }
    }
}

// Finishes one island for each call. If island 0 is complete and islands 1 and 2 are not, this
// call raises the buildings of island 1 to their maximum and the next call those of island 2.
void SROptions::MaxNextBuildings() {
    std::vector<GameEntity> unfinished;
    for (const GameEntity building :
         _contexts.game
             .GetGroup(GameMatcher::AllOf(GameMatcher::IdleBuilding(), GameMatcher::IdleStructureLevel(),
                                          GameMatcher::IdleStructureMaxLevel()))
             .GetEntities()) {
        if (building.idleStructureLevel().Value < building.idleStructureMaxLevel().Value) {
            unfinished.push_back(building);
        }
    }
    // `std::ranges::min` needs at least one element, so the method must stop here once each
    // building is at its maximum.
    if (unfinished.empty()) {
        return;
    }
    const int island =
        std::ranges::min(unfinished, {}, [](GameEntity b) { return b.idleBuilding().IslandIndex; })
            .idleBuilding()
            .IslandIndex;
    for (const GameEntity building : unfinished) {
        if (building.idleBuilding().IslandIndex == island) {
            building.ReplaceIdleStructureLevel(building.idleStructureMaxLevel().Value);
        }
    }
}

void SROptions::ReadyBuildings(bool almost) {
    for (const GameEntity area :
         _contexts.game
             .GetGroup(GameMatcher::AllOf(GameMatcher::IdleArea(), GameMatcher::IdleLastCollected()))
             .GetEntities()) {
        // Full readiness needs no cooldown: the last collection goes back to tick zero, whatever
        // the building's level.
        if (!almost) {
            area.ReplaceIdleLastCollected(engine::DateTime::FromTicks(0));
            continue;
        }
        const IdleAreaComponent& place = area.idleArea();
        // The cooldown depends on the level of the area's building, looked up by island, area and
        // a last key of 0. A building that isn't found, or has no level, counts as level 0.
        const GameEntity building =
            _contexts.game.GetEntityWithIdleBuilding(place.IslandIndex, place.AreaIndex, 0);
        const int level =
            building && building.hasIdleStructureLevel() ? building.idleStructureLevel().Value : 0;
        const int cooldown =
            IdleService::GetCollectCooldownSeconds(place.IslandIndex, place.AreaIndex, level);
        // Places the last collection so that it and the cooldown together end 15 seconds from now.
        // A cooldown of 100 seconds gives a time 85 seconds ago; one shorter than 15 gives a time
        // in the future.
        area.ReplaceIdleLastCollected(
            TimeService::Instance().UtcNow().AddSeconds(AlmostReadySeconds - cooldown));
    }
}

void SROptions::AddIdle() {
    Add("Idle", "ResetAllIdleStructures", [this] { SetIdleLevels(false, false); });
    Add("Idle", "MaxAllStructures", [this] { SetIdleLevels(false, true); });
    Add("Idle", "MaxAllBuildings", [this] { SetIdleLevels(true, true); });
    Add("Idle", "MaxNextBuildings", [this] { MaxNextBuildings(); });
    Add("Idle", "ReadyAllBuildings", [this] { ReadyBuildings(false); });
    Add("Idle", "AlmostReadyAllBuildings", [this] { ReadyBuildings(true); });
}

// --- Levels ---

void SROptions::AddLevels() {
    GameContext& game = _contexts.game;
    // Shows the level after the completed ones, counted from 1: with 7 completed it reads 8, and
    // setting 8 starts index 7. Saturating addition keeps the largest int from wrapping round.
    AddProperty(
        "Levels", "Level", 1, Most,
        [&game] {
            return game.hasCompletedLevels() ? engine::SaturatingAdd(game.completedLevels().Value, 1) : 0;
        },
        [](int level) { LevelService::StartLevel(level - 1); });
    Add("Levels", "PreviousLevel", [] { LevelService::StartPreviousLevel(); });
    Add("Levels", "NextLevel", [] { LevelService::StartNextLevel(); });
    // Both this and `LevelFail` only raise a flag on the game context; whatever reacts to the flag
    // does the rest.
    Add("Levels", "LevelComplete", [&game] { game.isLevelComplete(true); });
    Add("Levels", "LevelFail", [&game] { game.isLevelFailed(true); });
}

// --- Puzzles ---

void SROptions::FillPuzzles(int firstPieces, int pieces) {
    for (const GameEntity puzzle :
         _contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::PuzzleIndex(), GameMatcher::PuzzleState()))
             .GetEntities()) {
        // The puzzle index counts within a pack, so one puzzle of each pack gets the smaller
        // number and is left to be finished by hand.
        const int owned = puzzle.puzzleIndex().PuzzleIndex == 0 ? firstPieces : pieces;
        // A picture of fewer pieces, as the museum's, takes only those it has.
        const int count = puzzle.hasPuzzleData() && puzzle.puzzleData().Value
                              ? static_cast<int>(puzzle.puzzleData().Value->Pieces.size())
                              : MostPieces;
        // With 7 asked for, a picture of nine pieces gets 0 to 6, while one of four gets 0 to 3
        // and is full. The stored list is replaced, so pieces owned before are not added to.
        puzzle.ReplacePuzzleState(FirstPieces(std::min(owned, count)));
    }
}

void SROptions::AddPuzzles() {
    Add("Puzzle", "UnlockAllPuzzles", [this] { FillPuzzles(MostPieces, MostPieces); });
    // Clears the completed flag along with the pieces, since emptying the list alone would leave
    // the flag standing.
    Add("Puzzle", "LockAllPuzzles", [this] {
        for (const GameEntity puzzle : _contexts.game.GetGroup(GameMatcher::PuzzleState()).GetEntities()) {
            puzzle.isPuzzleCompleted(false);
            puzzle.ReplacePuzzleState({});
        }
    });
    Add("Puzzle", "AlmostUnlockAllPuzzlesForRV", [this] { FillPuzzles(7, MostPieces); });
    // Eight pieces leave a nine-piece picture one short but fill a smaller one. The museum's pack
    // is therefore written again afterwards, and this pass must come second or `FillPuzzles` would
    // overwrite it.
    Add("Puzzle", "AlmostUnlockAllPuzzles", [this] {
        FillPuzzles(8, MostPieces);
        for (const GameEntity puzzle : _contexts.game.GetEntitiesWithPuzzleIndex(MuseumPack)) {
            if (!puzzle.hasPuzzleState()) {
                continue;
            }
            const int count = puzzle.hasPuzzleData() && puzzle.puzzleData().Value
                                  ? static_cast<int>(puzzle.puzzleData().Value->Pieces.size())
                                  : MostPieces;
            // The first picture gets 0, 1 and 3, so one of four pieces lacks only piece 2. The
            // others get 0 to 3.
            std::vector<int> pieces =
                puzzle.puzzleIndex().PuzzleIndex == 0 ? std::vector<int>{0, 1, 3} : FirstPieces(4);
            // Drops numbers that the picture doesn't have: one of three pieces keeps 0 and 1 from
            // the first list.
            std::erase_if(pieces, [count](int piece) { return piece >= count; });
            puzzle.ReplacePuzzleState(pieces);
        }
    });
}

// --- Quests ---

void SROptions::CompleteQuest(int categoryIndex) {
    if (!_contexts.config.hasQuestConfig()) {
        return;
    }
    const std::vector<QuestCollection>& collections = _contexts.config.quest().QuestData().Collections;
    for (const GameEntity quest : _contexts.game.GetGroup(GameMatcher::QuestData()).GetEntities()) {
        const int category = quest.questData().CategoryIndex;
        // A quest whose category lies past the end of the configured collections is skipped,
        // because the category is used as an index into them for the timer.
        if (category == categoryIndex && category < static_cast<int>(collections.size())) {
            QuestService::CompleteQuest(_contexts, quest, collections[category].CollectionQuestTimer);
        }
    }
}

void SROptions::AddQuests() {
    Add("Quest", "CompleteAllQuests", [this] {
        for (int category = 0; category < 3; ++category) {
            CompleteQuest(category);
        }
    });
    // The names count from 1 and the categories from 0.
    Add("Quest", "CompleteQuestsCategory1", [this] { CompleteQuest(0); });
    Add("Quest", "CompleteQuestsCategory2", [this] { CompleteQuest(1); });
    Add("Quest", "CompleteQuestsCategory3", [this] { CompleteQuest(2); });
}

// --- Skins ---

void SROptions::AddSkins() {
    GameContext& game = _contexts.game;
    // Each option below takes its own copy of this lambda, so it may go out of scope when the
    // method returns.
    const auto setSkins = [&game](bool unlocked) {
        for (const GameEntity skin : game.GetGroup(GameMatcher::SkinId()).GetEntities()) {
            skin.isSkinUnlocked(unlocked);
        }
    };
    Add("Skins", "UnlockAllSkins", [setSkins] { setSkins(true); });
    Add("Skins", "LockAllSkins", [setSkins] { setSkins(false); });
    // Each progress is filled only if its component exists, so the option doesn't bring in
    // progress that wasn't there.
    Add("Skins", "FillProgressionSkin", [&game] {
        if (game.hasSkinProgress()) {
            game.ReplaceSkinProgress(100);
        }
        if (game.hasGiftProgress()) {
            game.ReplaceGiftProgress(100);
        }
    });
}

// --- Ads, services and stored data ---

void SROptions::SwitchLanguage(bool next) {
    const std::vector<std::string_view> languages = LanguageUtil::GetImplementedLanguages();
    // With one language or none there is nothing to change to, and the modulo below never meets a
    // size of zero.
    if (languages.size() <= 1) {
        return;
    }
    const std::string current = _contexts.app.hasLanguage() ? _contexts.app.language().Value : "";
    const auto found = std::ranges::find(languages, current);
    // A language outside the list has no neighbour to step to, so the first switch goes to "base".
    if (found == languages.end()) {
        _contexts.app.ReplaceLanguage("base");
        return;
    }
    const auto size = static_cast<std::ptrdiff_t>(languages.size());
    // A step back is written as `size - 1` steps forward, so the index never becomes negative.
    // With three languages, back from 0 gives (0 + 2) % 3 = 2, and forward from 2 gives 3 % 3 = 0.
    const std::ptrdiff_t index = (found - languages.begin() + (next ? 1 : size - 1)) % size;
    _contexts.app.ReplaceLanguage(std::string(languages[index]));
}

void SROptions::AddServices() {
    AppContext& app = _contexts.app;
    Add("Ads", "EnableAds", [&app] {
        app.areRewardedVideosDisabled(false);
        app.areAdsDisabled(false);
    });
    Add("Ads", "DisableAds", [&app] {
        app.areRewardedVideosDisabled(true);
        app.areAdsDisabled(true);
    });
    Add("Ads", "ShowInterstitial", [] { AdService::Instance().ShowInterstitial("cheat", {}, false); });
    Add("Ads", "ShowRewardedVideo", [] { AdService::Instance().ShowRewardedVideo("cheat", {}); });
    Add("Ads", "PrintAdId", [] { Log.Info("{}", AdService::Instance().AdvertisingId().value_or("")); });
    Add("Ads", "FakeLowRevenue", [] { AdService::Instance().FakeRevenue = FakeRevenueStatus::Low; });
    Add("Ads", "FakeHighRevenue", [] { AdService::Instance().FakeRevenue = FakeRevenueStatus::High; });
    Add("Ads", "DisableFakeRevenue", [] { AdService::Instance().FakeRevenue = FakeRevenueStatus::Disable; });
    Add("Ads", "ShowMediationDebugger",
        [] { platform::Platform::Sdk<platform::IAdNetwork>().ShowMediationDebugger(); });
    Add("Firebase", "StartCrashlyticsTester", [this] {
        // Only one tester at a time: a second would replace the reference, and the stop option
        // could no longer reach the first.
        if (!_crashlyticsTester) {
            _crashlyticsTester =
                &engine::GameObject::Create("CrashlyticsTester").AddComponent<CrashlyticsTester>();
        }
    });
    Add("Firebase", "StopCrashlyticsTester", [this] {
        if (_crashlyticsTester) {
            // Gone at once, so that it raises nothing more in this frame either.
            _crashlyticsTester->gameObject().SetActive(false);
            _crashlyticsTester->gameObject().Destroy();
        }
        // Cleared so that the next start creates a new tester.
        _crashlyticsTester = nullptr;
    });
    Add("Firebase", "PrintFirebaseMessagingToken", [&app] {
        if (app.hasFirebaseMessagingToken()) {
            Log.Info("Firebase Messaging Token {}", app.firebaseMessagingToken().Value);
        }
    });
    Add("Firebase", "FetchRemoteConfigNow",
        [] { InitializeFirebaseRemoteConfigLoader::FetchConfigs(engine::TimeSpan::FromTicks(0)); });
    Add("Game Switcher", "Unload", [&app] { app.ReplaceRequestGameSwitch(""); });
    Add("Game Switcher", "Brevanor", [&app] { app.ReplaceRequestGameSwitch("Brevanor"); });
    // Writes a stored key only; neither this nor its removal touches the running contexts.
    Add("Gdpr", "ForceGdprPopup", [] { UserData::Write(ForceGdprKey, 1); });
    Add("Gdpr", "RemoveForceGdprPopup", [] { UserData::Delete(ForceGdprKey); });
    Add("Localization", "BaseLang", [&app] { app.ReplaceLanguage("base"); });
    Add("Localization", "DoubleLengthLang", [&app] { app.ReplaceLanguage("double-length"); });
    Add("Localization", "KeysLang", [&app] { app.ReplaceLanguage("keys"); });
    Add("Localization", "NextLang", [this] { SwitchLanguage(true); });
    Add("Localization", "PreviousLang", [this] { SwitchLanguage(false); });
    Add("Notifications", "ScheduleNotification", [] {
        NotificationService& notifications = NotificationService::Instance();
        platform::Notification notification = notifications.CreateNotification();
        notification.Title = "Title";
        notification.Subtitle = "Subtitle";
        notification.Body = "Body";
        // Counted from the moment the option is run, not from when the list was built.
        notification.DeliveryTime = engine::Clock::Now().AddSeconds(NotificationSeconds);
        notifications.ScheduleNotification(notification);
    });
    Add("Recording", "Record",
        [this] { ViewGameContextExtension::CreateGamePopup(_contexts.game, "RecordingPopup"); });
    // Clears the stored preferences, while the components in the running contexts keep their
    // values.
    Add("UserData", "DeleteUserData", [] { platform::Platform::Prefs().DeleteAll(); });
}

// --- Daily quests ---

void SROptions::AddDailyQuests() {
    GameContext& game = _contexts.game;
    // Shared by the two options below, which so do the same. Without the daily quest configuration
    // it does nothing.
    const auto roll = [this] {
        if (_contexts.config.hasDailyQuestsConfig()) {
            DailyQuestService::RollNewQuests();
        }
    };
    Add("DailyQuests", "RollNewQuests", roll);
    Add("DailyQuests", "ResetTimer", roll);
    Add("DailyQuests", "FillBar", [&game] {
        if (game.hasDailyQuestState()) {
            // A copy, because the component it comes from is replaced on the next line. Only the
            // first value changes; the three collected values are carried over, so a reward
            // already taken stays taken.
            const DailyQuestStateComponent state = game.dailyQuestState();
            game.ReplaceDailyQuestState(50, state.Collected1, state.Collected2, state.Collected3);
        }
    });
    Add("DailyQuests", "AllCompleted", [this, &game] {
        if (!_contexts.config.hasDailyQuestsConfig() || !game.hasTodaysDailyQuests()) {
            return;
        }
        const QuestVersion* version = DailyQuestService::Version(_contexts.config.dailyQuests());
        // Works on a copy and puts it back whole, so the change goes through `Replace` and not
        // into the component directly. A task at 3 of 20 becomes 20.
        std::vector<DailyTask> tasks = game.todaysDailyQuests().Value;
        for (DailyTask& task : tasks) {
            // A task keeps its progress if there is no version or its key isn't found in it.
            if (const Quest* quest = version ? DailyQuestService::FindQuest(*version, task.Key) : nullptr) {
                task.Progress = quest->Target;
            }
        }
        game.ReplaceTodaysDailyQuests(tasks);
    });
}

// --- Hammers, the gold rush and star levels ---

void SROptions::AddRewards() {
    GameContext& game = _contexts.game;
    AddProperty(
        "Hammer", "Hammer", 1, Most, [&game] { return game.hasHammer() ? game.hammer().Value : 0; },
        [&game](int value) { game.ReplaceHammer(value); });
    // Needed beside the property, whose minimum is 1, to reach zero.
    Add("Hammer", "ResetHammer", [&game] { game.ReplaceHammer(0); });
    Add("Hammer", "AddHammer",
        [&game] { game.ReplaceHammer(Saturated(game.hasHammer() ? game.hammer().Value : 0, Grant)); });
    // Marks the tutorial as accepted and shown before switching the event on, and starts its time
    // at the moment the option is run.
    Add("Idle Gold Rush", "ActiveIdleGoldRush", [&game] {
        game.ReplaceIdleGoldRushTutorialStep(IdleGoldRushStep::TutorialAccepted);
        game.isIdleGoldRushTutorialShowedInSession(true);
        game.isIdleGoldRushEnabled(true);
        game.isIdleGoldRushActive(true);
        game.ReplaceIdleGoldRushStartTime(TimeService::Instance().Now());
    });
    // Keeps the maximum and puts the index two below it: 8 for a maximum of 10.
    Add("Star Levels", "SetNextLevelAStarLevel", [&game] {
        if (game.hasStarLevelIndex()) {
            const int most = game.starLevelIndex().MaxValue;
            game.ReplaceStarLevelIndex(most - 2, most);
        }
    });
    // Leaves the amount one short of its maximum, 9 of 10, so that one more star fills it.
    Add("Star Levels", "AlmostReadyStarLevelGift", [&game] {
        if (game.hasStarAmount()) {
            const int most = game.starAmount().MaxValue;
            game.ReplaceStarAmount(most - 1, most);
        }
    });
}

} // namespace Tolvane
