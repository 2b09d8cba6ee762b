#include "ads/providers/MaxAdProvider.h"

#include "analytics/TrackingService.h"
#include "app/random/RandomService.h"
#include "engine/tween/Tween.h"
#include "model/config/ServiceConfig.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tolvane {

namespace {

using platform::AdViewPosition;

constexpr int FunnelLength = 16;
constexpr double MaxRetrySeconds = 30;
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

/// 4, 8, 16, 30, 30 and so on.
int RetrySecondsAfter(int earlierFailures) {
    return static_cast<int>(std::min(MaxRetrySeconds, std::pow(2.0, earlierFailures + 2)));
}

std::string Describe(const platform::AdInfo& ad) {
    return fmt::format("[unit: {}, network: {}, revenue: {}]", ad.AdUnitIdentifier, ad.NetworkName,
                       ad.Revenue);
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

// --- Start-up ---

MaxAdProvider::MaxAdProvider(AppContext& appContext, const IServiceConfig& serviceConfig)
    : _sdk(platform::Platform::Sdk<platform::IAdNetwork>()), _appContext(appContext),
      _serviceConfig(serviceConfig), _maxSdkKey(serviceConfig.MaxSdkKey()),
      _bannerAdUnitId(MaxConfigExtension::BannerAdUnitId(serviceConfig)),
      _interstitialAdUnitId(MaxConfigExtension::InterstitialAdUnitId(serviceConfig)),
      _rewardedAdUnitId(MaxConfigExtension::RewardedAdUnitId(serviceConfig)) {}

engine::Task<> MaxAdProvider::SetConsent(bool consent) {
    _logger.Info("MaxAdProvider has consent: {}", consent ? "True" : "False");
    const engine::TaskCompletionSource<> initialized;
    _sdk.SdkInitialized.Add({this, [this, consent, initialized] {
                                 Initialize(consent);
                                 initialized.TrySetResult();
                             }});
    _sdk.SetSdkKey(_maxSdkKey);
    _sdk.InitializeSdk();
    return initialized.GetTask();
}

void MaxAdProvider::Initialize(bool consent) {
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    _logger.Debug("Initialize");
    _sdk.SetIsAgeRestrictedUser(false);
    _sdk.SetHasUserConsent(consent);
    if (_appContext.isUserAffectedByCcpa()) {
        _sdk.SetDoNotSell(!consent);
    }

    if (_appContext.areAdsDisabled()) {
        _logger.Debug("Initialize interstitials and banners - Ignore because ads are disabled");
    } else {
        _logger.Debug("Initialize interstitials");
        InitializeInterstitialAds();
        _logger.Debug("Initialize banners");
        _sdk.Banner.Clicked.Add({this, &MaxAdProvider::OnBannerAdClickedEvent});
        _sdk.Banner.RevenuePaid.Add({this, &MaxAdProvider::OnBannerAdRevenuePaidEvent});
    }
    _logger.Debug("Initialize rewarded video");
    InitializeRewardedAds();

    // Start-up does not wait long for the SDK, so one that is late has missed these calls.
    if (_isPreloadDue) {
        PreloadAds();
    }
    if (_bannerShown) {
        ShowBanner();
    }
}

void MaxAdProvider::PreloadAds() {
    _isPreloadDue = !_isInitialized;
    if (_isPreloadDue) {
        return;
    }
    if (!_appContext.areAdsDisabled()) {
        LoadInterstitial();
    }
    LoadRewardedAd();
}

// --- Interstitials ---

void MaxAdProvider::InitializeInterstitialAds() {
    _logger.Debug("InitializeInterstitialAds");
    platform::FullScreenAdEvents& events = _sdk.Interstitial;
    events.Loaded.Add({this, &MaxAdProvider::OnInterstitialLoadedEvent});
    events.Displayed.Add({this, &MaxAdProvider::OnInterstitialDisplayedEvent});
    events.Clicked.Add({this, &MaxAdProvider::OnInterstitialClickedEvent});
    events.Hidden.Add({this, &MaxAdProvider::OnInterstitialHiddenEvent});
    events.LoadFailed.Add({this, &MaxAdProvider::OnInterstitialLoadFailedEvent});
    events.DisplayFailed.Add({this, &MaxAdProvider::OnInterstitialAdFailedToDisplayEvent});
    events.RevenuePaid.Add({this, &MaxAdProvider::OnInterstitialAdRevenuePaidEvent});
}

void MaxAdProvider::LoadInterstitial() {
    _lastInterstitialFunnel = RandomService::App().String(FunnelLength);
    _logger.Debug("LoadInterstitial");
    _sdk.LoadInterstitial(_interstitialAdUnitId);
}

bool MaxAdProvider::IsInterstitialReady() const {
    return _sdk.IsInterstitialReady(_interstitialAdUnitId);
}

void MaxAdProvider::ShowInterstitial(const std::string& trigger, engine::Callback<bool> onComplete) {
    if (_onInterstitialComplete || !IsInterstitialReady()) {
        _logger.Debug("ShowInterstitial - not loaded yet");
        onComplete(false);
        return;
    }
    _logger.Debug("ShowInterstitial");
    _interstitialTrigger = trigger;
    _onInterstitialComplete = std::move(onComplete);
    Watch(_interstitialWatch, ShowAnswerSeconds, false, "interstitial", &MaxAdProvider::FailInterstitial);
    _sdk.ShowInterstitial(_interstitialAdUnitId);
}

void MaxAdProvider::OnInterstitialLoadedEvent(const AdInfo& ad) {
    _logger.Debug("{} {}", "OnInterstitialLoadedEvent", Describe(ad));
    _interstitialRetries = 0;
}

void MaxAdProvider::OnInterstitialDisplayedEvent(const AdInfo& ad) {
    LogEvent("OnInterstitialDisplayedEvent", ad);
    if (_onInterstitialComplete) {
        Watch(_interstitialWatch, LongestAdSeconds, true, "interstitial", &MaxAdProvider::FailInterstitial);
    }
    Tracking().TrackInterstitialShow(_interstitialTrigger, _lastInterstitialFunnel, CountryCode(),
                                     ad.NetworkName, ad.AdUnitIdentifier);
}

void MaxAdProvider::OnInterstitialClickedEvent(const AdInfo& ad) {
    LogEvent("OnInterstitialClickedEvent", ad);
    Tracking().TrackInterstitialClick(_interstitialTrigger, _lastInterstitialFunnel);
}

void MaxAdProvider::OnInterstitialHiddenEvent(const AdInfo& ad) {
    LogEvent("OnInterstitialHiddenEvent", ad);
    _interstitialWatch.Kill();
    std::exchange(_onInterstitialComplete, nullptr)(true);
    LoadInterstitial();
}

void MaxAdProvider::OnInterstitialLoadFailedEvent(const AdError& error) {
    _logger.Debug("{}, error: {}", "OnInterstitialLoadFailedEvent", error.Code);
    FailInterstitial(error);
}

void MaxAdProvider::OnInterstitialAdFailedToDisplayEvent(const AdError& error, const AdInfo& ad) {
    _logger.Debug("{}, error: {} - {}", "OnInterstitialAdFailedToDisplayEvent", error.Code, Describe(ad));
    FailInterstitial(error);
}

void MaxAdProvider::OnInterstitialAdRevenuePaidEvent(const AdInfo& ad) {
    LogEvent("OnInterstitialAdRevenuePaidEvent", ad);
    _appContext.ReplacePreviousInterstitialRevenue(static_cast<float>(ad.Revenue));
    _logger.Debug("Single Ad Revenue: {}", ad.Revenue);
    BookRevenue(ad.Revenue);
    Tracking().TrackInterstitialRevenue(_interstitialTrigger, _lastInterstitialFunnel, ad.Revenue,
                                        CountryCode(), ad.NetworkName, ad.AdUnitIdentifier);
}

void MaxAdProvider::FailInterstitial(const AdError& error) {
    Tracking().TrackInterstitialFail(_interstitialTrigger, error.Code, _lastInterstitialFunnel);
    _interstitialWatch.Kill();
    std::exchange(_onInterstitialComplete, nullptr)(false);
    RetryAfter(GetAndIncreaseInterstitialFailRetryInterval(), &MaxAdProvider::LoadInterstitial);
}

int MaxAdProvider::GetAndIncreaseInterstitialFailRetryInterval() {
    return RetrySecondsAfter(_interstitialRetries++);
}

// --- Rewarded videos ---

void MaxAdProvider::InitializeRewardedAds() {
    _logger.Debug("InitializeRewardedAds");
    platform::FullScreenAdEvents& events = _sdk.Rewarded;
    events.Loaded.Add({this, &MaxAdProvider::OnRewardedAdLoadedEvent});
    events.Displayed.Add({this, &MaxAdProvider::OnRewardedAdDisplayedEvent});
    events.Clicked.Add({this, &MaxAdProvider::OnRewardedAdClickedEvent});
    events.ReceivedReward.Add({this, &MaxAdProvider::OnRewardedAdReceivedRewardEvent});
    events.Hidden.Add({this, &MaxAdProvider::OnRewardedAdHiddenEvent});
    events.LoadFailed.Add({this, &MaxAdProvider::OnRewardedAdLoadFailedEvent});
    events.DisplayFailed.Add({this, &MaxAdProvider::OnRewardedAdFailedToDisplayEvent});
    events.RevenuePaid.Add({this, &MaxAdProvider::OnRewardedAdRevenuePaidEvent});
}

void MaxAdProvider::LoadRewardedAd() {
    _logger.Debug("LoadRewardedAd");
    _lastRewardedFunnel = RandomService::App().String(FunnelLength);
    _appContext.isRewardedVideoAvailable(false);
    _sdk.LoadRewardedAd(_rewardedAdUnitId);
}

bool MaxAdProvider::IsRewardedVideoReady() const {
    return _sdk.IsRewardedAdReady(_rewardedAdUnitId);
}

void MaxAdProvider::ShowRewardedVideo(const AdCallParameters& parameters,
                                      engine::Callback<bool> onRewardedVideo,
                                      engine::Callback<> onRewardedVideoFailed) {
    if (_onRewardedVideo || !IsRewardedVideoReady()) {
        _logger.Debug("ShowRewardedVideo - not loaded yet");
        onRewardedVideoFailed();
        return;
    }
    _logger.Debug("ShowRewardedVideo");
    _rewardedVideoParameters = parameters;
    _onRewardedVideo = std::move(onRewardedVideo);
    _onRewardedVideoFailed = std::move(onRewardedVideoFailed);
    _receivedReward = false;
    Watch(_rewardedWatch, ShowAnswerSeconds, false, "rewarded video", &MaxAdProvider::FailRewardedAd);
    _sdk.ShowRewardedAd(_rewardedAdUnitId);
}

void MaxAdProvider::OnRewardedAdLoadedEvent(const AdInfo& ad) {
    LogEvent("OnRewardedAdLoadedEvent", ad);
    _rewardedVideoRetries = 0;
    _appContext.isRewardedVideoAvailable(true);
}

void MaxAdProvider::OnRewardedAdDisplayedEvent(const AdInfo& ad) {
    LogEvent("OnRewardedAdDisplayedEvent", ad);
    if (_onRewardedVideo || _onRewardedVideoFailed) {
        Watch(_rewardedWatch, LongestAdSeconds, true, "rewarded video", &MaxAdProvider::FailRewardedAd);
    }
    Tracking().TrackRewardedVideoShow(_rewardedVideoParameters, _lastRewardedFunnel);
}

void MaxAdProvider::OnRewardedAdClickedEvent(const AdInfo& ad) {
    LogEvent("OnRewardedAdClickedEvent", ad);
    Tracking().TrackRewardedVideoClick(_rewardedVideoParameters, _lastRewardedFunnel);
}

void MaxAdProvider::OnRewardedAdReceivedRewardEvent(const platform::AdReward& reward, const AdInfo& ad) {
    _logger.Debug("{}, reward: {} {} - {}", "OnRewardedAdReceivedRewardEvent", reward.Amount, reward.Label,
                  Describe(ad));
    _receivedReward = true;
}

void MaxAdProvider::OnRewardedAdHiddenEvent(const AdInfo& ad) {
    LogEvent("OnRewardedAdHiddenEvent", ad);
    if (_receivedReward) {
        Tracking().TrackRewardedVideoComplete(_rewardedVideoParameters, _lastRewardedFunnel, CountryCode(),
                                              ad.NetworkName, ad.AdUnitIdentifier);
    }
    _rewardedWatch.Kill();
    _onRewardedVideoFailed = nullptr;
    std::exchange(_onRewardedVideo, nullptr)(_receivedReward);
    LoadRewardedAd();
}

void MaxAdProvider::OnRewardedAdLoadFailedEvent(const AdError& error) {
    _logger.Debug("{}, error: {}", "OnRewardedAdLoadFailedEvent", error.Code);
    FailRewardedAd(error);
}

void MaxAdProvider::OnRewardedAdFailedToDisplayEvent(const AdError& error, const AdInfo& ad) {
    _logger.Debug("{}, error: {} - {}", "OnRewardedAdFailedToDisplayEvent", error.Code, Describe(ad));
    FailRewardedAd(error);
}

void MaxAdProvider::OnRewardedAdRevenuePaidEvent(const AdInfo& ad) {
    LogEvent("OnRewardedAdRevenuePaidEvent", ad);
    BookRevenue(ad.Revenue);
    Tracking().TrackRewardedVideoRevenue(_rewardedVideoParameters, _lastRewardedFunnel, ad.Revenue,
                                         CountryCode(), ad.NetworkName, ad.AdUnitIdentifier);
}

void MaxAdProvider::FailRewardedAd(const AdError& error) {
    Tracking().TrackRewardedVideoFail(_rewardedVideoParameters, error.Code, _lastRewardedFunnel);
    _rewardedWatch.Kill();
    _onRewardedVideo = nullptr;
    std::exchange(_onRewardedVideoFailed, nullptr)();
    RetryAfter(GetAndIncreaseRewardedVideoFailRetryInterval(), &MaxAdProvider::LoadRewardedAd);
}

int MaxAdProvider::GetAndIncreaseRewardedVideoFailRetryInterval() {
    return RetrySecondsAfter(_rewardedVideoRetries++);
}

// --- The banner ---

void MaxAdProvider::ShowBanner() {
    _bannerShown = true;
    const bool isAtTop = _serviceConfig.BannerPosition() == BannerPosition::Top;
    _logger.Debug("ShowBanner {}", isAtTop ? "TopCenter" : "BottomCenter");
    _sdk.CreateBanner(_bannerAdUnitId, isAtTop ? AdViewPosition::TopCenter : AdViewPosition::BottomCenter);
    _sdk.ShowBanner(_bannerAdUnitId);
}

void MaxAdProvider::SetBannerBackgroundColor(engine::Color color) {
    if (_bannerShown) {
        _sdk.SetBannerBackgroundColor(_bannerAdUnitId, color);
    }
}

void MaxAdProvider::DestroyBanner() {
    _logger.Debug("DestroyBanner");
    _bannerShown = false;
    _sdk.HideBanner(_bannerAdUnitId);
    _sdk.DestroyBanner(_bannerAdUnitId);
}

void MaxAdProvider::OnBannerAdClickedEvent(const AdInfo& ad) {
    LogEvent("OnBannerAdClickedEvent", ad);
    Tracking().TrackBannerClick(_interstitialTrigger, RandomService::Game().String(FunnelLength));
}

void MaxAdProvider::OnBannerAdRevenuePaidEvent(const AdInfo& ad) {
    LogEvent("OnBannerAdRevenuePaidEvent", ad);
    BookRevenue(ad.Revenue);
    Tracking().TrackBannerRevenue(ad.Revenue, CountryCode(), ad.NetworkName, ad.AdUnitIdentifier);
}

// --- Shared by all formats ---

void MaxAdProvider::BookRevenue(double revenue) {
    _appContext.ReplaceAggregatedAdRevenue(_appContext.aggregatedAdRevenue().Value +
                                           static_cast<float>(revenue));
    _appContext.ReplaceLtv(_appContext.ltv().Value + revenue);
    Tracking().TrackLtv(_appContext.ltv().Value);
}

void MaxAdProvider::RetryAfter(int seconds, void (MaxAdProvider::*load)()) {
    engine::tween::DelayedCall(this, static_cast<float>(seconds), std::bind_front(load, this)).Unscaled();
}

void MaxAdProvider::Watch(engine::Tween& watch, float seconds, bool isAdOnScreen, std::string_view format,
                          void (MaxAdProvider::*fail)(const AdError&)) {
    watch.Kill();
    watch = engine::tween::DelayedCall(this, seconds, [this, seconds, format, fail] {
        _logger.Warn("The ad network left the {} unanswered for {} s, so it is given up", format, seconds);
        (this->*fail)(Unanswered);
    });
    if (!isAdOnScreen) {
        watch.Unscaled();
    }
}

void MaxAdProvider::LogEvent(std::string_view name, const AdInfo& ad) const {
    _logger.Debug("{} - {}", name, Describe(ad));
}

void SetMaxUserIdSystem::Execute(const Entities&) {
    platform::Platform::Sdk<platform::IAdNetwork>().SetUserId(_contexts.app.adId().Value);
}

} // namespace Tolvane
