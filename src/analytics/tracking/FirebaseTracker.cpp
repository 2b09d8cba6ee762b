// The tracker of Firebase Analytics.
#include "analytics/tracking/FirebaseTracker.h"

#include "analytics/TrackingService.h"
#include "analytics/tracking/EventText.h"
#include "analytics/tracking/FirebaseReports.h"
#include "analytics/tracking/TrackingEvents.h"
#include "model/Contexts.h"
#include "model/values/XpromoEntry.h"

namespace Tolvane {

using namespace TrackingEvents;

namespace {

using platform::EventParameters;
using Firebase = platform::IFirebaseAnalytics;

// Turns tracking calls into Firebase events and user properties. A method gathers its parameters
// from its arguments or from the report builders, which read the game's state, and hands them to
// LogEvent with the version of that event's layout. LogEvent appends the version and the Adjust
// attribution before the SDK is called, so the methods leave these out. User properties take
// another path, through TrackingService, and a method that sends both sets its properties first.
// Level ends and ad impressions each have a shared private method, so their layouts are kept in
// one place.
constexpr const char* BannerAd = "banner";
// These words serve both as the ad type and as the format of the impression event, so a change
// shows up in both.
constexpr const char* InterstitialAd = "interstitial";
// The Facebook tracker writes "rewarded_video" for the same kind of ad, so the two backends cannot
// be joined on this text.
constexpr const char* RewardedAd = "rewarded";

// Goes through the service's shared instance and not through the tracker's own Firebase reference,
// so the service must exist by then. A property has no version or attribution.
void SetUserProperty(const char* name, const std::string& value) {
    TrackingService::Instance().SetFirebaseUserProperty(name, value);
}

// Serves both receiving and spending. The amount is passed on as given, and only the event name
// tells the direction.
EventParameters CurrencyRecord(const std::string& trigger, int amount, int balance,
                               const std::string& details, const std::string& currencyType) {
    return {{ParamLocation, trigger},
            {ParamAmount, amount},
            {ParamBalance, balance},
            {ParamDetails, details},
            {ParamCurrencyType, currencyType}};
}

// Shared by the show, complete, click, fail and revenue events of rewarded videos. The trigger is
// sent as the ad's location.
EventParameters RewardedRecord(const AdCallParameters& parameters, const std::string& funnel) {
    return {{ParamAdType, RewardedAd},
            {ParamAdFunnel, funnel},
            {ParamAdLocation, parameters.Trigger},
            {ParamDetails, parameters.Details}};
}

// Puts the revenue, as a number, in front of the ad's source. Callers place their own ad type,
// location and funnel before it.
EventParameters PaymentRecord(double revenue, const std::string& country, const std::string& network,
                              const std::string& adUnitId) {
    return Extend({{ParamRevenue, revenue}}, AdSourceRecord(country, network, adUnitId));
}

// Gives the short words that the network property uses. Text would give the enumerator's name
// instead, such as "ViaLocalNetwork" where this gives "wifi".
const char* Word(platform::NetworkReachability status) {
    switch (status) {
    case platform::NetworkReachability::NotReachable:
        return "offline";
    case platform::NetworkReachability::ViaCarrierData:
        return "data";
    case platform::NetworkReachability::ViaLocalNetwork:
        return "wifi";
    }
    return "";
}

} // namespace

// The report reads the start time and the previous result from the game, so the new start time
// must be stored before this call and the old result must not yet be cleared.
void FirebaseTracker::TrackLevelStart(int level, int shownLevel, bool reused, const std::string& levelType,
                                      const std::string& unlockType) {
    LogEvent(2, Firebase::EventLevelStart,
             LevelStartReport(_contexts, level, shownLevel, reused, levelType, unlockType));
}

// A skipped level also arrives here, and the flag in its metadata turns the result from "complete"
// into "skip".
void FirebaseTracker::TrackLevelComplete(int level, int shownLevel, bool reused,
                                         const LevelMetaData& metaData) {
    TrackLevelEnd(level, shownLevel, reused, metaData, metaData.Skipped ? "skip" : "complete");
}

// The result is fixed, so the skipped flag is not looked at for a retry or for the fail below.
void FirebaseTracker::TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData& metaData) {
    TrackLevelEnd(level, shownLevel, reused, metaData, "retry");
}

void FirebaseTracker::TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData& metaData) {
    TrackLevelEnd(level, shownLevel, reused, metaData, "fail");
}

