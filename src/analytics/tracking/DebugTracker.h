// The tracker that writes to the log.
#pragma once

#include "analytics/tracking/EventText.h"
#include "analytics/tracking/ITracker.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Tolvane {

// Declares a tracker whose methods all end in one private template, Write. A method passes a
// format string and its raw values; Write turns each value into text with Text and hands the
// result to the logger. Because of this, numbers, flags and enums share one path, and the methods
// need no conversions of their own.
class Contexts;

/// Writes a line for each event at the Debug level, so that a developer can follow the stream.
class DebugTracker : public ITracker {
public:
    // Keeps a reference and not a copy, so the contexts must outlive the tracker.
    explicit DebugTracker(Contexts& contexts) : _contexts(contexts) {}

    // Each name in this list has a definition of the same name in DebugTracker.cpp; keep the two
    // in step when adding or removing an event.
    TRACKS(TrackLevelStart);
    TRACKS(TrackLevelComplete);
    TRACKS(TrackLevelRetry);
    TRACKS(TrackLevelFail);
    TRACKS(TrackLevelHint);
    TRACKS(TrackLevelSkip);
    TRACKS(TrackCompleteAllLevels);
    TRACKS(TrackTutorialComplete);
    TRACKS(TrackChallengeLevelComplete);
    TRACKS(TrackChallengeLevelFail);
    TRACKS(TrackChallengeLevelRetry);
    TRACKS(TrackChallengeLevelRestart);
    TRACKS(TrackChallengeLevelUnlock);
    TRACKS(TrackEventLevelRetry);
    TRACKS(TrackCurrencyReceived);
    TRACKS(TrackCurrencySpend);
    TRACKS(TrackGiftBox);
    TRACKS(TrackStarLevelGift);
    TRACKS(TrackPuzzleUnlock);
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
    TRACKS(TrackBannerClick);
    TRACKS(TrackBannerRevenue);
    TRACKS(TrackInterstitials10);
    TRACKS(TrackInterstitial25);
    TRACKS(TrackInterstitial50);
    TRACKS(TrackInterstitial75);
    TRACKS(TrackInterstitials100);
    TRACKS(TrackInterstitialShow);
    TRACKS(TrackInterstitialClick);
    TRACKS(TrackInterstitialFail);
    TRACKS(TrackInterstitialRevenue);
    TRACKS(TrackRewardedVideoShow);
    TRACKS(TrackRewardedVideoComplete);
    TRACKS(TrackRewardedVideoClick);
    TRACKS(TrackRewardedVideoFail);
    TRACKS(TrackRewardedVideoRevenue);
    TRACKS(TrackAggregatedAdRevenue);
    TRACKS(TrackLtv);
    TRACKS(TrackTopInterstitial);
    TRACKS(TrackEcpmRecord);
    TRACKS(TrackXpromo);
    TRACKS(TrackConsentAlertConfig);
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

private:
    // Gives std::string for whatever type it receives, so that a pack of values expands to an
    // equally long pack of strings.
    template <class>
    using TextOf = std::string;

    // The format is checked against strings, not against the types passed in. A numeric form such
    // as {:.2f} therefore does not fit, even for a double.
    template <class... Values>
    void Write(fmt::format_string<TextOf<Values>...> format, const Values&... values) {
        // The texts are built before Debug is called, so their cost is paid even if the logger
        // then discards the line.
        _logger.Debug(format, Text(values)...);
    }

    engine::Logger _logger{"DebugTracker"};
    Contexts& _contexts;
};

} // namespace Tolvane
