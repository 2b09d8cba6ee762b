/*
 * Runs the event levels' clock, rank, rewards and stored state as systems that communicate through
 * components. EventLevelsTimeStartSystem creates the timer, EventLevelsTimerSystem advances it
 * during play, and each change wakes EventLevelsRankSystem, which turns the time into a rank.
 * Reward entities are built from the reward config, and their claimed flags are read from and
 * written to user data. When the level type stops being Event, the timer, its view and the rank
 * are removed.
 */
#include "puzzles/events/EventLevelsFeature.h"

#include "app/assets/Assets.h"
#include "app/storage/UserData.h"
#include "app/time/TimeService.h"
#include "levels/PlayRecord.h"
#include "model/config/EventLevelsConfig.h"
#include "puzzles/events/EventLevelsRewardConfig.h"
#include "ui/gameui/GameUiFeature.h"
#include "ui/modals/ModalService.h"
#include "ui/views/ViewGameContextExtension.h"

#include <fmt/format.h>

namespace Tolvane {
namespace {

// One past the last real rank: 0 is gold, 1 silver and 2 bronze.
constexpr int NoRank = 3;

StorageKey ClaimedKey(int rank) {
    return GameKey(fmt::format(".EventLevels.Rewards.{}.Claimed", rank));
}

} // namespace

// A missing rank component reads as NoRank, so callers need not check for it first.
int EventLevelsRankOf(const GameContext& game) {
    return game.hasEventLevelsRank() ? game.eventLevelsRank().Value : NoRank;
}

void InitializeEventLevelRewardsSystem::Initialize() {
    // Reads the config without checking that it is there, so InitializeEventLevelsFeatureSystem
    // has to run earlier. A reward's index in the list becomes its rank.
    const auto rewards = _contexts.config.eventLevelsRewardConfig().value->GetRewards();
    for (int rank = 0; rank < std::ssize(rewards); ++rank) {
        _contexts.game.CreateEntity().AddEventLevelsReward(rank, rewards[rank]);
    }
}

EventLevelsRewardClaimedUserDataSystem::EventLevelsRewardClaimedUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::EventLevelsRewardClaimed().AddedOrRemoved()) {}

void EventLevelsRewardClaimedUserDataSystem::Initialize() {
    // Walks the reward entities that exist at this moment, so InitializeEventLevelRewardsSystem
    // must have run before. A rank with nothing stored counts as unclaimed.
    for (GameEntity reward : _contexts.game.GetGroup(GameMatcher::EventLevelsReward()).GetEntities()) {
        reward.isEventLevelsRewardClaimed(UserData::Read(ClaimedKey(reward.eventLevelsReward().Rank), false));
    }
}

bool EventLevelsRewardClaimedUserDataSystem::Filter(GameEntity entity) const {
    // Execute builds the storage key from the reward's rank, so an entity without a reward must
    // not get through.
    return entity.hasEventLevelsReward();
}

void EventLevelsRewardClaimedUserDataSystem::Execute(const Entities& entities) {
    for (GameEntity reward : entities) {
        UserData::Write(ClaimedKey(reward.eventLevelsReward().Rank), reward.isEventLevelsRewardClaimed());
    }
}

CurrentEventLevelMetaDataUserDataSystem::CurrentEventLevelMetaDataUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::CurrentLevelMetaData().Added()) {}

bool CurrentEventLevelMetaDataUserDataSystem::Filter(GameEntity entity) const {
    return entity.hasCurrentLevelMetaData() && IsLevelType(_contexts.game, LevelTypes::Event);
}

void CurrentEventLevelMetaDataUserDataSystem::Execute(const Entities&) {
    const GameContext& game = _contexts.game;
    // The record is kept per level, so without a current level there is no key to save it under.
    if (game.hasCurrentLevel()) {
        PlayRecord::Save(game, PlayRecord::OwnKey(LevelTypes::Event, game.currentLevel().Value));
    }
}

GameUiEventLevelsBlockerSystem::GameUiEventLevelsBlockerSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::LevelType().Added()) {}

void GameUiEventLevelsBlockerSystem::Execute(const Entities&) {
    // Runs whenever a level type is set, so the same line sets the blocker for an event and lifts
    // it for other types.
    SetDefaultGameUiBlocker(_contexts.game, this, IsLevelType(_contexts.game, LevelTypes::Event));
}

