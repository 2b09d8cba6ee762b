// The operations that the game reports to its trackers, each declared once.
#pragma once

// `TRACKER_Name` is an operation's parameters and then the arguments that pass them on. The interface's empty
// defaults, the trackers' overrides and the service's forwarders all follow from these.

// Levels
#define TRACKER_TrackLevelStart                                                                              \
    (int level, int shownLevel, bool reused, const std::string& levelType, const std::string& unlockType),   \
        (level, shownLevel, reused, levelType, unlockType)
// The definition is two parenthesised groups with one comma between them at the top level. Commas
// inside parentheses don't separate macro arguments, so the preprocessor sees exactly two pieces,
// however many parameters there are. The names in the second group must repeat those of the first
// in the same order, since a forwarder pairs them by position.
#define TRACKER_TrackLevelComplete                                                                           \
    (int level, int shownLevel, bool reused, const LevelMetaData& metaData),                                 \
        (level, shownLevel, reused, metaData)
// Has the same types as `TrackLevelComplete`, so a mix-up of the two operations compiles without a
// warning; the name alone tells them apart.
#define TRACKER_TrackLevelRetry                                                                              \
    (int level, int shownLevel, bool reused, const LevelMetaData& metaData),                                 \
        (level, shownLevel, reused, metaData)
// The metadata is passed by reference, so a tracker that needs it after the call must take its own
// copy.
#define TRACKER_TrackLevelFail                                                                               \
    (int level, int shownLevel, bool reused, const LevelMetaData& metaData),                                 \
        (level, shownLevel, reused, metaData)
// The level operation without metadata: a hint has just the two level numbers and the reuse flag.
// Both numbers are ints, so their order is up to the caller.
#define TRACKER_TrackLevelHint (int level, int shownLevel, bool reused), (level, shownLevel, reused)
// Shaped like the completion, but `FirebaseTracker` doesn't list it, so there it ends in the empty
// default.
#define TRACKER_TrackLevelSkip                                                                               \
    (int level, int shownLevel, bool reused, const LevelMetaData& metaData),                                 \
        (level, shownLevel, reused, metaData)
// Unlike its neighbours it carries no `shownLevel`, so a tracker has just the one number to
// report.
#define TRACKER_TrackCompleteAllLevels (int level, bool reused), (level, reused)
// Marked `PassedOn`, whereas the level operations above are `Derived`. The service therefore does
// not shift the number, and the caller must already count from 1: the first level is given as 1,
// not 0.
#define TRACKER_TrackTutorialComplete (int level), (level)

// Challenges and event levels
#define TRACKER_TrackChallengeLevelComplete (int level, const LevelMetaData& metaData), (level, metaData)
// Challenges have neither `shownLevel` nor `reused`, so code shared with the normal levels has to
// get by without them.
#define TRACKER_TrackChallengeLevelFail (int level, const LevelMetaData& metaData), (level, metaData)
#define TRACKER_TrackChallengeLevelRetry (int level, const LevelMetaData& metaData), (level, metaData)
// Retry and restart are separate operations with identical parameters, and the compiler cannot
// notice when one is sent for the other.
#define TRACKER_TrackChallengeLevelRestart (int level, const LevelMetaData& metaData), (level, metaData)
// `Derived`, so the service works out the number from what the game knows before the trackers see
// it, counted from 1.
#define TRACKER_TrackChallengeLevelUnlock (int level), (level)
// Both groups are needed even when empty. The first becomes the parameter list, giving `virtual
// void TrackEventStart () {}`, and the second the empty argument list of a call. With one group
// alone, the two-parameter helper at the end would be short of an argument and fail to compile.
#define TRACKER_TrackEventStart (), ()
#define TRACKER_TrackEventContinue (), ()
#define TRACKER_TrackEventHightestLevel (int level), (level)
#define TRACKER_TrackEventLevelRetry (int level, const LevelMetaData& metaData), (level, metaData)

// Currencies, rewards, puzzles and skins
#define TRACKER_TrackCurrencyReceived                                                                        \
    (const std::string& trigger, int amount, int balance, const std::string& details,                        \
     const std::string& currencyType),                                                                       \
        (trigger, amount, balance, details, currencyType)
// Mirrors `TrackCurrencyReceived` parameter for parameter. The change comes before the balance,
// and both are ints: an amount of 50 with a balance of 200 is passed as `50, 200`.
#define TRACKER_TrackCurrencySpend                                                                           \
    (const std::string& trigger, int amount, int balance, const std::string& details,                        \
     const std::string& currencyType),                                                                       \
        (trigger, amount, balance, details, currencyType)
