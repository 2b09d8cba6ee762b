// Paying out an area, the stars that fill chests, and the running total of everything collected.
#include "idle/collect/CollectSystems.h"

#include "analytics/TrackingService.h"
#include "app/time/TimeService.h"
#include "economy/Grants.h"
#include "economy/Payouts.h"
#include "engine/core/Numbers.h"
#include "engine/tween/Tween.h"
#include "idle/IdleService.h"
#include "idle/experience/ExperienceSystems.h"
#include "idle/world/WorldSystems.h"
#include "model/config/IdleConfig.h"
#include "services/audio/AudioRequests.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

namespace {

constexpr const char* StarsKey = "Idle.Stars";
constexpr const char* BoxCountKey = "Idle.BoxCount";
constexpr const char* ChestPopup = "IdleBoxPopUp";

} // namespace

IdleAreaCollectSystem::IdleAreaCollectSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::IdleAreaCollect().Added()) {}

// The income is read without a check in `Execute`, so an area that has no gain by then must be
// dropped here.
bool IdleAreaCollectSystem::Filter(GameEntity entity) const {
    return entity.doIdleAreaCollect() && entity.hasIdleAreaCurrencyGain();
}

void IdleAreaCollectSystem::Execute(const Entities& areas) {
    GameContext& game = _contexts.game;
    const bool inStars = _contexts.config.idle().UseChestSystem();
    const engine::DateTime now = TimeService::Instance().UtcNow();
    // Sound and haptic stand outside the loop: five areas collected in one batch give one sound
    // and one tap, not five.
    GameAudioContextExtenstion::CreateGameAudio(_contexts.audio, _contexts.config.idle().SfxCollectArea());
    _contexts.app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Light);
    for (const GameEntity area : areas) {
        const int income = area.idleAreaCurrencyGain().Value;
        if (inStars) {
            // Chest mode credits the same income twice, as stars and as experience; the source
            // component on the area only decides where the experience appears to come from.
            GameContextExperienceExtensions::CollectStar(game, income);
            if (area.hasCurrencySourceWorld()) {
                GameContextExperienceExtensions::CollectExperienceAt(game, area.currencySourceWorld().Value,
                                                                     income);
            } else if (area.hasCurrencySourceScreen()) {
                GameContextExperienceExtensions::CollectExperienceAt(game, area.currencySourceScreen().Value,
                                                                     income);
            } else {
                GameContextExperienceExtensions::CollectExperience(game, income);
            }
        } else if (area.hasCurrencySourceWorld()) {
            GameContextCurrencyExtensions::CollectCurrencyAt(game, area.currencySourceWorld().Value, income);
        } else if (area.hasCurrencySourceScreen()) {
            GameContextCurrencyExtensions::CollectCurrencyAt(game, area.currencySourceScreen().Value, income);
        } else {
            GameContextCurrencyExtensions::CollectCurrency(game, income);
        }
        GameStateContext& state = _contexts.gameState;
        state.ReplaceTotalIdleCollect(engine::SaturatingAdd(state.totalIdleCollect().Value, income));
        game.ReplaceIdleCollectCurrency(income);
        area.ReplaceIdleLastCollected(now);
        // An area without `IdleArea` has been paid, totalled and stamped by now; it only misses
        // the report, whose details need the island and area index.
        if (!area.hasIdleArea()) {
            continue;
        }
        const std::string details =
            fmt::format("{}_{}", area.idleArea().IslandIndex, area.idleArea().AreaIndex);
        if (inStars) {
            // `CollectStar` has already run, so the balance reported here includes this income.
            TrackingService::Instance().TrackCurrencyReceived("idle", income, game.idleStar().Value, details,
                                                              "star");
        } else {
            Payouts::Report<Coins>(game, income, {"idle", details});
        }
    }
}

IdleStarsUserDataSystem::IdleStarsUserDataSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::IdleStar().AddedOrRemoved(),
                     GameMatcher::IdleClaimedBoxCount().AddedOrRemoved()) {}

void IdleStarsUserDataSystem::Initialize() {
    _contexts.game.ReplaceIdleStar(UserData::ReadCount(StarsKey, "island stars"));
    _contexts.game.ReplaceIdleClaimedBoxCount(UserData::ReadCount(BoxCountKey, "count of island chests"));
}

