// Loading the idle configuration, and building the world that it describes.
#include "idle/world/IdleWorldBuilding.h"

#include "app/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "idle/IdleService.h"
#include "model/config/IdleConfig.h"

#include <cmath>

namespace Tolvane {

namespace {

// Turns the idle configuration into entities in two stages. IdleInitializeConfigSystem puts the
// record into the contexts and has ConfigCheck throw on tables that are too short.
// IdleInitializeIslandsSystem must run after it, since it walks islands, areas and structures and
// indexes those tables without checks. BuildingLevels prices a building's levels in rising order,
// while PlainLevels fills the uniform tables of decorations and island upgrades. CreateStructure
// puts each table on an entity, to which the caller adds the kind of structure.
constexpr const char* ConfigName = "Idle Config";
/// Islands from this one on are priced by the old rule even with the balancing on.
constexpr int FirstUnbalancedIsland = 4;
/// The balanced cooldowns cover this many areas of an island.
constexpr int BalancedAreas = 4;
constexpr int BalancedCooldownSteps = 7;
constexpr float FirstIslandPriceFactor = 0.6F;
constexpr float LaterIslandPriceFactor = 0.7F;
/// The price of a first-area building's second level is fixed, and so is the multiple that prices round to.
constexpr int FirstAreaSecondLevelCost = 35;
constexpr float PriceRounding = 5;

int Round(float value) {
    return engine::SaturateToInt(std::nearbyintf(value));
}

/// Refuses a configuration that would make the world read past a table or loop for ever.
class ConfigCheck {
public:
    explicit ConfigCheck(const IIdleConfig& config) : _config(config) {}

    void Run() const {
        const auto& islands = _config.IdleIslands();
        for (int island = 0; island < std::ssize(islands); ++island) {
            Covers("IslandMultiplier", _config.IslandMultiplier().size(), island);
            Covers("LevelMultiplierStart", _config.LevelMultiplierStart().size(), island);
            // These tables are checked even with the balancing off, but only for islands 0 to 3,
            // the ones that Cost can look up in them.
            if (island < FirstUnbalancedIsland) {
                Covers("NewLevelMultiplierStart", _config.NewLevelMultiplierStart().size(), island);
                Covers("NewIdleFirstLevelConfig", _config.NewIdleFirstLevelConfig().size(), island);
                Covers("NewIdlePriceFactor1", _config.NewIdlePriceFactor1().size(), island);
                Covers("NewIdlePriceFactor2", _config.NewIdlePriceFactor2().size(), island);
            }
            // The checks above come first, because CheckArea indexes LevelMultiplierStart and the
            // two New tables by island without a check of its own.
            const auto& areas = islands[island].Areas;
            for (int area = 0; area < std::ssize(areas); ++area) {
                CheckArea(island, area, areas[area]);
            }
        }
        if (std::ssize(_config.NewIdleCooldownInSeconds()) < BalancedCooldownSteps) {
            Refuse("NewIdleCooldownInSeconds has {} entries, and the balancing needs {}",
                   _config.NewIdleCooldownInSeconds().size(), BalancedCooldownSteps);
        }
        CheckExperience();
    }

private:
    void CheckArea(int island, int area, const IdleAreaConfig& config) const {
        const std::string place = fmt::format("area {} of island {}", area, island);
        if (config.Buildings.empty()) {
            Refuse("{} has no building 0", place);
        }
        const auto checkLevels = [&](const char* kind, const auto& structures) {
            for (std::size_t index = 0; index < structures.size(); ++index) {
                // Without Levels a structure would get an empty table and a maximum level of -1 in
                // CreateStructure.
                if (structures[index].Levels.empty()) {
                    Refuse("{} {} of {} has no Levels", kind, index, place);
                }
            }
        };
        checkLevels("building", config.Buildings);
        checkLevels("decoration", config.Decorations);
        checkLevels("island upgrade", config.IslandUpgrades);
        Covers("AreaMultiplier", _config.AreaMultiplier().size(), area);
        Covers("BuildingExp", _config.BuildingExp().size(), area);
        Covers("IdleCooldownInSeconds", _config.IdleCooldownInSeconds().size(), area);
        Covers(fmt::format("LevelMultiplierStart {}", island),
               _config.LevelMultiplierStart()[island].Multiplier.size(), area);
        if (island < FirstUnbalancedIsland) {
            Covers(fmt::format("NewLevelMultiplierStart {}", island),
                   _config.NewLevelMultiplierStart()[island].Multiplier.size(), area);
            Covers(fmt::format("NewIdleFirstLevelConfig {}", island),
                   _config.NewIdleFirstLevelConfig()[island].Multiplier.size(), area);
        }
        // Islands that Cost prices by the old rule are held to this limit too: with the balancing
        // on, area 4 is refused on whichever island it lies.
        if (_config.EnableIdleExpBalancing() && area >= BalancedAreas) {
            Refuse("{} lies beyond the {} areas that the balanced cooldowns cover", place, BalancedAreas);
        }
    }

