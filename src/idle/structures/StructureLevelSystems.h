// What a structure's current level gives, and what its next one costs.
#pragma once

#include "app/extensions/CollectionExtensions.h"
#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "model/Systems.h"
#include "model/config/BrevanorConfig.h"
#include "model/values/IdleWorldConfig.h"

#include <cmath>

namespace Tolvane {

/// Keeps the settings of a structure's level and of the next, clamped to its table. A building carries a copy
/// whose gain the income multiplier has raised once, since the level tables are shared.
class IdleStructureConfigSystem : public ReactiveSystem<GameEntity> {
public:
    // The level is the sole trigger here: a new multiplier by itself rewrites nothing, and it
    // enters a building's settings the next time that building's level is written.
    explicit IdleStructureConfigSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleStructureLevel().Added()) {}

private:
    // Both components are tested because Execute reads them without a check of its own.
    bool Filter(GameEntity entity) const override {
        return entity.hasIdleStructureConfigs() && entity.hasIdleStructureLevel();
    }

    void Execute(const Entities& structures) override {
        // With no multiplier present the factor is 1, so gains keep their table values apart from
        // the rounding in Multiplied.
        const float multiplier =
            _contexts.game.hasIdleMultipliers() ? _contexts.game.idleMultipliers().Value : 1.0F;
        for (const GameEntity structure : structures) {
            const auto& levels = structure.idleStructureConfigs().Value;
            const int level = structure.idleStructureLevel().Value;
            auto current = IListExtensions::GetAtIndexClamped(levels, level);
            // At the last level the next setting is the current one again: in a table of 5
            // entries, level 4 reads entry 4 twice. A next config therefore exists even at the
            // top, and it is the maxed flag that ends upgrades, not a missing price. The INT_MAX
            // test avoids the signed overflow of level + 1.
            auto next = IListExtensions::GetAtIndexClamped(levels, level == INT_MAX ? level : level + 1);
            // Only buildings get a private copy; other structures keep pointing at the shared
            // table entry.
            if (structure.hasIdleBuilding()) {
                current = Multiplied(current, multiplier);
                next = Multiplied(next, multiplier);
            }
            // These two writes drive the rest of the file: the gain follows the current config,
            // the prices follow the next one.
            structure.ReplaceIdleStructureConfig(current);
            structure.ReplaceIdleStructureNextConfig(next);
        }
    }

    static std::shared_ptr<const IdleStructureConfig>
    Multiplied(const std::shared_ptr<const IdleStructureConfig>& config, float multiplier) {
        // The cast also gives null for an empty pointer, so a missing entry throws just as one of
        // another kind does.
        const auto* building = dynamic_cast<const IdleBuildingLevelConfig*>(config.get());
        if (!building) {
            throw engine::Error("A building's level table holds a level of another kind of structure");
        }
        // The copy is always made from the table entry, never from the config already on the
        // entity, so repeated level writes do not compound the multiplier.
        auto copy = std::make_shared<IdleBuildingLevelConfig>(*building);
        // In the default rounding mode halves go to the even neighbour: a gain of 5 at 1.5 is 7.5
        // and becomes 8, while 3 at 1.5 is 4.5 and becomes 4.
        copy->CurrencyGain =
            engine::SaturateToInt(std::nearbyintf(static_cast<float>(building->CurrencyGain) * multiplier));
        return copy;
    }
};

/// The level settings of a structure, as the kind that its table holds.
template <class Level>
const Level& LevelOf(const std::shared_ptr<const IdleStructureConfig>& config) {
    // An empty pointer throws as well. The reference returned points into the object that the
    // config owns, so it must not outlive that pointer.
    const auto* level = dynamic_cast<const Level*>(config.get());
    if (!level) {
        throw engine::Error("A structure's level table holds a level of another kind of structure");
    }
    return *level;
}

/// The price of a building's next level, in hammers a tenth of the coins, rounded up.
class IdleStructureCurrencyCostsSystem : public ReactiveSystem<GameEntity> {
public:
    static constexpr float CoinsPerHammer = 10;

    explicit IdleStructureCurrencyCostsSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::IdleStructureNextConfig().Added()) {}

