// The tracking service's events: what each derives before the trackers see it.
#include "ads/XpromoEntry.h"
#include "analytics/TrackingService.h"
#include "engine/core/Numbers.h"
#include "model/Contexts.h"

#include <array>
#include <iterator>

namespace Tolvane {

namespace {

/// An action that calls the operation with copies of the arguments.
template <class... Parameters, class... Arguments>
TrackingService::TrackAction Call(void (ITracker::*operation)(Parameters...), Arguments... arguments) {
    return [=](ITracker& tracker) { (tracker.*operation)(arguments...); };
}

constexpr std::pair<int, void (ITracker::*)()> InterstitialMilestones[] = {
    {10, &ITracker::TrackInterstitials10},   {25, &ITracker::TrackInterstitial25},
    {50, &ITracker::TrackInterstitial50},    {75, &ITracker::TrackInterstitial75},
    {100, &ITracker::TrackInterstitials100},
};

/// The game counts levels from 0, the trackers from 1.
int FromOne(int level) {
    return engine::SaturatingAdd(level, 1);
}

const char* Word(LevelUnlockType type) {
    switch (type) {
    case LevelUnlockType::Coin:
        return "coin";
    case LevelUnlockType::Interstitial:
        return "interstitial";
    case LevelUnlockType::Rewarded:
        return "rewarded";
    case LevelUnlockType::Progression:
        return "progression";
    case LevelUnlockType::FreeRetry:
        return "free_retry";
    default:
        return "";
    }
}

const char* Word(GiftBoxRewardType type) {
    switch (type) {
    case GiftBoxRewardType::Coin:
        return "coins";
    case GiftBoxRewardType::Puzzle:
        return "puzzle_piece";
    case GiftBoxRewardType::Skin:
        return "skin";
    default:
        return "";
    }
}

const char* IdleTutorialStepWord(int step) {
    static constexpr std::array Words{"00_idle_popup", "01_go_idle_world", "02_build_first_building"};
    return step >= 0 && step < std::ssize(Words) ? Words[step] : "";
}

} // namespace

void TrackingService::TrackLevelStart(int level, int shownLevel, bool reused, const std::string& levelType,
                                      LevelUnlockType unlockType) {
    Track(Call(&ITracker::TrackLevelStart, FromOne(level), FromOne(shownLevel), reused, levelType,
               Word(unlockType)));
}

void TrackingService::TrackLevelComplete(int level, int shownLevel, bool reused,
                                         const LevelMetaData& metaData) {
    Track(Call(&ITracker::TrackLevelComplete, FromOne(level), FromOne(shownLevel), reused, metaData));
}

void TrackingService::TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData& metaData) {
    Track(Call(&ITracker::TrackLevelRetry, FromOne(level), FromOne(shownLevel), reused, metaData));
}

void TrackingService::TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData& metaData) {
    Track(Call(&ITracker::TrackLevelFail, FromOne(level), FromOne(shownLevel), reused, metaData));
}

void TrackingService::TrackLevelHint(int level, int shownLevel, bool reused) {
    Track(Call(&ITracker::TrackLevelHint, FromOne(level), FromOne(shownLevel), reused));
}

void TrackingService::TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData& metaData) {
    Track(Call(&ITracker::TrackLevelSkip, FromOne(level), FromOne(shownLevel), reused, metaData));
}

void TrackingService::TrackAllLevelsCompleted(int level, bool reused) {
    Track(Call(&ITracker::TrackCompleteAllLevels, FromOne(level), reused));
}

void TrackingService::TrackTutorialComplete(int level) {
    Track(Call(&ITracker::TrackTutorialComplete, level));
}

void TrackingService::TrackChallengeLevelComplete(int level, const LevelMetaData& metaData) {
    Track(Call(&ITracker::TrackChallengeLevelComplete, FromOne(level), metaData));
}

void TrackingService::TrackChallengeLevelFail(int level, const LevelMetaData& metaData) {
    Track(Call(&ITracker::TrackChallengeLevelFail, FromOne(level), metaData));
}

void TrackingService::TrackChallengeLevelRetry(int level, const LevelMetaData& metaData) {
    Track(Call(&ITracker::TrackChallengeLevelRetry, FromOne(level), metaData));
}

void TrackingService::TrackChallengeLevelRestart(int level, const LevelMetaData& metaData) {
    Track(Call(&ITracker::TrackChallengeLevelRestart, FromOne(level), metaData));
}

