// The tracker of Facebook app events.
#pragma once

#include "analytics/tracking/ITracker.h"
#include "platform/sdk/Facebook.h"

namespace Tolvane {

/// Reports play and ads as app events. Ad milestones borrow standard events, on which campaigns can optimise.
class FacebookTracker : public ITracker {
public:
    // Keeps only a reference, so the SDK wrapper must outlive the tracker.
    explicit FacebookTracker(platform::IFacebook& facebook) : _facebook(facebook) {}

    TRACKS(TrackLevelStart);
    TRACKS(TrackLevelComplete);
    TRACKS(TrackLevelRetry);
    TRACKS(TrackLevelFail);
    TRACKS(TrackLevelHint);
    TRACKS(TrackLevelSkip);
    TRACKS(TrackCompleteAllLevels);
    TRACKS(TrackTutorialComplete);
    // These four and TrackEventLevelRetry send one common record, so a parameter added for one
    // reaches all five.
    TRACKS(TrackChallengeLevelComplete);
    TRACKS(TrackChallengeLevelFail);
    TRACKS(TrackChallengeLevelRetry);
    TRACKS(TrackChallengeLevelRestart);
    TRACKS(TrackEventStart);
    TRACKS(TrackEventContinue);
    TRACKS(TrackEventHightestLevel);
    TRACKS(TrackEventLevelRetry);
    TRACKS(TrackGiftBox);
    TRACKS(TrackSkinUnlocked);
    TRACKS(TrackSkinSelected);
    TRACKS(TrackSkinSelectorButton);
    TRACKS(TrackInstagramSkin);
    TRACKS(TrackOpenIdleWorld);
    TRACKS(TrackIdleUpgradeBuilding);
    TRACKS(TrackIdleUpgradeDecoration);
    TRACKS(TrackIdleUpgradeIsland);
    TRACKS(TrackIdleLevelUp);
    TRACKS(TrackIdleGoldRushEnd);
    TRACKS(TrackIdleTutorialComplete);
    TRACKS(TrackQuestComplete);
    TRACKS(TrackQuestSkip);
    // The five milestones take no arguments and count nothing. The caller decides when a milestone
    // is reached and must call the matching method.
    TRACKS(TrackInterstitials10);
    TRACKS(TrackInterstitial25);
    TRACKS(TrackInterstitial50);
    TRACKS(TrackInterstitial75);
    TRACKS(TrackInterstitials100);
    TRACKS(TrackInterstitialShow);
    TRACKS(TrackInterstitialClick);
    TRACKS(TrackRewardedVideoShow);
    TRACKS(TrackRewardedVideoClick);
    // Sends the revenue as the value to sum, unlike TrackEcpmRecord, which sends it as a
    // parameter.
    TRACKS(TrackAggregatedAdRevenue);
    TRACKS(TrackEcpmRecord);
    TRACKS(TrackXpromo);
    TRACKS(TrackSessionStart);
    TRACKS(TrackNotificationPermission);

private:
    // With both defaults left alone an event is just its name. An empty valueToSum means that no
    // value is given, which differs from a value of zero.
    void Log(const std::string& name, const platform::EventParameters& parameters = {},
             std::optional<float> valueToSum = {});

    // Not owned by the tracker.
    platform::IFacebook& _facebook;
};

} // namespace Tolvane
