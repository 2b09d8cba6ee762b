// The provider that drives the ad mediation SDK.
#pragma once

#include "ads/providers/AdSlot.h"
#include "ads/providers/IAdProvider.h"
#include "engine/core/Log.h"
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
    // The callback is taken by value, so the provider can keep it for as long as the ad is on
    // screen, whatever the caller does with its own copy.
    void ShowInterstitial(const std::string& trigger, engine::Callback<bool> onComplete) override;

    bool IsRewardedVideoReady() const override;
    void ShowRewardedVideo(const AdCallParameters& parameters, engine::Callback<bool> onRewardedVideo,
                           engine::Callback<> onRewardedVideoFailed) override;

    // The pause state is deliberately left unused: this provider keeps nothing that has to change
    // when the app goes to the background.
    void OnApplicationPause(bool /*pauseStatus*/) override {}

private:
    using AdError = platform::AdError;
    using AdInfo = platform::AdInfo;

    void Initialize(bool consent);

    void OnInterstitialLoaded();
    void OnInterstitialDisplayed(const AdInfo& ad);
    void OnInterstitialClicked(const AdInfo& ad);
    bool OnInterstitialHidden(const AdInfo& ad);
    void OnInterstitialFailed(const AdError& error);
    void OnInterstitialRevenuePaid(const AdInfo& ad);
    int GetAndIncreaseInterstitialFailRetryInterval();

    void OnRewardedAdLoading();
    void OnRewardedAdLoaded();
    void OnRewardedAdDisplayed(const AdInfo& ad);
    void OnRewardedAdClicked(const AdInfo& ad);
    void OnRewardedAdReceivedRewardEvent(const platform::AdReward& reward, const AdInfo& ad);
    bool OnRewardedAdHidden(const AdInfo& ad);
    void OnRewardedAdFailed(const AdError& error);
    void OnRewardedAdRevenuePaid(const AdInfo& ad);
    int GetAndIncreaseRewardedVideoFailRetryInterval();

    void OnBannerAdClickedEvent(const AdInfo& ad);
    void OnBannerAdRevenuePaidEvent(const AdInfo& ad);

    void BookRevenue(double revenue);
    void LogEvent(std::string_view name, const AdInfo& ad) const;
    // Asks the SDK on each call and keeps no copy, so the answer follows whatever configuration
    // the SDK holds at that moment.
    std::string CountryCode() const { return _sdk.GetSdkConfiguration().CountryCode; }

    static const AdSlot::AdFormat Interstitials;
    static const AdSlot::AdFormat RewardedAds;

    engine::Logger _logger{"MaxAdProvider"};
    // The SDK, the context and the configuration are held by reference and not owned, so all three
    // must outlive the provider.
    platform::IAdNetwork& _sdk;
    AppContext& _appContext;
    const IServiceConfig& _serviceConfig;
    std::string _maxSdkKey;
    bool _isInitialized = false;
    bool _isPreloadDue = false;

    std::string _bannerAdUnitId;
    bool _bannerShown = false;

    AdSlot _interstitial;
    // The SDK's handlers are given an AdInfo or an AdError, neither of which comes from the caller
    // of ShowInterstitial. The trigger therefore has to be kept here while the ad is up.
    std::string _interstitialTrigger;
    /// Failures in a row since the last load that succeeded.
    int _interstitialRetries = 0;

    AdSlot _rewarded;
    AdCallParameters _rewardedVideoParameters;
    // The reward and the closing of the ad reach separate handlers, so whether a reward has come
    // must be remembered between them.
    bool _receivedReward = false;
    // Counted apart from the interstitial failures, so that trouble with one format does not
    // change the count of the other.
    int _rewardedVideoRetries = 0;
};

/// Gives the ad SDK the attribution service's id of this device as its user id.
class SetMaxUserIdSystem : public ReactiveSystem<AppEntity> {
public:
    // GetAdjustAdIdSystem sets AdId once the attribution service has an id, and that change is
    // what triggers this system.
    explicit SetMaxUserIdSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::AdId().Added()) {}

private:
    // Checked when the system runs, which is later than the trigger, so that Execute can read the
    // id of each entity it is given.
    bool Filter(AppEntity entity) const override { return entity.hasAdId(); }
    void Execute(const Entities& entities) override;
};

} // namespace Tolvane