    /// Every idle level must need some experience, or the level-up loop never ends.
    void CheckExperience() const {
        for (const int required : _config.ExperienceBase()) {
            if (required <= 0) {
                Refuse("ExperienceBase holds {}, and every idle level needs more than 0", required);
            }
        }
        // With no list, a first requirement above 0 and a multiplier of at least 1 keep the need
        // from shrinking towards 0. Written as a negated >=, the test also refuses a multiplier
        // that is NaN.
        if (_config.ExperienceBase().empty() &&
            (IdleService::GetRequiredExperienceForLevel(0) <= 0 || !(_config.ExperienceMultiplier() >= 1))) {
            Refuse("ExperienceStart {} with ExperienceMultiplier {} lets an idle level need no experience",
                   _config.ExperienceStart(), _config.ExperienceMultiplier());
        }
    }

    void Covers(std::string_view table, std::size_t size, int index) const {
        if (index >= static_cast<int>(size)) {
            Refuse("{} has {} entries and needs one for index {}", table, size, index);
        }
    }

    template <class... Arguments>
    [[noreturn]] static void Refuse(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        throw engine::Error("{}: {}", ConfigName, fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    const IIdleConfig& _config;
};

/// The price step of the balanced costs runs on from level to level of one building.
class BuildingLevels {
public:
    // The cost base follows the balancing switch alone, not the island: with the balancing on,
    // islands from 4 up use the old formula but still multiply NewBaseValue.
    BuildingLevels(const IIdleConfig& config, int island, int area)
        : _config(config), _island(island), _area(area),
          _costBase(config.EnableIdleExpBalancing()
                        ? config.NewBaseValue()
                        : config.Difficulty() * static_cast<float>(config.BaseValue())),
          _priceFactor(island == 0 ? FirstIslandPriceFactor : LaterIslandPriceFactor) {}

    // Call once per level, from 0 upwards, on an object made for one building, since Cost carries
    // _step over from the call before. Level 0 earns nothing, as the income is a product with the
    // level.
    IdleBuildingLevelConfig Level(int level) {
        IdleBuildingLevelConfig result;
        result.Experience = _config.BuildingExp()[_area];
        // The product of base value and level is taken in 64 bits, so it cannot overflow int
        // before it becomes a float.
        const float income = _config.AreaMultiplier()[_area] *
                             static_cast<float>(static_cast<std::int64_t>(_config.BaseValue()) * level) *
                             _config.IslandMultiplier()[_island];
        result.CurrencyGain = Round(income);
        result.CurrencyCosts = Cost(level);
        return result;
    }

private:
    // The old rule needs no earlier call: with a start of 3, level 2 costs 2 + 3 - 1 = 4 times the
    // base. Under the balancing the first levels come from tables or a constant, and later ones
    // grow _step.
    int Cost(int level) {
        const bool isFirstArea = _island == 0 && _area == 0;
        if (!_config.EnableIdleExpBalancing() || _island >= FirstUnbalancedIsland) {
            const int start = _config.LevelMultiplierStart()[_island].Multiplier[_area];
            return Round(_costBase * static_cast<float>(level + start - 1));
        }
        // Levels 0 and 1 share the table's price, and both set the step that level 2 grows from.
        if (level <= 1 && !isFirstArea) {
            _step = static_cast<float>(_config.NewLevelMultiplierStart()[_island].Multiplier[_area]);
            return _config.NewIdleFirstLevelConfig()[_island].Multiplier[_area];
        }
        // The very first area leaves _step alone here; level 2 below sets it, so growth starts
        // with level 3.
        if (level <= 1) {
            return _config.NewIdleFirstLevelConfig()[0].Multiplier[0];
        }
        if (level == 2 && isFirstArea) {
            _step = static_cast<float>(_config.NewLevelMultiplierStart()[0].Multiplier[0]);
            return FirstAreaSecondLevelCost;
        }
        // MRound can return a multiple that is not whole when the second factor is a fraction, so
        // ceil makes the step whole: 4.5 becomes 5.
        const float grown = std::ceil(IdleInitializeIslandsSystem::MRound(
            _config.NewIdlePriceFactor1()[_island] * _step, _config.NewIdlePriceFactor2()[_island]));
        // Rounding can swallow the growth, and the step would then stay the same at every later
        // level. With a step of 4 and factors 1.1 and 1, 4.4 rounds back to 4, so the step becomes
        // 5.
        _step = grown == _step ? grown + 1 : grown;
        // The rounding to 5 comes before the price factor, so prices need not be multiples of 5: a
        // base of 11 and a step of 5 give 55, which costs 33 on the first island.
        return Round(_priceFactor * IdleInitializeIslandsSystem::MRound(_costBase * _step, PriceRounding));
    }

    const IIdleConfig& _config;
    int _island;
    int _area;
    float _costBase;
    float _priceFactor;
    float _step = 1;
};

using LevelTable = std::vector<std::shared_ptr<const IdleStructureConfig>>;

/// Decorations and island upgrades give the same experience at every level; only their number counts.
template <class Level>
LevelTable PlainLevels(std::size_t count, int experience) {
    LevelTable table;
    for (std::size_t level = 0; level < count; ++level) {
        auto config = std::make_shared<Level>();
        config->Experience = experience;
        if constexpr (std::is_same_v<Level, IdleIslandUpgradeLevelConfig>) {
            config->LevelCost = 1;
        }
        table.push_back(std::move(config));
    }
    return table;
}

GameEntity CreateStructure(GameContext& game, int island, const LevelTable& levels) {
    const GameEntity structure = game.CreateEntity();
    structure.AddIdleStructureOnIsland(island);
    // Levels count from 0, so a table of 4 entries has maximum level 3.
    structure.AddIdleStructureMaxLevel(static_cast<int>(levels.size()) - 1);
    structure.AddIdleStructureConfigs(levels);
    return structure;
}

} // namespace

void IdleInitializeConfigSystem::Initialize() {
    auto config = Assets::Require<ScriptableIdleConfig>(false, ConfigName);
    // The record goes in before the check, because the check also asks IdleService, whose call
    // there is given only a level and no record.
    _contexts.config.SetIdleConfig(config);
    ConfigCheck(*config).Run();
}

float IdleInitializeIslandsSystem::MRound(float value, float factor) {
    // With a factor of 5, 12 gives 10, 12.5 gives 10 and 17.5 gives 20. The factor must not be 0,
    // as it divides.
    return std::nearbyintf(value / factor) * factor;
}

void IdleInitializeIslandsSystem::Initialize() {
    const IIdleConfig& config = _contexts.config.idle();
    GameContext& game = _contexts.game;
    const auto& islands = config.IdleIslands();
    for (int island = 0; island < std::ssize(islands); ++island) {
        const GameEntity islandEntity = game.CreateEntity();
        islandEntity.AddIdleIsland(island);
        islandEntity.AddIdleIslandConfig(std::make_shared<const IdleIslandConfig>(islands[island]));
        const auto& areas = islands[island].Areas;
        for (int area = 0; area < std::ssize(areas); ++area) {
            game.CreateEntity().AddIdleArea(island, area);
            const IdleAreaConfig& areaConfig = areas[area];
            for (int index = 0; index < std::ssize(areaConfig.Buildings); ++index) {
                // Made anew for each building, so that no building inherits the price step of the
                // one before.
                BuildingLevels levels(config, island, area);
                LevelTable table;
                // Only the number of the building's Levels is read here; the values come from the
                // shared formulas.
                for (int level = 0; level < std::ssize(areaConfig.Buildings[index].Levels); ++level) {
                    table.push_back(std::make_shared<IdleBuildingLevelConfig>(levels.Level(level)));
                }
                CreateStructure(game, island, table).AddIdleBuilding(island, area, index);
            }
            for (int index = 0; index < std::ssize(areaConfig.Decorations); ++index) {
                const auto table = PlainLevels<IdleDecorationLevelConfig>(
                    areaConfig.Decorations[index].Levels.size(), config.DecorationExp());
                CreateStructure(game, island, table).AddIdleDecoration(island, area, index);
            }
            for (int index = 0; index < std::ssize(areaConfig.IslandUpgrades); ++index) {
                const auto table = PlainLevels<IdleIslandUpgradeLevelConfig>(
                    areaConfig.IslandUpgrades[index].Levels.size(), config.DecorationExp());
                CreateStructure(game, island, table).AddIdleIslandUpgrade(island, area, index);
            }
        }
    }
}

} // namespace Tolvane
