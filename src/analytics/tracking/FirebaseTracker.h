// The tracker of Firebase Analytics.
#pragma once

#include "analytics/tracking/ITracker.h"
#include "platform/sdk/Adjust.h"
#include "platform/sdk/FirebaseAnalytics.h"

namespace Tolvane {

// A forward declaration is enough while this header does no more than bind a reference; code that
// reads from the object needs the full definition.
class Contexts;

/// The richest of the trackers: it adds the game's state of the moment and the install's attribution to the
/// events.
class FirebaseTracker : public ITracker {
public:
    // Stores references and copies nothing, so the three objects must outlive the tracker.
    FirebaseTracker(Contexts& contexts, platform::IFirebaseAnalytics& firebase,
                    const platform::IAdjust& adjust)
        : _contexts(contexts), _firebase(firebase), _adjust(adjust) {}

    // Each line expands to an override whose parameters come from the operation's macro, here
    // `void TrackLevelStart (int level, ...) override`. Two things must agree: the operation has
    // to stand in `TRACKER_OPERATIONS`, or there is no base method to override, and it needs a
    // definition, or the link fails. An operation left off the list, such as `TrackLevelSkip`,
    // falls back to the interface's empty body and is dropped silently.
    TRACKS(TrackLevelStart);
    TRACKS(TrackLevelComplete);
    TRACKS(TrackLevelRetry);
    TRACKS(TrackLevelFail);
    TRACKS(TrackLevelHint);
    TRACKS(TrackTutorialComplete);
    TRACKS(TrackChallengeLevelComplete);
    TRACKS(TrackChallengeLevelFail);
    TRACKS(TrackChallengeLevelUnlock);
    TRACKS(TrackCurrencyReceived);
    TRACKS(TrackCurrencySpend);
    TRACKS(TrackGiftBox);
    TRACKS(TrackStarLevelGift);
    TRACKS(TrackPuzzleUnlock);
    TRACKS(TrackSkinUnlocked);
    TRACKS(TrackSkinSelected);
    TRACKS(TrackIdleUpgradeBuilding);
    TRACKS(TrackIdleUpgradeDecoration);
    TRACKS(TrackIdleUpgradeIsland);
    TRACKS(TrackIdleGoldRushEnd);
    TRACKS(TrackIdleTutorialComplete);
    TRACKS(TrackQuestComplete);
    TRACKS(TrackQuestSkip);
    TRACKS(TrackDailyTaskStart);
    TRACKS(TrackDailyTaskComplete);
    TRACKS(TrackBannerClick);
    TRACKS(TrackBannerRevenue);
    TRACKS(TrackInterstitialShow);
    TRACKS(TrackInterstitialClick);
    TRACKS(TrackInterstitialFail);
    TRACKS(TrackInterstitialRevenue);
    TRACKS(TrackRewardedVideoShow);
    TRACKS(TrackRewardedVideoComplete);
    TRACKS(TrackRewardedVideoClick);
    TRACKS(TrackRewardedVideoFail);
    TRACKS(TrackRewardedVideoRevenue);
    TRACKS(TrackLtv);
    TRACKS(TrackTopInterstitial);
    TRACKS(TrackEcpmRecord);
    TRACKS(TrackXpromo);
    TRACKS(TrackPreConsentAlertShow);
    TRACKS(TrackPreConsentAlertOk);
    TRACKS(TrackPreConsentAlertCancel);
    TRACKS(TrackPreConsentAlertLater);
    TRACKS(TrackConsentAlertShow);
    TRACKS(TrackConsentAlertOk);
    TRACKS(TrackConsentAlertCancel);
    TRACKS(TrackGdprOptOut);
    TRACKS(TrackTrackingAuthorizationStatus);
    TRACKS(TrackDeeplinkOpen);
    TRACKS(TrackFirebaseInstallationsId);
    TRACKS(TrackNotificationOpen);
    TRACKS(TrackAbTestStart);
    TRACKS(TrackAbTestEnd);
    TRACKS(TrackRemoteConfigChanged);
    TRACKS(TrackConversionValue);
    TRACKS(TrackSessionStart);
    TRACKS(TrackSessionEnd);
    TRACKS(TrackScreen);
    TRACKS(TrackButtonClicked);
    TRACKS(TrackRate);
    TRACKS(TrackNotificationPermission);
    TRACKS(TrackNetworkStatus);

    /// Logs version 2 of a normal challenge's unlocking, which adds where it happened. Nothing sends it yet.
    void a(int level);

private:
    /// Appends the parameters that every event carries. The version is that of the event's parameter list.
    void LogEvent(int version, const std::string& name, platform::EventParameters parameters = {});
    // Takes the amount as a double in US dollars, the unit in which the revenue operations deliver
    // it. Their country has no parameter here.
    void LogImpression(const char* format, double revenue, const std::string& network,
                       const std::string& adUnitId);
    // Not an operation of the interface: its first four parameters are those of
    // `TrackLevelComplete`, `TrackLevelRetry` and `TrackLevelFail`, in the same order, and
    // `result` is added to them.
    void TrackLevelEnd(int level, int shownLevel, bool reused, const LevelMetaData& metaData,
                       const char* result);

    // Reference members cannot be rebound, so a tracker stays with the objects it was built with
    // and cannot be assigned to.
    Contexts& _contexts;
    platform::IFirebaseAnalytics& _firebase;
    // Const, so the tracker can read from it but not call its modifying methods.
    const platform::IAdjust& _adjust;
};

} // namespace Tolvane
