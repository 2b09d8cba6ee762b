// The calls that the game makes on the ad mediation SDK, and the events it hears from it.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <string>

namespace platform {

/// The ad that an event is about.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    /// In US dollars.
    double Revenue = 0;
};

struct AdError {
    /// The name of the error code, such as "NoFill".
    std::string Code;
};

struct AdReward {
    std::string Label;
    int Amount = 0;
};

struct AdSdkConfiguration {
    std::string CountryCode;
};

enum class AdViewPosition { TopCenter, BottomCenter };

struct AdEvents {
    engine::Signal<const AdInfo&> Clicked;
    engine::Signal<const AdInfo&> RevenuePaid;
};

struct FullScreenAdEvents : AdEvents {
    engine::Signal<const AdInfo&> Loaded;
    engine::Signal<const AdError&> LoadFailed;
    engine::Signal<const AdInfo&> Displayed;
    engine::Signal<const AdError&, const AdInfo&> DisplayFailed;
    /// Rewarded ads only; comes before `Hidden`.
    engine::Signal<const AdReward&, const AdInfo&> ReceivedReward;
    engine::Signal<const AdInfo&> Hidden;
};

/// Events are raised on the main thread, and never from within a call.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    /// Answered by `SdkInitialized`, which may be late or never. Until then nothing loads or shows.
    virtual void InitializeSdk() = 0;
    virtual AdSdkConfiguration GetSdkConfiguration() const = 0;

    virtual void SetIsAgeRestrictedUser(bool isRestricted) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    virtual void CreateBanner(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;

    /// Opens the mediation's own screen of its networks and their state, for a developer.
    virtual void ShowMediationDebugger() = 0;

    engine::Signal<> SdkInitialized;
    FullScreenAdEvents Interstitial;
    FullScreenAdEvents Rewarded;
    AdEvents Banner;
};

} // namespace platform