// The two levels are sent as numbers and only the flag as text, while the Facebook tracker sends
// all three as text.
void FirebaseTracker::TrackLevelHint(int level, int shownLevel, bool reused) {
    LogEvent(1, LevelHinted,
             {{ParamLevel, level}, {ParamShownLevel, shownLevel}, {ParamReused, Text(reused)}});
}

void FirebaseTracker::TrackTutorialComplete(int level) {
    LogEvent(1, TutorialComplete, {{ParamLevel, level}});
}

// A challenge has no separate shown number, so its level is sent twice, and reused is always
// false. The challenge's own parameters are added by the report when the game's level type says
// so.
void FirebaseTracker::TrackChallengeLevelComplete(int level, const LevelMetaData& metaData) {
    TrackLevelEnd(level, level, false, metaData, metaData.Skipped ? "skip" : "complete");
}

// The skipped flag outranks the failure: a challenge that arrives here as skipped is reported as
// "skip".
void FirebaseTracker::TrackChallengeLevelFail(int level, const LevelMetaData& metaData) {
    TrackLevelEnd(level, level, false, metaData, metaData.Skipped ? "skip" : "fail");
}

// The difficulty is taken from the game and not from the caller, so it must be set to the unlocked
// challenge's difficulty before this is called.
void FirebaseTracker::TrackChallengeLevelUnlock(int level) {
    LogEvent(1, ChallengeUnlock,
             ChallengeUnlockReport(_contexts, level, _contexts.game.currentChallengeDifficulty().Value));
}

// Logs the same event name as TrackChallengeLevelUnlock, but with version 2, the normal difficulty
// and a location added. Queries on this event should tell the two layouts apart by version.
void FirebaseTracker::a(int level) {
    // Only the presence of the component matters here, and its value is not read.
    const char* location = _contexts.game.hasChallengeGroupUsedButton() ? "main_ui" : "level_ui";
    LogEvent(2, ChallengeUnlock,
             Extend(ChallengeUnlockReport(_contexts, level, ChallengeDifficulty::Normal),
                    {{ParamLocation, location}}));
}

// The balance is the caller's figure and is not read from the game, unlike in the unlock and
// upgrade reports.
void FirebaseTracker::TrackCurrencyReceived(const std::string& trigger, int amount, int balance,
                                            const std::string& details, const std::string& currencyType) {
    LogEvent(1, CurrencyReceive, CurrencyRecord(trigger, amount, balance, details, currencyType));
}

void FirebaseTracker::TrackCurrencySpend(const std::string& trigger, int amount, int balance,
                                         const std::string& details, const std::string& currencyType) {
    LogEvent(1, CurrencySpend, CurrencyRecord(trigger, amount, balance, details, currencyType));
}

// Uses the same record as the Facebook tracker, so a change to GiftRecord reaches both backends.
void FirebaseTracker::TrackGiftBox(const std::string& rewardType, const std::string& rewardId,
                                   const std::string& progression, int amount, int level,
                                   const std::string& result) {
    LogEvent(1, GiftBox, GiftRecord(rewardType, rewardId, progression, amount, level, result));
}

void FirebaseTracker::TrackStarLevelGift(int currentMilestone, int totalMilestone) {
    LogEvent(1, ChestComplete,
             {{ParamCurrentMilestone, currentMilestone}, {ParamTotalMilestones, totalMilestone}});
}

// The pack's name is sent as the type and the puzzle's as the name. The piece counts are the total
// first and then those collected, so the order of the two integers matters at the call.
void FirebaseTracker::TrackPuzzleUnlock(const std::string& packName, const std::string& puzzleName,
                                        int totalPieces, int currentPieces, const std::string& unlockLocation,
                                        const std::string& unlockMethod, int totalLevels) {
    LogEvent(2, PuzzleUnlock,
             {{ParamType, packName},
              {ParamName, puzzleName},
              {ParamPuzzlePieces, totalPieces},
              {ParamPuzzleCollected, currentPieces},
              {ParamUnlockLocation, unlockLocation},
              {ParamUnlockMethod, unlockMethod},
              {ParamTotalLevels, totalLevels}});
}

// The level is ignored. The price and the method are looked up by the skin's id, so the skin must
// be in the game with its data set, and the price is worked out as if the purchase had already
// been made.
void FirebaseTracker::TrackSkinUnlocked(const std::string& skinType, const std::string& skinId, int,
                                        const std::string& details, const std::string& unlockType) {
    LogEvent(3, SkinUnlocked,
             Extend(SkinUnlockReport(_contexts, skinType, skinId),
                    {{ParamDetails, details}, {ParamUnlockType, unlockType}}));
}

