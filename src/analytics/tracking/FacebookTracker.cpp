// The tracker of Facebook app events.
#include "analytics/tracking/FacebookTracker.h"

#include "analytics/tracking/EventRecords.h"
#include "analytics/tracking/EventText.h"
#include "analytics/tracking/TrackingEvents.h"
#include "model/values/XpromoEntry.h"

namespace Tolvane {

using namespace TrackingEvents;

namespace {

using platform::EventParameters;

// The nominal worth, in US dollars, that Facebook sums for these events.
constexpr float ClickValue = 0.1f;
// Given as the value to sum when a rewarded video is shown. An interstitial show gives no value,
// and a click on either kind gives ClickValue.
constexpr float RewardedImpressionValue = 0.02f;

// Shared by the start, complete, retry, fail, hint and skip events, so a key changed here changes
// in all six. The values go out as text, and reused reads "True" or "False".
EventParameters LevelRecord(int level, int shownLevel, bool reused) {
    return {{ParamLevel, Text(level)}, {ParamShownLevel, Text(shownLevel)}, {ParamReused, Text(reused)}};
}

// Used by the four challenge events and by the event retry. Retries goes out less one, so a count
// of 3 is sent as "2". The duration is grouped text, so 1234.5 seconds is sent as "1,234.50".
EventParameters ChallengeRecord(int level, const LevelMetaData& metaData) {
    return {{ParamLevel, Text(level)},
            {ParamDuration, DurationText(metaData.Duration)},
            {ParamFails, Text(metaData.Fails)},
            {ParamRetries, Text(metaData.Retries - 1)}};
}

// The ids nest, each one adding a part to the one before. Island 1, area 0, index 3 and level 2
// give the area "1_0", the structure "1_0_3" and the id "1_0_3_2". The kind argument is the key
// under which the structure's own id is sent, not a value, so callers pass one of the Param
// constants.
EventParameters StructureRecord(int island, int area, const char* kind, int index, int level) {
    return {{ParamId, JoinedId(island, area, index, level)},
            {ParamIsland, Text(island)},
            {ParamArea, JoinedId(island, area)},
            {kind, JoinedId(island, area, index)},
            {ParamLevel, Text(level)}};
}

// The trigger travels under Facebook's content type key, as it does for interstitials, so both
// kinds of ad can be split by the same parameter. Show and click share this list.
EventParameters RewardedRecord(const AdCallParameters& parameters, const std::string& funnel) {
    return {{ParamAdType, "rewarded_video"},
            {ParamFacebookContentType, parameters.Trigger},
            {ParamAdFunnel, funnel},
            {ParamDetails, parameters.Details}};
}

// Holds what the show and the click have in common. The ad's source is not part of it, and the
// show appends that itself.
EventParameters InterstitialRecord(const std::string& trigger, const std::string& funnel) {
    return {{ParamAdType, "inters"}, {ParamFacebookContentType, trigger}, {ParamAdFunnel, funnel}};
}

} // namespace

// The two unnamed texts, the level type and the unlock type, are not sent to Facebook. The
// Firebase tracker does report them.
void FacebookTracker::TrackLevelStart(int level, int shownLevel, bool reused, const std::string&,
                                      const std::string&) {
    Log(LevelStarted, LevelRecord(level, shownLevel, reused));
}

// Of the events built on LevelRecord, only this one appends the play record. Retry, fail and skip
// are handed the same metadata but leave it out.
void FacebookTracker::TrackLevelComplete(int level, int shownLevel, bool reused,
                                         const LevelMetaData& metaData) {
    Log(LevelCompleted, Extend(LevelRecord(level, shownLevel, reused), PlayRecord(metaData)));
}

// The metadata is accepted to match the shared signature and is not sent.
void FacebookTracker::TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData&) {
    Log(LevelRetry, LevelRecord(level, shownLevel, reused));
}

void FacebookTracker::TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData&) {
    Log(LevelFail, LevelRecord(level, shownLevel, reused));
}

void FacebookTracker::TrackLevelHint(int level, int shownLevel, bool reused) {
    Log(LevelHinted, LevelRecord(level, shownLevel, reused));
}

// A skip has its own event name here, while the Firebase tracker reports skips as a result of the
// level's end.
void FacebookTracker::TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData&) {
    Log(LevelSkip, LevelRecord(level, shownLevel, reused));
}