// Three texts stand in a row and two ints after them, so a swap within either run compiles. Keep
// the order when adding a parameter, in both groups at once.
#define TRACKER_TrackGiftBox                                                                                 \
    (const std::string& rewardType, const std::string& rewardId, const std::string& progression, int amount, \
     int level, const std::string& result),                                                                  \
        (rewardType, rewardId, progression, amount, level, result)
// The current count comes first and the total second: the third of ten milestones is `(3, 10)`.
#define TRACKER_TrackStarLevelGift                                                                           \
    (int currentMilestone, int totalMilestone), (currentMilestone, totalMilestone)
// Here the total comes before the current count, the reverse of `TrackStarLevelGift`: three pieces
// of nine are passed as `9, 3`.
#define TRACKER_TrackPuzzleUnlock                                                                            \
    (const std::string& packName, const std::string& puzzleName, int totalPieces, int currentPieces,         \
     const std::string& unlockLocation, const std::string& unlockMethod, int totalLevels),                   \
        (packName, puzzleName, totalPieces, currentPieces, unlockLocation, unlockMethod, totalLevels)
#define TRACKER_TrackSkinUnlocked                                                                            \
    (const std::string& skinType, const std::string& skinId, int level, const std::string& details,          \
     const std::string& unlockType),                                                                         \
        (skinType, skinId, level, details, unlockType)
// Starts with the same three parameters as `TrackSkinUnlocked`, but has no details or unlock type.
#define TRACKER_TrackSkinSelected                                                                            \
    (const std::string& skinType, const std::string& skinId, int level), (skinType, skinId, level)
#define TRACKER_TrackSkinSelectorButton (), ()
// `Derived` although it has no parameters: the service does not offer it as a plain forwarder
// under this name.
#define TRACKER_TrackInstagramSkin (), ()

// The idle world
#define TRACKER_TrackOpenIdleWorld (), ()
// The four ints run from the island inwards to the level. This is the one idle upgrade that also
// names a currency.
#define TRACKER_TrackIdleUpgradeBuilding                                                                     \
    (int island, int area, int building, int level, const std::string& currencyType),                        \
        (island, area, building, level, currencyType)
// Same types as the island upgrade below; the third int is what differs, a decoration here and an
// island upgrade there.
#define TRACKER_TrackIdleUpgradeDecoration                                                                   \
    (int island, int area, int decoration, int level), (island, area, decoration, level)
#define TRACKER_TrackIdleUpgradeIsland                                                                       \
    (int island, int area, int islandUpgrade, int level), (island, area, islandUpgrade, level)
// The name is the key that joins the parts: `TRACKER_##Name` is built from the entry in the table,
// so the macro, the entry and any `TRACKS` line must agree letter for letter. A mismatch leaves an
// unexpanded name and breaks the build.
#define TRACKER_TrackIdleLevelUp (int level), (level)
// The duration is in whole seconds, so a rush of a minute and a half is 90.
#define TRACKER_TrackIdleGoldRushEnd                                                                         \
    (int bubblesShowed, int bubblesCollected, int coinsCollected, int totalSeconds),                         \
        (bubblesShowed, bubblesCollected, coinsCollected, totalSeconds)
#define TRACKER_TrackIdleTutorialComplete (const std::string& step), (step)

// Quests
#define TRACKER_TrackQuestComplete                                                                           \
    (int categoryIndex, int goalIndex, const std::string& questType), (categoryIndex, goalIndex, questType)
// The two indices are passed on as given, so whether they count from 0 or 1 is settled by the
// caller.
#define TRACKER_TrackQuestSkip                                                                               \
    (int categoryIndex, int goalIndex, const std::string& questType), (categoryIndex, goalIndex, questType)
#define TRACKER_TrackDailyTaskStart (bool complete), (complete)
#define TRACKER_TrackDailyTaskComplete                                                                       \
    (int difficulty, const std::string& name, int amount), (difficulty, name, amount)

// Ads; revenue is in US dollars
#define TRACKER_TrackBannerClick (const std::string& trigger, const std::string& funnel), (trigger, funnel)
// The amount comes first and there is no trigger or funnel, unlike the revenue of interstitials
// and rewarded videos, where it follows the funnel.
#define TRACKER_TrackBannerRevenue                                                                           \
    (double revenue, const std::string& country, const std::string& network, const std::string& adUnitId),   \
        (revenue, country, network, adUnitId)