// Writes both values whichever of them changed, so the stored stars and chest count come from the
// same moment.
void IdleStarsUserDataSystem::Execute(const Entities&) {
    UserData::Write(StarsKey, _contexts.game.idleStar().Value);
    UserData::Write(BoxCountKey, _contexts.game.idleClaimedBoxCount().Value);
}

IdleClaimBoxSystem::IdleClaimBoxSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::IdleStar().AddedOrRemoved(),
                     GameMatcher::IdleClaimedBoxCount().AddedOrRemoved()) {}

bool IdleClaimBoxSystem::Filter(GameEntity entity) const {
    return _contexts.config.idle().UseChestSystem() &&
           (entity.hasIdleStar() || entity.hasIdleClaimedBoxCount());
}

// The price depends on the number of chests claimed, so a claim moves the threshold as well as the
// balance. Until both values exist nothing counts as covered.
bool IdleClaimBoxSystem::IsCovered() const {
    const GameContext& game = _contexts.game;
    return game.hasIdleStar() && game.hasIdleClaimedBoxCount() &&
           game.idleStar().Value >= IdleService::GetRequiredStarForChest(game.idleClaimedBoxCount().Value);
}

void IdleClaimBoxSystem::Execute(const Entities&) {
    GameContext& game = _contexts.game;
    // The popup takes the stars while it is still on the screen; the next chest waits until it has gone.
    if (IsPopupShown()) {
        return;
    }
    // A claimed count that differs from the one noted in `_pending` means the waiting chest is
    // already settled. Releasing it also stops its delay, and `Offer` can then look at the next
    // chest.
    if (_pending && *_pending != game.idleClaimedBoxCount().Value) {
        Release();
    }
    Offer();
}

// False in two different cases: the popup has not been opened yet, or it was opened and its entity
// is gone. `Cleanup` tells them apart by `_isShown`.
bool IdleClaimBoxSystem::IsPopupShown() const {
    return _isShown && _popup && !_popup.isDestroyed();
}

// `_pending` is the guard against doubles: star changes that arrive during the delay or while the
// popup is up start no second chest. No stars are taken here; the balance stays as it is while the
// chest waits.
void IdleClaimBoxSystem::Offer() {
    GameContext& game = _contexts.game;
    if (_pending || !IsCovered() || !IdleWorldState::IsOpen(_contexts)) {
        return;
    }
    const int balance = game.idleStar().Value;
    const int required = IdleService::GetRequiredStarForChest(game.idleClaimedBoxCount().Value);
    TrackingService::Instance().TrackCurrencySpend("idle_gift", required, balance, "", "star");
    // Noting the count, not just a flag, is what later lets `Execute` and `Cleanup` see whether
    // this very chest was claimed.
    _pending = game.idleClaimedBoxCount().Value;
    _delay = engine::tween::DelayedCall(this, PopupDelaySeconds, [this] { Open(); }).Unscaled();
}

void IdleClaimBoxSystem::Open() {
    // The world may have closed, or the stars gone elsewhere, while the chest waited.
    if (!IdleWorldState::IsOpen(_contexts) || !IsCovered()) {
        // Without this release `_pending` would stay set and block every later offer for the same
        // count.
        Release();
        return;
    }
    _popup = ViewGameContextExtension::CreateAppPopup(_contexts.game, ChestPopup, false);
    _isShown = true;
}

// Notices that the popup has gone, which need not come with a change of stars that would run
// `Execute`.
void IdleClaimBoxSystem::Cleanup() {
    if (!_pending || !_isShown || IsPopupShown()) {
        return;
    }
    // A popup closed without its chest being claimed frees the chest for the next change of the stars; one
    // that claimed it lets the stars left over open the next at once.
    const bool isClaimed = _contexts.game.idleClaimedBoxCount().Value != *_pending;
    Release();
    if (isClaimed) {
        Offer();
    }
}

// Clears the four fields together, since a leftover in one would misstate the others. Killing the
// delay keeps a chest that was let go from opening its popup afterwards.
void IdleClaimBoxSystem::Release() {
    _pending.reset();
    _popup = {};
    _isShown = false;
    _delay.Kill();
}

} // namespace Tolvane
