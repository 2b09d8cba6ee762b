// The model of the idle world, and the multiplier that its first day can earn.
#include "idle/IdleFeature.h"

#include "analytics/TrackingService.h"
#include "app/storage/UserData.h"
#include "app/time/TimeService.h"
#include "engine/core/Log.h"
#include "idle/areas/AreaSystems.h"
#include "idle/collect/CollectSystems.h"
#include "idle/experience/ExperienceSystems.h"
#include "idle/structures/StructureLevelSystems.h"
#include "idle/structures/StructureStateSystems.h"
#include "idle/structures/StructureUserDataSystems.h"
#include "idle/structures/UpgradeSystems.h"
#include "idle/world/IdleWorldBuilding.h"
#include "idle/world/WorldSystems.h"
#include "levels/LevelService.h"
#include "model/config/IdleConfig.h"

namespace Tolvane {

namespace {

constexpr engine::Logger Log("Idle");

class IdleInitializeButtonBlockersSystem : public System {
public:
    using System::System;

    // Puts an empty set of blockers in place at the start, so that later code finds the component
    // there.
    void Initialize() override { _contexts.game.ReplaceIdleOpenButtonBlockers({}); }
};

/// Reports the idle experience as a user property.
class IdleUserPropertySystem : public ReactiveSystem<GameEntity> {
public:
    explicit IdleUserPropertySystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleExperience().Added()) {}

private:
    bool Filter(GameEntity entity) const override { return entity.hasIdleExperience(); }

    // The experience is read from the context, not from the entities passed in, so several changes
    // in one batch lead to a single report with the latest value.
    void Execute(const Entities&) override {
        TrackingService::Instance().SetFirebaseUserProperty(
            "idle_xp", std::to_string(_contexts.game.idleExperience().Value));
    }
};

/// The UTC day of the first start, and the upgrades made on it.
class IdleDay0UpdateTimesUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    static constexpr const char* TimeKey = "Brevanor.Idle.D0.DateTime";
    static constexpr const char* UpgradeKey = "Brevanor.Idle.D0.Upgrade";
    static constexpr const char* DatePattern = "yyyy-MM-dd";

    explicit IdleDay0UpdateTimesUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleDay0UpgradeTimes().Added()) {}

    // A first session with nothing stored starts today with 0 upgrades. Once the key exists, even
    // a first session reads it back, so a restart does not reset the count. A returning player
    // without the key gets the first of January 2000, which means that the first day is long over.
    void Initialize() override {
        const engine::DateTime fallback(2000, 1, 1);
        if (!_contexts.app.isFirstSession() || UserData::Has(TimeKey)) {
            const std::string text = UserData::Read(TimeKey, fallback.ToString(DatePattern));
            std::optional<engine::DateTime> day = engine::DateTime::ParseExact(text, DatePattern);
            if (!day) {
                Log.Warn("The stored first day {} is \"{}\", which is no date; the first day has passed",
                         TimeKey, text);
                // Only the date falls back; the stored number of upgrades is still read below and
                // kept.
                day = fallback;
            }
            _contexts.game.ReplaceIdleDay0UpgradeTimes(*day, UserData::Read(UpgradeKey, 0));
        } else {
            // Date drops the time of day, so the value matches what the stored pattern can hold
            // and reads back the same.
            _contexts.game.ReplaceIdleDay0UpgradeTimes(TimeService::Instance().UtcNow().Date(), 0);
        }
    }

    // Steps once more after the execute phase, so that a count raised late in the frame is written
    // without waiting for the next one.
    void Cleanup() override { Step(); }

private:
    bool Filter(GameEntity entity) const override { return entity.hasIdleDay0UpgradeTimes(); }

    // Day and count are written together, so the stored pair stays in step. The replacement made
    // in Initialize raises the same trigger, which is how a new player's first day reaches the
    // storage.
    void Execute(const Entities&) override {
        const auto& times = _contexts.game.idleDay0UpgradeTimes();
        UserData::WriteDate(TimeKey, DatePattern, times.UtcStartTime);
        UserData::Write(UpgradeKey, times.Value);
    }
};

/// Grants the multiplier once, to a player who made enough upgrades on the first day and reached the level.
class UpdateIdleMultiplierSystem : public ReactiveSystem<GameEntity> {
public:
    // Either condition may be the last to be met, so both a completed level and a change in the
    // upgrade count lead to a new check.
    explicit UpdateIdleMultiplierSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::CompletedLevels().Added(),
                         GameMatcher::IdleDay0UpgradeTimes().Added()) {}

    // Progress loaded from storage may already satisfy the conditions, and then no later change
    // need come to trigger the check.
    void Initialize() override { Grant(); }

