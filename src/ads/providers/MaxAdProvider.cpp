/*
 * Runs the ad SDK for the game: two ad slots do the loading, showing and retrying of interstitials
 * and rewarded videos, while the banner is driven directly. The slots call back through tables of
 * member pointers, and these handlers add tracking, revenue and the meaning of an ad's end.
 * SetConsent comes first, since events are subscribed only once the SDK reports that it is up; a
 * preload or banner asked for earlier is remembered and repeated then. The trigger or parameters
 * of the last accepted show label the events that follow.
 */
#include "ads/providers/MaxAdProvider.h"

#include "analytics/TrackingService.h"
#include "app/random/RandomService.h"
#include "model/config/ServiceConfig.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tolvane {

namespace {

using platform::AdViewPosition;

// A double, because std::min needs both arguments of one type and std::pow gives a double.
constexpr double MaxRetrySeconds = 30;

/// 4, 8, 16, 30, 30 and so on.
int RetrySecondsAfter(int earlierFailures) {
    // With 0 earlier failures this is 2^2 = 4, and with 3 it is 2^5 = 32, cut to 30. The cap comes
    // before the cast, so a long row of failures cannot overflow the int.
    return static_cast<int>(std::min(MaxRetrySeconds, std::pow(2.0, earlierFailures + 2)));
}

TrackingService& Tracking() {
    return TrackingService::Instance();
}

} // namespace

std::string MaxConfigExtension::BannerAdUnitId(const IServiceConfig& config) {
    return config.AndroidBannerAdUnitId();
}

std::string MaxConfigExtension::InterstitialAdUnitId(const IServiceConfig& config) {
    return config.AndroidInterstitialAdUnitId();
}

std::string MaxConfigExtension::RewardedAdUnitId(const IServiceConfig& config) {
    return config.AndroidRewardedAdUnitId();
}

// The slot keeps a reference to this table, so it must outlive the provider. OnLoading is left
// null, which the slot checks for; it calls the other operations unchecked, so each of them must
// be set. Designated initializers must also follow the order of the struct's fields.
const AdSlot::AdFormat MaxAdProvider::Interstitials{
    .Kind = "interstitial",
    .InitializeName = "InitializeInterstitialAds",
    .LoadName = "LoadInterstitial",
    .ShowName = "ShowInterstitial",
    .Events = {.Loaded = "OnInterstitialLoadedEvent",
               .Displayed = "OnInterstitialDisplayedEvent",
               .Clicked = "OnInterstitialClickedEvent",
               .Hidden = "OnInterstitialHiddenEvent",
               .LoadFailed = "OnInterstitialLoadFailedEvent",
               .DisplayFailed = "OnInterstitialAdFailedToDisplayEvent",
               .RevenuePaid = "OnInterstitialAdRevenuePaidEvent"},
    .isLoadedLineDashed = false,
    .Signals = &platform::IAdNetwork::Interstitial,
    .Load = &platform::IAdNetwork::LoadInterstitial,
    .IsReady = &platform::IAdNetwork::IsInterstitialReady,
    .Show = &platform::IAdNetwork::ShowInterstitial,
    .OnLoaded = &MaxAdProvider::OnInterstitialLoaded,
    .OnDisplayed = &MaxAdProvider::OnInterstitialDisplayed,
    .OnClicked = &MaxAdProvider::OnInterstitialClicked,
    .OnHidden = &MaxAdProvider::OnInterstitialHidden,
    .OnFailed = &MaxAdProvider::OnInterstitialFailed,
    .OnRevenuePaid = &MaxAdProvider::OnInterstitialRevenuePaid,
    .RetryInterval = &MaxAdProvider::GetAndIncreaseInterstitialFailRetryInterval,
};

