// What the ad service needs of an ad network.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "model/values/AdCallParameters.h"

namespace Tolvane {

/// Hides how ads are started, loaded, shown and reported. Every show ends in exactly one callback.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    /// Starts the network; the task completes when it is up.
    virtual engine::Task<> SetConsent(bool consent) = 0;
    virtual void PreloadAds() = 0;

    virtual void ShowBanner() = 0;
    virtual void SetBannerBackgroundColor(engine::Color color) = 0;
    virtual void DestroyBanner() = 0;

    virtual bool IsInterstitialReady() const = 0;
    /// `onComplete` is told whether the ad was shown.
    virtual void ShowInterstitial(const std::string& trigger, engine::Callback<bool> onComplete) = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    /// `onRewardedVideo` is told whether the reward was earned.
    virtual void ShowRewardedVideo(const AdCallParameters& parameters, engine::Callback<bool> onRewardedVideo,
                                   engine::Callback<> onRewardedVideoFailed) = 0;

    virtual void OnApplicationPause(bool pauseStatus) = 0;
};

} // namespace Tolvane