// The five counters that start here carry no value; the number is part of the name. Since they are
// `Derived`, the service decides when to send them.
#define TRACKER_TrackInterstitials10 (), ()
#define TRACKER_TrackInterstitial25 (), ()
#define TRACKER_TrackInterstitial50 (), ()
#define TRACKER_TrackInterstitial75 (), ()
#define TRACKER_TrackInterstitials100 (), ()
// `total` is a running total, which is why this is `Derived` while the click and the failure are
// passed on. Country, network and ad unit close the list in the same order wherever the three
// occur together, and all are strings, so a swap goes unnoticed.
#define TRACKER_TrackInterstitialShow                                                                        \
    (const std::string& trigger, int total, const std::string& funnel, const std::string& country,           \
     const std::string& network, const std::string& adUnitId),                                               \
        (trigger, total, funnel, country, network, adUnitId)
#define TRACKER_TrackInterstitialClick                                                                       \
    (const std::string& trigger, const std::string& funnel), (trigger, funnel)
// The error code is text and sits between the trigger and the funnel, not at the end.
#define TRACKER_TrackInterstitialFail                                                                        \
    (const std::string& trigger, const std::string& errorCode, const std::string& funnel),                   \
        (trigger, errorCode, funnel)
#define TRACKER_TrackInterstitialRevenue                                                                     \
    (const std::string& trigger, const std::string& funnel, double revenue, const std::string& country,      \
     const std::string& network, const std::string& adUnitId),                                               \
        (trigger, funnel, revenue, country, network, adUnitId)
#define TRACKER_TrackRewardedVideoShow                                                                       \
    (const AdCallParameters& parameters, const std::string& funnel), (parameters, funnel)
// For rewarded videos the running total and the ad's origin come with the completion; for
// interstitials they come with the show. `TrackRewardedVideoShow` therefore has neither.
#define TRACKER_TrackRewardedVideoComplete                                                                   \
    (const AdCallParameters& parameters, int total, const std::string& funnel, const std::string& country,   \
     const std::string& network, const std::string& adUnitId),                                               \
        (parameters, total, funnel, country, network, adUnitId)
#define TRACKER_TrackRewardedVideoClick                                                                      \
    (const AdCallParameters& parameters, const std::string& funnel), (parameters, funnel)
#define TRACKER_TrackRewardedVideoFail                                                                       \
    (const AdCallParameters& parameters, const std::string& errorCode, const std::string& funnel),           \
        (parameters, errorCode, funnel)
// The same list as for interstitials, with the `AdCallParameters` in place of the trigger text.
#define TRACKER_TrackRewardedVideoRevenue                                                                    \
    (const AdCallParameters& parameters, const std::string& funnel, double revenue,                          \
     const std::string& country, const std::string& network, const std::string& adUnitId),                   \
        (parameters, funnel, revenue, country, network, adUnitId)
// A float, where the revenue of a single ad is a double. Large sums lose small change: near 100000
// dollars, neighbouring floats are about 0.008 apart.
#define TRACKER_TrackAggregatedAdRevenue (float revenue), (revenue)
#define TRACKER_TrackLtv (double ltv), (ltv)
#define TRACKER_TrackTopInterstitial (InterstitialTier tier), (tier)
// `Derived`, so the service supplies the count and the two amounts; both amounts are floats and
// easy to swap.
#define TRACKER_TrackEcpmRecord                                                                              \
    (const std::string& adType, int totalImpression, float totalRevenue, float ecpmUnit),                    \
        (adType, totalImpression, totalRevenue, ecpmUnit)
// `XpromoEntry` is merely forward-declared beside the interface. That suffices for a reference and
// an empty body, but a tracker that reads the entry must include its definition.
#define TRACKER_TrackXpromo (const XpromoEntry& entry), (entry)

// Consent
#define TRACKER_TrackConsentAlertConfig (), ()
#define TRACKER_TrackPreConsentAlertShow (const std::string& trigger), (trigger)
#define TRACKER_TrackPreConsentAlertOk (const std::string& trigger), (trigger)
#define TRACKER_TrackPreConsentAlertCancel (const std::string& trigger), (trigger)
// Postponing exists for the preliminary alert alone; the consent alert below has no such outcome.
#define TRACKER_TrackPreConsentAlertLater (const std::string& trigger), (trigger)
#define TRACKER_TrackConsentAlertShow (const std::string& trigger), (trigger)
#define TRACKER_TrackConsentAlertOk (const std::string& trigger), (trigger)
#define TRACKER_TrackConsentAlertCancel (const std::string& trigger), (trigger)
// Two bools side by side: advertising first, analytics second. A swap compiles and reports the
// wrong choice.
#define TRACKER_TrackGdprOptOut (bool advertising, bool analytics), (advertising, analytics)
#define TRACKER_TrackTrackingAuthorizationStatus (TrackingAuthorizationStatus status), (status)

