// The tracker that writes to the log.
#include "analytics/tracking/DebugTracker.h"

#include "analytics/tracking/EventText.h"
#include "model/Contexts.h"
#include "model/values/XpromoEntry.h"

namespace Tolvane {

namespace {

// Turns tracking calls into readable log lines, one Write per event, with the method's name at the
// front so that the log can be searched by it. Nothing is stored or sent from here. Arguments left
// unnamed in a signature are those that the line omits. Ordinary levels print their whole metadata
// through ToString, while challenge and event levels use the short form of AttemptText: duration,
// fails, and retries less one, so 2 fails and 3 retries end in "2, 2".
std::string AttemptText(const LevelMetaData& metaData) {
    return fmt::format("{}, {}, {}", DurationText(metaData.Duration), metaData.Fails, metaData.Retries - 1);
}

} // namespace

// The first text argument is left out; the one logged last is the unlock type.
void DebugTracker::TrackLevelStart(int level, int shownLevel, bool reused, const std::string&,
                                   const std::string& unlockType) {
    Write("TrackLevelStart({}, {}, {}, {})", level, shownLevel, reused, unlockType);
}

void DebugTracker::TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& metaData) {
    Write("TrackLevelComplete({}, {}, {}, {})", level, shownLevel, reused, metaData.ToString());
}

void DebugTracker::TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData& metaData) {
    Write("TrackLevelRetry({}, {}, {}, {})", level, shownLevel, reused, metaData.ToString());
}

void DebugTracker::TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData& metaData) {
    Write("TrackLevelFail({}, {}, {}, {})", level, shownLevel, reused, metaData.ToString());
}

// A hint comes without metadata, so the line holds only the level's two numbers and the reuse
// flag.
void DebugTracker::TrackLevelHint(int level, int shownLevel, bool reused) {
    Write("TrackLevelHint({}, {}, {})", level, shownLevel, reused);
}

void DebugTracker::TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData& metaData) {
    Write("TrackLevelSkip({}, {}, {}, {})", level, shownLevel, reused, metaData.ToString());
}

void DebugTracker::TrackCompleteAllLevels(int level, bool reused) {
    Write("TrackCompleteAllLevels({}, {})", level, reused);
}

void DebugTracker::TrackTutorialComplete(int level) {
    Write("TrackTutorialComplete : {}", level);
}

// AttemptText fills a single placeholder with three values, so the brackets hold four in all: the
// level, the duration, the fails and the lowered retry count.
void DebugTracker::TrackChallengeLevelComplete(int level, const LevelMetaData& metaData) {
    Write("TrackChallengeLevelComplete({}, {})", level, AttemptText(metaData));
}

void DebugTracker::TrackChallengeLevelFail(int level, const LevelMetaData& metaData) {
    Write("TrackChallengeLevelFail({}, {})", level, AttemptText(metaData));
}

void DebugTracker::TrackChallengeLevelRetry(int level, const LevelMetaData& metaData) {
    Write("TrackChallengeLevelRetry({}, {})", level, AttemptText(metaData));
}

// A restart is logged in the same form as a retry; only the name at the front tells them apart.
void DebugTracker::TrackChallengeLevelRestart(int level, const LevelMetaData& metaData) {
    Write("TrackChallengeLevelRestart({}, {})", level, AttemptText(metaData));
}

void DebugTracker::TrackChallengeLevelUnlock(int level) {
    Write("TrackChallengeLevelUnlock({})", level);
}

// Uses the challenge levels' short form, so the retry count here is also one below the value in
// the metadata.
void DebugTracker::TrackEventLevelRetry(int level, const LevelMetaData& metaData) {
    Write("TrackEventLevelRetry({}, {})", level, AttemptText(metaData));
}

// Only the trigger and the amount are logged; the other number and the two texts are dropped.
void DebugTracker::TrackCurrencyReceived(const std::string& trigger, int amount, int, const std::string&,
                                         const std::string&) {
    Write("TrackCurrencyReceived Trigger: {} Amount: {}", trigger, amount);
}

void DebugTracker::TrackCurrencySpend(const std::string& trigger, int amount, int, const std::string&,
                                      const std::string&) {
    Write("TrackCurrencySpend Trigger: {} amount: {}", trigger, amount);
}

