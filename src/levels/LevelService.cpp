// The level state, read from and written to the Game context.
#include "levels/LevelService.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FreedMemory.h"
#include "levels/ILevelProvider.h"
#include "levels/PlayRecord.h"
#include "levels/progress/ProgressSystems.h"
#include "model/config/EventLevelsConfig.h"
#include "model/config/LevelConfig.h"

#include <algorithm>
#include <array>

namespace Tolvane {

using engine::DateTime;

namespace {

constexpr engine::Logger Log("LevelService");
constexpr std::string_view EventTimePattern = "yyyy-MM-dd,HH:mm";

GameContext& Game() {
    return Contexts::sharedInstance().game;
}

void Request(int level) {
    Game().CreateEntity().AddStartLevel(level);
    // The level that is playing goes in the next Update, so stepping it until then is wasted.
    engine::Engine::Get<engine::Physics>().HoldUntilUpdate();
}

void EnsureRecord(int level, const std::string& type) {
    GameContext& game = Game();
    if (!game.hasCurrentLevelMetaData() || game.currentLevelMetaData().Type != type ||
        game.currentLevelMetaData().Level != level) {
        game.ReplaceCurrentLevelMetaData(level, type, {});
    }
}

/// Unlike normal levels, each challenge and each event level has a key of its own.
void InitializeOwnRecord(int level, const char* type) {
    PlayRecord::Restore(Game(), UserData::Read(PlayRecord::OwnKey(type, level), ""), type);
    EnsureRecord(level, type);
}

const IEventLevelsConfig* EventConfig() {
    const ConfigContext& config = Contexts::sharedInstance().config;
    return config.hasEventLevelsConfig() ? config.eventLevelsConfig().value.get() : nullptr;
}

int CoinsOfRank(int rank, const std::array<int (IEventLevelsConfig::*)() const, 3>& coins) {
    const IEventLevelsConfig* config = EventConfig();
    return config && rank >= 0 && rank < std::ssize(coins) ? (config->*coins[rank])() : -1;
}

std::optional<DateTime> ParseEventTime(const std::string& text) {
    return DateTime::ParseExact(text, EventTimePattern);
}

/// A date that does not read closes the event, so that neither end lets it open: both are the earliest
/// moment. Only the asked-for end is named in the log, so that each bad date is logged once per question.
DateTime EventTime(const IEventLevelsConfig& config, bool isStart) {
    const std::string& asked = isStart ? config.EventStartTime() : config.EventEndTime();
    const std::optional<DateTime> time = ParseEventTime(asked);
    if (!time) {
        Log.Error("Brevanor EventLevelsConfig: {} is '{}', which is not a date of the form {}; the event is "
                  "closed",
                  isStart ? "EventStartTime" : "EventEndTime", asked, EventTimePattern);
        return DateTime();
    }
    return ParseEventTime(isStart ? config.EventEndTime() : config.EventStartTime()) ? *time : DateTime();
}

} // namespace

int LevelService::CurrentLevel() {
    return Game().hasCurrentLevel() ? Game().currentLevel().Value : 0;
}

int LevelService::CompletedLevels() {
    return Game().completedLevels().Value;
}

int LevelService::HighestLevel() {
    return Game().highestLevel().Value;
}

int LevelService::LevelCount() {
    return Game().levelCount().Value;
}

bool LevelService::IsAtLevelCap() {
    return HighestLevel() >= LevelCount() - 1;
}

bool LevelService::HasLevelEnded() {
    const GameContext& game = Game();
    return game.isLevelComplete() || game.isLevelFailed();
}

int LevelService::RemovedLowerLevels() {
    // In single precision, so that 0.29 of 100 files is 29.
    const float removed =
        Contexts::sharedInstance().config.level().RemovedLowerLevels() * static_cast<float>(LevelCount());
    return std::max(std::min(engine::SaturateToInt(removed), LevelCount() - 1), 0);
}

int LevelService::RepeatingLevelCount() {
    return LevelCount() - RemovedLowerLevels();
}

void LevelService::StartLevel(int level) {
    level = std::max(level, 0);
    Game().ReplaceHighestLevel(std::min(level, LevelCount()));
    Game().ReplaceCompletedLevels(level);
    Request(level);
}

void LevelService::StartNextLevel() {
    Game().ReplaceCompletedLevels(engine::SaturatingAdd(CompletedLevels(), 1));
    Request(IsAtLevelCap() ? CompletedLevels() : engine::SaturatingAdd(HighestLevel(), 1));
}

void LevelService::StartCurrentLevel() {
    Request(IsAtLevelCap() ? CompletedLevels() : HighestLevel());
}

void LevelService::StartPreviousLevel() {
    Game().ReplaceCompletedLevels(std::max(CompletedLevels() - 1, 0));
    Request(CompletedLevels() < HighestLevel() ? HighestLevel() - 1 : CompletedLevels());
}

void LevelService::RestartChallenge(LevelUnlockType levelUnlockType) {
    Game().CreateEntity().AddStartChallenge(CurrentLevel(), levelUnlockType);
}

void LevelService::InitializeMetaData(int level) {
    CurrentLevelMetaDataUserDataSystem::LoadMetaData();
    EnsureRecord(level, LevelTypes::Normal);
}

void LevelService::InitializeChallengeMetaData(int level) {
    InitializeOwnRecord(level, LevelTypes::Challenge);
}

void LevelService::InitializeEventLevelMetaData(int level) {
    InitializeOwnRecord(level, LevelTypes::Event);
}

void LevelService::CleanUp() {
    Game().isLevelReused(false);
    Game().isLevelComplete(false);
    Game().isLevelFailed(false);
    Game().isLevelLostByRule(false);
    Game().levelProvider().Value->CleanUp();
    // The level's solids all go at the end of this frame, and the next level's join at the next step.
    engine::Engine::Get<engine::Physics>().Restart();
    // A level leaves megabytes in pieces all over the heap: they go back to the system once it has gone.
    engine::Engine::Get<engine::FreedMemory>().ReturnNextFrame();
}

int LevelService::GetCompletedChallengeAmount() {
    const auto challenges =
        Game().GetGroup(GameMatcher::AllOf(GameMatcher::ChallengeLevel(), GameMatcher::ChallengeState()));
    return static_cast<int>(std::ranges::count_if(challenges, [](GameEntity challenge) {
        return challenge.challengeLevel().Difficulty == ChallengeDifficulty::Normal &&
               challenge.challengeState().Value == ChallengeState::Completed;
    }));
}

int LevelService::GetEventLevelFallbackCurrency(int index) {
    return CoinsOfRank(index, {&IEventLevelsConfig::GoldFallbackCurrency,
                               &IEventLevelsConfig::SilverFallbackCurrency,
                               &IEventLevelsConfig::BronzeFallBackCurrency});
}

int LevelService::GetEventLevelRepeatCurrency(int index) {
    return CoinsOfRank(index,
                       {&IEventLevelsConfig::GoldRepeatCurrency, &IEventLevelsConfig::SilverRepeatCurrency,
                        &IEventLevelsConfig::BronzeRepeatCurrency});
}

DateTime LevelService::GetEventStartTime() {
    const IEventLevelsConfig* config = EventConfig();
    return config ? EventTime(*config, true) : DateTime();
}

DateTime LevelService::GetEventEndTime() {
    const IEventLevelsConfig* config = EventConfig();
    return config ? EventTime(*config, false) : DateTime::FromTicks(DateTime::MaxTicks);
}

} // namespace Tolvane