// Remote configuration and attribution
#define TRACKER_TrackDeeplinkOpen (const std::string& linkId), (linkId)
// An absent token and an empty one are different values, so test the optional before reading it.
// `OptionalText` may be declared after this header is included, because a macro's text is not
// looked up until it is expanded.
#define TRACKER_TrackFirebaseInstallationsId (const std::string& id, const OptionalText& token), (id, token)
#define TRACKER_TrackNotificationOpen (const std::string& messageId), (messageId)
#define TRACKER_TrackAbTestStart (const std::string& id, const std::string& group), (id, group)
#define TRACKER_TrackAbTestEnd (const std::string& id, const std::string& group), (id, group)
// The new value precedes the old: a change from "1" to "2" is passed as `name, "2", "1", true`.
// The flag is given by the caller and not worked out from the two texts.
#define TRACKER_TrackRemoteConfigChanged                                                                     \
    (const std::string& name, const std::string& value, const std::string& previousValue, bool changed),     \
        (name, value, previousValue, changed)
// Passed on unchanged, so the caller has to have the prediction, the flag and the elapsed time
// ready.
#define TRACKER_TrackConversionValue                                                                         \
    (const LtvPredictionResponse& prediction, bool updateConversionValue, int timeSinceInstall,              \
     const std::string& countryCode, const std::string& apiVersion),                                         \
        (prediction, updateConversionValue, timeSinceInstall, countryCode, apiVersion)

// The app and its screens
#define TRACKER_TrackSessionStart (), ()
// The start is passed on but the end is `Derived`, since the service supplies the duration.
#define TRACKER_TrackSessionEnd (int duration), (duration)
// The optional text leads here and comes last in `TrackButtonClicked`. A screen outside any game
// is sent with `std::nullopt`, not with "".
#define TRACKER_TrackScreen (const OptionalText& game, const std::string& screen), (game, screen)
#define TRACKER_TrackButtonClicked (const std::string& button, const OptionalText& value), (button, value)
#define TRACKER_TrackRate (const std::string& trigger), (trigger)
#define TRACKER_TrackNotificationPermission (bool granted), (granted)
#define TRACKER_TrackNetworkStatus (platform::NetworkReachability status), (status)

