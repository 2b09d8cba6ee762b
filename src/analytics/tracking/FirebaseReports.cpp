// The Firebase events' parameters that are read from the game's state. Levels are counted from 1.
#include "analytics/tracking/FirebaseReports.h"

#include "analytics/tracking/EventText.h"
#include "analytics/tracking/TrackingEvents.h"
#include "engine/core/Clock.h"
#include "model/Contexts.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/SkinConfig.h"
#include "model/values/SkinData.h"
#include "platform/sdk/FirebaseAnalytics.h"

#include <algorithm>
#include <array>

namespace Tolvane {

using namespace TrackingEvents;
using platform::EventParameters;

namespace {

using Firebase = platform::IFirebaseAnalytics;

// Builds parameter lists from the game's state, the configuration and the clock, and leaves the
// logging to the caller. The small helpers work out single values, and the report functions below
// join them into lists. Most reports read the state at the moment of the call, so the components
// they use must already be set and must still describe the level, skin or day being reported.
// Optional components are tested first, while the others are read directly.
constexpr std::array DailyDifficulties{"easy", "medium", "hard"};
// Reported as it stands and not counted from the day's quests, so it must be kept in step with
// them by hand.
constexpr int DailyTaskCount = 5;
// A day counts as complete when the stars equal this number exactly, so it must match the sum of
// the stars that a day can give.
constexpr int AllDailyStars = 50;

/// Both difficulties report the type of the normal challenge.
platform::EventValue GetLevelType(GameContext& game, int level) {
    // The lookup counts levels from 0, so level 1 is found under 0.
    const GameEntity challenge = game.GetEntityWithChallengeLevel(level - 1, ChallengeDifficulty::Normal);
    if (!challenge.hasChallengeType()) {
        // A challenge without a type yields an empty value, and the parameter is still sent.
        return {};
    }
    return challenge.challengeType().Value;
}

// Only a star level of the "Normal" type is renamed, and the configuration chooses between the two
// boss names. Other types, and normal levels that are not star levels, keep the type's own text.
std::string Progression(Contexts& contexts) {
    const std::string& type = contexts.game.levelType().Value;
    if (type == "Normal" && contexts.game.isPlayingStarLevel()) {
        return contexts.config.brevanor().StarLevelChallenge() ? "boss_challenge" : "boss_normal";
    }
    return type;
}

EventParameters ChallengeResult(GameContext& game, int level) {
    EventParameters result{{ParamChallengeType, GetLevelType(game, level)}};
    // Moves and time are added only when the game holds them, so a challenge without a limit sends
    // neither instead of a misleading zero.
    if (game.hasChallengeRemainingMoves()) {
        result.push_back({ParamChallengeMovesLeft, game.challengeRemainingMoves().Value});
    }
    if (game.hasChallengeRemainingTime()) {
        result.push_back({ParamChallengeTimeLeft, game.challengeRemainingTime().Value});
    }
    return result;
}

// Each kind has its own index in the context, so the same island, area and index can lead to three
// different entities.
GameEntity FindStructure(GameContext& game, int island, int area, StructureKind kind, int index) {
    switch (kind) {
    case StructureKind::Building:
        return game.GetEntityWithIdleBuilding(island, area, index);
    case StructureKind::Decoration:
        return game.GetEntityWithIdleDecoration(island, area, index);
    case StructureKind::IslandUpgrade:
        return game.GetEntityWithIdleIslandUpgrade(island, area, index);
    }
    return {};
}

// For Money the price paid is the current price less one increase: if the price now stands at 600
// and the increase is 100, the cost sent is 500. For Buy the unlock order serves as the price, and
// the other types cost 0.
int GetSkinCost(Contexts& contexts, const std::string& skinType, const SkinData& skin) {
    if (skin.UnlockType == SkinUnlockType::Money) {
        // The purchase has already raised the price.
        return contexts.game.GetEntityWithSkinCost(skinType).skinCost().Value -
               contexts.config.skin().ThemeCostIncrease();
    }
    return skin.UnlockType == SkinUnlockType::Buy ? skin.UnlockOrder : 0;
}

// Decides whether an unlock is reported as "random" or "specific".
bool IsDrawnAtRandom(SkinUnlockType type) {
    return type == SkinUnlockType::Money || type == SkinUnlockType::Progress || type == SkinUnlockType::Chest;
}

// Fractions of a second are dropped. The argument must already be in UTC, because the epoch is
// subtracted without any conversion.
std::int64_t UnixSeconds(engine::DateTime utc) {
    return (utc - engine::DateTime::UnixEpoch()).Ticks() / engine::TimeSpan::TicksPerSecond;
}

// Steps to the next date before converting to UTC, so the day ends at the player's midnight. On a
// clock two hours ahead of UTC the result is 22:00 UTC.
std::int64_t NextMidnight() {
    return UnixSeconds(engine::Clock::ToUtc(engine::Clock::Now().Date().AddDays(1)));
}

const char* Completeness(bool complete) {
    return complete ? "complete" : "incomplete";
}

} // namespace

EventParameters LevelStartReport(Contexts& contexts, int level, int shownLevel, bool reused,
                                 const std::string& levelType, const std::string& unlockType) {
    GameContext& game = contexts.game;
    // The previous result is the one stored by the last level end, or "app_start" while none is
    // stored. The state must therefore still hold the old result, and already the new start time,
    // when this is called.
    EventParameters report{
        {LevelParamLevelId, level},
        {Firebase::ParameterLevel, shownLevel},
        {ParamReused, Text(reused)},
        {ParamLevelStartTs, UnixSeconds(game.levelStartTimestamp().Value)},
        {ParamPreviousResult, game.hasLevelEndResult() ? game.levelEndResult().Value : "app_start"},
        {ParamProgression, levelType}};
    // The test reads the type held in the game, while the levelType argument is only passed on as
    // the progression.
    if (game.levelType().Value == "Challenge") {
        return Extend(report,
                      {{ParamChallengeType, GetLevelType(game, level)}, {ParamUnlockType, unlockType}});
    }
    return report;
}

EventParameters LevelEndReport(Contexts& contexts, int level, int shownLevel, bool reused,
                               const LevelMetaData& metaData, const std::string& result) {
    GameContext& game = contexts.game;
    // The level is sent under two keys, as the level and as the level id. A missing tracking value
    // is sent as 0, so those three parameters are present in each report.
    EventParameters report{
        {ParamLevel, level},
        {LevelParamLevelId, level},
        {Firebase::ParameterLevel, shownLevel},
        {ParamReused, Text(reused)},
        {ParamDuration, metaData.Duration},
        {ParamHint, Text(metaData.Hint)},
        {ParamLevelStartTs, UnixSeconds(game.levelStartTimestamp().Value)},
        {ParamResult, result},
        {ParamMetaData1, game.hasLevelTrackingMetaData1() ? game.levelTrackingMetaData1().Value : 0},
        {ParamMetaData2, game.hasLevelTrackingMetaData2() ? game.levelTrackingMetaData2().Value : 0},
        {ParamMetaData3, game.hasLevelTrackingMetaData3() ? game.levelTrackingMetaData3().Value : 0},
        {ParamProgression, Progression(contexts)}};
    // Challenges leave here, so the timer below is read for event levels only.
    if (game.levelType().Value == "Challenge") {
        return Extend(report, ChallengeResult(game, level));
    }
    if (game.levelType().Value == "Event") {
        report.push_back({ParamTimeUsed, game.eventLevelsTimer().Value});
    }
    return report;
}

// Costs come from the entity of the given difficulty, so the two difficulties of one level can
// report different amounts. The entity must exist and have costs.
EventParameters ChallengeUnlockReport(Contexts& contexts, int level, ChallengeDifficulty difficulty) {
    GameContext& game = contexts.game;
    const GameEntity challenge = game.GetEntityWithChallengeLevel(level - 1, difficulty);
    return {{ParamLevel, level},
            {ParamAmount, challenge.challengeCosts().Value},
            {ParamBalance, game.currency().Value}};
}

EventParameters IdleUpgradeReport(Contexts& contexts, int island, int area, StructureKind kind, int index,
                                  const std::string& currencyType) {
    const GameEntity structure = FindStructure(contexts.game, island, area, kind, index);
    // Having a currency cost is what separates a purchase from an upgrade earned by an ad, which
    // is reported with a cost of 0.
    const bool isBought = structure.hasIdleCurrencyCosts();
    const int type = static_cast<int>(kind);
    return {{ParamId, JoinedId(island, area, type)},
            {ParamIsland, island},
            {ParamArea, area},
            {ParamType, type},
            {ParamPurchaseType, isBought ? "coins" : "ad"},
            {ParamCost, isBought ? structure.idleCurrencyCosts().Value : 0},
            {ParamBalance, contexts.game.currency().Value},
            {ParamCurrencyType, currencyType}};
}

EventParameters SkinReport(const std::string& skinType, const std::string& skinId) {
    return {{ParamId, JoinedId(skinType, skinId)}, {ParamSkinType, skinType}, {ParamSkinId, skinId}};
}

EventParameters SkinUnlockReport(Contexts& contexts, const std::string& skinType, const std::string& skinId) {
    // The skin must be known to the game and its data set, since the pointer is followed without a
    // test.
    const SkinData& skin = *contexts.game.GetEntityWithSkinId(skinId).skinData().Value;
    // The balance is the one held at the moment of the call. The unlock order is sent as it is for
    // all types, while the cost depends on the type.
    return Extend(SkinReport(skinType, skinId),
                  {{ParamPurchaseType, Text(skin.UnlockType)},
                   {ParamUnlockValue, skin.UnlockOrder},
                   {ParamMethod, IsDrawnAtRandom(skin.UnlockType) ? "random" : "specific"},
                   {ParamBalance, contexts.game.currency().Value},
                   {ParamCost, GetSkinCost(contexts, skinType, skin)}});
}

// Whether the previous day was finished comes from the caller, since the state read here gives
// only the time of the last roll.
EventParameters DailyTaskStartReport(Contexts& contexts, bool previousWasComplete) {
    return {{ParamEventStartTs, contexts.game.lastDailyQuests().Value},
            {ParamEventEndTs, NextMidnight()},
            {ParamNrDifficultyType, std::ssize(DailyDifficulties)},
            {ParamNrTasks, DailyTaskCount},
            {ParamPreviousProgress, Completeness(previousWasComplete)}};
}

EventParameters DailyTaskCompleteReport(Contexts& contexts, int difficulty, const std::string& name,
                                        int amount) {
    GameContext& game = contexts.game;
    // One reading serves both the time spent and the time left. With a roll at 1000 and now at
    // 4600, the duration is 3600 seconds.
    const std::int64_t now = UnixSeconds(engine::Clock::UtcNow());
    const std::int64_t rolled = game.lastDailyQuests().Value;
    const bool isDayComplete = game.dailyQuestState().Stars == AllDailyStars;
    // The difficulty picks its name by position, 0 for "easy" to 2 for "hard", and at() throws for
    // anything else. The completion order counts the tasks already marked as collected, so it
    // depends on whether the caller marks this task first. The first completion needs both a full
    // day and a first loot flag that is not set.
    return {
        {ParamEventStartTs, rolled},
        {ParamTotalDuration, now - rolled},
        {ParamTimeRemain, NextMidnight() - now},
        {ParamTaskName, name},
        {ParamDifficultyType, DailyDifficulties.at(difficulty)},
        {ParamRewardType, "star"},
        {ParamRewardAmount, amount},
        {ParamCompletionOrder, std::ranges::count_if(game.todaysDailyQuests().Value, &DailyTask::Collected)},
        {ParamDailyProgress, Completeness(isDayComplete)},
        {ParamFirstCompletion, isDayComplete && !game.isDailyQuestFirstLoot() ? "true" : "false"}};
}

} // namespace Tolvane