// The six values stand in the order of the parameters, joined by colons and without labels. A
// colon inside one of the texts would look like a separator.
void DebugTracker::TrackGiftBox(const std::string& rewardType, const std::string& rewardId,
                                const std::string& progression, int amount, int level,
                                const std::string& result) {
    Write("TrackGiftBox {}:{}:{}:{}:{}:{}", rewardType, rewardId, progression, amount, level, result);
}

// Reads as progress towards a total: milestone 3 of 10 is written as "3:10".
void DebugTracker::TrackStarLevelGift(int currentMilestone, int totalMilestone) {
    Write("TrackStarLevelGift {}:{}", currentMilestone, totalMilestone);
}

// Spaces separate the seven values, so a pack or puzzle name that holds a space spreads over
// several words. Counting from the end of the line is then the surer way to find the numbers.
void DebugTracker::TrackPuzzleUnlock(const std::string& packName, const std::string& puzzleName,
                                     int totalPieces, int currentPieces, const std::string& unlockLocation,
                                     const std::string& unlockMethod, int totalLevels) {
    Write("TrackPuzzleUnlock({} {} {} {} {} {} {})", packName, puzzleName, totalPieces, currentPieces,
          unlockLocation, unlockMethod, totalLevels);
}

void DebugTracker::TrackSkinUnlocked(const std::string& skinType, const std::string& skinId, int level,
                                     const std::string& details, const std::string& unlockType) {
    Write("TrackSkinUnlocked({}, {}, {}, {}, {})", skinType, skinId, level, details, unlockType);
}

void DebugTracker::TrackSkinSelected(const std::string& skinType, const std::string& skinId, int level) {
    Write("TrackSkinSelected({}, {}, {})", skinType, skinId, level);
}

void DebugTracker::TrackSkinSelectorButton() {
    Write("TrackSkinSelectorButton");
}

void DebugTracker::TrackInstagramSkin() {
    Write("TrackInstagramSkin");
}

void DebugTracker::TrackOpenIdleWorld() {
    Write("TrackOpenIdleWorld");
}

// The building's line ends with the currency paid, which the lines for decorations and islands do
// not have because those events carry none.
void DebugTracker::TrackIdleUpgradeBuilding(int island, int area, int building, int level,
                                            const std::string& currencyType) {
    Write("TrackIdleUpgradeBuilding : {}, {}, {}, {}, {}", island, area, building, level, currencyType);
}

void DebugTracker::TrackIdleUpgradeDecoration(int island, int area, int decoration, int level) {
    Write("TrackIdleUpgradeDecoration : {}, {}, {}, {}", island, area, decoration, level);
}

// The third number is the island upgrade, not the island, which comes first: island 2, area 1,
// upgrade 4, level 3 gives "2, 1, 4, 3".
void DebugTracker::TrackIdleUpgradeIsland(int island, int area, int islandUpgrade, int level) {
    Write("TrackIdleUpgradeIsland : {}, {}, {}, {}", island, area, islandUpgrade, level);
}

void DebugTracker::TrackIdleLevelUp(int level) {
    Write("TrackIdleLevelUp : {}", level);
}

// Bubbles shown come before bubbles collected, then coins, then seconds: 20 shown, 15 collected,
// 300 coins and 60 seconds give "20:15:300:60".
void DebugTracker::TrackIdleGoldRushEnd(int bubblesShowed, int bubblesCollected, int coinsCollected,
                                        int totalSeconds) {
    Write("TrackIdleGoldRushEnd {}:{}:{}:{}", bubblesShowed, bubblesCollected, coinsCollected, totalSeconds);
}

void DebugTracker::TrackIdleTutorialComplete(const std::string& step) {
    Write("TrackIdleTutorialComplete : {}", step);
}

void DebugTracker::TrackQuestComplete(int categoryIndex, int goalIndex, const std::string& questType) {
    Write("TrackQuestComplete({}{}{})", categoryIndex, goalIndex, questType);
}

void DebugTracker::TrackQuestSkip(int categoryIndex, int goalIndex, const std::string& questType) {
    Write("TrackQuestSkip({}{}{})", categoryIndex, goalIndex, questType);
}

// Neither text is logged; the line shows only that the event arrived and when it stands among the
// others.
void DebugTracker::TrackBannerClick(const std::string&, const std::string&) {
    Write("TrackBannerClick");
}