bool EventLevelsTimeStartSystem::Filter(GameEntity entity) const {
    return entity.hasCurrentLevel() && _contexts.game.hasLevelType();
}

void EventLevelsTimeStartSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    if (!IsLevelType(game, LevelTypes::Event)) {
        if (game.hasEventLevelsTimer()) {
            game.RemoveEventLevelsTimer();
        }
        if (const GameEntity display = game.eventLevelsTimerViewEntity()) {
            display.isDestroyed(true);
            // The flag is taken off as well as marking the entity destroyed, so an event that
            // starts next finds no timer view and creates its own.
            display.isEventLevelsTimerView(false);
        }
        return;
    }
    // The view stays up from level to level, so it is created only when none is there.
    if (!game.isEventLevelsTimerView()) {
        const std::string& gameName = _contexts.app.activeGameEntity().game().GameName;
        ViewGameContextExtension::CreateGameCanvasView(game, gameName + " EventLevelsGameUiTimeView", false)
            .isEventLevelsTimerView(true);
    }
    // The clock covers the whole run: only its first level sets it going from nothing.
    if (!game.hasEventLevelsTimer() || game.currentLevel().Value == 0) {
        // Entering level 2 with 41 seconds on the clock leaves them standing, while entering level
        // 0 puts it back to 0. A later level that finds no timer also starts from 0.
        game.ReplaceEventLevelsTimer(0);
    }
}

void EventLevelsTimerSystem::Execute() {
    GameContext& game = _contexts.game;
    // Time counts only while the player can play: a finished or failed level, a pause or an open
    // modal stops the clock without resetting it.
    if (game.hasEventLevelsTimer() && game.hasCurrentLevel() && !game.isLevelComplete() &&
        !game.isLevelFailed() && !_contexts.gameState.isPause() &&
        !ModalService::Instance().HasAnyModalUi()) {
        game.ReplaceEventLevelsTimer(game.eventLevelsTimer().Value + TimeService::Instance().DeltaTime());
    }
}

// Removal of the level type is watched too, so that a rank does not outlive its event even when no
// timer change follows.
EventLevelsRankSystem::EventLevelsRankSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::EventLevelsTimer().Added(),
                     GameMatcher::LevelType().AddedOrRemoved()) {}

void EventLevelsRankSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    if (!IsLevelType(game, LevelTypes::Event)) {
        if (game.hasEventLevelsRank()) {
            game.RemoveEventLevelsRank();
        }
        return;
    }
    if (!game.hasEventLevelsTimer()) {
        return;
    }
    const float time = game.eventLevelsTimer().Value;
    const IEventLevelsConfig& config = *_contexts.config.eventLevelsConfig().value;
    int rank = NoRank;
    // Tested from best to worst, so the required times must rise from gold to bronze. With 60, 90
    // and 120 seconds, a time of exactly 60 is still rank 0, 75 gives 1, 120 gives 2 and 121 gives
    // NoRank.
    if (time <= static_cast<float>(config.GoldRequiredTimesInSeconds())) {
        rank = 0;
    } else if (time <= static_cast<float>(config.SilverRequiredTimesInSeconds())) {
        rank = 1;
    } else if (time <= static_cast<float>(config.BronzeRequiredTimesInSeconds())) {
        rank = 2;
    }
    // The timer changes in every frame of play, but the rank is replaced only when it differs, so
    // systems that react to it are not woken each frame.
    if (rank != EventLevelsRankOf(game)) {
        game.ReplaceEventLevelsRank(rank);
    }
}

namespace Brevanor {

// Puts both configs in place for the systems above, which read them without checking, so it has to
// be initialized before them.
void InitializeEventLevelsFeatureSystem::Initialize() {
    _contexts.config.ReplaceEventLevelsConfig(
        Assets::Require<PrefabEventLevelsConfig>(true, "Brevanor EventLevelsConfig"));
    _contexts.config.ReplaceEventLevelsRewardConfig(
        Assets::Require<ScriptableBrevanorEventLevelsRewardConfig>(true, "Brevanor EventLevelsRewardConfig"));
    ViewGameContextExtension::CreateGameCanvasView(_contexts.game, "Brevanor EventLevelsGameUi", true);
}

} // namespace Brevanor
} // namespace Tolvane