// Reads nothing from the game, so it can be called without regard to the skin's state.
void FirebaseTracker::TrackSkinSelected(const std::string& skinType, const std::string& skinId, int) {
    LogEvent(1, SkinSelected, SkinReport(skinType, skinId));
}

// The three kinds of upgrade share one event name, and the type number tells them apart. The new
// level is not reported. Only this method is told a currency by its caller.
void FirebaseTracker::TrackIdleUpgradeBuilding(int island, int area, int building, int,
                                               const std::string& currencyType) {
    LogEvent(1, IdleUpgrade,
             IdleUpgradeReport(_contexts, island, area, StructureKind::Building, building, currencyType));
}

// Decorations and island upgrades name the default currency, even when the report finds no cost
// and gives the purchase type as "ad".
void FirebaseTracker::TrackIdleUpgradeDecoration(int island, int area, int decoration, int) {
    LogEvent(1, IdleUpgrade,
             IdleUpgradeReport(_contexts, island, area, StructureKind::Decoration, decoration,
                               DefaultUpgradeCurrency));
}

void FirebaseTracker::TrackIdleUpgradeIsland(int island, int area, int islandUpgrade, int) {
    LogEvent(1, IdleUpgrade,
             IdleUpgradeReport(_contexts, island, area, StructureKind::IslandUpgrade, islandUpgrade,
                               DefaultUpgradeCurrency));
}

void FirebaseTracker::TrackIdleGoldRushEnd(int bubblesShowed, int bubblesCollected, int coinsCollected,
                                           int totalSeconds) {
    LogEvent(1, IdleFrenzyEnd, GoldRushRecord(bubblesShowed, bubblesCollected, coinsCollected, totalSeconds));
}

// Shares its event name with TrackTutorialComplete, which sends a level where this sends the
// step's record.
void FirebaseTracker::TrackIdleTutorialComplete(const std::string& step) {
    LogEvent(1, TutorialComplete, IdleTutorialRecord(step));
}

void FirebaseTracker::TrackQuestComplete(int categoryIndex, int goalIndex, const std::string& questType) {
    LogEvent(1, QuestComplete, QuestRecord(categoryIndex, goalIndex, questType));
}

void FirebaseTracker::TrackQuestSkip(int categoryIndex, int goalIndex, const std::string& questType) {
    LogEvent(1, QuestSkip, QuestRecord(categoryIndex, goalIndex, questType));
}

// The flag tells whether the previous day's tasks were finished, not the new day's.
void FirebaseTracker::TrackDailyTaskStart(bool complete) {
    LogEvent(1, DailyTaskStart, DailyTaskStartReport(_contexts, complete));
}

// The report is built before anything is logged, so a difficulty outside 0 to 2 throws and no
// event is sent.
void FirebaseTracker::TrackDailyTaskComplete(int difficulty, const std::string& name, int amount) {
    LogEvent(1, DailyTaskComplete, DailyTaskCompleteReport(_contexts, difficulty, name, amount));
}

void FirebaseTracker::TrackBannerClick(const std::string& trigger, const std::string& funnel) {
    LogEvent(1, AdClicked, {{ParamAdType, BannerAd}, {ParamAdFunnel, funnel}, {ParamAdLocation, trigger}});
}

// A banner has no trigger or funnel here, so only its type precedes the payment. As with the other
// two ad kinds, one payment yields two events, and their revenues must not be added together.
void FirebaseTracker::TrackBannerRevenue(double revenue, const std::string& country,
                                         const std::string& network, const std::string& adUnitId) {
    LogEvent(1, AdRevenuePayed,
             Extend({{ParamAdType, BannerAd}}, PaymentRecord(revenue, country, network, adUnitId)));
    // The second event repeats the revenue with a currency and leaves out the country.
    LogImpression(BannerAd, revenue, network, adUnitId);
}

// The running total is sent only as a user property and is not among the event's parameters. It is
// set first, so that the property is up to date when the event is logged.
void FirebaseTracker::TrackInterstitialShow(const std::string& trigger, int total, const std::string& funnel,
                                            const std::string& country, const std::string& network,
                                            const std::string& adUnitId) {
    SetUserProperty(UserPropertyTotalInterstitials, Text(total));
    LogEvent(1, AdShow,
             Extend({{ParamAdType, InterstitialAd}, {ParamAdLocation, trigger}, {ParamAdFunnel, funnel}},
                    AdSourceRecord(country, network, adUnitId)));
}

