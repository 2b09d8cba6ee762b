// What each area earns, when it may be collected again, and when it was collected last.
#include "idle/areas/AreaSystems.h"

#include "app/storage/UserData.h"
#include "app/time/TimeService.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "idle/IdleService.h"
#include "model/config/IdleConfig.h"
#include "services/localization/Localization.h"
#include "services/notifications/NotificationService.h"

#include <cmath>

namespace Tolvane {

namespace {

constexpr engine::Logger Log("Idle");
// Each bonus level adds 5 percent of the base income; the levels add up and do not compound.
constexpr float BonusPerLevel = 0.05F;
constexpr double FirstCooldownSeconds = 5;
constexpr double ShortestNotificationSeconds = 60;
/// Of a damaged text, for the log.
constexpr std::size_t LongestQuote = 40;

engine::DateTime UtcNow() {
    return TimeService::Instance().UtcNow();
}

} // namespace

IdleAreaCurrencyGainSystem::IdleAreaCurrencyGainSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::IdleCurrencyGain().AddedOrRemoved()),
      _bonuses(contexts.game.GetGroup(
          GameMatcher::AnyOf(GameMatcher::IdleDecoration(), GameMatcher::IdleIslandUpgrade()))) {}

// 3 bonus levels on a base of 100 give a factor of 1.15 and an income of 115. Halves go to the
// even number in the default rounding mode, so 1 level on a base of 10 gives 10.5 and pays 10. A
// result beyond the int range stops at its end.
int IdleAreaCurrencyGainSystem::Income(int bonusLevels, int baseGain) {
    const float factor = static_cast<float>(bonusLevels) * BonusPerLevel + 1.0F;
    return engine::SaturateToInt(std::nearbyintf(factor * static_cast<float>(baseGain)));
}

bool IdleAreaCurrencyGainSystem::Filter(GameEntity entity) const {
    return entity.hasIdleCurrencyGain() && entity.hasIdleBuilding();
}

void IdleAreaCurrencyGainSystem::Execute(const Entities& buildings) {
    const engine::DateTime now = UtcNow();
    std::vector<std::pair<int, int>> places;
    for (const GameEntity building : buildings) {
        const std::pair place{building.idleBuilding().IslandIndex, building.idleBuilding().AreaIndex};
        // Several buildings of one area may change in the same frame; keeping each place once
        // means that its area is worked out once.
        if (std::ranges::find(places, place) == places.end()) {
            places.push_back(place);
        }
    }
    for (const auto& [island, area] : places) {
        int bonusLevels = 0;
        for (const GameEntity bonus : _bonuses) {
            // The group matches either component, so an entity without a decoration has an island
            // upgrade and the second branch can read it.
            const int bonusIsland = bonus.hasIdleDecoration() ? bonus.idleDecoration().IslandIndex
                                                              : bonus.idleIslandUpgrade().IslandIndex;
            // Bonuses count for the whole island, whichever area they stand in; one without a
            // level yet adds nothing.
            if (bonusIsland == island && bonus.hasIdleStructureLevel()) {
                // The sum stops at the largest int instead of wrapping round to a negative bonus.
                bonusLevels = engine::SaturatingAdd(bonusLevels, bonus.idleStructureLevel().Value);
            }
        }
        const GameEntity areaEntity = _contexts.game.GetEntityWithIdleArea(island, area);
        if (!areaEntity) {
            continue;
        }
        int baseGain = 0;
        // Goes over every building of the area, not just the changed ones, because the income is
        // rebuilt from nothing each time.
        for (const GameEntity building : _contexts.game.GetEntitiesWithIdleBuilding(island, area)) {
            if (building.hasIdleCurrencyGain()) {
                baseGain = engine::SaturatingAdd(baseGain, building.idleCurrencyGain().Value);
            }
        }
        // An area's first cooldown starts when it begins to earn.
        if (areaEntity.hasIdleAreaCurrencyGain() && areaEntity.idleAreaCurrencyGain().Value == 0) {
            // Has to run before the new income is stored, since it looks at the old one. An area
            // with no income component yet, as after loading, is left alone, so its stored collect
            // moment survives.
            areaEntity.ReplaceIdleLastCollected(now);
        }
        areaEntity.ReplaceIdleAreaCurrencyGain(Income(bonusLevels, baseGain));
    }
}

IdleCollectTimeSystem::IdleCollectTimeSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::IdleLastCollected().Added()) {}

bool IdleCollectTimeSystem::Filter(GameEntity entity) const {
    return entity.hasIdleLastCollected();
}

