// The one way in which the game reports analytics.
#pragma once

#include "analytics/tracking/ITracker.h"
#include "app/Service.h"
#include "economy/RewardTypes.h"
#include "engine/core/Callback.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "levels/LevelUnlockType.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tolvane {

class Contexts;

/// Hands every event to every tracker, behind the player's consent. Until the consent is known, events and
/// user properties are held back; then the events are released in order, or dropped.
class TrackingService : public Service<TrackingService> {
public:
    /// Calls one operation of a tracker, with the values of the moment when the event happened.
    using TrackAction = std::function<void(ITracker&)>;

    TrackingService(Contexts& contexts, std::vector<std::unique_ptr<ITracker>> trackers);

    /// Takes the decision and releases what was held back.
    void SetGdprConsent(bool consent);
    /// An absent value clears the property. It is applied even after a refusal, which switches the
    /// backend's collection off as a whole.
    void SetFirebaseUserProperty(const std::string& name, const OptionalText& property);
    /// Fetches the address if there is consent, and then calls back in any case.
    void TrackAndRun(const std::string& url, engine::Callback<> onComplete);

    /// The only tracker of a type.
    template <class T>
    T& GetTracker() const {
        const auto isWanted = [](const auto& tracker) { return dynamic_cast<T*>(tracker.get()) != nullptr; };
        if (std::ranges::count_if(_trackers, isWanted) != 1) {
            throw engine::Error("There is not exactly one {}", engine::TypeName(typeid(T)));
        }
        return dynamic_cast<T&>(**std::ranges::find_if(_trackers, isWanted));
    }