void FirebaseTracker::TrackInterstitialClick(const std::string& trigger, const std::string& funnel) {
    LogEvent(1, AdClicked,
             {{ParamAdType, InterstitialAd}, {ParamAdFunnel, funnel}, {ParamAdLocation, trigger}});
}

// The error code is sent as the reason, which the rewarded counterpart does not do. The layout has
// its own version, 2.
void FirebaseTracker::TrackInterstitialFail(const std::string& trigger, const std::string& errorCode,
                                            const std::string& funnel) {
    LogEvent(2, AdFail,
             {{ParamAdType, InterstitialAd},
              {ParamAdFunnel, funnel},
              {ParamAdFailReason, errorCode},
              {ParamAdLocation, trigger}});
}

// Reports the payment with its trigger and funnel, then the plain impression, which has neither.
void FirebaseTracker::TrackInterstitialRevenue(const std::string& trigger, const std::string& funnel,
                                               double revenue, const std::string& country,
                                               const std::string& network, const std::string& adUnitId) {
    LogEvent(1, AdRevenuePayed,
             Extend({{ParamAdType, InterstitialAd}, {ParamAdLocation, trigger}, {ParamAdFunnel, funnel}},
                    PaymentRecord(revenue, country, network, adUnitId)));
    LogImpression(InterstitialAd, revenue, network, adUnitId);
}

// Sends no country, network or ad unit. For rewarded videos these come with the completion.
void FirebaseTracker::TrackRewardedVideoShow(const AdCallParameters& parameters, const std::string& funnel) {
    LogEvent(1, AdShow, RewardedRecord(parameters, funnel));
}

// The total counts completed videos and becomes a user property before the event is logged, in the
// same order as for interstitials.
void FirebaseTracker::TrackRewardedVideoComplete(const AdCallParameters& parameters, int total,
                                                 const std::string& funnel, const std::string& country,
                                                 const std::string& network, const std::string& adUnitId) {
    SetUserProperty(UserPropertyTotalRewarded, Text(total));
    LogEvent(1, AdComplete,
             Extend(RewardedRecord(parameters, funnel), AdSourceRecord(country, network, adUnitId)));
}

void FirebaseTracker::TrackRewardedVideoClick(const AdCallParameters& parameters, const std::string& funnel) {
    LogEvent(1, AdClicked, RewardedRecord(parameters, funnel));
}

// The unnamed text is the error, which is not sent, so the event says that a video failed but not
// why.
void FirebaseTracker::TrackRewardedVideoFail(const AdCallParameters& parameters, const std::string&,
                                             const std::string& funnel) {
    LogEvent(1, AdFail, RewardedRecord(parameters, funnel));
}

// The details and funnel go only into the payment event, since the impression has one fixed layout
// for all formats.
void FirebaseTracker::TrackRewardedVideoRevenue(const AdCallParameters& parameters, const std::string& funnel,
                                                double revenue, const std::string& country,
                                                const std::string& network, const std::string& adUnitId) {
    LogEvent(1, AdRevenuePayed,
             Extend(RewardedRecord(parameters, funnel), PaymentRecord(revenue, country, network, adUnitId)));
    LogImpression(RewardedAd, revenue, network, adUnitId);
}

// The property holds the value as text, because properties are texts, while the event keeps the
// number and names its currency.
void FirebaseTracker::TrackLtv(double ltv) {
    SetUserProperty(UserPropertyUserLtv, Text(ltv));
    LogEvent(1, UserLtv, {{ParamValue, ltv}, {ParamCurrency, RevenueCurrency}});
}

// The tier becomes the event's name and not a parameter. ByTopTier throws for a tier outside the
// top three, so callers must filter those out first.
void FirebaseTracker::TrackTopInterstitial(InterstitialTier tier) {
    LogEvent(1, ByTopTier(tier, Top30percInterstitial, Top20percInterstitial, Top10percInterstitial));
}

// Takes the same record as the Facebook tracker, and here it is the only report of the figures.
void FirebaseTracker::TrackEcpmRecord(const std::string& adType, int totalImpression, float totalRevenue,
                                      float ecpmUnit) {
    LogEvent(1, EcpmRecord, RevenueRecord(adType, totalImpression, totalRevenue, ecpmUnit));
}

// Borrows Firebase's standard wishlist event and sends only the entry's name, as the content type.
void FirebaseTracker::TrackXpromo(const XpromoEntry& entry) {
    LogEvent(1, Firebase::EventAddToWishlist, {{Firebase::ParameterContentType, entry.Name}});
}