void TrackingService::TrackChallengeLevelUnlock(int level) {
    Track(Call(&ITracker::TrackChallengeLevelUnlock, FromOne(level)));
}

void TrackingService::TrackEventLevelStart() {
    Track(Call(&ITracker::TrackEventStart));
}

void TrackingService::TrackEventLevelContinue() {
    Track(Call(&ITracker::TrackEventContinue));
}

void TrackingService::TrackEventLevelHighest(int level) {
    Track(Call(&ITracker::TrackEventHightestLevel, FromOne(level)));
}

void TrackingService::TrackEventLevelRetry(int level, const LevelMetaData& metaData) {
    Track(Call(&ITracker::TrackEventLevelRetry, FromOne(level), metaData));
}

void TrackingService::TrackCurrencyReceived(const std::string& trigger, int amount, int balance,
                                            const std::string& details, const std::string& currencyType) {
    Track(Call(&ITracker::TrackCurrencyReceived, trigger, amount, balance, details, currencyType));
}

void TrackingService::TrackCurrencySpend(const std::string& trigger, int amount, int balance,
                                         const std::string& details, const std::string& currencyType) {
    Track(Call(&ITracker::TrackCurrencySpend, trigger, amount, balance, details, currencyType));
}

void TrackingService::TrackGiftBox(GiftBoxRewardType rewardType, const std::string& rewardId,
                                   const std::string& progression, int amount, int level, bool isOpened) {
    Track(Call(&ITracker::TrackGiftBox, Word(rewardType), rewardId, progression, amount, level,
               isOpened ? "open" : "decline"));
}

void TrackingService::TrackStarLevelGift(int currentMilestone, int totalMilestone) {
    Track(Call(&ITracker::TrackStarLevelGift, currentMilestone, totalMilestone));
}

void TrackingService::TrackPuzzleUnlock(const std::string& packName, const std::string& puzzleName,
                                        int totalPieces, int currentPieces, const std::string& unlockLocation,
                                        const std::string& unlockMethod, int totalLevels) {
    Track(Call(&ITracker::TrackPuzzleUnlock, packName, puzzleName, totalPieces, currentPieces, unlockLocation,
               unlockMethod, totalLevels));
}

void TrackingService::TrackSkinUnlocked(const std::string& skinType, const std::string& skinId, int level,
                                        const std::string& details, const std::string& unlockType) {
    Track(Call(&ITracker::TrackSkinUnlocked, skinType, skinId, level, details, unlockType));
}

void TrackingService::TrackSkinSelected(const std::string& skinType, const std::string& skinId, int level) {
    Track(Call(&ITracker::TrackSkinSelected, skinType, skinId, level));
}

void TrackingService::TrackSkinSelectorButton() {
    Track(Call(&ITracker::TrackSkinSelectorButton));
}

void TrackingService::TrackInstagramSkinButton() {
    Track(Call(&ITracker::TrackInstagramSkin));
}

void TrackingService::TrackOpenIdleWorld() {
    Track(Call(&ITracker::TrackOpenIdleWorld));
}

void TrackingService::TrackIdleUpgradeBuilding(int island, int area, int building, int level,
                                               const std::string& currencyType) {
    Track(Call(&ITracker::TrackIdleUpgradeBuilding, island, area, building, level, currencyType));
}

void TrackingService::TrackIdleUpgradeDecoration(int island, int area, int decoration, int level) {
    Track(Call(&ITracker::TrackIdleUpgradeDecoration, island, area, decoration, level));
}

void TrackingService::TrackIdleUpgradeIsland(int island, int area, int islandUpgrade, int level) {
    Track(Call(&ITracker::TrackIdleUpgradeIsland, island, area, islandUpgrade, level));
}

void TrackingService::TrackIdleLevelUp(int level) {
    Track(Call(&ITracker::TrackIdleLevelUp, level));
}

void TrackingService::TrackIdleGoldRushEnd(int bubblesShowed, int bubblesCollected, int coinsCollected,
                                           int totalSeconds) {
    Track(
        Call(&ITracker::TrackIdleGoldRushEnd, bubblesShowed, bubblesCollected, coinsCollected, totalSeconds));
}

void TrackingService::TrackIdleTutorialComplete(int step) {
    Track(Call(&ITracker::TrackIdleTutorialComplete, IdleTutorialStepWord(step)));
}