private:
    // The next config is not required here, so a building that lost it before this runs still
    // reaches the branch that drops its price.
    bool Filter(GameEntity entity) const override { return entity.hasIdleBuilding(); }

    void Execute(const Entities& buildings) override {
        const bool inHammers = _contexts.config.brevanor().EnableHammer();
        for (const GameEntity building : buildings) {
            if (!building.hasIdleStructureNextConfig()) {
                if (building.hasIdleCurrencyCosts()) {
                    building.RemoveIdleCurrencyCosts();
                }
                continue;
            }
            const int coins =
                LevelOf<IdleBuildingLevelConfig>(building.idleStructureNextConfig().Value).CurrencyCosts;
            // Rounding up keeps any positive price at one hammer or more: 25 coins cost 3 hammers,
            // 20 cost 2 and 1 costs 1.
            building.ReplaceIdleCurrencyCosts(
                inHammers ? engine::SaturateToInt(std::ceil(static_cast<float>(coins) / CoinsPerHammer))
                          : coins);
        }
    }
};

/// One system for each price or gain that a level setting carries in its member `Read`, and
/// a structure without those settings loses the component.
template <class Kind, class Level, class Value, int Level::*Read>
class IdleStructurePriceSystem : public ReactiveSystem<GameEntity> {
public:
    // The subclass passes the trigger, which has to name the same config that Source reads for its
    // Value.
    IdleStructurePriceSystem(Contexts& contexts, ecs::Trigger<GameEntity> trigger)
        : ReactiveSystem(contexts, trigger) {}

private:
    // Only the kind is tested, so that structures without a config get through and lose their
    // stale component in Execute.
    bool Filter(GameEntity entity) const override { return entity.Has<Kind>(); }

    void Execute(const Entities& structures) override {
        for (const GameEntity structure : structures) {
            const auto& config = Source(structure);
            if (config) {
                structure.Replace(Value{LevelOf<Level>(config).*Read});
            } else if (structure.Has<Value>()) {
                structure.Remove<Value>();
            }
        }
    }

    // A gain comes from the level already reached, a price from the level to be bought. An empty
    // result means that the component is to be removed.
    static std::shared_ptr<const IdleStructureConfig> Source(GameEntity structure) {
        if constexpr (std::is_same_v<Value, IdleCurrencyGainComponent>) {
            return structure.hasIdleStructureConfig() ? structure.idleStructureConfig().Value : nullptr;
        } else {
            return structure.hasIdleStructureNextConfig() ? structure.idleStructureNextConfig().Value
                                                          : nullptr;
        }
    }
};

// Each write of these costs also wakes IdleStructureUnlockableSystem, and
// IdleUpgradeStructureWithLevelsSystem accepts only entities that carry them.
class IdleStructureLevelCostsSystem
    : public IdleStructurePriceSystem<IdleIslandUpgradeComponent, IdleIslandUpgradeLevelConfig,
                                      IdleLevelCostsComponent, &IdleIslandUpgradeLevelConfig::LevelCost> {
public:
    explicit IdleStructureLevelCostsSystem(Contexts& contexts)
        : IdleStructurePriceSystem(contexts, GameMatcher::IdleStructureNextConfig().Added()) {}
};

// The gain copied here already contains the multiplier, because IdleStructureConfigSystem put it
// into the building's config; applying it again would count it twice.
class IdleStructureCurrencyGainSystem
    : public IdleStructurePriceSystem<IdleBuildingComponent, IdleBuildingLevelConfig,
                                      IdleCurrencyGainComponent, &IdleBuildingLevelConfig::CurrencyGain> {
public:
    explicit IdleStructureCurrencyGainSystem(Contexts& contexts)
        : IdleStructurePriceSystem(contexts, GameMatcher::IdleStructureConfig().AddedOrRemoved()) {}
};

// The number of videos that IdleUpgradeStructureWithAdsSystem compares with those watched, and
// subtracts once a level is bought.
class IdleStructureAdCostsSystem
    : public IdleStructurePriceSystem<IdleDecorationComponent, IdleDecorationLevelConfig,
                                      IdleAdCostsComponent, &IdleDecorationLevelConfig::AdCosts> {
public:
    explicit IdleStructureAdCostsSystem(Contexts& contexts)
        : IdleStructurePriceSystem(contexts, GameMatcher::IdleStructureNextConfig().AddedOrRemoved()) {}
};

} // namespace Tolvane