// The amount is not in the line, so banner revenue cannot be added up from this log.
void DebugTracker::TrackBannerRevenue(double, const std::string&, const std::string&, const std::string&) {
    Write("TrackBannerRevenue");
}

void DebugTracker::TrackInterstitials10() {
    Write("TrackInterstitials10");
}

void DebugTracker::TrackInterstitial25() {
    Write("TrackInterstitial25");
}

void DebugTracker::TrackInterstitial50() {
    Write("TrackInterstitial50");
}

void DebugTracker::TrackInterstitial75() {
    Write("TrackInterstitial75");
}

void DebugTracker::TrackInterstitials100() {
    Write("TrackInterstitials100");
}

// Of the six arguments only the trigger and the running total are written; the four texts are left
// out.
void DebugTracker::TrackInterstitialShow(const std::string& trigger, int total, const std::string&,
                                         const std::string&, const std::string&, const std::string&) {
    Write("TrackInterstitialShow - trigger: {} - total: {}", trigger, total);
}

void DebugTracker::TrackInterstitialClick(const std::string&, const std::string&) {
    Write("TrackInterstitialClick");
}

void DebugTracker::TrackInterstitialFail(const std::string&, const std::string&, const std::string&) {
    Write("TrackInterstitialFail");
}

// Names the trigger but not the amount, so the line proves the call and not the sum.
void DebugTracker::TrackInterstitialRevenue(const std::string& trigger, const std::string&, double,
                                            const std::string&, const std::string&, const std::string&) {
    Write("TrackInterstitialRevenue - trigger: {}", trigger);
}

// The show event is the one rewarded video event whose call parameters are written. The complete,
// click, fail and revenue lines below carry only their names, so they have to be matched to a show
// by their place in the log.
void DebugTracker::TrackRewardedVideoShow(const AdCallParameters& parameters, const std::string&) {
    Write("TrackRewardedVideoShow - parameters: {}", parameters.ToString());
}

void DebugTracker::TrackRewardedVideoComplete(const AdCallParameters&, int, const std::string&,
                                              const std::string&, const std::string&, const std::string&) {
    Write("TrackRewardedVideoComplete");
}

void DebugTracker::TrackRewardedVideoClick(const AdCallParameters&, const std::string&) {
    Write("TrackRewardedVideoClick");
}

void DebugTracker::TrackRewardedVideoFail(const AdCallParameters&, const std::string&, const std::string&) {
    Write("TrackRewardedVideoFail");
}

void DebugTracker::TrackRewardedVideoRevenue(const AdCallParameters&, const std::string&, double,
                                             const std::string&, const std::string&, const std::string&) {
    Write("TrackRewardedVideoRevenue");
}

// AdjustTracker sends this amount, but here it is left out.
void DebugTracker::TrackAggregatedAdRevenue(float) {
    Write("TrackAggregatedAdRevenue");
}

void DebugTracker::TrackLtv(double ltv) {
    Write("TrackLtv: {}", ltv);
}

// Writes the tier itself and looks up no token, so a tier that ByTopTier would reject does not
// throw from that function here.
void DebugTracker::TrackTopInterstitial(InterstitialTier tier) {
    Write("TrackTopInterstitial {}", tier);
}

// Impressions come before revenue, and the eCPM unit is last, the same order as in RevenueRecord.
void DebugTracker::TrackEcpmRecord(const std::string& adType, int totalImpression, float totalRevenue,
                                   float ecpmUnit) {
    Write("TrackEcpmRecord:{}:{}:{}:{}", adType, totalImpression, totalRevenue, ecpmUnit);
}

// Only the entry's name is taken; its other contents do not reach the log.
void DebugTracker::TrackXpromo(const XpromoEntry& entry) {
    Write("TrackXpromo {}", entry.Name);
}

void DebugTracker::TrackConsentAlertConfig() {
    Write("TrackConsentAlertConfig");
}

void DebugTracker::TrackPreConsentAlertShow(const std::string& trigger) {
    Write("TrackPreConsentAlertShow: {}", trigger);
}

void DebugTracker::TrackPreConsentAlertOk(const std::string& trigger) {
    Write("TrackPreConsentAlertOk: {}", trigger);
}

void DebugTracker::TrackPreConsentAlertCancel(const std::string& trigger) {
    Write("TrackPreConsentAlertCancel: {}", trigger);
}