    // Levels, counted from 0 (the tutorial's level is sent as it is given)
    void TrackLevelStart(int level, int shownLevel, bool reused, const std::string& levelType,
                         LevelUnlockType unlockType);
    void TrackLevelComplete(int level, int shownLevel, bool reused, const LevelMetaData& metaData);
    void TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData& metaData);
    void TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData& metaData);
    void TrackLevelHint(int level, int shownLevel, bool reused);
    void TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData& metaData);
    void TrackAllLevelsCompleted(int level, bool reused);
    void TrackTutorialComplete(int level);

    // Challenges and event levels, counted from 0
    void TrackChallengeLevelComplete(int level, const LevelMetaData& metaData);
    void TrackChallengeLevelFail(int level, const LevelMetaData& metaData);
    void TrackChallengeLevelRetry(int level, const LevelMetaData& metaData);
    void TrackChallengeLevelRestart(int level, const LevelMetaData& metaData);
    void TrackChallengeLevelUnlock(int level);
    void TrackEventLevelStart();
    void TrackEventLevelContinue();
    void TrackEventLevelHighest(int level);
    void TrackEventLevelRetry(int level, const LevelMetaData& metaData);

    // Currencies, rewards, puzzles and skins
    void TrackCurrencyReceived(const std::string& trigger, int amount, int balance,
                               const std::string& details, const std::string& currencyType);
    void TrackCurrencySpend(const std::string& trigger, int amount, int balance, const std::string& details,
                            const std::string& currencyType);
    void TrackGiftBox(GiftBoxRewardType rewardType, const std::string& rewardId,
                      const std::string& progression, int amount, int level, bool isOpened);
    void TrackStarLevelGift(int currentMilestone, int totalMilestone);
    void TrackPuzzleUnlock(const std::string& packName, const std::string& puzzleName, int totalPieces,
                           int currentPieces, const std::string& unlockLocation,
                           const std::string& unlockMethod, int totalLevels);
    void TrackSkinUnlocked(const std::string& skinType, const std::string& skinId, int level,
                           const std::string& details, const std::string& unlockType);
    void TrackSkinSelected(const std::string& skinType, const std::string& skinId, int level);
    void TrackSkinSelectorButton();
    void TrackInstagramSkinButton();

    // The idle world
    void TrackOpenIdleWorld();
    void TrackIdleUpgradeBuilding(int island, int area, int building, int level,
                                  const std::string& currencyType);
    void TrackIdleUpgradeDecoration(int island, int area, int decoration, int level);
    void TrackIdleUpgradeIsland(int island, int area, int islandUpgrade, int level);
    void TrackIdleLevelUp(int level);
    void TrackIdleGoldRushEnd(int bubblesShowed, int bubblesCollected, int coinsCollected, int totalSeconds);
    void TrackIdleTutorialComplete(int step);

    // Quests
    void TrackQuestComplete(int categoryIndex, int goalIndex, const std::string& questType);
    void TrackQuestSkip(int categoryIndex, int goalIndex, const std::string& questType);
    void TrackDailyTaskStart(bool complete);
    void TrackDailyTaskComplete(int difficulty, const std::string& name, int amount);

    // Ads; revenue is in US dollars
    void TrackBannerClick(const std::string& trigger, const std::string& funnel);
    void TrackBannerRevenue(double revenue, const std::string& country, const std::string& network,
                            const std::string& adUnitId);
    /// Call it before the interstitial is counted.
    void TrackInterstitialShow(const std::string& trigger, const std::string& funnel,
                               const std::string& country, const std::string& network,
                               const std::string& adUnitId);
    void TrackInterstitialClick(const std::string& trigger, const std::string& funnel);
    void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode,
                               const std::string& funnel);
    void TrackInterstitialRevenue(const std::string& trigger, const std::string& funnel, double revenue,
                                  const std::string& country, const std::string& network,
                                  const std::string& adUnitId);
    void TrackRewardedVideoShow(const AdCallParameters& parameters, const std::string& funnel);
    /// Call it before the video is counted.
    void TrackRewardedVideoComplete(const AdCallParameters& parameters, const std::string& funnel,
                                    const std::string& country, const std::string& network,
                                    const std::string& adUnitId);
    void TrackRewardedVideoClick(const AdCallParameters& parameters, const std::string& funnel);
    void TrackRewardedVideoFail(const AdCallParameters& parameters, const std::string& errorCode,
                                const std::string& funnel);
    void TrackRewardedVideoRevenue(const AdCallParameters& parameters, const std::string& funnel,
                                   double revenue, const std::string& country, const std::string& network,
                                   const std::string& adUnitId);
    void TrackAggregatedAdRevenue(float revenue);
    void TrackLtv(double ltv);
    void TrackTopInterstitial(InterstitialTier tier);
    /// Needs at least one impression.
    void TrackInterstitialEcpmRecord(int totalImpression, float totalRevenue);
    /// Also sends the attributed click; `onComplete` runs whatever becomes of that.
    void TrackXpromo(const XpromoEntry& entry, engine::Callback<> onComplete);

    // Consent
    void TrackConsentAlertConfig();
    void TrackPreConsentAlertShow(const std::string& trigger);
    void TrackPreConsentAlertOk(const std::string& trigger);
    void TrackPreConsentAlertCancel(const std::string& trigger);
    void TrackPreConsentAlertLater(const std::string& trigger);
    void TrackConsentAlertShow(const std::string& trigger);
    void TrackConsentAlertOk(const std::string& trigger);
    void TrackConsentAlertCancel(const std::string& trigger);
    void TrackGdprOptOut(bool advertising, bool analytics);
    void TrackTrackingAuthorizationStatus(TrackingAuthorizationStatus status);

    // Remote configuration and attribution
    void TrackDeeplinkOpen(const std::string& linkId);
    void TrackFirebaseInstallationsId(const std::string& id, const OptionalText& token);
    void TrackNotificationOpen(const std::string& messageId);
    void TrackAbTestStart(const std::string& id, const std::string& group);
    void TrackAbTestEnd(const std::string& id, const std::string& group);
    void TrackRemoteConfigChanged(const std::string& name, const std::string& value,
                                  const std::string& previousValue, bool changed);
    void TrackConversionValue(const LtvPredictionResponse& prediction, bool updateConversionValue,
                              int timeSinceInstall, const std::string& countryCode,
                              const std::string& apiVersion);

    // The app and its screens
    void TrackSessionStart();
    void TracKSessionEnd(int duration);
    void TrackScreen(const OptionalText& game, const std::string& screen);
    void TrackButtonClicked(const std::string& button, const OptionalText& value);
    void TrackRate(const std::string& trigger);
    void TrackNotificationPermission(bool granted);
    void TrackNetworkStatus(platform::NetworkReachability status);

private:
    void Track(TrackAction action);
    void RunTrackAction(const TrackAction& action);
    void ApplyQueuedFirebaseUserProperties();
    void ApplyQueuedTrackActions();
    std::string XpromoClickUrl(const XpromoEntry& entry) const;

    engine::Logger _logger{"TrackingService"};
    Contexts& _contexts;
    std::vector<std::unique_ptr<ITracker>> _trackers;
    std::vector<TrackAction> _trackActions;
    /// In the order in which the names were first set.
    std::vector<std::pair<std::string, OptionalText>> _firebaseUserProperty;
    bool _consent = false;
    bool _consentIsSet = false;
};

} // namespace Tolvane
