// The tracker of Firebase Analytics.
#pragma once

#include "analytics/tracking/ITracker.h"
#include "platform/sdk/Adjust.h"
#include "platform/sdk/FirebaseAnalytics.h"

namespace Tolvane {

class Contexts;

/// The richest of the trackers: it adds the game's state of the moment and the install's attribution to the
/// events.
class FirebaseTracker : public ITracker {
public:
    FirebaseTracker(Contexts& contexts, platform::IFirebaseAnalytics& firebase,
                    const platform::IAdjust& adjust)
        : _contexts(contexts), _firebase(firebase), _adjust(adjust) {}

    void TrackLevelStart(int level, int shownLevel, bool reused, const std::string& levelType,
                         const std::string& unlockType) override;
    void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& metaData) override;
    void TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData& metaData) override;
    void TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData& metaData) override;
    void TrackLevelHint(int level, int shownLevel, bool reused) override;
    void TrackTutorialComplete(int level) override;
    void TrackChallengeLevelComplete(int level, const LevelMetaData& metaData) override;
    void TrackChallengeLevelFail(int level, const LevelMetaData& metaData) override;
    void TrackChallengeLevelUnlock(int level) override;
    void TrackCurrencyReceived(const std::string& trigger, int amount, int balance,
                               const std::string& details, const std::string& currencyType) override;
    void TrackCurrencySpend(const std::string& trigger, int amount, int balance, const std::string& details,
                            const std::string& currencyType) override;
    void TrackGiftBox(const std::string& rewardType, const std::string& rewardId,
                      const std::string& progression, int amount, int level,
                      const std::string& result) override;
    void TrackStarLevelGift(int currentMilestone, int totalMilestone) override;
    void TrackPuzzleUnlock(const std::string& packName, const std::string& puzzleName, int totalPieces,
                           int currentPieces, const std::string& unlockLocation,
                           const std::string& unlockMethod, int totalLevels) override;
    void TrackSkinUnlocked(const std::string& skinType, const std::string& skinId, int level,
                           const std::string& details, const std::string& unlockType) override;
    void TrackSkinSelected(const std::string& skinType, const std::string& skinId, int level) override;
    void TrackIdleUpgradeBuilding(int island, int area, int building, int level,
                                  const std::string& currencyType) override;
    void TrackIdleUpgradeDecoration(int island, int area, int decoration, int level) override;
    void TrackIdleUpgradeIsland(int island, int area, int islandUpgrade, int level) override;
    void TrackIdleGoldRushEnd(int bubblesShowed, int bubblesCollected, int coinsCollected,
                              int totalSeconds) override;
    void TrackIdleTutorialComplete(const std::string& step) override;
    void TrackQuestComplete(int categoryIndex, int goalIndex, const std::string& questType) override;
    void TrackQuestSkip(int categoryIndex, int goalIndex, const std::string& questType) override;
    void TrackDailyTaskStart(bool complete) override;
    void TrackDailyTaskComplete(int difficulty, const std::string& name, int amount) override;
    void TrackBannerClick(const std::string& trigger, const std::string& funnel) override;
    void TrackBannerRevenue(double revenue, const std::string& country, const std::string& network,
                            const std::string& adUnitId) override;
    void TrackInterstitialShow(const std::string& trigger, int total, const std::string& funnel,
                               const std::string& country, const std::string& network,
                               const std::string& adUnitId) override;
    void TrackInterstitialClick(const std::string& trigger, const std::string& funnel) override;
    void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode,
                               const std::string& funnel) override;
    void TrackInterstitialRevenue(const std::string& trigger, const std::string& funnel, double revenue,
                                  const std::string& country, const std::string& network,
                                  const std::string& adUnitId) override;
    void TrackRewardedVideoShow(const AdCallParameters& parameters, const std::string& funnel) override;
    void TrackRewardedVideoComplete(const AdCallParameters& parameters, int total, const std::string& funnel,
                                    const std::string& country, const std::string& network,
                                    const std::string& adUnitId) override;
    void TrackRewardedVideoClick(const AdCallParameters& parameters, const std::string& funnel) override;
    void TrackRewardedVideoFail(const AdCallParameters& parameters, const std::string& errorCode,
                                const std::string& funnel) override;
    void TrackRewardedVideoRevenue(const AdCallParameters& parameters, const std::string& funnel,
                                   double revenue, const std::string& country, const std::string& network,
                                   const std::string& adUnitId) override;
    void TrackLtv(double ltv) override;
    void TrackTopInterstitial(InterstitialTier tier) override;
    void TrackEcpmRecord(const std::string& adType, int totalImpression, float totalRevenue,
                         float ecpmUnit) override;
    void TrackXpromo(const XpromoEntry& entry) override;
    void TrackPreConsentAlertShow(const std::string& trigger) override;
    void TrackPreConsentAlertOk(const std::string& trigger) override;
    void TrackPreConsentAlertCancel(const std::string& trigger) override;
    void TrackPreConsentAlertLater(const std::string& trigger) override;
    void TrackConsentAlertShow(const std::string& trigger) override;
    void TrackConsentAlertOk(const std::string& trigger) override;
    void TrackConsentAlertCancel(const std::string& trigger) override;
    void TrackGdprOptOut(bool advertising, bool analytics) override;
    void TrackTrackingAuthorizationStatus(TrackingAuthorizationStatus status) override;
    void TrackDeeplinkOpen(const std::string& linkId) override;
    void TrackFirebaseInstallationsId(const std::string& id, const OptionalText& token) override;
    void TrackNotificationOpen(const std::string& messageId) override;
    void TrackAbTestStart(const std::string& id, const std::string& group) override;
    void TrackAbTestEnd(const std::string& id, const std::string& group) override;
    void TrackRemoteConfigChanged(const std::string& name, const std::string& value,
                                  const std::string& previousValue, bool changed) override;
    void TrackConversionValue(const LtvPredictionResponse& prediction, bool updateConversionValue,
                              int timeSinceInstall, const std::string& countryCode,
                              const std::string& apiVersion) override;
    void TrackSessionStart() override;
    void TrackSessionEnd(int duration) override;
    void TrackScreen(const OptionalText& game, const std::string& screen) override;
    void TrackButtonClicked(const std::string& button, const OptionalText& value) override;
    void TrackRate(const std::string& trigger) override;
    void TrackNotificationPermission(bool granted) override;
    void TrackNetworkStatus(platform::NetworkReachability status) override;

    /// Logs version 2 of a normal challenge's unlocking, which adds where it happened. Nothing sends it yet.
    void a(int level);

private:
    /// Appends the parameters that every event carries. The version is that of the event's parameter list.
    void LogEvent(int version, const std::string& name, platform::EventParameters parameters = {});
    void LogImpression(const char* format, double revenue, const std::string& network,
                       const std::string& adUnitId);
    void TrackLevelEnd(int level, int shownLevel, bool reused, const LevelMetaData& metaData,
                       const char* result);

    Contexts& _contexts;
    platform::IFirebaseAnalytics& _firebase;
    const platform::IAdjust& _adjust;
};

} // namespace Tolvane
