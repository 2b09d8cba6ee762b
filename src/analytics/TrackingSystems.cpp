// The systems that turn changes of the game's state into events.
#include "analytics/TrackingSystems.h"

#include "analytics/TrackingService.h"
#include "app/web/HttpUtility.h"
#include "engine/core/Strings.h"
#include "model/config/AppConfig.h"

#include <array>

namespace Tolvane {

namespace {

/// Words that say what kind of view it is, and not which.
constexpr std::array<std::string_view, 3> ScreenNameFilters{"popup", "menu", "screen"};

// A template, so that it takes both a link's query and a push message's data. A missing id gives
// an empty text, and the opening is still reported.
template <class Map>
std::string IdAmong(const Map& values) {
    const auto id = values.find("id");
    return id != values.end() ? id->second : "";
}

} // namespace

TrackAggregatedAdRevenueSystem::TrackAggregatedAdRevenueSystem(Contexts& contexts)
    : ReactiveSystem(contexts, AppMatcher::TotalInterstitials().Added()) {}

bool TrackAggregatedAdRevenueSystem::Filter(AppEntity entity) const {
    return entity.hasTotalInterstitials();
}

void TrackAggregatedAdRevenueSystem::Execute(const Entities&) {
    const IAppConfig& config = _contexts.config.app();
    // Widened to 64 bits before the subtraction, so that the difference cannot overflow an int.
    const std::int64_t beyondFirst =
        std::int64_t{_contexts.app.totalInterstitials().Value} - config.AggregatedAdRevenueMinInterstitial();
    const int interval = config.AggregatedAdRevenueInterval();
    // With a minimum of 10 and an interval of 5, this reports at 10, 15, 20 and so on. An interval
    // of 0 reports at 10 alone, and testing for it first avoids a division by zero. The test for a
    // positive difference is needed too: at 5 interstitials the difference is -5, which also
    // divides evenly.
    if (beyondFirst == 0 || (beyondFirst > 0 && interval != 0 && beyondFirst % interval == 0)) {
        TrackingService::Instance().TrackAggregatedAdRevenue(_contexts.app.aggregatedAdRevenue().Value);
        // Starts the next sum. It has to follow the report, which reads the old one.
        _contexts.app.ReplaceAggregatedAdRevenue(0);
    }
}

TrackConsentAlertConfigSystem::TrackConsentAlertConfigSystem(Contexts& contexts)
    : ReactiveSystem(contexts, AppMatcher::AllServicesInitialized().Added()) {}

bool TrackConsentAlertConfigSystem::Filter(AppEntity entity) const {
    return entity.areAllServicesInitialized();
}

void TrackConsentAlertConfigSystem::Execute(const Entities&) {}

TrackDynamicLinkSystem::TrackDynamicLinkSystem(Contexts& contexts)
    : ReactiveSystem(contexts, AppMatcher::DynamicLink().Added()) {}

bool TrackDynamicLinkSystem::Filter(AppEntity entity) const {
    return entity.hasDynamicLink();
}

// Leaves the link in the context for the processors, which consume it. DynamicLinkSystems adds
// this system in its constructor, ahead of processors added later, so the link is still there to
// read.
void TrackDynamicLinkSystem::Execute(const Entities&) {
    TrackingService::Instance().TrackNotificationOpen(
        IdAmong(HttpUtility::ParseQueryString(HttpUtility::Uri{_contexts.app.dynamicLink().Value})));
}

TrackNotificationSystem::TrackNotificationSystem(Contexts& contexts)
    : ReactiveSystem(contexts, AppMatcher::FirebaseMessagingMessage().Added()) {}

bool TrackNotificationSystem::Filter(AppEntity entity) const {
    return entity.hasFirebaseMessagingMessage();
}

void TrackNotificationSystem::Execute(const Entities&) {
    TrackingService::Instance().TrackNotificationOpen(
        IdAmong(_contexts.app.firebaseMessagingMessage().Value.Data));
}

TrackNetworkStatusSystem::TrackNetworkStatusSystem(Contexts& contexts)
    : ReactiveSystem(contexts, AppMatcher::AllServicesInitialized().Added(),
                     AppMatcher::NetworkStatus().Added()) {}

// Either trigger can come first. A status set during start-up is held back here, and is reported
// when AllServicesInitialized is added.
bool TrackNetworkStatusSystem::Filter(AppEntity) const {
    return _contexts.app.areAllServicesInitialized() && _contexts.app.hasNetworkStatus();
}

void TrackNetworkStatusSystem::Execute(const Entities&) {
    TrackingService::Instance().TrackNetworkStatus(_contexts.app.networkStatus().Value);
}

TrackSkinSelectedSystem::TrackSkinSelectedSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::SkinChangedTrackRequest().Added()),
      _selections(contexts.game.GetGroup(GameMatcher::SkinSelected())) {}

void TrackSkinSelectedSystem::Initialize() {
    ReportChanges();
}