void TrackingService::TrackQuestComplete(int categoryIndex, int goalIndex, const std::string& questType) {
    Track(Call(&ITracker::TrackQuestComplete, categoryIndex, goalIndex, questType));
}

void TrackingService::TrackQuestSkip(int categoryIndex, int goalIndex, const std::string& questType) {
    Track(Call(&ITracker::TrackQuestSkip, categoryIndex, goalIndex, questType));
}

void TrackingService::TrackDailyTaskStart(bool complete) {
    Track(Call(&ITracker::TrackDailyTaskStart, complete));
}

void TrackingService::TrackDailyTaskComplete(int difficulty, const std::string& name, int amount) {
    Track(Call(&ITracker::TrackDailyTaskComplete, difficulty, name, amount));
}

void TrackingService::TrackBannerClick(const std::string& trigger, const std::string& funnel) {
    Track(Call(&ITracker::TrackBannerClick, trigger, funnel));
}

void TrackingService::TrackBannerRevenue(double revenue, const std::string& country,
                                         const std::string& network, const std::string& adUnitId) {
    Track(Call(&ITracker::TrackBannerRevenue, revenue, country, network, adUnitId));
}

void TrackingService::TrackInterstitialShow(const std::string& trigger, const std::string& funnel,
                                            const std::string& country, const std::string& network,
                                            const std::string& adUnitId) {
    const int total = engine::SaturatingAdd(_contexts.app.totalInterstitials().Value, 1);
    for (const auto& [count, milestone] : InterstitialMilestones) {
        if (total == count) {
            Track(Call(milestone));
        }
    }
    Track(Call(&ITracker::TrackInterstitialShow, trigger, total, funnel, country, network, adUnitId));
}

void TrackingService::TrackInterstitialClick(const std::string& trigger, const std::string& funnel) {
    Track(Call(&ITracker::TrackInterstitialClick, trigger, funnel));
}

void TrackingService::TrackInterstitialFail(const std::string& trigger, const std::string& errorCode,
                                            const std::string& funnel) {
    Track(Call(&ITracker::TrackInterstitialFail, trigger, errorCode, funnel));
}

void TrackingService::TrackInterstitialRevenue(const std::string& trigger, const std::string& funnel,
                                               double revenue, const std::string& country,
                                               const std::string& network, const std::string& adUnitId) {
    Track(Call(&ITracker::TrackInterstitialRevenue, trigger, funnel, revenue, country, network, adUnitId));
}

void TrackingService::TrackRewardedVideoShow(const AdCallParameters& parameters, const std::string& funnel) {
    Track(Call(&ITracker::TrackRewardedVideoShow, parameters, funnel));
}

void TrackingService::TrackRewardedVideoComplete(const AdCallParameters& parameters,
                                                 const std::string& funnel, const std::string& country,
                                                 const std::string& network, const std::string& adUnitId) {
    const int total = engine::SaturatingAdd(_contexts.app.totalRewardedVideos().Value, 1);
    Track(Call(&ITracker::TrackRewardedVideoComplete, parameters, total, funnel, country, network, adUnitId));
}

void TrackingService::TrackRewardedVideoClick(const AdCallParameters& parameters, const std::string& funnel) {
    Track(Call(&ITracker::TrackRewardedVideoClick, parameters, funnel));
}

void TrackingService::TrackRewardedVideoFail(const AdCallParameters& parameters, const std::string& errorCode,
                                             const std::string& funnel) {
    Track(Call(&ITracker::TrackRewardedVideoFail, parameters, errorCode, funnel));
}

void TrackingService::TrackRewardedVideoRevenue(const AdCallParameters& parameters, const std::string& funnel,
                                                double revenue, const std::string& country,
                                                const std::string& network, const std::string& adUnitId) {
    Track(
        Call(&ITracker::TrackRewardedVideoRevenue, parameters, funnel, revenue, country, network, adUnitId));
}

void TrackingService::TrackAggregatedAdRevenue(float revenue) {
    Track(Call(&ITracker::TrackAggregatedAdRevenue, revenue));
}

void TrackingService::TrackLtv(double ltv) {
    Track(Call(&ITracker::TrackLtv, ltv));
}

void TrackingService::TrackTopInterstitial(InterstitialTier tier) {
    Track(Call(&ITracker::TrackTopInterstitial, tier));
}

void TrackingService::TrackInterstitialEcpmRecord(int totalImpression, float totalRevenue) {
    // The dashboards know the ad type by this spelling.
    Track(Call(&ITracker::TrackEcpmRecord, "interstital", totalImpression, totalRevenue,
               totalRevenue / static_cast<float>(totalImpression)));
}

