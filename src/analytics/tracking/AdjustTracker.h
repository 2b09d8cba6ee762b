// The tracker of the attribution service.
#pragma once

#include "analytics/tracking/EventRecords.h"
#include "analytics/tracking/ITracker.h"
#include "platform/sdk/Adjust.h"

#include <memory>

namespace Tolvane {

class Contexts;
class IServiceConfig;

/// Reports the few events by which campaigns are judged, each under a token of the service configuration.
class AdjustTracker : public ITracker {
public:
    AdjustTracker(Contexts& contexts, platform::IAdjust& adjust, std::shared_ptr<const IServiceConfig> config)
        : _contexts(contexts), _adjust(adjust), _config(std::move(config)) {}

    TRACKS(TrackLevelComplete);
    TRACKS(TrackSkinUnlocked);
    TRACKS(TrackSkinSelected);
    TRACKS(TrackIdleUpgradeBuilding);
    TRACKS(TrackIdleUpgradeDecoration);
    TRACKS(TrackIdleUpgradeIsland);
    TRACKS(TrackAggregatedAdRevenue);
    TRACKS(TrackTopInterstitial);
    TRACKS(TrackConversionValue);
    TRACKS(TrackNotificationPermission);

    /// No token is set aside for this event.
    void TrackConsentAlertInfoShow() {}

private:
    void TrackIdleUpgrade(int island, int area, StructureKind kind, int object, int level,
                          const std::string& currencyType);
    /// The session's length and the player's totals, as far as they are known.
    platform::EventParameters Totals() const;

    Contexts& _contexts;
    platform::IAdjust& _adjust;
    std::shared_ptr<const IServiceConfig> _config;
};

} // namespace Tolvane