// Unlike interstitials, this format sets OnLoading, so that the availability flag drops as soon as
// a new load begins.
const AdSlot::AdFormat MaxAdProvider::RewardedAds{
    .Kind = "rewarded video",
    .InitializeName = "InitializeRewardedAds",
    .LoadName = "LoadRewardedAd",
    .ShowName = "ShowRewardedVideo",
    .Events = {.Loaded = "OnRewardedAdLoadedEvent",
               .Displayed = "OnRewardedAdDisplayedEvent",
               .Clicked = "OnRewardedAdClickedEvent",
               .Hidden = "OnRewardedAdHiddenEvent",
               .LoadFailed = "OnRewardedAdLoadFailedEvent",
               .DisplayFailed = "OnRewardedAdFailedToDisplayEvent",
               .RevenuePaid = "OnRewardedAdRevenuePaidEvent"},
    .Signals = &platform::IAdNetwork::Rewarded,
    .Load = &platform::IAdNetwork::LoadRewardedAd,
    .IsReady = &platform::IAdNetwork::IsRewardedAdReady,
    .Show = &platform::IAdNetwork::ShowRewardedAd,
    .OnLoading = &MaxAdProvider::OnRewardedAdLoading,
    .OnLoaded = &MaxAdProvider::OnRewardedAdLoaded,
    .OnDisplayed = &MaxAdProvider::OnRewardedAdDisplayed,
    .OnClicked = &MaxAdProvider::OnRewardedAdClicked,
    .OnHidden = &MaxAdProvider::OnRewardedAdHidden,
    .OnFailed = &MaxAdProvider::OnRewardedAdFailed,
    .OnRevenuePaid = &MaxAdProvider::OnRewardedAdRevenuePaid,
    .RetryInterval = &MaxAdProvider::GetAndIncreaseRewardedVideoFailRetryInterval,
};

// --- Start-up ---

MaxAdProvider::MaxAdProvider(AppContext& appContext, const IServiceConfig& serviceConfig)
    : _sdk(platform::Platform::Sdk<platform::IAdNetwork>()), _appContext(appContext),
      _serviceConfig(serviceConfig), _maxSdkKey(serviceConfig.MaxSdkKey()),
      _bannerAdUnitId(MaxConfigExtension::BannerAdUnitId(serviceConfig)),
      _interstitial(*this, _sdk, _logger, Interstitials,
                    MaxConfigExtension::InterstitialAdUnitId(serviceConfig)),
      _rewarded(*this, _sdk, _logger, RewardedAds, MaxConfigExtension::RewardedAdUnitId(serviceConfig)) {}

// An ordinary function rather than a coroutine: it returns the task at once, and the SDK's signal
// completes it later.
engine::Task<> MaxAdProvider::SetConsent(bool consent) {
    _logger.Info("MaxAdProvider has consent: {}", consent ? "True" : "False");
    const engine::TaskCompletionSource<> initialized;
    // Subscribed before InitializeSdk, so the signal is not missed however early it comes. The
    // lambda holds its own copy of the source because the local one is gone once this method
    // returns.
    _sdk.SdkInitialized.Add({this, [this, consent, initialized] {
                                 Initialize(consent);
                                 initialized.TrySetResult();
                             }});
    _sdk.SetSdkKey(_maxSdkKey);
    _sdk.InitializeSdk();
    return initialized.GetTask();
}

void MaxAdProvider::Initialize(bool consent) {
    // A repeated signal would otherwise subscribe every event twice, and so count revenue twice.
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    _logger.Debug("Initialize");
    _sdk.SetIsAgeRestrictedUser(false);
    // The privacy settings go in before the loads at the end of this method, so that those
    // requests are made under them.
    _sdk.SetHasUserConsent(consent);
    if (_appContext.isUserAffectedByCcpa()) {
        // For users under the CCPA, refused consent also means do not sell: consent false gives
        // true here. For others the setting is left untouched.
        _sdk.SetDoNotSell(!consent);
    }

    if (_appContext.areAdsDisabled()) {
        _logger.Debug("Initialize interstitials and banners - Ignore because ads are disabled");
    } else {
        _logger.Debug("Initialize interstitials");
        _interstitial.Initialize();
        _logger.Debug("Initialize banners");
        _sdk.Banner.Clicked.Add({this, &MaxAdProvider::OnBannerAdClickedEvent});
        _sdk.Banner.RevenuePaid.Add({this, &MaxAdProvider::OnBannerAdRevenuePaidEvent});
    }
    _logger.Debug("Initialize rewarded video");
    // Outside the check above, because rewarded videos stay available when ads are disabled.
    _rewarded.Initialize();
    // The slot subscribes only the seven events that both formats share, so the reward event is
    // added here.
    _sdk.Rewarded.ReceivedReward.Add({this, &MaxAdProvider::OnRewardedAdReceivedRewardEvent});

    // Start-up does not wait long for the SDK, so one that is late has missed these calls.
    if (_isPreloadDue) {
        // The initialized flag is already set by now, so this call clears the due flag and really
        // loads.
        PreloadAds();
    }
    // A banner destroyed before the SDK came up has cleared this flag and is not brought back.
    if (_bannerShown) {
        ShowBanner();
    }
}

void MaxAdProvider::PreloadAds() {
    // Before the SDK is up the request is only noted, and several early calls end in one preload.
    _isPreloadDue = !_isInitialized;
    if (_isPreloadDue) {
        return;
    }
    if (!_appContext.areAdsDisabled()) {
        _interstitial.Load();
    }
    _rewarded.Load();
}

