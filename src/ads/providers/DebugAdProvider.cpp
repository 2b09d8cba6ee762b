/*
 * Fakes an ad network with timers: each show is logged and tracked at once, then a delayed call
 * books a fixed revenue in the app context and reports success. The context's rewarded-video flag
 * starts true, drops at a rewarded show and comes back after a longer delay. Banner colors go
 * straight to the scene's own banner components.
 */
#include "ads/providers/DebugAdProvider.h"

#include "ads/UiBanner.h"
#include "analytics/TrackingService.h"
#include "consent/LocaleService.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

namespace Tolvane {

namespace {

using engine::tween::DelayedCall;

constexpr float AdSeconds = 1;
constexpr float ReloadSeconds = 3;
constexpr double InterstitialRevenue = 0.01;
constexpr double RewardedVideoRevenue = 0.1;

} // namespace

DebugAdProvider::DebugAdProvider(Contexts& contexts) : _contexts(contexts) {
    // No load ever happens here to raise the flag, so it must start out true.
    contexts.app.isRewardedVideoAvailable(true);
}

engine::Task<> DebugAdProvider::SetConsent(bool consent) {
    _logger.Info("DebugAdProvider has consent: {}", consent ? "True" : "False");
    co_return;
}

void DebugAdProvider::SetBannerBackgroundColor(engine::Color color) {
    _logger.Debug("SetBannerBackgroundColor RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b,
                  color.a);
    for (UiBanner* const banner : engine::Scene::Current().FindComponents<UiBanner>()) {
        banner->SetBannerBackgroundColor(color);
    }
}

void DebugAdProvider::ShowInterstitial(const std::string& trigger, engine::Callback<bool> onComplete) {
    _logger.Debug("ShowInterstitial {}", trigger);
    // In the order of the call, the first "debug" is the funnel id, the second the network and
    // "test" the ad unit.
    TrackingService::Instance().TrackInterstitialShow(trigger, "debug", LocaleService::Instance().Region(),
                                                      "debug", "test");
    SucceedSoon(InterstitialRevenue, std::move(onComplete));
}

// The failure callback is dropped because a show here has no failing path.
void DebugAdProvider::ShowRewardedVideo(const AdCallParameters& parameters,
                                        engine::Callback<bool> onRewardedVideo,
                                        engine::Callback<> /*onRewardedVideoFailed*/) {
    _logger.Debug("ShowRewardedVideo {}", parameters.ToString());
    TrackingService::Instance().TrackRewardedVideoShow(parameters, "debug");
    SucceedSoon(RewardedVideoRevenue, std::move(onRewardedVideo));
    _contexts.app.isRewardedVideoAvailable(false);
    // Both timers start at the show, so the flag returns about 2 s after the callback: 3 s against
    // 1 s.
    DelayedCall(this, ReloadSeconds, [this] { _contexts.app.isRewardedVideoAvailable(true); }).Unscaled();
}

void DebugAdProvider::OnApplicationPause(bool pauseStatus) {
    _logger.Debug("OnApplicationPause: {}", pauseStatus ? "True" : "False");
}

void DebugAdProvider::SucceedSoon(double revenue, engine::Callback<bool> onComplete) {
    const auto succeed = [&app = _contexts.app, revenue, onComplete = std::move(onComplete)] {
        // The totals are raised before the callback, which can therefore read them with this ad
        // included.
        app.ReplaceAggregatedAdRevenue(app.aggregatedAdRevenue().Value + static_cast<float>(revenue));
        app.ReplaceLtv(app.ltv().Value + revenue);
        onComplete(true);
    };
    DelayedCall(this, AdSeconds, succeed).Unscaled();
}

} // namespace Tolvane
