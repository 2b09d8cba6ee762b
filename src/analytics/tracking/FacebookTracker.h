// The tracker of Facebook app events.
#pragma once

#include "analytics/tracking/ITracker.h"
#include "platform/sdk/Facebook.h"

namespace Tolvane {

/// Reports play and ads as app events. Ad milestones borrow standard events, on which campaigns can optimise.
class FacebookTracker : public ITracker {
public:
    explicit FacebookTracker(platform::IFacebook& facebook) : _facebook(facebook) {}

    void TrackLevelStart(int level, int shownLevel, bool reused, const std::string& levelType,
                         const std::string& unlockType) override;
    void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& metaData) override;
    void TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData& metaData) override;
    void TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData& metaData) override;
    void TrackLevelHint(int level, int shownLevel, bool reused) override;
    void TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData& metaData) override;
    void TrackCompleteAllLevels(int level, bool reused) override;
    void TrackTutorialComplete(int level) override;
    void TrackChallengeLevelComplete(int level, const LevelMetaData& metaData) override;
    void TrackChallengeLevelFail(int level, const LevelMetaData& metaData) override;
    void TrackChallengeLevelRetry(int level, const LevelMetaData& metaData) override;
    void TrackChallengeLevelRestart(int level, const LevelMetaData& metaData) override;
    void TrackEventStart() override;
    void TrackEventContinue() override;
    void TrackEventHightestLevel(int level) override;
    void TrackEventLevelRetry(int level, const LevelMetaData& metaData) override;
    void TrackGiftBox(const std::string& rewardType, const std::string& rewardId,
                      const std::string& progression, int amount, int level,
                      const std::string& result) override;
    void TrackSkinUnlocked(const std::string& skinType, const std::string& skinId, int level,
                           const std::string& details, const std::string& unlockType) override;
    void TrackSkinSelected(const std::string& skinType, const std::string& skinId, int level) override;
    void TrackSkinSelectorButton() override;
    void TrackInstagramSkin() override;
    void TrackOpenIdleWorld() override;
    void TrackIdleUpgradeBuilding(int island, int area, int building, int level,
                                  const std::string& currencyType) override;
    void TrackIdleUpgradeDecoration(int island, int area, int decoration, int level) override;
    void TrackIdleUpgradeIsland(int island, int area, int islandUpgrade, int level) override;
    void TrackIdleLevelUp(int level) override;
    void TrackIdleGoldRushEnd(int bubblesShowed, int bubblesCollected, int coinsCollected,
                              int totalSeconds) override;
    void TrackIdleTutorialComplete(const std::string& step) override;
    void TrackQuestComplete(int categoryIndex, int goalIndex, const std::string& questType) override;
    void TrackQuestSkip(int categoryIndex, int goalIndex, const std::string& questType) override;
    void TrackInterstitials10() override;
    void TrackInterstitial25() override;
    void TrackInterstitial50() override;
    void TrackInterstitial75() override;
    void TrackInterstitials100() override;
    void TrackInterstitialShow(const std::string& trigger, int total, const std::string& funnel,
                               const std::string& country, const std::string& network,
                               const std::string& adUnitId) override;
    void TrackInterstitialClick(const std::string& trigger, const std::string& funnel) override;
    void TrackRewardedVideoShow(const AdCallParameters& parameters, const std::string& funnel) override;
    void TrackRewardedVideoClick(const AdCallParameters& parameters, const std::string& funnel) override;
    void TrackAggregatedAdRevenue(float revenue) override;
    void TrackEcpmRecord(const std::string& adType, int totalImpression, float totalRevenue,
                         float ecpmUnit) override;
    void TrackXpromo(const XpromoEntry& entry) override;
    void TrackSessionStart() override;
    void TrackNotificationPermission(bool granted) override;

private:
    void Log(const std::string& name, const platform::EventParameters& parameters = {},
             std::optional<float> valueToSum = {});

    platform::IFacebook& _facebook;
};

} // namespace Tolvane