// Carries no shown level, so LevelRecord does not fit and the list is written out.
void FacebookTracker::TrackCompleteAllLevels(int level, bool reused) {
    Log(LevelAllComplete, {{ParamLevel, Text(level)}, {ParamReused, Text(reused)}});
}

// The idle tutorial logs the same event name. The two are told apart by their parameters: a level
// here, the step's record there.
void FacebookTracker::TrackTutorialComplete(int level) {
    Log(TutorialComplete, {{ParamLevel, Text(level)}});
}

void FacebookTracker::TrackChallengeLevelComplete(int level, const LevelMetaData& metaData) {
    Log(ChallengeComplete, ChallengeRecord(level, metaData));
}

void FacebookTracker::TrackChallengeLevelFail(int level, const LevelMetaData& metaData) {
    Log(ChallengeFail, ChallengeRecord(level, metaData));
}

void FacebookTracker::TrackChallengeLevelRetry(int level, const LevelMetaData& metaData) {
    Log(ChallengeRetry, ChallengeRecord(level, metaData));
}

void FacebookTracker::TrackChallengeLevelRestart(int level, const LevelMetaData& metaData) {
    Log(ChallengeRestart, ChallengeRecord(level, metaData));
}

// Sends the name alone, since Log's parameters default to an empty list and its value to none.
void FacebookTracker::TrackEventStart() {
    Log(TimetrialStart);
}

void FacebookTracker::TrackEventContinue() {
    Log(TimetrialContinue);
}

void FacebookTracker::TrackEventHightestLevel(int level) {
    Log(TimetrialHighest, {{ParamLevel, Text(level)}});
}

// Takes the challenge record and not LevelRecord, so it reports duration, fails and retries but no
// shown level or reuse flag.
void FacebookTracker::TrackEventLevelRetry(int level, const LevelMetaData& metaData) {
    Log(EventRetry, ChallengeRecord(level, metaData));
}

void FacebookTracker::TrackGiftBox(const std::string& rewardType, const std::string& rewardId,
                                   const std::string& progression, int amount, int level,
                                   const std::string& result) {
    Log(GiftBox, GiftRecord(rewardType, rewardId, progression, amount, level, result));
}

// The details and the unlock type follow the skin's own record, which is the complete list when a
// skin is merely selected.
void FacebookTracker::TrackSkinUnlocked(const std::string& skinType, const std::string& skinId, int level,
                                        const std::string& details, const std::string& unlockType) {
    Log(SkinUnlocked, Extend(SkinRecord(skinType, skinId, level),
                             {{ParamDetails, details}, {ParamUnlockType, unlockType}}));
}

void FacebookTracker::TrackSkinSelected(const std::string& skinType, const std::string& skinId, int level) {
    Log(SkinSelected, SkinRecord(skinType, skinId, level));
}

void FacebookTracker::TrackSkinSelectorButton() {
    Log(SkinSelectorButton);
}

void FacebookTracker::TrackInstagramSkin() {
    Log(SkinInstagram);
}

void FacebookTracker::TrackOpenIdleWorld() {
    Log(IdleOpen);
}

// Only buildings report a currency. The decoration and island upgrades below send the bare
// structure record.
void FacebookTracker::TrackIdleUpgradeBuilding(int island, int area, int building, int level,
                                               const std::string& currencyType) {
    Log(IdleUpgradeBuilding, Extend(StructureRecord(island, area, ParamBuilding, building, level),
                                    {{ParamCurrencyType, currencyType}}));
}

void FacebookTracker::TrackIdleUpgradeDecoration(int island, int area, int decoration, int level) {
    Log(IdleUpgradeDecoration, StructureRecord(island, area, ParamDecoration, decoration, level));
}

// Each structure kind has its own event name as well as its own id key, so both must change
// together if a kind is added.
void FacebookTracker::TrackIdleUpgradeIsland(int island, int area, int islandUpgrade, int level) {
    Log(IdleUpgradeIsland, StructureRecord(island, area, ParamIslandUpgrade, islandUpgrade, level));
}

void FacebookTracker::TrackIdleLevelUp(int level) {
    Log(IdleLevel, {{ParamLevel, Text(level)}});
}

void FacebookTracker::TrackIdleGoldRushEnd(int bubblesShowed, int bubblesCollected, int coinsCollected,
                                           int totalSeconds) {
    Log(IdleFrenzyEnd, GoldRushRecord(bubblesShowed, bubblesCollected, coinsCollected, totalSeconds));
}

