// Idle experience and the idle level that it builds.
#include "idle/experience/ExperienceSystems.h"

#include "analytics/TrackingService.h"
#include "engine/core/Numbers.h"
#include "engine/render/Camera.h"
#include "idle/IdleService.h"
#include "model/config/CurrencyConfig.h"
#include "model/config/IdleConfig.h"
#include "model/values/IdleWorldConfig.h"

#include <optional>

namespace Tolvane {

namespace GameContextExperienceExtensions {

// Only records the gain on a new entity; `IdleGainExperienceSystem` adds it to the balance when it
// runs. A caller that reads `IdleExperience` straight after this still sees the old value.
GameEntity CollectExperience(GameContext& context, int amount) {
    const GameEntity gain = context.CreateEntity();
    gain.AddIdleGainExperience(amount);
    return gain;
}

// A `Vec2` is taken as a screen position and used as it stands, while the `Vec3` overload stores a
// world position that must still pass through a camera.
GameEntity CollectExperienceAt(GameContext& context, engine::Vec2 position, int amount) {
    const GameEntity gain = CollectExperience(context, amount);
    gain.AddCurrencySourceScreen(position);
    return gain;
}

GameEntity CollectExperienceAt(GameContext& context, engine::Vec3 position, int amount) {
    const GameEntity gain = CollectExperience(context, amount);
    gain.AddCurrencySourceWorld(position);
    return gain;
}

// Unlike experience, stars reach the balance at once. `IdleStar` must already exist, which
// `IdleStarsUserDataSystem::Initialize` sees to.
void CollectStar(GameContext& context, int amount) {
    context.ReplaceIdleStar(engine::SaturatingAdd(context.idleStar().Value, amount));
}

} // namespace GameContextExperienceExtensions

namespace {

/// Takes off the experience of each level that `experience` covers, from `level` on.
template <class OnLevel>
void LevelUp(int& level, int& experience, OnLevel onLevel) {
    // A loaded configuration needs more than 0 for every level, so this ends.
    for (int required = IdleService::GetRequiredExperienceForLevel(level); experience >= required;
         required = IdleService::GetRequiredExperienceForLevel(level)) {
        // If level 2 needs 100 and level 3 needs 120, then 250 experience at level 2 becomes 150
        // at level 3 and 30 at level 4, where the loop stops if more than 30 is needed. The level
        // rises before the loop asks for the next requirement, so each step uses its own price.
        experience -= required;
        ++level;
        onLevel(level, experience);
    }
}

} // namespace

// Rebuilds level and experience from the structures' levels, so those must be loaded before this
// runs. The sum is kept in 64 bits and only clamped to int at the end.
void IdleInitializeLevelAndExperienceSystem::Initialize() {
    std::int64_t experience = 0;
    const auto structures = _contexts.game.GetEntities(
        GameMatcher::AllOf(GameMatcher::IdleStructureLevel(), GameMatcher::IdleStructureConfigs()));
    for (const GameEntity structure : structures) {
        const auto& levels = structure.idleStructureConfigs().Value;
        // A stored level above the table, left from a configuration that had more levels, counts as the top.
        const int reached =
            std::min<std::int64_t>(structure.idleStructureLevel().Value, std::ssize(levels) - 1);
        // Entry 0 is skipped, as it is the state before any upgrade. With four entries and a
        // stored level of 6, `reached` is 3 and entries 1 to 3 are added; an empty table gives -1
        // and adds nothing.
        for (int level = 1; level <= reached; ++level) {
            experience += levels[level]->Experience;
        }
    }
    int level = 0;
    int remaining = engine::SaturateToInt(static_cast<double>(experience));
    // The empty callback keeps levels reached in earlier sessions from being tracked again at
    // start.
    LevelUp(level, remaining, [](int, int) {});
    _contexts.game.ReplaceIdleLevel(level);
    _contexts.game.ReplaceIdleExperience(remaining);
}

IdleExperienceFromUpgradeSystem::IdleExperienceFromUpgradeSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::IdleStructureLevel().Added()) {}

// In chest mode experience comes from collecting areas instead, so upgrades must not add to it.
bool IdleExperienceFromUpgradeSystem::Filter(GameEntity entity) const {
    return entity.hasIdleStructureConfig() && entity.doIdleStructureUpgrade() &&
           !_contexts.config.idle().UseChestSystem();
}

void IdleExperienceFromUpgradeSystem::Execute(const Entities& structures) {
    for (const GameEntity structure : structures) {
        const int amount = structure.idleStructureConfig().Value->Experience;
        if (structure.hasPosition3()) {
            GameContextExperienceExtensions::CollectExperienceAt(_contexts.game, structure.position3().Value,
                                                                 amount);
        } else {
            GameContextExperienceExtensions::CollectExperience(_contexts.game, amount);
        }
    }
}

IdleGainExperienceSystem::IdleGainExperienceSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::IdleGainExperience().Added()) {}

bool IdleGainExperienceSystem::Filter(GameEntity entity) const {
    return entity.hasIdleGainExperience();
}

void IdleGainExperienceSystem::Execute(const Entities& gains) {
    GameContext& game = _contexts.game;
    for (const GameEntity gain : gains) {
        const int amount = gain.idleGainExperience().Value;
        // The balance changes whether or not a start point is found below; the point matters only
        // for the flying icons.
        game.ReplaceIdleExperience(engine::SaturatingAdd(game.idleExperience().Value, amount));
        std::optional<engine::Vec2> start;
        // A screen position wins over a world one. A world position without a camera leaves
        // `start` empty, and no icons fly.
        if (gain.hasCurrencySourceScreen()) {
            start = gain.currencySourceScreen().Value;
        } else if (const engine::Camera* const camera = engine::Camera::FrontmostSeeing(0);
                   gain.hasCurrencySourceWorld() && camera) {
            // The world's own camera while it is open.
            start = engine::Vec2(camera->WorldToScreenPoint(gain.currencySourceWorld().Value));
        }
        if (start) {
            // One icon per point up to the configured cap: with a cap of 10, a gain of 3 sends 3
            // icons and a gain of 500 sends 10.
            const int icons = std::min(amount, _contexts.config.currency().FlyingMoneyParticles());
            game.CreateEntity().AddStartFlyingParticles(FlyingParticleType::Experience, *start, icons);
        }
    }
}

IdleLevelUpSystem::IdleLevelUpSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::IdleExperience().Added()) {}

void IdleLevelUpSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    int level = game.idleLevel().Value;
    int experience = game.idleExperience().Value;
    // Publishes and tracks each level separately, so a gain worth two levels gives two level
    // changes. Experience is written first, so whoever reacts to the new level finds the remainder
    // already in place. Those writes trigger this system again, but the remainder no longer covers
    // a level and the repeat changes nothing.
    LevelUp(level, experience, [&game](int reached, int left) {
        game.ReplaceIdleExperience(left);
        game.ReplaceIdleLevel(reached);
        TrackingService::Instance().TrackIdleLevelUp(reached);
    });
}

} // namespace Tolvane
