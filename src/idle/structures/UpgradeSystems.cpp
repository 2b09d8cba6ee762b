// The four ways to pay for a structure's next level, and the step that raises it.
#include "idle/structures/UpgradeSystems.h"

#include "app/time/TimeService.h"
#include "engine/core/Numbers.h"
#include "model/config/IdleConfig.h"
#include "services/audio/AudioRequests.h"

namespace Tolvane {

// Turns paid requests into levels in two stages joined by the IdleStructureUpgrade flag. The
// payment systems check their own condition and set the flag; IdleUpgradeStructureSystem reacts to
// it and writes the new level. That write sets off the systems that derive configs, prices and the
// maxed state. Both stages test the upgradable flag, so a structure that stops being upgradable in
// between gains no level.
IdleUpgradeStructureWithAdsSystem::IdleUpgradeStructureWithAdsSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::IdleStructureAdsWatched().Added()) {}

// With a cost of 3, two videos do not pass and three do. The comparison also keeps the subtraction
// in Execute from going below zero.
bool IdleUpgradeStructureWithAdsSystem::Filter(GameEntity entity) const {
    return entity.isIdleStructureUpgradable() && entity.hasIdleStructureAdsWatched() &&
           entity.hasIdleAdCosts() && entity.idleStructureAdsWatched().Value >= entity.idleAdCosts().Value;
}

void IdleUpgradeStructureWithAdsSystem::Execute(const Entities& decorations) {
    for (const GameEntity decoration : decorations) {
        // This only requests the level. The costs on the entity are still those of the level being
        // bought, so the subtraction below charges the right amount.
        decoration.doIdleStructureUpgrade(true);
        // This replacement is a trigger of its own: more videos than one level costs buy the next one in
        // the next frame.
        decoration.ReplaceIdleStructureAdsWatched(decoration.idleStructureAdsWatched().Value -
                                                  decoration.idleAdCosts().Value);
    }
}

IdleUpgradeStructureWithLevelsSystem::IdleUpgradeStructureWithLevelsSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::IdleBuyStructureUpgrade().Added()) {}

// Completed levels and level costs need only be present; their amounts are not compared.
bool IdleUpgradeStructureWithLevelsSystem::Filter(GameEntity entity) const {
    return entity.isIdleStructureUpgradable() && _contexts.game.hasCompletedLevels() &&
           entity.hasIdleLevelCosts();
}

void IdleUpgradeStructureWithLevelsSystem::Execute(const Entities& upgrades) {
    for (const GameEntity upgrade : upgrades) {
        upgrade.doIdleStructureUpgrade(true);
    }
}

IdleUpgradeStructureSystem::IdleUpgradeStructureSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::IdleStructureUpgrade().Added()),
      _earning(contexts.game.GetGroup(GameMatcher::IdleCurrencyGain())) {}

// The flag is read again because the trigger only tells that it was set at some moment before this
// run.
bool IdleUpgradeStructureSystem::Filter(GameEntity entity) const {
    return entity.isIdleStructureUpgradable() && entity.doIdleStructureUpgrade();
}

void IdleUpgradeStructureSystem::Execute(const Entities& structures) {
    TrackingService& tracking = TrackingService::Instance();
    for (const GameEntity structure : structures) {
        // A structure without a level counts as level 0, so its first upgrade gives 1.
        const int level = structure.hasIdleStructureLevel() ? structure.idleStructureLevel().Value + 1 : 1;
        structure.ReplaceIdleStructureLevel(level);
        if (structure.hasIdleBuilding()) {
            const auto& place = structure.idleBuilding();
            tracking.TrackIdleUpgradeBuilding(place.IslandIndex, place.AreaIndex, place.BuildingIndex, level,
                                              _contexts.config.brevanor().EnableHammer() ? "hammer" : "coin");
        }
        if (structure.hasIdleDecoration()) {
            const auto& place = structure.idleDecoration();
            tracking.TrackIdleUpgradeDecoration(place.IslandIndex, place.AreaIndex, place.DecorationIndex,
                                                level);
        }
        if (structure.hasIdleIslandUpgrade()) {
            const auto& place = structure.idleIslandUpgrade();
            tracking.TrackIdleUpgradeIsland(place.IslandIndex, place.AreaIndex, place.IslandUpgradeIndex,
                                            level);
        }
    }
    // Outside the loop, so several upgrades in one run share a single sound.
    GameAudioContextExtenstion::CreateGameAudio(_contexts.audio,
                                                _contexts.config.idle().SfxUpgradeStructure());
    // Decorations and island upgrades reach the incomes only through this.
    for (const GameEntity building : _earning.GetEntities()) {
        // The value stays the same; the write itself is the signal. A building raised above still
        // holds its old gain here and gets the new one once its config has been rebuilt.
        building.ReplaceIdleCurrencyGain(building.idleCurrencyGain().Value);
    }
    GameContext& game = _contexts.game;
    if (game.hasIdleDay0UpgradeTimes()) {
        const engine::DateTime day0 = game.idleDay0UpgradeTimes().UtcStartTime.Date();
        // The calendar day in UTC decides, not 24 hours: after a start at 18:30, an upgrade at
        // 23:50 counts and one at 00:10 does not.
        if (day0 == TimeService::Instance().UtcNow().Date()) {
            // Adds one per run, however many structures were raised in it.
            game.ReplaceIdleDay0UpgradeTimes(day0,
                                             engine::SaturatingAdd(game.idleDay0UpgradeTimes().Value, 1));
        }
    }
    game.isIdleInterstitialReady(true);
}

} // namespace Tolvane
