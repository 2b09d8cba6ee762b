// What the lifetime-value prediction service is told about the player.
#include "consent/LtvPredictionRequest.h"

#include "app/Version.h"
#include "app/time/TimeService.h"
#include "consent/LocaleService.h"
#include "engine/core/Numbers.h"
#include "model/Contexts.h"

namespace Tolvane {
namespace {

// Reads a component's Value from the context that EntityOf names for it. When the component is
// absent, the result is the zero of the Value's own type, so a count gives 0, a duration 0.0 and a
// permission false. The plain auto return hands back a copy.
template <class Component>
auto ValueOrZero(Contexts& contexts) {
    const auto& context = contexts.Of<ecs::EntityOf<Component>>();
    return context.template Has<Component>() ? context.template Get<Component>().Value
                                             : decltype(Component::Value){};
}

// Adds up the levels and not the structures: two structures at levels 3 and 2 give 5. The sum
// stops at the limit of int instead of overflowing.
int CountIdleUpgrades(const GameContext& game) {
    int upgrades = 0;
    for (const GameEntity structure : game.GetEntities(GameMatcher::IdleStructureLevel())) {
        upgrades = engine::SaturatingAdd(upgrades, structure.idleStructureLevel().Value);
    }
    return upgrades;
}

} // namespace

// Takes the whole picture in one go, without suspending. The country is whatever LocaleService
// holds at that moment, so it is empty until a region has been read.
LtvPredictionRequest LtvPredictionRequest::Gather(Contexts& contexts) {
    // Like highestLevel, gdprAnalytics and ltv below, this is read without a check for presence,
    // so these must be set before Gather is called.
    const engine::DateTime installed = contexts.app.appInstall().Value;
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new field goes in the same place in both. Both times are whole seconds held to the range of
    // int: an install at midnight on 2 January 1970 has a firstOpenTime of 86400.
    return {
        .gameBundleId = std::string(PackageIdentifier),
        .sessions = ValueOrZero<TotalSessionsComponent>(contexts),
        .idleCollects = ValueOrZero<TotalIdleCollectComponent>(contexts),
        .idleUpgrades = CountIdleUpgrades(contexts.game),
        .inters = ValueOrZero<TotalInterstitialsComponent>(contexts),
        .intersFirstSession = ValueOrZero<TotalInterstitialsFirstSessionComponent>(contexts),
        .rewards = ValueOrZero<TotalRewardedVideosComponent>(contexts),
        .rewardsFirstSession = ValueOrZero<TotalRewardedVideosFirstSessionComponent>(contexts),
        .skinsUnlocked = static_cast<int>(contexts.game.GetEntities(GameMatcher::SkinUnlocked()).size()),
        .retries = ValueOrZero<TotalLevelRetriesComponent>(contexts),
        .duration = ValueOrZero<TotalSessionLengthComponent>(contexts),
        .durationFirstSession = ValueOrZero<TotalSessionLengthFirstSessionComponent>(contexts),
        .levelStarts = ValueOrZero<TotalLevelStartsComponent>(contexts),
        .levelStartsFirstSession = ValueOrZero<TotalLevelStartsFirstSessionComponent>(contexts),
        .levelCompletes = ValueOrZero<TotalLevelCompletesComponent>(contexts),
        .levelCompletesFirstSession = ValueOrZero<TotalLevelCompletesFirstSessionComponent>(contexts),
        .maxLevel = contexts.game.highestLevel().Value,
        .platform = "android",
        .country = LocaleService::Instance().Region(),
        .notificationPermission = ValueOrZero<NotificationPermissionComponent>(contexts),
        .trackingLimited = IsAllowed(contexts.app.gdprAnalytics().Value),
        .firstOpenTime = engine::SaturateToInt((installed - engine::DateTime::UnixEpoch()).TotalSeconds()),
        .secondsSinceInstall =
            engine::SaturateToInt((TimeService::Instance().UtcNow() - installed).TotalSeconds()),
        .userLtv = contexts.app.ltv().Value,
    };
}

} // namespace Tolvane
