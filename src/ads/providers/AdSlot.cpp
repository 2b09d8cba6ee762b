// One full-screen ad format of the mediation SDK.
#include "ads/providers/AdSlot.h"

#include "app/random/RandomService.h"

#include <utility>

namespace Tolvane {

namespace {

// A network that stays silent in the middle of a show would hold back every later ad of its kind, and the
// player with it. So a show is given up as failed after these seconds of the game's own running time.
/// From the show to the ad on the screen, or to the network's word that it cannot show it.
constexpr float ShowAnswerSeconds = 10;
/// From the ad on the screen to its end, counted only while the game runs: on a phone it stands still while
/// an ad holds the screen, and here a full-screen ad holds its scaled time still. An ad that the player has
/// left on the screen is so never given up beneath them, which would have gone on with the game under it
/// and paid nothing for a video watched to its end.
constexpr float LongestAdSeconds = 90;
const platform::AdError Unanswered{"Timeout"};

} // namespace

std::string Describe(const platform::AdInfo& ad) {
    return fmt::format("[unit: {}, network: {}, revenue: {}]", ad.AdUnitIdentifier, ad.NetworkName,
                       ad.Revenue);
}

AdSlot::AdSlot(MaxAdProvider& provider, Network& sdk, const engine::Logger& logger, const AdFormat& format,
               std::string adUnitId)
    : _provider(provider), _sdk(sdk), _logger(logger), _format(format), _adUnitId(std::move(adUnitId)) {}

void AdSlot::Initialize() {
    _logger.Debug("{}", _format.InitializeName);
    platform::FullScreenAdEvents& events = _sdk.*_format.Signals;
    events.Loaded.Add({this, &AdSlot::OnLoadedEvent});
    events.Displayed.Add({this, &AdSlot::OnDisplayedEvent});
    events.Clicked.Add({this, &AdSlot::OnClickedEvent});
    events.Hidden.Add({this, &AdSlot::OnHiddenEvent});
    events.LoadFailed.Add({this, &AdSlot::OnLoadFailedEvent});
    events.DisplayFailed.Add({this, &AdSlot::OnFailedToDisplayEvent});
    events.RevenuePaid.Add({this, &AdSlot::OnRevenuePaidEvent});
}

void AdSlot::Load() {
    _logger.Debug("{}", _format.LoadName);
    _lastFunnel = RandomService::App().String(FunnelLength);
    if (_format.OnLoading) {
        (_provider.*_format.OnLoading)();
    }
    (_sdk.*_format.Load)(_adUnitId);
}

bool AdSlot::Show(engine::Callback<bool> onEnd, engine::Callback<> onFailed) {
    if (_onEnd || !IsReady()) {
        _logger.Debug("{} - not loaded yet", _format.ShowName);
        onFailed();
        return false;
    }
    _logger.Debug("{}", _format.ShowName);
    _onEnd = std::move(onEnd);
    _onFailed = std::move(onFailed);
    Watch(ShowAnswerSeconds, false);
    (_sdk.*_format.Show)(_adUnitId);
    return true;
}

void AdSlot::OnLoadedEvent(const AdInfo& ad) {
    _logger.Debug("{}{}{}", _format.Events.Loaded, _format.isLoadedLineDashed ? " - " : " ", Describe(ad));
    (_provider.*_format.OnLoaded)();
}

void AdSlot::OnDisplayedEvent(const AdInfo& ad) {
    LogEvent(_format.Events.Displayed, ad);
    if (IsShowPending()) {
        Watch(LongestAdSeconds, true);
    }
    (_provider.*_format.OnDisplayed)(ad);
}

void AdSlot::OnClickedEvent(const AdInfo& ad) {
    LogEvent(_format.Events.Clicked, ad);
    (_provider.*_format.OnClicked)(ad);
}

void AdSlot::OnHiddenEvent(const AdInfo& ad) {
    LogEvent(_format.Events.Hidden, ad);
    const bool result = (_provider.*_format.OnHidden)(ad);
    _watch.Kill();
    // Neither callback of the show can fire again, even if the next load fails.
    _onFailed = nullptr;
    std::exchange(_onEnd, nullptr)(result);
    Load();
}

void AdSlot::OnLoadFailedEvent(const AdError& error) {
    _logger.Debug("{}, error: {}", _format.Events.LoadFailed, error.Code);
    Fail(error);
}

void AdSlot::OnFailedToDisplayEvent(const AdError& error, const AdInfo& ad) {
    _logger.Debug("{}, error: {} - {}", _format.Events.DisplayFailed, error.Code, Describe(ad));
    Fail(error);
}

void AdSlot::OnRevenuePaidEvent(const AdInfo& ad) {
    LogEvent(_format.Events.RevenuePaid, ad);
    (_provider.*_format.OnRevenuePaid)(ad);
}

void AdSlot::Fail(const AdError& error) {
    (_provider.*_format.OnFailed)(error);
    _watch.Kill();
    _onEnd = nullptr;
    std::exchange(_onFailed, nullptr)();
    const int seconds = (_provider.*_format.RetryInterval)();
    engine::tween::DelayedCall(this, static_cast<float>(seconds), [this] { Load(); }).Unscaled();
}

void AdSlot::Watch(float seconds, bool isAdOnScreen) {
    _watch.Kill();
    _watch = engine::tween::DelayedCall(this, seconds, [this, seconds] {
        _logger.Warn("The ad network left the {} unanswered for {} s, so it is given up", _format.Kind,
                     seconds);
        Fail(Unanswered);
    });
    if (!isAdOnScreen) {
        _watch.Unscaled();
    }
}

void AdSlot::LogEvent(std::string_view name, const AdInfo& ad) const {
    _logger.Debug("{} - {}", name, Describe(ad));
}

} // namespace Tolvane
