// The tracker of the attribution service.
#include "analytics/tracking/AdjustTracker.h"

#include "analytics/tracking/EventText.h"
#include "analytics/tracking/TrackingEvents.h"
#include "app/time/TimeService.h"
#include "model/Contexts.h"
#include "model/config/ServiceConfig.h"

#include <cmath>

namespace Tolvane {

using namespace TrackingEvents;

// Sends campaign events to the Adjust SDK, reading the event's token from the service
// configuration at the moment of the call. Most methods only turn their arguments into named text
// parameters and pass them on at once; nothing is queued or kept here. The three idle upgrade
// events meet in TrackIdleUpgrade and share one token, told apart by the structure kind. Skin
// events start from the common SkinRecord, and a completed level is extended with the running
// totals that Totals reads from the app context.
void AdjustTracker::TrackLevelComplete(int level, int shownLevel, bool reused,
                                       const LevelMetaData& metaData) {
    // lrint rounds halves to even.
    const platform::EventParameters play{
        {ParamLevel, Text(level)},          {ParamShownLevel, Text(shownLevel)},
        {ParamReused, Text(reused)},        {ParamDuration, Text(std::lrint(metaData.Duration))},
        {ParamFails, Text(metaData.Fails)}, {ParamRetries, Text(metaData.Retries)},
        {ParamHint, Text(metaData.Hint)}};
    // The duration goes out in whole seconds, so 12.5 becomes 12 and 13.5 becomes 14 in the
    // default rounding mode. Totals come after the play parameters, and the list is shorter while
    // some of them are unset.
    _adjust.TrackEvent({_config->AdjustLevelComplete(), Extend(play, Totals())});
}

void AdjustTracker::TrackSkinUnlocked(const std::string& skinType, const std::string& skinId, int level,
                                      const std::string& details, const std::string& unlockType) {
    // The details and the unlock type follow the four parameters that a selected skin sends too,
    // so a change to SkinRecord alters both events.
    _adjust.TrackEvent(
        {_config->AdjustSkinUnlocked(), Extend(SkinRecord(skinType, skinId, level),
                                               {{ParamDetails, details}, {ParamUnlockType, unlockType}})});
}

void AdjustTracker::TrackSkinSelected(const std::string& skinType, const std::string& skinId, int level) {
    _adjust.TrackEvent({_config->AdjustSkinSelected(), SkinRecord(skinType, skinId, level)});
}

void AdjustTracker::TrackIdleUpgradeBuilding(int island, int area, int building, int level,
                                             const std::string& currencyType) {
    // Only buildings pass on a currency of their own; decorations and islands report
    // DefaultUpgradeCurrency.
    TrackIdleUpgrade(island, area, StructureKind::Building, building, level, currencyType);
}

void AdjustTracker::TrackIdleUpgradeDecoration(int island, int area, int decoration, int level) {
    TrackIdleUpgrade(island, area, StructureKind::Decoration, decoration, level, DefaultUpgradeCurrency);
}

void AdjustTracker::TrackIdleUpgradeIsland(int island, int area, int islandUpgrade, int level) {
    TrackIdleUpgrade(island, area, StructureKind::IslandUpgrade, islandUpgrade, level,
                     DefaultUpgradeCurrency);
}

void AdjustTracker::TrackAggregatedAdRevenue(float revenue) {
    const platform::EventParameters parameters{{ParamRevenue, Text(revenue)},
                                               {ParamCurrency, RevenueCurrency}};
    // The same list is given twice, as callback and as partner parameters. The amount is not
    // converted here, so the caller must supply it in RevenueCurrency.
    _adjust.TrackEvent({.Token = _config->AdjustAggregatedAdRevenue(),
                        .CallbackParameters = parameters,
                        .PartnerParameters = parameters});
}

void AdjustTracker::TrackTopInterstitial(InterstitialTier tier) {
    // ByTopTier throws for a tier outside its three cases, before anything is sent.
    const std::string token =
        ByTopTier(tier, _config->Top30PercentInterstitial(), _config->Top20PercentInterstitial(),
                  _config->Top10PercentInterstitial());
    // A tier without a configured token sends no event.
    if (!token.empty()) {
        _adjust.TrackEvent({token});
    }
}

void AdjustTracker::TrackConversionValue(const LtvPredictionResponse& prediction, bool, int timeSinceInstall,
                                         const std::string& countryCode, const std::string& apiVersion) {
    // The unnamed flag is not sent, and neither is the prediction's model version; DebugTracker
    // logs both.
    _adjust.TrackEvent({_config->AdjustConversionValue(),
                        {{ParamSecondsSinceInstall, Text(timeSinceInstall)},
                         {ParamPredictedLtv, Text(prediction.predictedLtv)},
                         {ParamConversionValue, Text(prediction.conversionValue)},
                         {ParamSegment, prediction.segment},
                         {ParamPreAttUser, Text(_contexts.app.preAttUser().Value)},
                         {ParamCountryId, countryCode},
                         {ParamApiVersion, apiVersion}}});
}

void AdjustTracker::TrackNotificationPermission(bool granted) {
    _adjust.TrackEvent({_config->AdjustNotificationPermission(), {{ParamGranted, Text(granted)}}});
}

void AdjustTracker::TrackIdleUpgrade(int island, int area, StructureKind kind, int object, int level,
                                     const std::string& currencyType) {
    // The enum's number is sent both inside the joined id and as ParamType, so renumbering
    // StructureKind would change the meaning of ids already reported.
    const int type = static_cast<int>(kind);
    _adjust.TrackEvent({_config->AdjustIdleUpgrade(),
                        {{ParamId, JoinedId(island, area, type, object, level)},
                         {ParamIsland, Text(island)},
                         {ParamArea, Text(area)},
                         {ParamType, Text(type)},
                         {ParamObject, Text(object)},
                         {ParamLevel, Text(level)},
                         {ParamCurrencyType, currencyType}}});
}

platform::EventParameters AdjustTracker::Totals() const {
    AppContext& app = _contexts.app;
    platform::EventParameters totals;
    // A value that is not set is left out of the list rather than sent as zero, so each one is
    // checked before it is read.
    if (app.hasSessionStart()) {
        const engine::TimeSpan length = TimeService::Instance().UtcNow() - app.sessionStart().Value;
        // The cast drops the fraction, unlike the rounding of the level's duration: 95.8 seconds
        // are sent as 95.
        totals.push_back({ParamCurrentSessionLength, Text(static_cast<std::int64_t>(length.TotalSeconds()))});
    }
    if (app.hasTotalSessions()) {
        totals.push_back({ParamTotalSessions, Text(app.totalSessions().Value)});
    }
    if (app.hasTotalInterstitials()) {
        totals.push_back({ParamTotalInters, Text(app.totalInterstitials().Value)});
    }
    if (app.hasTotalRewardedVideos()) {
        totals.push_back({ParamTotalRewardedInters, Text(app.totalRewardedVideos().Value)});
    }
    return totals;
}

} // namespace Tolvane