// The seven consent methods from here on differ only in the event name. Each sends the trigger
// that opened the alert.
void FirebaseTracker::TrackPreConsentAlertShow(const std::string& trigger) {
    LogEvent(1, ConsentAlertPreShow, {{ParamTrigger, trigger}});
}

void FirebaseTracker::TrackPreConsentAlertOk(const std::string& trigger) {
    LogEvent(1, ConsentAlertPreOk, {{ParamTrigger, trigger}});
}

void FirebaseTracker::TrackPreConsentAlertCancel(const std::string& trigger) {
    LogEvent(1, ConsentAlertPreCancel, {{ParamTrigger, trigger}});
}

void FirebaseTracker::TrackPreConsentAlertLater(const std::string& trigger) {
    LogEvent(1, ConsentAlertPreLater, {{ParamTrigger, trigger}});
}

void FirebaseTracker::TrackConsentAlertShow(const std::string& trigger) {
    LogEvent(1, ConsentAlertShow, {{ParamTrigger, trigger}});
}

void FirebaseTracker::TrackConsentAlertOk(const std::string& trigger) {
    LogEvent(1, ConsentAlertOk, {{ParamTrigger, trigger}});
}

// Cancelling this alert is logged as a denial, while cancelling the one before it has a cancel
// event of its own.
void FirebaseTracker::TrackConsentAlertCancel(const std::string& trigger) {
    LogEvent(1, ConsentAlertDeny, {{ParamTrigger, trigger}});
}

// The flags go out as "True" or "False" through Text.
void FirebaseTracker::TrackGdprOptOut(bool advertising, bool analytics) {
    LogEvent(1, GdprOptout, {{ParamAdvertising, Text(advertising)}, {ParamAnalytics, Text(analytics)}});
}

// Sets a property and logs no event, so later events can be split by the status but the change
// itself leaves no event.
void FirebaseTracker::TrackTrackingAuthorizationStatus(TrackingAuthorizationStatus status) {
    SetUserProperty(UserPropertyTrackingAuthStatus, Text(status));
}

void FirebaseTracker::TrackDeeplinkOpen(const std::string& linkId) {
    LogEvent(1, DeeplinkOpen, {{ParamId, linkId}});
}

// The second text is ignored, and only the id is sent.
void FirebaseTracker::TrackFirebaseInstallationsId(const std::string& id, const OptionalText&) {
    LogEvent(1, InstallationId, {{ParamId, id}});
}

void FirebaseTracker::TrackNotificationOpen(const std::string& messageId) {
    LogEvent(1, NotificationOpen, {{ParamId, messageId}});
}

// The start and the end carry the same id and group, which lets the two be paired.
void FirebaseTracker::TrackAbTestStart(const std::string& id, const std::string& group) {
    LogEvent(1, AbTestStart, {{ParamAbExpId, id}, {ParamAbGroup, group}});
}

void FirebaseTracker::TrackAbTestEnd(const std::string& id, const std::string& group) {
    LogEvent(1, AbTestEnd, {{ParamAbExpId, id}, {ParamAbGroup, group}});
}

// The flag is written as lower case "true" or "false", unlike the flags that pass through Text,
// which are capitalised. Filters must match the spelling.
void FirebaseTracker::TrackRemoteConfigChanged(const std::string& name, const std::string& value,
                                               const std::string& previousValue, bool changed) {
    LogEvent(1, RemoteConfigValue,
             {{ParamName, name},
              {ParamValue, value},
              {ParamPreviousValue, previousValue},
              {ParamHasChanged, changed ? "true" : "false"}});
}

void FirebaseTracker::TrackConversionValue(const LtvPredictionResponse& prediction,
                                           bool updateConversionValue, int timeSinceInstall,
                                           const std::string& countryCode, const std::string& apiVersion) {
    // Made once so that the property and the event carry the same text.
    const std::string preAttUser = Text(_contexts.app.preAttUser().Value);
    // Only the property depends on the flag. The event below reports the conversion value in
    // either case, so it can show a value that was not applied to the property.
    if (updateConversionValue) {
        SetUserProperty(UserPropertyConversionValue, Text(prediction.conversionValue));
    }
    SetUserProperty(UserPropertyPredictedLtv, Text(prediction.predictedLtv));
    SetUserProperty(UserPropertySegment, prediction.segment);
    SetUserProperty(UserPropertyPreAttUser, preAttUser);
    // Logged after the properties are set. The predicted value and the conversion value are
    // numbers here but texts as properties.
    LogEvent(1, LtvPrediction,
             {{ParamSecondsSinceInstall, timeSinceInstall},
              {ParamPredictedLtv, prediction.predictedLtv},
              {ParamConversionValue, prediction.conversionValue},
              {ParamSegment, prediction.segment},
              {ParamModelVersion, prediction.modelVersion},
              {ParamPreAttUser, preAttUser},
              {ParamCountryId, countryCode},
              {ParamApiVersion, apiVersion}});
}