void TrackingService::TrackXpromo(const XpromoEntry& entry, engine::Callback<> onComplete) {
    Track(Call(&ITracker::TrackXpromo, entry));
    TrackAndRun(XpromoClickUrl(entry), std::move(onComplete));
}

void TrackingService::TrackConsentAlertConfig() {
    Track(Call(&ITracker::TrackConsentAlertConfig));
}

void TrackingService::TrackPreConsentAlertShow(const std::string& trigger) {
    Track(Call(&ITracker::TrackPreConsentAlertShow, trigger));
}

void TrackingService::TrackPreConsentAlertOk(const std::string& trigger) {
    Track(Call(&ITracker::TrackPreConsentAlertOk, trigger));
}

void TrackingService::TrackPreConsentAlertCancel(const std::string& trigger) {
    Track(Call(&ITracker::TrackPreConsentAlertCancel, trigger));
}

void TrackingService::TrackPreConsentAlertLater(const std::string& trigger) {
    Track(Call(&ITracker::TrackPreConsentAlertLater, trigger));
}

void TrackingService::TrackConsentAlertShow(const std::string& trigger) {
    Track(Call(&ITracker::TrackConsentAlertShow, trigger));
}

void TrackingService::TrackConsentAlertOk(const std::string& trigger) {
    Track(Call(&ITracker::TrackConsentAlertOk, trigger));
}

void TrackingService::TrackConsentAlertCancel(const std::string& trigger) {
    Track(Call(&ITracker::TrackConsentAlertCancel, trigger));
}

void TrackingService::TrackGdprOptOut(bool advertising, bool analytics) {
    Track(Call(&ITracker::TrackGdprOptOut, advertising, analytics));
}

void TrackingService::TrackTrackingAuthorizationStatus(TrackingAuthorizationStatus status) {
    Track(Call(&ITracker::TrackTrackingAuthorizationStatus, status));
}

void TrackingService::TrackDeeplinkOpen(const std::string& linkId) {
    Track(Call(&ITracker::TrackDeeplinkOpen, linkId));
}

void TrackingService::TrackFirebaseInstallationsId(const std::string& id, const OptionalText& token) {
    Track(Call(&ITracker::TrackFirebaseInstallationsId, id, token));
}

void TrackingService::TrackNotificationOpen(const std::string& messageId) {
    Track(Call(&ITracker::TrackNotificationOpen, messageId));
}

void TrackingService::TrackAbTestStart(const std::string& id, const std::string& group) {
    Track(Call(&ITracker::TrackAbTestStart, id, group));
}

void TrackingService::TrackAbTestEnd(const std::string& id, const std::string& group) {
    Track(Call(&ITracker::TrackAbTestEnd, id, group));
}

void TrackingService::TrackRemoteConfigChanged(const std::string& name, const std::string& value,
                                               const std::string& previousValue, bool changed) {
    Track(Call(&ITracker::TrackRemoteConfigChanged, name, value, previousValue, changed));
}

void TrackingService::TrackConversionValue(const LtvPredictionResponse& prediction,
                                           bool updateConversionValue, int timeSinceInstall,
                                           const std::string& countryCode, const std::string& apiVersion) {
    Track(Call(&ITracker::TrackConversionValue, prediction, updateConversionValue, timeSinceInstall,
               countryCode, apiVersion));
}

void TrackingService::TrackSessionStart() {
    Track(Call(&ITracker::TrackSessionStart));
}

void TrackingService::TracKSessionEnd(int duration) {
    Track(Call(&ITracker::TrackSessionEnd, duration));
}

void TrackingService::TrackScreen(const OptionalText& game, const std::string& screen) {
    Track(Call(&ITracker::TrackScreen, game, screen));
}

void TrackingService::TrackButtonClicked(const std::string& button, const OptionalText& value) {
    Track(Call(&ITracker::TrackButtonClicked, button, value));
}

void TrackingService::TrackRate(const std::string& trigger) {
    Track(Call(&ITracker::TrackRate, trigger));
}

void TrackingService::TrackNotificationPermission(bool granted) {
    Track(Call(&ITracker::TrackNotificationPermission, granted));
}

void TrackingService::TrackNetworkStatus(platform::NetworkReachability status) {
    Track(Call(&ITracker::TrackNetworkStatus, status));
}

} // namespace Tolvane
