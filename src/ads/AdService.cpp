/*
 * Takes full-screen ads down one path: check that the ad may show, raise the pending flag and the
 * overlay, wait for the fade, then call the provider. The answer is queued to the main thread,
 * where a shown ad is counted, the overlay is taken down and only then the caller hears of it.
 * Counters, pacing and the block flag live in the app context, where other systems can react to
 * them; the pending flag and the set of blockers stay in the service. App and config events arrive
 * through two listener entities and drive start-up, pauses and the banner.
 */
#include "ads/AdService.h"

#include "app/dispatch/Dispatcher.h"
#include "app/time/TimeService.h"
#include "engine/core/Clock.h"
#include "engine/core/Guarded.h"
#include "engine/core/Numbers.h"
#include "engine/tween/Tween.h"
#include "model/config/AppConfig.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/ThemeConfig.h"
#include "platform/Platform.h"
#include "ui/views/ViewGameContextExtension.h"

#include <algorithm>
#include <cmath>

namespace Tolvane {

using engine::Callback;
using engine::DateTime;
using platform::Platform;

namespace {

// Pacing and the counters use the time service, while the length of an ad is measured with
// `engine::Clock`. Times from the two must not be subtracted from each other.
DateTime UtcNow() {
    return TimeService::Instance().UtcNow();
}

} // namespace

// On the answering thread the wrapper only queues the call with a copy of its arguments; `action`
// runs from the queue. The dispatcher is looked up while the wrapper is built, so the answering
// thread never reads the app context.
template <class... Args, class Action>
Callback<Args...> AdService::OnMainThread(Action action) {
    const Callback<Args...> call(this, std::move(action));
    return {this, [call, dispatcher = _contexts.app.mainThreadDispatcher().Value](Args... args) {
                // What a caller's callback throws must not keep the provider from loading its next ad.
                dispatcher->Queue([=] { engine::Guarded([&] { call(args...); }); });
            }};
}

// --- Start-up ---

AdService::AdService(Contexts& contexts, std::unique_ptr<IAdProvider> adProvider)
    : _contexts(contexts), _adProvider(std::move(adProvider)) {
    // Start-up counts as pending while this entity exists. `CheckInitialized` finds it by the
    // service's address and destroys it once the advertising identifier has arrived.
    contexts.app.CreateEntity().AddPendingInitialization(this);

    // `Create` comes first, since the lines below add to the entity that it makes.
    _appListener.Create(contexts).AddAnyAppInitializedListener(this);
    _appListener->AddAnyAppPausedListener(this);
    _appListener->AddAnyAppPausedRemovedListener(this);
    _appListener->AddAnyAdsDisabledListener(this);
    _appListener->AddAnyAdsDisabledRemovedListener(this);
    _appListener->AddAnyGameReadyListener(this);
    _configListener.Create(contexts).AddAnyThemeConfigListener(this);

    Platform::Current().BetweenFrames(
        {this, [this] { OnAdvertisingIdentifier(Platform::ThisDevice().AdvertisingId); }});
}

engine::Task<> AdService::SetConsent(GdprStatus gdprAdvertising) {
    return _adProvider->SetConsent(IsAllowed(gdprAdvertising));
}

void AdService::OnAdvertisingIdentifier(const std::string& advertisingId) {
    _advertisingId = advertisingId;
    CheckInitialized();
}

void AdService::CheckInitialized() {
    // The test is whether there is a value, not whether it is filled, so a device that answers
    // with an empty identifier does not hold up start-up.
    if (_advertisingId) {
        _contexts.app.GetEntityWithPendingInitialization(this).Destroy();
    }
}

void AdService::OnAnyAppInitialized(AppEntity) {
    _logger.Debug("OnAnyAppInitialized");
    const IAppConfig& config = _contexts.config.app();
    // In the first session the pacing starts in the future, to stretch the first wait. With
    // `FirstAdFreeSeconds` at 120 and `AdFreeSeconds` at 45 it starts 75 seconds ahead, so the
    // time is up after 120. With 30 and 45 the difference is -15, which `max` lifts to 0, and the
    // usual 45 apply.
    const double extraSeconds = static_cast<double>(config.FirstAdFreeSeconds()) - config.AdFreeSeconds();
    RestartPacing(UtcNow().AddSeconds(_contexts.app.isFirstSession() ? std::max(0.0, extraSeconds) : 0));
    _adProvider->PreloadAds();
}

void AdService::OnAnyAppPaused(AppEntity) {
    _logger.Debug("OnAnyAppPaused");
    _adProvider->OnApplicationPause(true);
}

void AdService::OnAnyAppPausedRemoved(AppEntity) {
    _logger.Debug("OnAnyAppPausedRemoved");
    _adProvider->OnApplicationPause(false);
}

// --- Interstitials ---

bool AdService::ShouldShowInterstitial() const {
    return !_contexts.app.areAdsDisabled() && _adProvider->IsInterstitialReady();
}

void AdService::ShowInterstitial(const std::string& trigger, Callback<> onComplete, bool ignoreSkip) {
    // Calls with `ignoreSkip` also need their own setting to be on. A call refused here, or
    // because no ad is ready, does not count as a skipped chance; only `InterstitialShow` raises
    // that count.
    const bool isAllowedHere = !ignoreSkip || _contexts.config.brevanor().EnableUiSwitchInterstitials();
    if (isAllowedHere && !_isShowPending && ShouldShowInterstitial()) {
        InterstitialShow(trigger, std::move(onComplete), ignoreSkip);
    } else {
        onComplete();
    }
}

void AdService::InterstitialShow(const std::string& trigger, Callback<> onComplete, bool ignoreSkip) {
    if (!IsInterstitialDue(ignoreSkip)) {
        const int skipped = _contexts.app.skippedInterstitial().Value;
        _logger.Debug("ShowInterstitial - skip {}", skipped);
        // Blocked chances count too, and so do those with `ignoreSkip`. With `AdFreeSkips` at 3,
        // the chances that find 0, 1 and 2 are skipped, and the fourth finds 3 and may show before
        // the time is up.
        _contexts.app.ReplaceSkippedInterstitial(skipped + 1);
        onComplete();
        return;
    }

    _logger.Debug("ShowInterstitial");
    StartAdDuration();
    const auto record = [this](bool success) {
        _logger.Debug("ShowInterstitial - onComplete");
        // A failed ad leaves the pacing alone, so the next chance can be due at once.
        if (success) {
            const DateTime now = UtcNow();
            CountInterstitial(now);
            RestartPacing(now);
            EndAdDuration();
            // `DisplayEcpmOfferSystem` reacts to this flag and lowers it again.
            _contexts.app.isInterstitialShown(true);
        }
    };
    PresentInterstitial(trigger, record, std::move(onComplete));
}

bool AdService::IsInterstitialDue(bool ignoreSkip) const {
    AppContext& app = _contexts.app;
    const IAppConfig& config = _contexts.config.app();
    const bool isTimeUp = (UtcNow() - app.lastInterstitial().Value).TotalSeconds() >= config.AdFreeSeconds();
    const bool areSkipsUsedUp = !ignoreSkip && app.skippedInterstitial().Value >= config.AdFreeSkips();
    // A block outweighs both reasons, however long the last ad was ago.
    return !app.areAdsBlocked() && (isTimeUp || areSkipsUsedUp);
}

void AdService::ForceShowInterstitial(const std::string& trigger, Callback<> onComplete) {
    // The block flag plays no part here, since only `IsInterstitialDue` reads it.
    if (_isShowPending || !ShouldShowInterstitial()) {
        onComplete();
        return;
    }
    _logger.Debug("ForceShowInterstitial");
    const auto record = [this](bool success) {
        _logger.Debug("Interstitial - onComplete");
        if (success) {
            CountInterstitial(UtcNow());
        }
    };
    PresentInterstitial(trigger, record, std::move(onComplete));
}

void AdService::PresentInterstitial(const std::string& trigger, std::function<void(bool)> record,
                                    Callback<> onComplete) {
    const auto finish = OnMainThread<bool>(
        [this, record = std::move(record), onComplete = std::move(onComplete)](bool success) {
            record(success);
            // The pending state ends before `onComplete` runs, so that the caller can ask for
            // another ad from there. In the other order that request would be turned away as a
            // second one.
            SetLoadingAdComplete();
            onComplete();
        });
    // Raised before the fade rather than after it, so that a second tap during the wait is already
    // refused.
    SetLoadingAd();
    TransitionTo([this, trigger, finish] { _adProvider->ShowInterstitial(trigger, finish); });
}

// The first-session total is a copy of the total, so it has to follow the increase. It keeps its
// last value once that session is over.
void AdService::CountInterstitial(DateTime shownAt) {
    AppContext& app = _contexts.app;
    app.ReplaceInterstitial(shownAt);
    app.ReplaceTotalInterstitials(engine::SaturatingAdd(app.totalInterstitials().Value, 1));
    if (app.isFirstSession()) {
        app.ReplaceTotalInterstitialsFirstSession(app.totalInterstitials().Value);
    }
}

// Rewarded videos come through here as well, so the time and the skips before the next paced
// interstitial start over after either kind of ad.
void AdService::RestartPacing(DateTime from) {
    _contexts.app.ReplaceLastInterstitial(from);
    _contexts.app.ReplaceSkippedInterstitial(0);
}

// Blockers are told apart by address alone. Blocking twice with the same pointer is one block, and
// one `Unblock` lifts it.
void AdService::Block(const void* blocker) {
    _adBlockers.insert(blocker);
    _contexts.app.areAdsBlocked(true);
}

void AdService::Unblock(const void* blocker) {
    _adBlockers.erase(blocker);
    // Derived from the set, so with two blockers the flag stays up when one is taken back. Erasing
    // a pointer that is not in the set changes nothing.
    _contexts.app.areAdsBlocked(!_adBlockers.empty());
}

// --- Rewarded videos ---

void AdService::ShowRewardedVideo(const std::string& trigger, Callback<bool> onRewardedVideo,
                                  Callback<> onRewardedVideoFailed) {
    ShowRewardedVideo(AdCallParameters{.Trigger = trigger, .Details = ""}, std::move(onRewardedVideo),
                      std::move(onRewardedVideoFailed));
}

void AdService::ShowRewardedVideo(const AdCallParameters& parameters, Callback<bool> onRewardedVideo,
                                  Callback<> onRewardedVideoFailed) {
    // With this switch on, the reward is granted within the call, with no video, count or restart
    // of the pacing. The check comes first, so it holds even while another ad is pending.
    if (_contexts.app.areRewardedVideosDisabled()) {
        onRewardedVideo(true);
        return;
    }
    if (_isShowPending) {
        // Usually a double tap. The player is getting an ad, so there is no popup to say that there is none.
        onRewardedVideoFailed();
        return;
    }
    if (!_adProvider->IsRewardedVideoReady()) {
        _logger.Debug("ShowRewardedVideo - not ready");
        OpenNoAdsPopup();
        onRewardedVideoFailed();
        return;
    }

    const auto result =
        OnMainThread<bool>([this, onRewardedVideo = std::move(onRewardedVideo)](bool success) {
            _logger.Debug("OnRewardedVideo - {}", success ? "True" : "False");
            // A video without a reward still ends the overlay and reaches the caller, but changes
            // neither the counters nor the pacing.
            if (success) {
                CountRewardedVideo();
            }
            SetLoadingAdComplete();
            onRewardedVideo(success);
        });
    const auto failed = OnMainThread<>([this, onRewardedVideoFailed = std::move(onRewardedVideoFailed)] {
        _logger.Debug("ShowRewardedVideo - fail");
        // The overlay goes before the popup opens and before the caller hears, so a retry from the
        // callback is not refused as pending.
        SetLoadingAdComplete();
        OpenNoAdsPopup();
        onRewardedVideoFailed();
    });
    StartAdDuration();
    _logger.Debug("ShowRewardedVideo");
    SetLoadingAd();
    TransitionTo(
        [this, parameters, result, failed] { _adProvider->ShowRewardedVideo(parameters, result, failed); });
}

void AdService::CountRewardedVideo() {
    AppContext& app = _contexts.app;
    const DateTime now = UtcNow();
    app.ReplaceRewardedVideo(now);
    RestartPacing(now);
    app.ReplaceTotalRewardedVideos(engine::SaturatingAdd(app.totalRewardedVideos().Value, 1));
    if (app.isFirstSession()) {
        app.ReplaceTotalRewardedVideosFirstSession(app.totalRewardedVideos().Value);
    }
    EndAdDuration();
}

void AdService::OpenNoAdsPopup() {
    ViewGameContextExtension::CreateGamePopup(_contexts.game, "NoAdsPopup");
}

// --- Around every full-screen ad ---

void AdService::StartAdDuration() {
    // The length stays 0 until `EndAdDuration` replaces it, which happens only after a success.
    _contexts.app.ReplaceLastAdDuration(engine::Clock::Now(), 0);
}

void AdService::EndAdDuration() {
    if (_contexts.app.hasLastAdDuration()) {
        const DateTime start = _contexts.app.lastAdDuration().StartTime;
        // Whole seconds, cut and not rounded: 29.8 is stored as 29.
        const double seconds = std::trunc((engine::Clock::Now() - start).TotalSeconds());
        _contexts.app.ReplaceLastAdDuration(start, static_cast<float>(seconds));
    }
}

void AdService::SetLoadingAd() {
    AppContext& app = _contexts.app;
    _isShowPending = true;
    // This flag is set before the next two, which belong to the entity that carries it.
    app.isAsyncLoading(true);
    app.asyncLoadingEntity().isCancelable(true);
    app.asyncLoadingEntity().isAsyncLoadingFadeIn(true);
    app.isShowingAd(true);
    // An ad that ended in this very frame has left the flag's entity marked for the clean-up.
    app.showingAdEntity().isDestroyed(false);
}

// The delay is unscaled, so that stopped game time cannot hold the ad back. Without a fade the
// action runs inside this call, so callers must have finished their own preparation first.
void AdService::TransitionTo(std::function<void()> action) {
    const float seconds = _contexts.config.theme().AsyncLoadingFadeInDuration();
    if (seconds > 0) {
        engine::tween::DelayedCall(this, seconds, std::move(action)).Unscaled();
    } else {
        action();
    }
}

void AdService::SetLoadingAdComplete() {
    _isShowPending = false;
    _contexts.app.isAsyncLoading(false);
    // The flag lasts until the clean-up, so that the return from the ad does not count as a new session.
    if (_contexts.app.isShowingAd()) {
        _contexts.app.showingAdEntity().isDestroyed(true);
    }
}

// --- The banner ---

void AdService::ShowBanner() {
    // Both conditions are tested here because the events that lead here vouch for one at most: ads
    // that are enabled again say nothing about a running game, and a ready game says nothing about
    // ads.
    if (_contexts.app.areAdsDisabled() || !_contexts.app.isActiveGame()) {
        _logger.Debug("ShowBanner - Ignore because ads are disabled");
        return;
    }
    _logger.Debug("ShowBanner");
    _adProvider->ShowBanner();
}

void AdService::DestroyBanner() {
    _logger.Debug("DestroyBanner");
    _adProvider->DestroyBanner();
}

void AdService::SetBannerBackgroundColor(engine::Color color) {
    _adProvider->SetBannerBackgroundColor(color);
}

void AdService::OnAnyAdsDisabled(AppEntity) {
    _logger.Debug("OnAnyAdsDisabled");
    DestroyBanner();
}

void AdService::OnAnyAdsDisabledRemoved(AppEntity) {
    _logger.Debug("OnAnyAdsDisabledRemoved");
    ShowBanner();
}

void AdService::OnAnyGameReady(AppEntity) {
    ShowBanner();
}

void AdService::OnAnyThemeConfig(ConfigEntity, const std::shared_ptr<IThemeConfig>& value) {
    SetBannerBackgroundColor(value->BannerBackgroundColor());
}

} // namespace Tolvane