// --- Interstitials ---

bool MaxAdProvider::IsInterstitialReady() const {
    return _interstitial.IsReady();
}

void MaxAdProvider::ShowInterstitial(const std::string& trigger, engine::Callback<bool> onComplete) {
    // Built before onComplete is moved away below, since it needs its own copy. It keeps the same
    // owner and turns a failure into false, so the caller has one callback for both outcomes.
    const engine::Callback<> onFailed(onComplete.GetOwner(), [onComplete] { onComplete(false); });
    if (_interstitial.Show(std::move(onComplete), onFailed)) {
        // Changed only for an accepted show. If a show for "a" is still running and one for "b" is
        // refused, the events of the running ad are still tracked under "a".
        _interstitialTrigger = trigger;
    }
}

void MaxAdProvider::OnInterstitialLoaded() {
    // Only a successful load ends the row of failures, so the next failure waits 4 s again.
    _interstitialRetries = 0;
}

void MaxAdProvider::OnInterstitialDisplayed(const AdInfo& ad) {
    Tracking().TrackInterstitialShow(_interstitialTrigger, _interstitial.Funnel(), CountryCode(),
                                     ad.NetworkName, ad.AdUnitIdentifier);
}

void MaxAdProvider::OnInterstitialClicked(const AdInfo&) {
    Tracking().TrackInterstitialClick(_interstitialTrigger, _interstitial.Funnel());
}

// The slot passes this result to the show's callback: an interstitial has nothing to earn, so
// reaching its end counts as success.
bool MaxAdProvider::OnInterstitialHidden(const AdInfo&) {
    return true;
}

// Runs for failed loads as well as failed or unanswered shows. The slot calls it before scheduling
// the reload, so the funnel id is still that of the failed ad.
void MaxAdProvider::OnInterstitialFailed(const AdError& error) {
    Tracking().TrackInterstitialFail(_interstitialTrigger, error.Code, _interstitial.Funnel());
}

void MaxAdProvider::OnInterstitialRevenuePaid(const AdInfo& ad) {
    // Holds the revenue of the latest interstitial alone, replaced each time, while BookRevenue
    // adds to the running totals.
    _appContext.ReplacePreviousInterstitialRevenue(static_cast<float>(ad.Revenue));
    _logger.Debug("Single Ad Revenue: {}", ad.Revenue);
    BookRevenue(ad.Revenue);
    Tracking().TrackInterstitialRevenue(_interstitialTrigger, _interstitial.Funnel(), ad.Revenue,
                                        CountryCode(), ad.NetworkName, ad.AdUnitIdentifier);
}

int MaxAdProvider::GetAndIncreaseInterstitialFailRetryInterval() {
    // The post-increment passes the count of earlier failures, so the first failure gives 4 s and
    // the second 8 s. Calling this has a side effect: it must run once per failure.
    return RetrySecondsAfter(_interstitialRetries++);
}

// --- Rewarded videos ---

bool MaxAdProvider::IsRewardedVideoReady() const {
    return _rewarded.IsReady();
}

void MaxAdProvider::ShowRewardedVideo(const AdCallParameters& parameters,
                                      engine::Callback<bool> onRewardedVideo,
                                      engine::Callback<> onRewardedVideoFailed) {
    if (_rewarded.Show(std::move(onRewardedVideo), std::move(onRewardedVideoFailed))) {
        _rewardedVideoParameters = parameters;
        // Each accepted show starts with no reward. A refused call must leave the flag alone, or
        // it would take the reward from a video still on the screen.
        _receivedReward = false;
    }
}

void MaxAdProvider::OnRewardedAdLoading() {
    // The slot reloads right after an ad ends, so the flag stays false from then until the next
    // video has loaded.
    _appContext.isRewardedVideoAvailable(false);
}

void MaxAdProvider::OnRewardedAdLoaded() {
    _rewardedVideoRetries = 0;
    _appContext.isRewardedVideoAvailable(true);
}

void MaxAdProvider::OnRewardedAdDisplayed(const AdInfo&) {
    Tracking().TrackRewardedVideoShow(_rewardedVideoParameters, _rewarded.Funnel());
}

void MaxAdProvider::OnRewardedAdClicked(const AdInfo&) {
    Tracking().TrackRewardedVideoClick(_rewardedVideoParameters, _rewarded.Funnel());
}

