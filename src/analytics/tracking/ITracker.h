// What an analytics backend can be told.
#pragma once

#include "ads/AdCallParameters.h"
#include "analytics/ConsentTypes.h"
#include "analytics/InterstitialTier.h"
#include "analytics/LtvPredictionResponse.h"
#include "levels/LevelMetaData.h"
#include "platform/Device.h"

#include <optional>
#include <string>

namespace Tolvane {

struct XpromoEntry;

/// A text that may be absent, which the backends tell from an empty one.
using OptionalText = std::optional<std::string>;

// The parameters are named for the reader; the empty bodies have no use for them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

/// One backend's view of the game's events. A tracker overrides those that it reports and is silent on the
/// rest. Levels are counted from 1 here.
class ITracker {
public:
    virtual ~ITracker() = default;

    // Levels
    virtual void TrackLevelStart(int level, int shownLevel, bool reused, const std::string& levelType,
                                 const std::string& unlockType) {}
    virtual void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& metaData) {}
    virtual void TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData& metaData) {}
    virtual void TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData& metaData) {}
    virtual void TrackLevelHint(int level, int shownLevel, bool reused) {}
    virtual void TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData& metaData) {}
    virtual void TrackCompleteAllLevels(int level, bool reused) {}
    virtual void TrackTutorialComplete(int level) {}

    // Challenges and event levels
    virtual void TrackChallengeLevelComplete(int level, const LevelMetaData& metaData) {}
    virtual void TrackChallengeLevelFail(int level, const LevelMetaData& metaData) {}
    virtual void TrackChallengeLevelRetry(int level, const LevelMetaData& metaData) {}
    virtual void TrackChallengeLevelRestart(int level, const LevelMetaData& metaData) {}
    virtual void TrackChallengeLevelUnlock(int level) {}
    virtual void TrackEventStart() {}
    virtual void TrackEventContinue() {}
    virtual void TrackEventHightestLevel(int level) {}
    virtual void TrackEventLevelRetry(int level, const LevelMetaData& metaData) {}

    // Currencies, rewards, puzzles and skins
    virtual void TrackCurrencyReceived(const std::string& trigger, int amount, int balance,
                                       const std::string& details, const std::string& currencyType) {}
    virtual void TrackCurrencySpend(const std::string& trigger, int amount, int balance,
                                    const std::string& details, const std::string& currencyType) {}
    virtual void TrackGiftBox(const std::string& rewardType, const std::string& rewardId,
                              const std::string& progression, int amount, int level,
                              const std::string& result) {}
    virtual void TrackStarLevelGift(int currentMilestone, int totalMilestone) {}
    virtual void TrackPuzzleUnlock(const std::string& packName, const std::string& puzzleName,
                                   int totalPieces, int currentPieces, const std::string& unlockLocation,
                                   const std::string& unlockMethod, int totalLevels) {}
    virtual void TrackSkinUnlocked(const std::string& skinType, const std::string& skinId, int level,
                                   const std::string& details, const std::string& unlockType) {}
    virtual void TrackSkinSelected(const std::string& skinType, const std::string& skinId, int level) {}
    virtual void TrackSkinSelectorButton() {}
    virtual void TrackInstagramSkin() {}

    // The idle world
    virtual void TrackOpenIdleWorld() {}
    virtual void TrackIdleUpgradeBuilding(int island, int area, int building, int level,
                                          const std::string& currencyType) {}
    virtual void TrackIdleUpgradeDecoration(int island, int area, int decoration, int level) {}
    virtual void TrackIdleUpgradeIsland(int island, int area, int islandUpgrade, int level) {}
    virtual void TrackIdleLevelUp(int level) {}
    virtual void TrackIdleGoldRushEnd(int bubblesShowed, int bubblesCollected, int coinsCollected,
                                      int totalSeconds) {}
    virtual void TrackIdleTutorialComplete(const std::string& step) {}

    // Quests
    virtual void TrackQuestComplete(int categoryIndex, int goalIndex, const std::string& questType) {}
    virtual void TrackQuestSkip(int categoryIndex, int goalIndex, const std::string& questType) {}
    virtual void TrackDailyTaskStart(bool complete) {}
    virtual void TrackDailyTaskComplete(int difficulty, const std::string& name, int amount) {}

    // Ads; revenue is in US dollars
    virtual void TrackBannerClick(const std::string& trigger, const std::string& funnel) {}
    virtual void TrackBannerRevenue(double revenue, const std::string& country, const std::string& network,
                                    const std::string& adUnitId) {}
    virtual void TrackInterstitials10() {}
    virtual void TrackInterstitial25() {}
    virtual void TrackInterstitial50() {}
    virtual void TrackInterstitial75() {}
    virtual void TrackInterstitials100() {}
    virtual void TrackInterstitialShow(const std::string& trigger, int total, const std::string& funnel,
                                       const std::string& country, const std::string& network,
                                       const std::string& adUnitId) {}
    virtual void TrackInterstitialClick(const std::string& trigger, const std::string& funnel) {}
    virtual void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode,
                                       const std::string& funnel) {}
    virtual void TrackInterstitialRevenue(const std::string& trigger, const std::string& funnel,
                                          double revenue, const std::string& country,
                                          const std::string& network, const std::string& adUnitId) {}
    virtual void TrackRewardedVideoShow(const AdCallParameters& parameters, const std::string& funnel) {}
    virtual void TrackRewardedVideoComplete(const AdCallParameters& parameters, int total,
                                            const std::string& funnel, const std::string& country,
                                            const std::string& network, const std::string& adUnitId) {}
    virtual void TrackRewardedVideoClick(const AdCallParameters& parameters, const std::string& funnel) {}
    virtual void TrackRewardedVideoFail(const AdCallParameters& parameters, const std::string& errorCode,
                                        const std::string& funnel) {}
    virtual void TrackRewardedVideoRevenue(const AdCallParameters& parameters, const std::string& funnel,
                                           double revenue, const std::string& country,
                                           const std::string& network, const std::string& adUnitId) {}
    virtual void TrackAggregatedAdRevenue(float revenue) {}
    virtual void TrackLtv(double ltv) {}
    virtual void TrackTopInterstitial(InterstitialTier tier) {}
    virtual void TrackEcpmRecord(const std::string& adType, int totalImpression, float totalRevenue,
                                 float ecpmUnit) {}
    virtual void TrackXpromo(const XpromoEntry& entry) {}

    // Consent
    virtual void TrackConsentAlertConfig() {}
    virtual void TrackPreConsentAlertShow(const std::string& trigger) {}
    virtual void TrackPreConsentAlertOk(const std::string& trigger) {}
    virtual void TrackPreConsentAlertCancel(const std::string& trigger) {}
    virtual void TrackPreConsentAlertLater(const std::string& trigger) {}
    virtual void TrackConsentAlertShow(const std::string& trigger) {}
    virtual void TrackConsentAlertOk(const std::string& trigger) {}
    virtual void TrackConsentAlertCancel(const std::string& trigger) {}
    virtual void TrackGdprOptOut(bool advertising, bool analytics) {}
    virtual void TrackTrackingAuthorizationStatus(TrackingAuthorizationStatus status) {}

    // Remote configuration and attribution
    virtual void TrackDeeplinkOpen(const std::string& linkId) {}
    virtual void TrackFirebaseInstallationsId(const std::string& id, const OptionalText& token) {}
    virtual void TrackNotificationOpen(const std::string& messageId) {}
    virtual void TrackAbTestStart(const std::string& id, const std::string& group) {}
    virtual void TrackAbTestEnd(const std::string& id, const std::string& group) {}
    virtual void TrackRemoteConfigChanged(const std::string& name, const std::string& value,
                                          const std::string& previousValue, bool changed) {}
    virtual void TrackConversionValue(const LtvPredictionResponse& prediction, bool updateConversionValue,
                                      int timeSinceInstall, const std::string& countryCode,
                                      const std::string& apiVersion) {}

    // The app and its screens
    virtual void TrackSessionStart() {}
    virtual void TrackSessionEnd(int duration) {}
    virtual void TrackScreen(const OptionalText& game, const std::string& screen) {}
    virtual void TrackButtonClicked(const std::string& button, const OptionalText& value) {}
    virtual void TrackRate(const std::string& trigger) {}
    virtual void TrackNotificationPermission(bool granted) {}
    virtual void TrackNetworkStatus(platform::NetworkReachability status) {}
};

#pragma GCC diagnostic pop

} // namespace Tolvane
