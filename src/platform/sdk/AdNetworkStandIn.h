// An ad network that needs no network.
#pragma once

#include "engine/core/Ref.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/StandIn.h"

#include <optional>

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded };

/// What the player does with a placeholder.
struct AdResponses {
    engine::Callback<> Clicked;
    /// Full-screen ads only: closed, and whether it had played to its end.
    engine::Callback<bool> Closed;
};

struct BannerLook {
    AdViewPosition Position = AdViewPosition::BottomCenter;
    /// Absent until the game has chosen one.
    std::optional<engine::Color> Background;
};

/// Draws placeholders where a phone's SDK would draw ads.
class IAdDisplay {
public:
    virtual ~IAdDisplay() = default;
    virtual void ShowFullScreen(AdFormat format, AdResponses responses) = 0;
    /// There is one banner; showing it again only changes its look.
    virtual void ShowBanner(const BannerLook& look, AdResponses responses) = 0;
    virtual void HideBanner() = 0;
    /// Says what a phone would show in its place; it closes by its button or the back key.
    virtual void ShowMediationDebugger() = 0;
};

/// The service "ads". Every load is filled and every impression pays a fixed sum. When it fails it still
/// starts, but fills nothing and cannot display what it had loaded.
class AdNetworkStandIn final : public IAdNetwork, public StandIn {
public:
    AdNetworkStandIn() : StandIn("ads") {}

    /// Without a display, full-screen ads fail to show.
    void SetDisplay(engine::Ref<IAdDisplay> display) { _display = display; }

    void SetSdkKey(const std::string& /*key*/) override {}
    void InitializeSdk() override;
    AdSdkConfiguration GetSdkConfiguration() const override;

    void SetIsAgeRestrictedUser(bool isRestricted) override { RecordSwitch("age_restricted", isRestricted); }
    void SetHasUserConsent(bool hasConsent) override { RecordSwitch("has_user_consent", hasConsent); }
    void SetDoNotSell(bool doNotSell) override { RecordSwitch("do_not_sell", doNotSell); }
    void SetUserId(const std::string& userId) override { RecordProperty("user_id", userId); }

    void LoadInterstitial(const std::string& adUnitId) override { Load(_interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override {
        return _interstitial.LoadedUnit == adUnitId;
    }
    void ShowInterstitial(const std::string& adUnitId) override { Show(_interstitial, adUnitId); }

    void LoadRewardedAd(const std::string& adUnitId) override { Load(_rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override {
        return _rewarded.LoadedUnit == adUnitId;
    }
    void ShowRewardedAd(const std::string& adUnitId) override { Show(_rewarded, adUnitId); }

    void CreateBanner(const std::string& adUnitId, AdViewPosition position) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;

    void ShowMediationDebugger() override;

private:
    /// Holds one full-screen ad of a format.
    struct Slot {
        AdFormat Format;
        FullScreenAdEvents& Events;
        std::optional<std::string> LoadedUnit{};
    };

    void Load(Slot& slot, const std::string& adUnitId);
    void Show(Slot& slot, const std::string& adUnitId);
    void Display(Slot& slot, const AdInfo& ad);
    void Close(Slot& slot, const AdInfo& ad, bool wasWatched);
    void UpdateBanner(const std::string& adUnitId);
    engine::Callback<> ClickOf(AdFormat format, AdEvents& events, const AdInfo& ad);
    void Later(std::function<void()> action) { Answer(engine::Callback<>(this, std::move(action))); }
    void RecordAd(std::string event, AdFormat format, const std::string& adUnitId) const;
    void RecordSwitch(std::string name, bool isOn) const;

    engine::Ref<IAdDisplay> _display;
    bool _isInitialized = false;
    Slot _interstitial{AdFormat::Interstitial, Interstitial};
    Slot _rewarded{AdFormat::Rewarded, Rewarded};
    std::optional<BannerLook> _banner;
    bool _isBannerWanted = false;
    bool _isBannerOnScreen = false;
};

} // namespace platform
