// The tracker of the engine's own analytics.
#pragma once

#include "analytics/tracking/ITracker.h"
#include "platform/sdk/EngineAnalytics.h"

namespace Tolvane {

/// Tells the engine's ads SDK what each ad has earned.
struct UnityAdsRevenueForwarding {
    static void Send(platform::IEngineAnalytics& analytics, double revenue);
};

/// Reports the flow of levels, and forwards ad revenue.
class UnityTracker : public ITracker {
public:
    explicit UnityTracker(platform::IEngineAnalytics& analytics) : _analytics(analytics) {}

    TRACKS(TrackLevelStart);
    TRACKS(TrackLevelComplete);
    TRACKS(TrackLevelRetry);
    TRACKS(TrackLevelFail);
    TRACKS(TrackLevelHint);
    TRACKS(TrackLevelSkip);
    TRACKS(TrackCompleteAllLevels);
    TRACKS(TrackBannerRevenue);
    TRACKS(TrackInterstitialRevenue);
    TRACKS(TrackRewardedVideoRevenue);
    TRACKS(TrackNotificationPermission);

    /// The service has no event for this.
    void TrackIdleCollect() {}

private:
    platform::IEngineAnalytics& _analytics;
};

} // namespace Tolvane
