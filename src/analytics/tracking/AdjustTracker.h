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

    void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& metaData) override;
    void TrackSkinUnlocked(const std::string& skinType, const std::string& skinId, int level,
                           const std::string& details, const std::string& unlockType) override;
    void TrackSkinSelected(const std::string& skinType, const std::string& skinId, int level) override;
    void TrackIdleUpgradeBuilding(int island, int area, int building, int level,
                                  const std::string& currencyType) override;
    void TrackIdleUpgradeDecoration(int island, int area, int decoration, int level) override;
    void TrackIdleUpgradeIsland(int island, int area, int islandUpgrade, int level) override;
    void TrackAggregatedAdRevenue(float revenue) override;
    void TrackTopInterstitial(InterstitialTier tier) override;
    void TrackConversionValue(const LtvPredictionResponse& prediction, bool updateConversionValue,
                              int timeSinceInstall, const std::string& countryCode,
                              const std::string& apiVersion) override;
    void TrackNotificationPermission(bool granted) override;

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