private:
    void Execute(const Entities&) override { Grant(); }

    void Grant() {
        GameContext& game = _contexts.game;
        const IIdleConfig& config = _contexts.config.idle();
        // The order matters: the upgrade count is read only after the test that it exists. A
        // multiplier that is already set ends the check first, which is what keeps the grant to a
        // single time.
        if (game.hasIdleMultipliers() || !config.EnableIdleMultipliers() || !game.hasIdleDay0UpgradeTimes() ||
            game.idleDay0UpgradeTimes().Value < config.Day0UpgradeRequirement()) {
            return;
        }
        // With a minimum level of 10, 9 completed levels are enough, since the player is then on
        // level 10. The 64-bit arithmetic keeps the subtraction from overflowing at the smallest
        // int a config could hold.
        if (static_cast<std::int64_t>(LevelService::CompletedLevels()) >=
            static_cast<std::int64_t>(config.MinLevelForIdleMultipliers()) - 1) {
            game.SetIdleMultipliers(config.IdleTimerIncomeMultiplier());
        }
    }
};

} // namespace

// Moving a line here can make a result arrive a frame late or be missed at the start, so a new
// system belongs after those whose components it reads and before those that read its own.
IdleFeature::IdleFeature(Contexts& contexts) {
    Add<TotalIdleCollectUserDataSystem>(contexts);
    Add<IdleInitializeConfigSystem>(contexts);
    Add<IdleInitializeIslandsSystem>(contexts);
    Add<IdleInitializeButtonBlockersSystem>(contexts);
    Add<IdleIslandUnlockedUserDataSystem>(contexts);
    Add<IdleIslandUnlockSeenUserDataSystem>(contexts);
    // Its Initialize walks the area entities that exist at that moment, so it must stay below
    // whatever creates them; an area made later would get no stored moment from it.
    Add<IdleAreaLastCollectedUserDataSystem>(contexts);
    Add<IdleBuildingLevelUserDataSystem>(contexts);
    Add<IdleDecorationLevelUserDataSystem>(contexts);
    Add<IdleIslandUpgradeLevelUserDataSystem>(contexts);
    Add<IdleDecorationAdsWatchedUserDataSystem>(contexts);
    Add<IdleInitializeLevelAndExperienceSystem>(contexts);
    Add<IdleUpgradeStructureWithCurrencySystem>(contexts);
    Add<IdleUpgradeStructureWithHammerSystem>(contexts);
    Add<IdleUpgradeStructureWithAdsSystem>(contexts);
    Add<IdleUpgradeStructureWithLevelsSystem>(contexts);
    Add<IdleUpgradeStructureSystem>(contexts);
    Add<IdleStructureConfigSystem>(contexts);
    Add<IdleStructureCurrencyCostsSystem>(contexts);
    Add<IdleStructureLevelCostsSystem>(contexts);
    Add<IdleStructureCurrencyGainSystem>(contexts);
    Add<IdleStructureAdCostsSystem>(contexts);
    // Sums the gains of single buildings, so it follows the system that sets them. It may also
    // restart an area's cooldown, so it precedes the collect time.
    Add<IdleAreaCurrencyGainSystem>(contexts);
    Add<IdleStructureAffordableSystem>(contexts);
    Add<IdleStructureUnlockableSystem>(contexts);
    Add<IdleAreaCollectSystem>(contexts);
    // Turns the last collect into the time of the next, which the ready flag right below and the
    // notifications further down both read. Placed after them, it would leave them a frame behind.
    Add<IdleCollectTimeSystem>(contexts);
    Add<IdleReadyToCollectSystem>(contexts);
    Add<IdleExperienceFromUpgradeSystem>(contexts);
    Add<IdleReadyToCollectNotificationsSystem>(contexts);
    Add<IdleGainExperienceSystem>(contexts);
    Add<IdleLevelUpSystem>(contexts);
    Add<IdleStructureLockedSystem>(contexts);
    Add<IdleStructureMaxedSystem>(contexts);
    Add<IdleStructureUpgradableSystem>(contexts);
    Add<IdleStarsUserDataSystem>(contexts);
    Add<IdleClaimBoxSystem>(contexts);
    // Opening and closing share one scene object, so that closing acts on the very world that was
    // opened. The shared pointer keeps it alive as long as either system holds it.
    const auto scene = std::make_shared<IdleWorldScene>(contexts);
    Add<IdleOpenWorldSystem>(contexts, scene);
    Add<IdleCloseWorldSystem>(contexts, scene);
    Add<IdleIslandLoadSystem>(contexts);
    Add<IdleIslandUnloadSystem>(contexts);
    Add<IdleIslandLevelUnlockSystem>(contexts);
    Add<IdleIslandCameraLineSystem>(contexts);
    // Stands last, so that it reports the experience as the systems above have left it in this
    // frame.
    Add<IdleUserPropertySystem>(contexts);
}

IdleMultiplierFeature::IdleMultiplierFeature(Contexts& contexts) {
    // Must come first: its Initialize sets the upgrade count, without which the grant check at the
    // start finds nothing to judge.
    Add<IdleDay0UpdateTimesUserDataSystem>(contexts);
    Add<UpdateIdleMultiplierSystem>(contexts);
}

} // namespace Tolvane
