// A provider for development, which fakes ads with short timers.
#pragma once

#include "ads/providers/IAdProvider.h"
#include "engine/core/Log.h"

namespace Tolvane {

class Contexts;

/// Always has an ad, shows nothing, and succeeds a second later. To use it, create it in `InitAdsSystem`.
class DebugAdProvider final : public IAdProvider, public engine::Tracked {
public:
    explicit DebugAdProvider(Contexts& contexts);

    engine::Task<> SetConsent(bool consent) override;
    void PreloadAds() override { _logger.Info("PreloadAds"); }

    void ShowBanner() override { _logger.Debug("ShowBanner"); }
    void SetBannerBackgroundColor(engine::Color color) override;
    void DestroyBanner() override { _logger.Debug("DestroyBanner"); }

    bool IsInterstitialReady() const override { return true; }
    void ShowInterstitial(const std::string& trigger, engine::Callback<bool> onComplete) override;

    bool IsRewardedVideoReady() const override { return true; }
    void ShowRewardedVideo(const AdCallParameters& parameters, engine::Callback<bool> onRewardedVideo,
                           engine::Callback<> onRewardedVideoFailed) override;

    void OnApplicationPause(bool pauseStatus) override;

private:
    void SucceedSoon(double revenue, engine::Callback<bool> onComplete);

    engine::Logger _logger{"DebugAdProvider"};
    Contexts& _contexts;
};

} // namespace Tolvane
