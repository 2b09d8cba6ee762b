// The rules of the idle world that its systems and views share.
#include "idle/IdleService.h"

#include "app/extensions/CollectionExtensions.h"
#include "engine/core/Numbers.h"
#include "model/Contexts.h"
#include "model/config/IdleConfig.h"
#include "services/localization/Localization.h"

#include <cmath>

namespace Tolvane {

namespace {

constexpr int NotificationIdBase = 8000;
constexpr float ChestGrowth = 1.07F;

/// One row of the balanced cooldown table: up to `HighestLevel`, the area waits for entry `Entry`.
struct CooldownStep {
    int HighestLevel;
    int Entry;
};

constexpr int AnyLevel = std::numeric_limits<int>::max();

// The first island starts quicker, and its first area falls back to its shortest wait for levels 10 to 13.
constexpr std::array<std::array<CooldownStep, 4>, 3> FirstIslandSteps{{
    {{{5, 0}, {9, 1}, {13, 0}, {AnyLevel, 2}}},
    {{{10, 2}, {AnyLevel, 3}, {AnyLevel, 3}, {AnyLevel, 3}}},
    {{{10, 3}, {AnyLevel, 4}, {AnyLevel, 4}, {AnyLevel, 4}}},
}};
constexpr std::array<std::array<CooldownStep, 3>, 4> LaterIslandSteps{{
    {{{6, 1}, {13, 2}, {AnyLevel, 3}}},
    {{{12, 3}, {AnyLevel, 4}, {AnyLevel, 4}}},
    {{{10, 4}, {AnyLevel, 5}, {AnyLevel, 5}}},
    {{{8, 5}, {AnyLevel, 6}, {AnyLevel, 6}}},
}};

template <std::size_t Size>
int EntryFor(const std::array<CooldownStep, Size>& steps, int level) {
    return std::ranges::find_if(steps,
                                [level](const CooldownStep& step) { return level <= step.HighestLevel; })
        ->Entry;
}

/// The entry of the balanced table, or none for an area that the table does not cover.
std::optional<int> BalancedEntry(int islandIndex, int areaIndex, int buildingLevel) {
    if (areaIndex < 0) {
        return std::nullopt;
    }
    if (islandIndex == 0 && areaIndex < std::ssize(FirstIslandSteps)) {
        return EntryFor(FirstIslandSteps[areaIndex], buildingLevel);
    }
    if (areaIndex < std::ssize(LaterIslandSteps)) {
        return EntryFor(LaterIslandSteps[areaIndex], buildingLevel);
    }
    return std::nullopt;
}

const IIdleConfig& Config() {
    return Contexts::sharedInstance().config.idle();
}

} // namespace

int IdleService::GetRequiredExperienceForLevel(int level) {
    const IIdleConfig& config = Config();
    if (!config.ExperienceBase().empty()) {
        return IListExtensions::GetAtIndexClamped(config.ExperienceBase(), level);
    }
    const float power = std::pow(config.ExperienceMultiplier(), static_cast<float>(level));
    const float tenths = power * static_cast<float>(config.ExperienceStart()) / 10.0F;
    return engine::SaturateToInt(std::nearbyintf(tenths) * 10.0F);
}

int IdleService::GetRequiredStarForChest(int chestIndex) {
    const float tens = std::pow(ChestGrowth, static_cast<float>(chestIndex)) * 10.0F;
    return engine::SaturateToInt(std::ceil(tens) * 10.0F);
}

int IdleService::GetCollectCooldownSeconds(int islandIndex, int areaIndex, int buildingLevel) {
    const IIdleConfig& config = Config();
    if (!config.EnableIdleExpBalancing()) {
        return config.IdleCooldownInSeconds().at(areaIndex);
    }
    const std::optional<int> entry = BalancedEntry(islandIndex, areaIndex, buildingLevel);
    return entry ? config.NewIdleCooldownInSeconds().at(*entry) : 0;
}

int IdleService::GetNotificationId(int area) {
    return NotificationIdBase + area;
}

std::string IdleService::GetAreaName(int area) {
    return Contexts::sharedInstance().app.localization().value->Item(fmt::format("IdleArea{}", area));
}

} // namespace Tolvane