void MaxAdProvider::OnRewardedAdReceivedRewardEvent(const platform::AdReward& reward, const AdInfo& ad) {
    _logger.Debug("{}, reward: {} {} - {}", "OnRewardedAdReceivedRewardEvent", reward.Amount, reward.Label,
                  Describe(ad));
    // Only noted here; the show's callback is told when the ad is hidden.
    _receivedReward = true;
}

bool MaxAdProvider::OnRewardedAdHidden(const AdInfo& ad) {
    // A video closed before its reward is not tracked as complete and gives false to the show's
    // callback. The funnel id is read here before the slot starts the next load, which replaces
    // it.
    if (_receivedReward) {
        Tracking().TrackRewardedVideoComplete(_rewardedVideoParameters, _rewarded.Funnel(), CountryCode(),
                                              ad.NetworkName, ad.AdUnitIdentifier);
    }
    return _receivedReward;
}

void MaxAdProvider::OnRewardedAdFailed(const AdError& error) {
    Tracking().TrackRewardedVideoFail(_rewardedVideoParameters, error.Code, _rewarded.Funnel());
}

void MaxAdProvider::OnRewardedAdRevenuePaid(const AdInfo& ad) {
    BookRevenue(ad.Revenue);
    Tracking().TrackRewardedVideoRevenue(_rewardedVideoParameters, _rewarded.Funnel(), ad.Revenue,
                                         CountryCode(), ad.NetworkName, ad.AdUnitIdentifier);
}

int MaxAdProvider::GetAndIncreaseRewardedVideoFailRetryInterval() {
    return RetrySecondsAfter(_rewardedVideoRetries++);
}

// --- The banner ---

void MaxAdProvider::ShowBanner() {
    // Set even before the SDK is up, so that Initialize repeats this call.
    _bannerShown = true;
    const bool isAtTop = _serviceConfig.BannerPosition() == BannerPosition::Top;
    _logger.Debug("ShowBanner {}", isAtTop ? "TopCenter" : "BottomCenter");
    _sdk.CreateBanner(_bannerAdUnitId, isAtTop ? AdViewPosition::TopCenter : AdViewPosition::BottomCenter);
    _sdk.ShowBanner(_bannerAdUnitId);
}

void MaxAdProvider::SetBannerBackgroundColor(engine::Color color) {
    // The color is not stored, so one set while no banner is shown has no effect on a later
    // banner.
    if (_bannerShown) {
        _sdk.SetBannerBackgroundColor(_bannerAdUnitId, color);
    }
}

void MaxAdProvider::DestroyBanner() {
    _logger.Debug("DestroyBanner");
    // Also withdraws a banner still waiting for the SDK to come up.
    _bannerShown = false;
    _sdk.HideBanner(_bannerAdUnitId);
    _sdk.DestroyBanner(_bannerAdUnitId);
}

void MaxAdProvider::OnBannerAdClickedEvent(const AdInfo& ad) {
    LogEvent("OnBannerAdClickedEvent", ad);
    // A banner has no slot and so no funnel of its own; each click gets a fresh id of the same
    // length.
    Tracking().TrackBannerClick(_interstitialTrigger, RandomService::Game().String(AdSlot::FunnelLength));
}

void MaxAdProvider::OnBannerAdRevenuePaidEvent(const AdInfo& ad) {
    LogEvent("OnBannerAdRevenuePaidEvent", ad);
    BookRevenue(ad.Revenue);
    Tracking().TrackBannerRevenue(ad.Revenue, CountryCode(), ad.NetworkName, ad.AdUnitIdentifier);
}

// --- Shared by all formats ---

void MaxAdProvider::BookRevenue(double revenue) {
    // The aggregated total is raised in float, the lifetime value by the full double. Each paid
    // event must come through here once, as both totals only add up.
    _appContext.ReplaceAggregatedAdRevenue(_appContext.aggregatedAdRevenue().Value +
                                           static_cast<float>(revenue));
    _appContext.ReplaceLtv(_appContext.ltv().Value + revenue);
    // Read back after the update, so the tracked value includes this ad: 1.5 with a revenue of
    // 0.02 is sent as 1.52.
    Tracking().TrackLtv(_appContext.ltv().Value);
}

void MaxAdProvider::LogEvent(std::string_view name, const AdInfo& ad) const {
    _logger.Debug("{} - {}", name, Describe(ad));
}

// Ignores the entities passed in and hands the SDK the ad id that the app context holds at this
// moment.
void SetMaxUserIdSystem::Execute(const Entities&) {
    platform::Platform::Sdk<platform::IAdNetwork>().SetUserId(_contexts.app.adId().Value);
}

} // namespace Tolvane