/// Every operation, in the order of the interface, and whether `TrackingService` offers it under the same
/// name and passes it on as it is given (`PassedOn`), or derives it from what the game knows (`Derived`):
/// levels counted from 1, words for its types, running totals.
// clang-format off
#define TRACKER_OPERATIONS(X) \
    X(TrackLevelStart, Derived) \
    X(TrackLevelComplete, Derived) \
    X(TrackLevelRetry, Derived) \
    X(TrackLevelFail, Derived) \
    X(TrackLevelHint, Derived) \
    X(TrackLevelSkip, Derived) \
    X(TrackCompleteAllLevels, Derived) \
    X(TrackTutorialComplete, PassedOn) \
    X(TrackChallengeLevelComplete, Derived) \
    X(TrackChallengeLevelFail, Derived) \
    X(TrackChallengeLevelRetry, Derived) \
    X(TrackChallengeLevelRestart, Derived) \
    X(TrackChallengeLevelUnlock, Derived) \
    X(TrackEventStart, Derived) \
    X(TrackEventContinue, Derived) \
    X(TrackEventHightestLevel, Derived) \
    X(TrackEventLevelRetry, Derived) \
    X(TrackCurrencyReceived, PassedOn) \
    X(TrackCurrencySpend, PassedOn) \
    X(TrackGiftBox, Derived) \
    X(TrackStarLevelGift, PassedOn) \
    X(TrackPuzzleUnlock, PassedOn) \
    X(TrackSkinUnlocked, PassedOn) \
    X(TrackSkinSelected, PassedOn) \
    X(TrackSkinSelectorButton, PassedOn) \
    X(TrackInstagramSkin, Derived) \
    X(TrackOpenIdleWorld, PassedOn) \
    X(TrackIdleUpgradeBuilding, PassedOn) \
    X(TrackIdleUpgradeDecoration, PassedOn) \
    X(TrackIdleUpgradeIsland, PassedOn) \
    X(TrackIdleLevelUp, PassedOn) \
    X(TrackIdleGoldRushEnd, PassedOn) \
    X(TrackIdleTutorialComplete, Derived) \
    X(TrackQuestComplete, PassedOn) \
    X(TrackQuestSkip, PassedOn) \
    X(TrackDailyTaskStart, PassedOn) \
    X(TrackDailyTaskComplete, PassedOn) \
    X(TrackBannerClick, PassedOn) \
    X(TrackBannerRevenue, PassedOn) \
    X(TrackInterstitials10, Derived) \
    X(TrackInterstitial25, Derived) \
    X(TrackInterstitial50, Derived) \
    X(TrackInterstitial75, Derived) \
    X(TrackInterstitials100, Derived) \
    X(TrackInterstitialShow, Derived) \
    X(TrackInterstitialClick, PassedOn) \
    X(TrackInterstitialFail, PassedOn) \
    X(TrackInterstitialRevenue, PassedOn) \
    X(TrackRewardedVideoShow, PassedOn) \
    X(TrackRewardedVideoComplete, Derived) \
    X(TrackRewardedVideoClick, PassedOn) \
    X(TrackRewardedVideoFail, PassedOn) \
    X(TrackRewardedVideoRevenue, PassedOn) \
    X(TrackAggregatedAdRevenue, PassedOn) \
    X(TrackLtv, PassedOn) \
    X(TrackTopInterstitial, PassedOn) \
    X(TrackEcpmRecord, Derived) \
    X(TrackXpromo, Derived) \
    X(TrackConsentAlertConfig, PassedOn) \
    X(TrackPreConsentAlertShow, PassedOn) \
    X(TrackPreConsentAlertOk, PassedOn) \
    X(TrackPreConsentAlertCancel, PassedOn) \
    X(TrackPreConsentAlertLater, PassedOn) \
    X(TrackConsentAlertShow, PassedOn) \
    X(TrackConsentAlertOk, PassedOn) \
    X(TrackConsentAlertCancel, PassedOn) \
    X(TrackGdprOptOut, PassedOn) \
    X(TrackTrackingAuthorizationStatus, PassedOn) \
    X(TrackDeeplinkOpen, PassedOn) \
    X(TrackFirebaseInstallationsId, PassedOn) \
    X(TrackNotificationOpen, PassedOn) \
    X(TrackAbTestStart, PassedOn) \
    X(TrackAbTestEnd, PassedOn) \
    X(TrackRemoteConfigChanged, PassedOn) \
    X(TrackConversionValue, PassedOn) \
    X(TrackSessionStart, PassedOn) \
    X(TrackSessionEnd, Derived) \
    X(TrackScreen, PassedOn) \
    X(TrackButtonClicked, PassedOn) \
    X(TrackRate, PassedOn) \
    X(TrackNotificationPermission, PassedOn) \
    X(TrackNetworkStatus, PassedOn)
// clang-format on

/// Keeps the rest for an operation that the service passes on, and drops it for one that it derives.
#define TRACKER_IF_PASSED_ON(kind, ...) TRACKER_IF_##kind(__VA_ARGS__)
// Variadic, so that text with commas outside parentheses survives whole.
#define TRACKER_IF_PassedOn(...) __VA_ARGS__
// Expands to nothing. The kind from the table is pasted onto `TRACKER_IF_`, so a third kind would
// need a macro of its own beside these two.
#define TRACKER_IF_Derived(...)

// `TRACKER_PARAMETERS(TrackRate)` becomes `TRACKER_FIRST(TRACKER_TrackRate)`, whose argument
// expands to `(const std::string& trigger), (trigger)`, and the first group is kept. The
// parentheses stay on, so the result can follow a method's name directly.
#define TRACKER_PARAMETERS(Name) TRACKER_FIRST(TRACKER_##Name)
// Gives `(trigger)` for `TrackRate`, ready to stand after the name in a call.
#define TRACKER_ARGUMENTS(Name) TRACKER_SECOND(TRACKER_##Name)
// The extra step is essential. A macro's arguments are counted before they are expanded, so
// handing `TRACKER_TrackRate` straight to `TRACKER_FIRST_OF` would count as one argument. Going
// through `__VA_ARGS__` expands it first, and the rescan then finds two.
#define TRACKER_FIRST(...) TRACKER_FIRST_OF(__VA_ARGS__)
#define TRACKER_FIRST_OF(first, second) first
#define TRACKER_SECOND(...) TRACKER_SECOND_OF(__VA_ARGS__)
// Takes exactly two arguments, so a stray top-level comma in an operation's definition stops the
// build here.
#define TRACKER_SECOND_OF(first, second) second

/// In a tracker's class, the declaration of an operation that it reports: `TRACKS(TrackLevelStart);`.
#define TRACKS(Name) void Name TRACKER_PARAMETERS(Name) override
