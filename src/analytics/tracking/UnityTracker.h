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

    void TrackLevelStart(int level, int shownLevel, bool reused, const std::string& levelType,
                         const std::string& unlockType) override;
    void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& metaData) override;
    void TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData& metaData) override;
    void TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData& metaData) override;
    void TrackLevelHint(int level, int shownLevel, bool reused) override;
    void TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData& metaData) override;
    void TrackCompleteAllLevels(int level, bool reused) override;
    void TrackBannerRevenue(double revenue, const std::string& country, const std::string& network,
                            const std::string& adUnitId) override;
    void TrackInterstitialRevenue(const std::string& trigger, const std::string& funnel, double revenue,
                                  const std::string& country, const std::string& network,
                                  const std::string& adUnitId) override;
    void TrackRewardedVideoRevenue(const AdCallParameters& parameters, const std::string& funnel,
                                   double revenue, const std::string& country, const std::string& network,
                                   const std::string& adUnitId) override;
    void TrackNotificationPermission(bool granted) override;

    /// The service has no event for this.
    void TrackIdleCollect() {}

private:
    platform::IEngineAnalytics& _analytics;
};

} // namespace Tolvane