void IdleCollectTimeSystem::Execute(const Entities& areas) {
    GameContext& game = _contexts.game;
    for (const GameEntity area : areas) {
        const engine::DateTime last = area.idleLastCollected().Value;
        if (game.isIdleFirstCooldown()) {
            // During the first cooldown the level, the table and the multiplier are all passed
            // over: the area is ready 5 seconds after its last collect.
            area.ReplaceIdleCollectTime(last.AddSeconds(FirstCooldownSeconds));
            continue;
        }
        int islandIndex = 0;
        int areaIndex = 0;
        if (area.hasIdleArea()) {
            islandIndex = area.idleArea().IslandIndex;
            areaIndex = area.idleArea().AreaIndex;
        }
        const GameEntity first = game.GetEntityWithIdleBuilding(islandIndex, areaIndex, 0);
        // The level of building 0 stands for the whole area; if that building is missing or has no
        // level, the area counts as level 0.
        const int level = first && first.hasIdleStructureLevel() ? first.idleStructureLevel().Value : 0;
        const float multiplier = game.hasIdleMultipliers() ? game.idleMultipliers().Value : 1.0F;
        const int cooldown = IdleService::GetCollectCooldownSeconds(islandIndex, areaIndex, level);
        // Whole milliseconds, halves away from zero; the date saturates at either end of its range.
        const auto waitFor = [cooldown](float factor) {
            // A cooldown of 90 s with a multiplier of 0.5 waits 45 s, or 45,000 ms. The factor is
            // a parameter because the same sum is done again with 1 when the multiplier proves
            // unusable.
            const float seconds = factor * static_cast<float>(cooldown);
            return engine::TimeSpan::FromTicks(engine::SaturateToInt64(
                std::round(static_cast<double>(seconds) * 1000.0) * engine::TimeSpan::TicksPerMillisecond));
        };
        engine::TimeSpan wait = waitFor(multiplier);
        // A remote factor that makes the wait outlast the clock is none that was meant: the designed
        // cooldown stands, or the area would never pay again.
        if (wait > engine::DateTime::FromTicks(engine::DateTime::MaxTicks) - UtcNow()) {
            Log.Warn("The idle multiplier {} makes a cooldown of {} s outlast the clock; it counts as 1",
                     multiplier, cooldown);
            wait = waitFor(1.0F);
        }
        // A collect whose cooldown would end past the clock's last date is no real one, and counts as the
        // clock's first moment, as the stored text of one does.
        const bool real = wait.Ticks() <= 0 || last.Ticks() <= engine::DateTime::MaxTicks - wait.Ticks();
        // A collect stored at the clock's last date with a cooldown of 60 s gives a collect time
        // one minute after the clock's first moment, which is long past, so the area is ready once
        // it earns.
        area.ReplaceIdleCollectTime((real ? last : engine::DateTime::FromTicks(0)) + wait);
    }
    // Cleared after the loop, so that all areas handled in this run share the short first wait.
    game.isIdleFirstCooldown(false);
}

IdleReadyToCollectSystem::IdleReadyToCollectSystem(Contexts& contexts)
    : System(contexts), _areas(contexts.game.GetGroup(
                            GameMatcher::AllOf(GameMatcher::IdleArea(), GameMatcher::IdleCollectTime()))) {}

// Checked every frame, because the mere passing of time changes no component that could trigger a
// reaction.
void IdleReadyToCollectSystem::Execute() {
    const engine::DateTime now = UtcNow();
    // Setting the flag leaves the group as it is, so it is walked without a copy.
    for (const GameEntity area : _areas) {
        const bool earns = area.hasIdleAreaCurrencyGain() && area.idleAreaCurrencyGain().Value >= 1;
        // The flag is set in both directions, so a new collect time in the future takes it away
        // again. At the exact collect time the area is not ready yet, only after it.
        area.isIdleAreaReadyToCollect(earns && area.idleCollectTime().Value < now);
    }
}

IdleAreaLastCollectedUserDataSystem::IdleAreaLastCollectedUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::IdleLastCollected().Added()) {}

// Area 2 is stored as "Game.Idle.Area.2.LastCollected" on island 0 and as
// "Game.Idle.Area.1-2.LastCollected" on island 1. Changing either form cuts players off from the
// moments they have stored.
std::string IdleAreaLastCollectedUserDataSystem::KeyOf(int islandIndex, int areaIndex) {
    return islandIndex == 0 ? fmt::format("Game.Idle.Area.{}.LastCollected", areaIndex)
                            : fmt::format("Game.Idle.Area.{}-{}.LastCollected", islandIndex, areaIndex);
}

