// The tracker of the engine's own analytics.
#include "analytics/tracking/UnityTracker.h"

#include "analytics/tracking/EventRecords.h"
#include "analytics/tracking/EventText.h"
#include "analytics/tracking/TrackingEvents.h"

namespace Tolvane {

using namespace TrackingEvents;

namespace {

using platform::StandardLevelEvent;

// The plain level isn't included, because LevelEvent takes it as an argument of its own.
// TrackLevelHint sends a custom event, which has no such argument, and so adds the level itself.
platform::EventParameters LevelValues(int shownLevel, bool reused) {
    return {{ParamShownLevel, shownLevel}, {ParamReused, reused}};
}

} // namespace

void UnityTracker::TrackLevelStart(int level, int shownLevel, bool reused, const std::string&,
                                   const std::string&) {
    _analytics.LevelEvent(StandardLevelEvent::Start, level, LevelValues(shownLevel, reused));
}

// Unlike retry, fail and skip, which are handed metadata and leave it out, a completed level sends
// it: PlayRecord turns it into parameters and Extend joins them to the shared ones.
void UnityTracker::TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& metaData) {
    _analytics.LevelEvent(StandardLevelEvent::Complete, level,
                          Extend(LevelValues(shownLevel, reused), PlayRecord(metaData)));
}

// A retry goes out as the standard Quit event, so Quit in the reports means that the level was
// started over.
void UnityTracker::TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData&) {
    _analytics.LevelEvent(StandardLevelEvent::Quit, level, LevelValues(shownLevel, reused));
}

void UnityTracker::TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData&) {
    _analytics.LevelEvent(StandardLevelEvent::Fail, level, LevelValues(shownLevel, reused));
}

// A hint on level 12, shown as 5 and not reused, sends ParamLevel 12, ParamShownLevel 5 and
// ParamReused false.
void UnityTracker::TrackLevelHint(int level, int shownLevel, bool reused) {
    _analytics.CustomEvent(LevelHinted, Extend({{ParamLevel, level}}, LevelValues(shownLevel, reused)));
}

void UnityTracker::TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData&) {
    _analytics.LevelEvent(StandardLevelEvent::Skip, level, LevelValues(shownLevel, reused));
}

// There is no shown level to report here, so the parameters are built directly instead of through
// LevelValues.
void UnityTracker::TrackCompleteAllLevels(int level, bool reused) {
    _analytics.CustomEvent(LevelAllComplete, {{ParamLevel, level}, {ParamReused, reused}});
}

// Only the amount is forwarded, as for the other two ad formats. The strings are dropped, so what
// is sent doesn't tell a banner's revenue from an interstitial's or a rewarded video's.
void UnityTracker::TrackBannerRevenue(double revenue, const std::string&, const std::string&,
                                      const std::string&) {
    UnityAdsRevenueForwarding::Send(_analytics, revenue);
}

void UnityTracker::TrackInterstitialRevenue(const std::string&, const std::string&, double revenue,
                                            const std::string&, const std::string&, const std::string&) {
    UnityAdsRevenueForwarding::Send(_analytics, revenue);
}

void UnityTracker::TrackRewardedVideoRevenue(const AdCallParameters&, const std::string&, double revenue,
                                             const std::string&, const std::string&, const std::string&) {
    UnityAdsRevenueForwarding::Send(_analytics, revenue);
}

void UnityTracker::TrackNotificationPermission(bool) {
    _analytics.CustomEvent(NotificationPermission, {});
}

void UnityAdsRevenueForwarding::Send(platform::IEngineAnalytics& analytics, double revenue) {
    analytics.CommitAdsMetaData("ad.revenue", revenue);
}

} // namespace Tolvane
