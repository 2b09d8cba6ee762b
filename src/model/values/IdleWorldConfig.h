// The designer's description of the idle world: islands, their areas, and the structures of each area.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/DesignerFields.h"

#include <vector>

namespace engine {
class Template;
} // namespace engine

namespace Tolvane {

/// How an island opens. Stored as its number.
ENGINE_ENUM(IdleIslandUnlockType, ComingSoon = -1, Level = 0);

/// A row of a table indexed first by island and then, through `Multiplier`, by area.
struct IslandMultiplier {
    std::vector<int> Multiplier;

    ENGINE_FIELDS(Multiplier)
};

/// The sign at the end of an island that tells how the next one opens.
struct IdleIslandUnlockViewConfig {
    IdleIslandUnlockType Type = IdleIslandUnlockType::Level;
    engine::Asset<engine::Template> View;

    ENGINE_FIELDS(Type, View)
};

/// What reaching a level gives. The world computes these for each structure; the designer's values only
/// say how many levels there are.
struct IdleStructureConfig {
    int Experience = 0;

    virtual ~IdleStructureConfig() = default;
    ENGINE_FIELDS(Experience)
};

struct IdleBuildingLevelConfig : IdleStructureConfig {
    /// The price of reaching this level from the one below.
    int CurrencyCosts = 0;
    /// What the building adds to each collect of its area at this level.
    int CurrencyGain = 0;

    ENGINE_FIELDS_AFTER(IdleStructureConfig, CurrencyCosts, CurrencyGain)
};

struct IdleDecorationLevelConfig : IdleStructureConfig {
    /// The rewarded videos that pay for this level.
    int AdCosts = 1;

    ENGINE_FIELDS_AFTER(IdleStructureConfig, AdCosts)
};

struct IdleIslandUpgradeLevelConfig : IdleStructureConfig {
    int LevelCost = 0;

    ENGINE_FIELDS_AFTER(IdleStructureConfig, LevelCost)
};

/// Level 0 of each is the structure not yet built.
struct IdleBuildingConfig {
    std::vector<IdleBuildingLevelConfig> Levels;

    ENGINE_FIELDS(Levels)
};

struct IdleDecorationConfig {
    std::vector<IdleDecorationLevelConfig> Levels;

    ENGINE_FIELDS(Levels)
};

struct IdleIslandUpgradeConfig {
    std::vector<IdleIslandUpgradeLevelConfig> Levels;

    ENGINE_FIELDS(Levels)
};

struct IdleAreaConfig {
    std::vector<IdleBuildingConfig> Buildings;
    std::vector<IdleDecorationConfig> Decorations;
    std::vector<IdleIslandUpgradeConfig> IslandUpgrades;

    ENGINE_FIELDS(Buildings, Decorations, IslandUpgrades)
};

struct IdleIslandConfig {
    IdleIslandUnlockType UnlockType = IdleIslandUnlockType::Level;
    /// The level, counted from 1, at which a `Level` island opens.
    int UnlockAmountRequired = 0;
    std::vector<IdleAreaConfig> Areas;

    ENGINE_FIELDS(UnlockType, UnlockAmountRequired, Areas)
};

} // namespace Tolvane