void IdleAreaLastCollectedUserDataSystem::Initialize() {
    const engine::DateTime now = UtcNow();
    for (const GameEntity area : _contexts.game.GetGroup(GameMatcher::IdleArea()).GetEntities()) {
        const auto& [island, index] = area.idleArea();
        std::string key = KeyOf(island, index);
        // An area on a later island with nothing stored borrows the moment of the same area on
        // island 0. If that is missing too, the moment is now and a full cooldown begins.
        if (!UserData::Has(key)) {
            key = KeyOf(0, index);
        }
        engine::DateTime moment = now;
        if (UserData::Has(key)) {
            // Text that is no moment of the clock counts as its first, which makes the area ready as soon
            // as it earns: the player neither waits for it again nor is paid twice, since the income is the
            // same at any later moment.
            const std::string text = UserData::Read(key, std::string());
            const std::optional<std::int64_t> ticks = engine::ParseInt64(text);
            // Both ends of the clock are valid; a negative number or one past the last date is
            // treated like unreadable text.
            if (ticks && *ticks >= 0 && *ticks <= engine::DateTime::MaxTicks) {
                moment = engine::DateTime::FromTicks(*ticks);
            } else {
                Log.Warn("The stored moment {} is \"{}\", which is no moment of the clock; the area is ready "
                         "as soon as it earns",
                         key, text.substr(0, LongestQuote));
                moment = engine::DateTime::FromTicks(0);
            }
        }
        // This replacement triggers the system's own Execute, so a borrowed or repaired moment is
        // then written under the area's own key. It also makes the collect time be worked out from
        // it.
        area.ReplaceIdleLastCollected(moment);
    }
}

bool IdleAreaLastCollectedUserDataSystem::Filter(GameEntity entity) const {
    return entity.hasIdleLastCollected() && entity.hasIdleArea();
}

void IdleAreaLastCollectedUserDataSystem::Execute(const Entities& areas) {
    for (const GameEntity area : areas) {
        // Written as a plain number of ticks, the form that Initialize parses back.
        UserData::Write(KeyOf(area.idleArea().IslandIndex, area.idleArea().AreaIndex),
                        std::to_string(area.idleLastCollected().Value.Ticks()));
    }
}

IdleReadyToCollectNotificationsSystem::IdleReadyToCollectNotificationsSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::IdleCollectTime().AddedOrRemoved()),
      _timed(contexts.game.GetGroup(GameMatcher::IdleCollectTime())) {}

bool IdleReadyToCollectNotificationsSystem::Filter(GameEntity entity) const {
    return entity.hasIdleArea() && entity.hasIdleCollectTime();
}

// The changed entities do not matter here: one notification serves all areas, so every change
// looks at all of them afresh.
void IdleReadyToCollectNotificationsSystem::Execute(const Entities&) {
    const Localization& texts = *_contexts.app.localization().value;
    NotificationService& notifications = NotificationService::Instance();
    // Cancelled before any of the early returns, so that no notification for an outdated time
    // stays scheduled when there is nothing new to announce.
    notifications.CancelNotification(NotificationId);
    if (_timed.empty()) {
        return;
    }
    const engine::DateTime now = TimeService::Instance().Now();
    const engine::DateTime utcNow = UtcNow();
    _times.clear();
    for (const GameEntity area : _timed) {
        _times.push_back(area.idleCollectTime().Value);
    }
    // Sorting makes the first match below the soonest one. Times already past are skipped, so an
    // area that is ready now does not hide one that is still waiting.
    std::ranges::sort(_times);
    // A collect time at the clock's last date is one that saturated there, and no moment that will come.
    const engine::DateTime lastDate = engine::DateTime::FromTicks(engine::DateTime::MaxTicks);
    const auto next = std::ranges::find_if(
        _times, [utcNow, lastDate](engine::DateTime time) { return time > utcNow && time < lastDate; });
    // When no time matches, the default date stands in for it; the span comes out negative and the
    // check below ends the method.
    const engine::TimeSpan span = (next == _times.end() ? engine::DateTime() : *next) - utcNow;
    // Only the soonest time is weighed: with areas ready in 45 seconds and in an hour, nothing is
    // scheduled, since 45 is under the minimum of 60.
    if (span.Ticks() < 0 || span.TotalSeconds() < ShortestNotificationSeconds) {
        return;
    }
    platform::Notification notification = notifications.CreateNotification();
    notification.Id = NotificationId;
    notification.Title = texts.IdleNotificationTitle();
    notification.Body = texts.IdleNotificationDescription();
    // Collect times are in UTC while delivery is set on the clock of Now, so the wait is measured
    // in UTC and then added to Now. Using the collect time directly would be off by the difference
    // between the two.
    notification.DeliveryTime = now + span;
    notifications.ScheduleNotification(notification);
}

} // namespace Tolvane
