// The one way in which the game reports analytics.
#pragma once

#include "analytics/tracking/ITracker.h"
#include "app/Service.h"
#include "engine/core/Callback.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "model/values/LevelUnlockType.h"
#include "model/values/RewardTypes.h"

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
    void TrackGiftBox(GiftBoxRewardType rewardType, const std::string& rewardId,
                      const std::string& progression, int amount, int level, bool isOpened);
    void TrackInstagramSkinButton();

    // The idle world
    void TrackIdleTutorialComplete(int step);

    // Ads; revenue is in US dollars
    /// Call it before the interstitial is counted.
    void TrackInterstitialShow(const std::string& trigger, const std::string& funnel,
                               const std::string& country, const std::string& network,
                               const std::string& adUnitId);
    /// Call it before the video is counted.
    void TrackRewardedVideoComplete(const AdCallParameters& parameters, const std::string& funnel,
                                    const std::string& country, const std::string& network,
                                    const std::string& adUnitId);
    /// Needs at least one impression.
    void TrackInterstitialEcpmRecord(int totalImpression, float totalRevenue);
    /// Also sends the attributed click; `onComplete` runs whatever becomes of that.
    void TrackXpromo(const XpromoEntry& entry, engine::Callback<> onComplete);

    // The app and its screens
    void TracKSessionEnd(int duration);

    // Passed on as they are given
#define TRACKER_PASS_ON(Name, kind) TRACKER_IF_PASSED_ON(kind, void Name TRACKER_PARAMETERS(Name);)
    TRACKER_OPERATIONS(TRACKER_PASS_ON)
#undef TRACKER_PASS_ON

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
