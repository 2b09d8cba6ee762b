// The provider that drives the ad mediation SDK.
#pragma once

#include "ads/providers/IAdProvider.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "model/Systems.h"
#include "platform/sdk/AdNetwork.h"

namespace Tolvane {

/// The ad units of the platform that the game is built for.
namespace MaxConfigExtension {

std::string BannerAdUnitId(const IServiceConfig& config);
std::string InterstitialAdUnitId(const IServiceConfig& config);
std::string RewardedAdUnitId(const IServiceConfig& config);

} // namespace MaxConfigExtension

/// Keeps one interstitial and one rewarded ad loaded, reports what happens to them, and books their revenue.
class MaxAdProvider final : public IAdProvider, public engine::Tracked {
public:
    MaxAdProvider(AppContext& appContext, const IServiceConfig& serviceConfig);

    engine::Task<> SetConsent(bool consent) override;
    void PreloadAds() override;

    void ShowBanner() override;
    void SetBannerBackgroundColor(engine::Color color) override;
    void DestroyBanner() override;

    bool IsInterstitialReady() const override;
    void ShowInterstitial(const std::string& trigger, engine::Callback<bool> onComplete) override;

    bool IsRewardedVideoReady() const override;
    void ShowRewardedVideo(const AdCallParameters& parameters, engine::Callback<bool> onRewardedVideo,
                           engine::Callback<> onRewardedVideoFailed) override;

    void OnApplicationPause(bool /*pauseStatus*/) override {}

private:
    using AdError = platform::AdError;
    using AdInfo = platform::AdInfo;

    void Initialize(bool consent);

    void InitializeInterstitialAds();
    void LoadInterstitial();
    void OnInterstitialLoadedEvent(const AdInfo& ad);
    void OnInterstitialDisplayedEvent(const AdInfo& ad);
    void OnInterstitialClickedEvent(const AdInfo& ad);
    void OnInterstitialHiddenEvent(const AdInfo& ad);
    void OnInterstitialLoadFailedEvent(const AdError& error);
    void OnInterstitialAdFailedToDisplayEvent(const AdError& error, const AdInfo& ad);
    void OnInterstitialAdRevenuePaidEvent(const AdInfo& ad);
    void FailInterstitial(const AdError& error);
    int GetAndIncreaseInterstitialFailRetryInterval();

    void InitializeRewardedAds();
    void LoadRewardedAd();
    void OnRewardedAdLoadedEvent(const AdInfo& ad);
    void OnRewardedAdDisplayedEvent(const AdInfo& ad);
    void OnRewardedAdClickedEvent(const AdInfo& ad);
    void OnRewardedAdReceivedRewardEvent(const platform::AdReward& reward, const AdInfo& ad);
    void OnRewardedAdHiddenEvent(const AdInfo& ad);
    void OnRewardedAdLoadFailedEvent(const AdError& error);
    void OnRewardedAdFailedToDisplayEvent(const AdError& error, const AdInfo& ad);
    void OnRewardedAdRevenuePaidEvent(const AdInfo& ad);
    void FailRewardedAd(const AdError& error);
    int GetAndIncreaseRewardedVideoFailRetryInterval();

    void OnBannerAdClickedEvent(const AdInfo& ad);
    void OnBannerAdRevenuePaidEvent(const AdInfo& ad);

    void BookRevenue(double revenue);
    void RetryAfter(int seconds, void (MaxAdProvider::*load)());
    /// Fails the pending show of a format if the network has not answered within the seconds: of any time
    /// until the ad is on the screen, and then of the game's scaled time, which the ad holds still.
    void Watch(engine::Tween& watch, float seconds, bool isAdOnScreen, std::string_view format,
               void (MaxAdProvider::*fail)(const AdError&));
    void LogEvent(std::string_view name, const AdInfo& ad) const;
    std::string CountryCode() const { return _sdk.GetSdkConfiguration().CountryCode; }

    engine::Logger _logger{"MaxAdProvider"};
    platform::IAdNetwork& _sdk;
    AppContext& _appContext;
    const IServiceConfig& _serviceConfig;
    std::string _maxSdkKey;
    bool _isInitialized = false;
    bool _isPreloadDue = false;

    std::string _bannerAdUnitId;
    bool _bannerShown = false;

    std::string _interstitialAdUnitId;
    std::string _interstitialTrigger;
    engine::Callback<bool> _onInterstitialComplete;
    engine::Tween _interstitialWatch;
    int _interstitialRetries = 0;
    /// A funnel id ties together the events of one loaded ad.
    std::string _lastInterstitialFunnel;

    std::string _rewardedAdUnitId;
    AdCallParameters _rewardedVideoParameters;
    engine::Callback<bool> _onRewardedVideo;
    engine::Callback<> _onRewardedVideoFailed;
    engine::Tween _rewardedWatch;
    bool _receivedReward = false;
    int _rewardedVideoRetries = 0;
    std::string _lastRewardedFunnel;
};

/// Gives the ad SDK the attribution service's id of this device as its user id.
class SetMaxUserIdSystem : public ReactiveSystem<AppEntity> {
public:
    explicit SetMaxUserIdSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::AdId().Added()) {}

private:
    bool Filter(AppEntity entity) const override { return entity.hasAdId(); }
    void Execute(const Entities& entities) override;
};

} // namespace Tolvane