// Only the alert before the consent alert has this third answer; the consent alert itself has just
// ok and cancel.
void DebugTracker::TrackPreConsentAlertLater(const std::string& trigger) {
    Write("TrackPreConsentAlertLater: {}", trigger);
}

void DebugTracker::TrackConsentAlertShow(const std::string& trigger) {
    Write("TrackConsentAlertShow: {}", trigger);
}

void DebugTracker::TrackConsentAlertOk(const std::string& trigger) {
    Write("TrackConsentAlertOk: {}", trigger);
}

void DebugTracker::TrackConsentAlertCancel(const std::string& trigger) {
    Write("TrackConsentAlertCancel: {}", trigger);
}

// Both flags are labelled because two bare booleans could not be told apart in the log.
void DebugTracker::TrackGdprOptOut(bool advertising, bool analytics) {
    Write("TrackGdprOptOut advertising {}, analytics {}", advertising, analytics);
}

void DebugTracker::TrackTrackingAuthorizationStatus(TrackingAuthorizationStatus status) {
    Write("TrackTrackingAuthorizationStatus: {}", status);
}

void DebugTracker::TrackDeeplinkOpen(const std::string& linkId) {
    Write("TrackDeeplinkOpen - linkId: {}", linkId);
}

// Neither the id nor the optional text is written, so the log shows the event without its values.
void DebugTracker::TrackFirebaseInstallationsId(const std::string&, const OptionalText&) {
    Write("TrackFirebaseInstallationsId");
}

void DebugTracker::TrackNotificationOpen(const std::string& messageId) {
    Write("TrackNotificationOpen - messageId: {}", messageId);
}

void DebugTracker::TrackAbTestStart(const std::string&, const std::string&) {
    Write("TrackAbTestStart");
}

void DebugTracker::TrackAbTestEnd(const std::string&, const std::string&) {
    Write("TrackAbTestEnd");
}

// None of the four arguments appears, so the log tells that a remote value changed but not which
// one.
void DebugTracker::TrackRemoteConfigChanged(const std::string&, const std::string&, const std::string&,
                                            bool) {
    Write("TrackRemoteConfigChanged");
}

// This is the one method of the class that reads the app context, for the pre-ATT flag. It also
// logs the model version, which AdjustTracker does not send.
void DebugTracker::TrackConversionValue(const LtvPredictionResponse& prediction, bool updateConversionValue,
                                        int timeSinceInstall, const std::string& countryCode,
                                        const std::string& apiVersion) {
    // The placeholders are numbered by position in the argument list: 2 is the predicted value, 5
    // the model version and 7 the country. An argument inserted in the middle shifts every later
    // number, and fmt does not allow numbered and plain placeholders in one string.
    Write("TrackConversionValue, {0}: {0}, seconds_since_install: {1}, predicted_ltv: {2}, conversion_value: "
          "{3}, segment: {4}, model_version: {5}, pre_att_user: {6}, country_id: {7}, api_version: {8}",
          updateConversionValue, timeSinceInstall, prediction.predictedLtv, prediction.conversionValue,
          prediction.segment, prediction.modelVersion, _contexts.app.preAttUser().Value, countryCode,
          apiVersion);
}

void DebugTracker::TrackSessionStart() {
    Write("TrackSessionStart");
}

// The duration is printed as the caller gave it, without a unit or conversion.
void DebugTracker::TrackSessionEnd(int duration) {
    Write("TrackSessionEnd - duration: {}", duration);
}

// A missing game is written as empty text, which leaves a gap after "Game:" but keeps the rest of
// the line in place.
void DebugTracker::TrackScreen(const OptionalText& game, const std::string& screen) {
    Write("TrackScreen Game: {} Screen: {}", game.value_or(""), screen);
}

// A button without a value and one with an empty value give the same line.
void DebugTracker::TrackButtonClicked(const std::string& button, const OptionalText& value) {
    Write("TrackButtonClicked Button: {} Value: {}", button, value.value_or(""));
}

void DebugTracker::TrackRate(const std::string& trigger) {
    Write("TrackRate: {}", trigger);
}

void DebugTracker::TrackNotificationPermission(bool granted) {
    Write("TrackNotificationPermission({})", granted);
}

void DebugTracker::TrackNetworkStatus(platform::NetworkReachability status) {
    Write("TrackNetworkStatus Status: {}", status);
}

} // namespace Tolvane
