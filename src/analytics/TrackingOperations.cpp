// The tracking service's events: what each derives before the trackers see it.
#include "analytics/TrackingService.h"
#include "engine/core/Numbers.h"
#include "model/Contexts.h"
#include "model/values/XpromoEntry.h"

#include <array>
#include <iterator>

namespace Tolvane {

namespace {

/// An action that calls the operation with copies of the arguments.
template <class... Parameters, class... Arguments>
TrackingService::TrackAction Call(void (ITracker::*operation)(Parameters...), Arguments... arguments) {
    // The action may wait in the queue until consent is known, long after the caller's variables
    // are gone, hence the copies. For a `const char*` just the pointer is copied, so such
    // arguments must point to text that lives as long as the program, as the literals from Word
    // do. The call through the member pointer still reaches the override of the concrete tracker.
    return [=](ITracker& tracker) { (tracker.*operation)(arguments...); };
}

// Totals that have an event of their own, sent in addition to the ordinary show event.
constexpr std::pair<int, void (ITracker::*)()> InterstitialMilestones[] = {
    {10, &ITracker::TrackInterstitials10},   {25, &ITracker::TrackInterstitial25},
    {50, &ITracker::TrackInterstitial50},    {75, &ITracker::TrackInterstitial75},
    {100, &ITracker::TrackInterstitials100},
};

/// The game counts levels from 0, the trackers from 1.
int FromOne(int level) {
    // Level 0 becomes 1. The largest int stays as it is, where a plain addition would overflow.
    return engine::SaturatingAdd(level, 1);
}

// Returns literals, which a queued action can point to without risk of their going away. A type
// that is not listed gives an empty word, and the event is still sent.
const char* Word(LevelUnlockType type) {
    switch (type) {
    case LevelUnlockType::Coin:
        return "coin";
    case LevelUnlockType::Interstitial:
        return "interstitial";
    case LevelUnlockType::Rewarded:
        return "rewarded";
    case LevelUnlockType::Progression:
        return "progression";
    case LevelUnlockType::FreeRetry:
        return "free_retry";
    default:
        return "";
    }
}

// Kept apart from the words for level unlocks, which differ: a coin is "coins" here but "coin"
// there.
const char* Word(GiftBoxRewardType type) {
    switch (type) {
    case GiftBoxRewardType::Coin:
        return "coins";
    case GiftBoxRewardType::Puzzle:
        return "puzzle_piece";
    case GiftBoxRewardType::Skin:
        return "skin";
    default:
        return "";
    }
}

// Step 1 gives "01_go_idle_world"; -1 and 3 lie outside the table and give an empty word. The size
// is taken as a signed number, so that it compares properly with the int. The table is static
// because queued actions keep pointers to its text.
const char* IdleTutorialStepWord(int step) {
    static constexpr std::array Words{"00_idle_popup", "01_go_idle_world", "02_build_first_building"};
    return step >= 0 && step < std::ssize(Words) ? Words[step] : "";
}

} // namespace

void TrackingService::TrackLevelStart(int level, int shownLevel, bool reused, const std::string& levelType,
                                      LevelUnlockType unlockType) {
    // Both level numbers are shifted by one, since both count from 0. The level type is copied
    // into the action as a string, while the unlock type is turned into its word now.
    Track(Call(&ITracker::TrackLevelStart, FromOne(level), FromOne(shownLevel), reused, levelType,
               Word(unlockType)));
}

void TrackingService::TrackLevelComplete(int level, int shownLevel, bool reused,
                                         const LevelMetaData& metaData) {
    // The action holds its own copy of the metadata, so later changes to the level's data do not
    // reach an event that is still queued.
    Track(Call(&ITracker::TrackLevelComplete, FromOne(level), FromOne(shownLevel), reused, metaData));
}

void TrackingService::TrackLevelRetry(int level, int shownLevel, bool reused, const LevelMetaData& metaData) {
    Track(Call(&ITracker::TrackLevelRetry, FromOne(level), FromOne(shownLevel), reused, metaData));
}

void TrackingService::TrackLevelFail(int level, int shownLevel, bool reused, const LevelMetaData& metaData) {
    Track(Call(&ITracker::TrackLevelFail, FromOne(level), FromOne(shownLevel), reused, metaData));
}

void TrackingService::TrackLevelHint(int level, int shownLevel, bool reused) {
    Track(Call(&ITracker::TrackLevelHint, FromOne(level), FromOne(shownLevel), reused));
}

void TrackingService::TrackLevelSkip(int level, int shownLevel, bool reused, const LevelMetaData& metaData) {
    Track(Call(&ITracker::TrackLevelSkip, FromOne(level), FromOne(shownLevel), reused, metaData));
}

void TrackingService::TrackAllLevelsCompleted(int level, bool reused) {
    Track(Call(&ITracker::TrackCompleteAllLevels, FromOne(level), reused));
}

void TrackingService::TrackChallengeLevelComplete(int level, const LevelMetaData& metaData) {
    // Challenge levels carry a single number, with no shown level or reuse flag beside it, and
    // that number is shifted in the same way.
    Track(Call(&ITracker::TrackChallengeLevelComplete, FromOne(level), metaData));
}

void TrackingService::TrackChallengeLevelFail(int level, const LevelMetaData& metaData) {
    Track(Call(&ITracker::TrackChallengeLevelFail, FromOne(level), metaData));
}

void TrackingService::TrackChallengeLevelRetry(int level, const LevelMetaData& metaData) {
    Track(Call(&ITracker::TrackChallengeLevelRetry, FromOne(level), metaData));
}

void TrackingService::TrackChallengeLevelRestart(int level, const LevelMetaData& metaData) {
    Track(Call(&ITracker::TrackChallengeLevelRestart, FromOne(level), metaData));
}

void TrackingService::TrackChallengeLevelUnlock(int level) {
    Track(Call(&ITracker::TrackChallengeLevelUnlock, FromOne(level)));
}

void TrackingService::TrackEventLevelStart() {
    // Events without arguments take the same path through Track, so they too wait for consent and
    // keep their place among the others.
    Track(Call(&ITracker::TrackEventStart));
}

void TrackingService::TrackEventLevelContinue() {
    Track(Call(&ITracker::TrackEventContinue));
}

void TrackingService::TrackEventLevelHighest(int level) {
    Track(Call(&ITracker::TrackEventHightestLevel, FromOne(level)));
}

void TrackingService::TrackEventLevelRetry(int level, const LevelMetaData& metaData) {
    Track(Call(&ITracker::TrackEventLevelRetry, FromOne(level), metaData));
}

void TrackingService::TrackGiftBox(GiftBoxRewardType rewardType, const std::string& rewardId,
                                   const std::string& progression, int amount, int level, bool isOpened) {
    // The amount and the level go out exactly as given; FromOne is not applied here. A box that
    // was not opened is reported as well, as "decline".
    Track(Call(&ITracker::TrackGiftBox, Word(rewardType), rewardId, progression, amount, level,
               isOpened ? "open" : "decline"));
}

void TrackingService::TrackInstagramSkinButton() {
    Track(Call(&ITracker::TrackInstagramSkin));
}

void TrackingService::TrackIdleTutorialComplete(int step) {
    // The trackers receive the word for the step, not its number.
    Track(Call(&ITracker::TrackIdleTutorialComplete, IdleTutorialStepWord(step)));
}

void TrackingService::TrackInterstitialShow(const std::string& trigger, const std::string& funnel,
                                            const std::string& country, const std::string& network,
                                            const std::string& adUnitId) {
    // The stored total does not include this interstitial yet, so one is added: with 24 counted,
    // this is number 25. Called after the counting, the same show would be reported as 26 and the
    // milestone missed.
    const int total = engine::SaturatingAdd(_contexts.app.totalInterstitials().Value, 1);
    for (const auto& [count, milestone] : InterstitialMilestones) {
        // Compared for equality, so that number 25 sends its milestone and number 26 does not send
        // it again. The milestone goes out ahead of the show event.
        if (total == count) {
            Track(Call(milestone));
        }
    }
    Track(Call(&ITracker::TrackInterstitialShow, trigger, total, funnel, country, network, adUnitId));
}

void TrackingService::TrackRewardedVideoComplete(const AdCallParameters& parameters,
                                                 const std::string& funnel, const std::string& country,
                                                 const std::string& network, const std::string& adUnitId) {
    // As with interstitials, the video being reported is added to the stored total: after 9
    // counted videos the event says 10.
    const int total = engine::SaturatingAdd(_contexts.app.totalRewardedVideos().Value, 1);
    Track(Call(&ITracker::TrackRewardedVideoComplete, parameters, total, funnel, country, network, adUnitId));
}

void TrackingService::TrackInterstitialEcpmRecord(int totalImpression, float totalRevenue) {
    // The dashboards know the ad type by this spelling.
    Track(Call(&ITracker::TrackEcpmRecord, "interstital", totalImpression, totalRevenue,
               totalRevenue / static_cast<float>(totalImpression)));
}

// The two reports treat an undecided consent differently. The event waits in the queue, whereas
// the click is then skipped and the callback runs at once. The click's address is built here, with
// the number of completed levels at the time of the tap.
void TrackingService::TrackXpromo(const XpromoEntry& entry, engine::Callback<> onComplete) {
    Track(Call(&ITracker::TrackXpromo, entry));
    TrackAndRun(XpromoClickUrl(entry), std::move(onComplete));
}

void TrackingService::TracKSessionEnd(int duration) {
    Track(Call(&ITracker::TrackSessionEnd, duration));
}

// Defines the operations that need no conversion. The header expands the same list into
// declarations, so an operation whose kind is changed there moves in both places, and one that is
// no longer passed on needs a body written by hand. The lambda copies the parameters, for the same
// reason as in Call.
#define TRACKER_PASS_ON(Name, kind)                                                                          \
    TRACKER_IF_PASSED_ON(                                                                                    \
        kind, void TrackingService::Name TRACKER_PARAMETERS(Name) {                                          \
            Track([=](ITracker& tracker) { tracker.Name TRACKER_ARGUMENTS(Name); });                         \
        })
// One line stands for a whole set of member functions, so a search for such a function's
// definition by name ends at the operation list.
TRACKER_OPERATIONS(TRACKER_PASS_ON)
#undef TRACKER_PASS_ON

} // namespace Tolvane
