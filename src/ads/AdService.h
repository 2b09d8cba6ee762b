// The one place that the game asks for ads.
#pragma once

#include "ads/providers/IAdProvider.h"
#include "app/Service.h"
#include "engine/core/Log.h"
#include "model/values/ConsentTypes.h"
#include "ui/views/ListenerEntity.h"

#include <optional>
#include <set>

namespace Tolvane {

enum class FakeRevenueStatus { Disable, Low, High };

/// Paces interstitials, frames every full-screen ad with the loading overlay, counts the ads that were shown,
/// and keeps the banner up while a game is active. One full-screen ad shows at a time: while it is pending,
/// a further call ends at once as not shown. Any callback may be empty.
class AdService final : public Service<AdService>,
                        public engine::Tracked,
                        public IAnyAppInitializedListener,
                        public IAnyAppPausedListener,
                        public IAnyAppPausedRemovedListener,
                        public IAnyAdsDisabledListener,
                        public IAnyAdsDisabledRemovedListener,
                        public IAnyGameReadyListener,
                        public IAnyThemeConfigListener {
public:
    AdService(Contexts& contexts, std::unique_ptr<IAdProvider> adProvider);

    /// Starts the ad network; the task completes when it is up.
    engine::Task<> SetConsent(GdprStatus gdprAdvertising);
    /// Absent until the device has answered, and empty if it has none.
    const std::optional<std::string>& AdvertisingId() const { return _advertisingId; }

    /// Shows an interstitial if one is due. `onComplete` runs after it, or else within this call.
    /// `ignoreSkip` marks a change of screen, which unlike a natural break waits for the ad-free seconds
    /// however many chances have been skipped.
    void ShowInterstitial(const std::string& trigger, engine::Callback<> onComplete, bool ignoreSkip = false);
    /// Neither obeys the pacing nor restarts it.
    void ForceShowInterstitial(const std::string& trigger, engine::Callback<> onComplete);
    bool ShouldShowInterstitial() const;

    /// No paced interstitial shows until every blocker has been taken back.
    void Block(const void* blocker);
    void Unblock(const void* blocker);

    /// Exactly one callback runs: `onRewardedVideo` with whether to grant the reward, or
    /// `onRewardedVideoFailed` when no video could be shown.
    void ShowRewardedVideo(const std::string& trigger, engine::Callback<bool> onRewardedVideo,
                           engine::Callback<> onRewardedVideoFailed = {});
    void ShowRewardedVideo(const AdCallParameters& parameters, engine::Callback<bool> onRewardedVideo,
                           engine::Callback<> onRewardedVideoFailed = {});

    void ShowBanner();
    void DestroyBanner();
    void SetBannerBackgroundColor(engine::Color color);

    void OnAnyAppInitialized(AppEntity entity) override;
    void OnAnyAppPaused(AppEntity entity) override;
    void OnAnyAppPausedRemoved(AppEntity entity) override;
    void OnAnyAdsDisabled(AppEntity entity) override;
    void OnAnyAdsDisabledRemoved(AppEntity entity) override;
    void OnAnyGameReady(AppEntity entity) override;
    void OnAnyThemeConfig(ConfigEntity entity, const std::shared_ptr<IThemeConfig>& value) override;

    /// A switch of the debug options.
    FakeRevenueStatus FakeRevenue = FakeRevenueStatus::Disable;

private:
    void OnAdvertisingIdentifier(const std::string& advertisingId);
    void CheckInitialized();

    void InterstitialShow(const std::string& trigger, engine::Callback<> onComplete, bool ignoreSkip);
    bool IsInterstitialDue(bool ignoreSkip) const;
    void PresentInterstitial(const std::string& trigger, std::function<void(bool)> record,
                             engine::Callback<> onComplete);
    void CountInterstitial(engine::DateTime shownAt);
    void CountRewardedVideo();
    void RestartPacing(engine::DateTime from);
    void StartAdDuration();
    void EndAdDuration();
    void OpenNoAdsPopup();

    void SetLoadingAd();
    void TransitionTo(std::function<void()> action);
    void SetLoadingAdComplete();
    /// A provider may answer on any thread.
    template <class... Args, class Action>
    engine::Callback<Args...> OnMainThread(Action action);

    engine::Logger _logger{"AdService"};
    Contexts& _contexts;
    std::unique_ptr<IAdProvider> _adProvider;
    std::set<const void*> _adBlockers;
    std::optional<std::string> _advertisingId;
    bool _isShowPending = false;
    ListenerEntity<AppEntity> _appListener;
    ListenerEntity<ConfigEntity> _configListener;
};

} // namespace Tolvane