bool TrackSkinSelectedSystem::Filter(GameEntity entity) const {
    return entity.isSkinChangedTrackRequest();
}

void TrackSkinSelectedSystem::Execute(const Entities& entities) {
    // A request names no skin. However many were collected together, they are marked as destroyed
    // and answered by one comparison of all selections.
    for (const GameEntity request : entities) {
        request.isDestroyed(true);
    }
    ReportChanges();
}

// Compares each selection with the SkinPreviousSelected entity of the same type, which remembers
// what was seen last. If A is remembered and B is selected, B is remembered and one event goes
// out; a second call finds B twice and sends nothing.
void TrackSkinSelectedSystem::ReportChanges() {
    GameContext& game = _contexts.game;
    for (const GameEntity entity : _selections.GetEntities()) {
        const SkinSelectedComponent& selected = entity.skinSelected();
        const GameEntity previous = game.GetEntityWithSkinPreviousSelected(selected.Type);
        if (!previous) {
            // The first selection seen of a type is only remembered, without an event, as there is
            // nothing to compare it with.
            game.CreateEntity().AddSkinPreviousSelected(selected.Type, selected.Id);
        } else if (previous.skinPreviousSelected().Id != selected.Id) {
            previous.ReplaceSkinPreviousSelected(selected.Type, selected.Id);
            TrackingService::Instance().TrackSkinSelected(selected.Type, selected.Id,
                                                          game.completedLevels().Value);
        }
    }
}

TrackSkinUnlockedSystem::TrackSkinUnlockedSystem(Contexts& contexts)
    : ReactiveSystem(contexts, GameMatcher::SkinUnlocked().Added()) {}

// A skin unlocked while it is still SkinInitializing is not reported. Only SkinUnlocked triggers
// this system, so removing SkinInitializing later does not bring the skin back.
bool TrackSkinUnlockedSystem::Filter(GameEntity entity) const {
    return entity.isSkinUnlocked() && !entity.isSkinInitializing() && entity.hasSkinId() &&
           entity.hasSkinType();
}

void TrackSkinUnlockedSystem::Execute(const Entities& entities) {
    GameContext& game = _contexts.game;
    // Keeps its default values when no details were left, and the skins are then reported with
    // those.
    SkinUnlockTrackingComponent origin;
    if (game.hasSkinUnlockTracking()) {
        // Copied before the component is removed, because the loop below still needs the details.
        // The removal keeps them from being attached to a later unlock; all skins of this batch
        // share them.
        origin = game.skinUnlockTracking();
        game.RemoveSkinUnlockTracking();
    }
    for (const GameEntity skin : entities) {
        TrackingService::Instance().TrackSkinUnlocked(skin.skinType().Value, skin.skinId().Value,
                                                      game.completedLevels().Value, origin.Details,
                                                      origin.UnlockType);
    }
}

TrackTopModalSystem::TrackTopModalSystem(Contexts& contexts)
    : System(contexts), _modals(contexts.game), _ads(contexts.app) {
    _modals.Watch(GameMatcher::ModalHistory().Added());
    // The ad is a flag on the context, so its removal has to be watched as well, to report the
    // screen that reappears.
    _ads.Watch(AppMatcher::ShowingAd().AddedOrRemoved());
}

// This is a plain System, so it has to pass activation on to its two collectors itself.
void TrackTopModalSystem::ActivateReactiveSystems() {
    _modals.Activate();
    _ads.Activate();
}

void TrackTopModalSystem::DeactivateReactiveSystems() {
    _modals.Deactivate();
    _ads.Deactivate();
}

void TrackTopModalSystem::Execute() {
    if (_modals.Collected().empty() && _ads.Collected().empty()) {
        return;
    }
    // Both are cleared whichever of them had something, so changes to modals and ads in the same
    // pass give one report.
    _modals.Clear();
    _ads.Clear();

    // For a game named Chess, the asset "Chess Shop Popup" arrives in lower case, becomes
    // "chessshoppopup", then "shoppopup" and at last "shop". A name made only of filter words ends
    // up empty.
    std::string screen = engine::ReplaceAll(TopName(), " ", "");
    OptionalText game;
    if (_contexts.app.isActiveGame()) {
        game = _contexts.app.activeGameEntity().game().GameName;
        screen = engine::ReplaceAll(screen, engine::ToLower(*game), "");
    }
    for (const std::string_view filter : ScreenNameFilters) {
        screen = engine::ReplaceAll(screen, filter, "");
    }
    TrackingService::Instance().TrackScreen(game, screen);
}

// An ad wins over an open modal, and the last entry of the history over those before it. Each
// result is in lower case, which the replacements in Execute() rely on.
std::string TrackTopModalSystem::TopName() const {
    if (_contexts.app.isShowingAd()) {
        return "ad";
    }
    if (_contexts.game.hasModalHistory() && !_contexts.game.modalHistory().Value.empty()) {
        return engine::ToLower(_contexts.game.modalHistory().Value.back().asset().Value);
    }
    return "game";
}

} // namespace Tolvane