// A session's start is reported as Firebase's standard login event, with nothing but the
// parameters that LogEvent adds.
void FirebaseTracker::TrackSessionStart() {
    LogEvent(1, Firebase::EventLogin);
}

void FirebaseTracker::TrackSessionEnd(int duration) {
    LogEvent(1, SessionEnd, {{Firebase::ParameterValue, duration}});
}

// The game is optional and sent as the screen's class. When it is absent the parameter stays in
// the list, with whatever TextOrNull gives for an empty text.
void FirebaseTracker::TrackScreen(const OptionalText& game, const std::string& screen) {
    LogEvent(1, Firebase::EventScreenView,
             {{Firebase::ParameterScreenName, screen}, {Firebase::ParameterScreenClass, TextOrNull(game)}});
}

void FirebaseTracker::TrackButtonClicked(const std::string& button, const OptionalText& value) {
    EventParameters parameters{{ParamGuiElement, button}};
    // A button without a value leaves the parameter out altogether, unlike TrackScreen, which
    // keeps its key.
    if (value) {
        parameters.push_back({ParamValue, *value});
    }
    // The list is moved from and must not be used after this.
    LogEvent(1, GuiInteraction, std::move(parameters));
}

void FirebaseTracker::TrackRate(const std::string& trigger) {
    LogEvent(1, Rate, {{ParamTrigger, trigger}});
}

void FirebaseTracker::TrackNotificationPermission(bool granted) {
    LogEvent(1, NotificationPermission, {{ParamGranted, Text(granted)}});
}

// Updates a property only, so frequent changes of network add no events.
void FirebaseTracker::TrackNetworkStatus(platform::NetworkReachability status) {
    SetUserProperty(UserPropertyNetworkStatus, Word(status));
}

// All events of this tracker leave through here. The version numbers the layout of one event, so
// it should be raised when that event's parameters change. The caller's parameters come first and
// the common four follow.
void FirebaseTracker::LogEvent(int version, const std::string& name, EventParameters parameters) {
    // Read anew for each event, so an attribution that arrives late shows from the next event on.
    // Until then a default one stands in, and the source, medium and campaign keys are still sent.
    const platform::AdjustAttribution attribution =
        _adjust.GetAttribution().value_or(platform::AdjustAttribution{});
    // Adjust's network, ad group and campaign take the places of Firebase's source, medium and
    // campaign.
    _firebase.LogEvent(name, Extend(std::move(parameters),
                                    {{ParamVersion, version},
                                     {Firebase::ParameterSource, TextOrNull(attribution.Network)},
                                     {Firebase::ParameterMedium, TextOrNull(attribution.Adgroup)},
                                     {Firebase::ParameterCampaign, TextOrNull(attribution.Campaign)}}));
}

// Called after the payment event by each of the three revenue methods, so a format's impressions
// are logged when its revenue is reported and not when the ad is shown. The platform is fixed, and
// the revenue is sent as a number in RevenueCurrency.
void FirebaseTracker::LogImpression(const char* format, double revenue, const std::string& network,
                                    const std::string& adUnitId) {
    LogEvent(1, AdImpression,
             {{ParamAdFormat, format},
              {ParamAdPlatform, "applovin"},
              {ParamCurrency, RevenueCurrency},
              {ParamAdSource, network},
              {ParamAdUnitName, adUnitId},
              {ParamValue, revenue}});
}

// Gathers completes, retries, fails and skips, of challenges too, into one standard event whose
// result parameter tells them apart. The report still reads the level's start time and type from
// the game, so call this before they are replaced by those of the next level.
void FirebaseTracker::TrackLevelEnd(int level, int shownLevel, bool reused, const LevelMetaData& metaData,
                                    const char* result) {
    LogEvent(3, Firebase::EventLevelEnd,
             LevelEndReport(_contexts, level, shownLevel, reused, metaData, result));
}

} // namespace Tolvane