void FacebookTracker::TrackIdleTutorialComplete(const std::string& step) {
    Log(TutorialComplete, IdleTutorialRecord(step));
}

void FacebookTracker::TrackQuestComplete(int categoryIndex, int goalIndex, const std::string& questType) {
    Log(QuestComplete, QuestRecord(categoryIndex, goalIndex, questType));
}

// Sends the same record as a completed quest, and only the event name differs.
void FacebookTracker::TrackQuestSkip(int categoryIndex, int goalIndex, const std::string& questType) {
    Log(QuestSkip, QuestRecord(categoryIndex, goalIndex, questType));
}

// This milestone puts its text under the level key, while the four that follow use the description
// key.
void FacebookTracker::TrackInterstitials10() {
    Log(FacebookLevelAchieved, {{ParamFacebookLevel, "10_inters"}});
}

void FacebookTracker::TrackInterstitial25() {
    Log(FacebookAchievementUnlocked, {{ParamFacebookDescription, "25_inters"}});
}

void FacebookTracker::TrackInterstitial50() {
    Log(FacebookSearch, {{ParamFacebookDescription, "50_inters"}});
}

// Borrows the spent credits event without a value to sum, so no amount is reported with it.
void FacebookTracker::TrackInterstitial75() {
    Log(FacebookSpentCredits, {{ParamFacebookDescription, "75_inters"}});
}

void FacebookTracker::TrackInterstitials100() {
    Log(FacebookCompleteRegistration, {{ParamFacebookDescription, "100_inters"}});
}

// The unnamed number is the running total of interstitials, which is not sent here. The ad's
// source is appended to the record that clicks also use.
void FacebookTracker::TrackInterstitialShow(const std::string& trigger, int, const std::string& funnel,
                                            const std::string& country, const std::string& network,
                                            const std::string& adUnitId) {
    Log(FacebookAdImpression,
        Extend(InterstitialRecord(trigger, funnel), AdSourceRecord(country, network, adUnitId)));
}

void FacebookTracker::TrackInterstitialClick(const std::string& trigger, const std::string& funnel) {
    Log(FacebookAdClick, InterstitialRecord(trigger, funnel), ClickValue);
}

// Logs the same event name as an interstitial show. The ad type in the record and the value to sum
// set the two apart.
void FacebookTracker::TrackRewardedVideoShow(const AdCallParameters& parameters, const std::string& funnel) {
    Log(FacebookAdImpression, RewardedRecord(parameters, funnel), RewardedImpressionValue);
}

void FacebookTracker::TrackRewardedVideoClick(const AdCallParameters& parameters, const std::string& funnel) {
    Log(FacebookAdClick, RewardedRecord(parameters, funnel), ClickValue);
}

// The revenue travels as the value to sum and not as a parameter. The currency parameter says what
// that value is counted in.
void FacebookTracker::TrackAggregatedAdRevenue(float revenue) {
    Log(FacebookPurchase, {{ParamFacebookCurrency, RevenueCurrency}}, revenue);
}

// The revenue stays inside the record here and is not given as a value to sum, so it does not add
// to the purchase total above.
void FacebookTracker::TrackEcpmRecord(const std::string& adType, int totalImpression, float totalRevenue,
                                      float ecpmUnit) {
    Log(EcpmRecord, RevenueRecord(adType, totalImpression, totalRevenue, ecpmUnit));
}

// The content id is the same for all entries, and the entry's name goes out as the content type.
void FacebookTracker::TrackXpromo(const XpromoEntry& entry) {
    Log(FacebookAddToWishlist, {{ParamFacebookContentId, "xpromo"}, {ParamFacebookContentType, entry.Name}});
}

// Calls the SDK's activation directly and does not pass through Log, so there is no event name or
// parameter list to edit here.
void FacebookTracker::TrackSessionStart() {
    _facebook.ActivateApp();
}

// The flag is handed over as a bool, while reused in the level events is turned into text first.
void FacebookTracker::TrackNotificationPermission(bool granted) {
    Log(NotificationPermission, {{ParamGranted, granted}});
}

// The one place where this tracker logs an app event. The SDK takes the value before the
// parameters, the reverse of the order here. An empty value is passed on as empty, not as zero.
void FacebookTracker::Log(const std::string& name, const EventParameters& parameters,
                          std::optional<float> valueToSum) {
    _facebook.LogAppEvent(name, valueToSum, parameters);
}

} // namespace Tolvane
