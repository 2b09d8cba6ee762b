// The parameter lists that several trackers send alike.
#include "analytics/tracking/EventRecords.h"

#include "analytics/tracking/EventText.h"
#include "analytics/tracking/TrackingEvents.h"
#include "engine/core/Error.h"

namespace Tolvane {

using namespace TrackingEvents;
using platform::EventParameters;

// Builds the parameter lists and picks the values that trackers have in common, so that the same
// event carries the same names wherever it is sent. The functions hold no state and return new
// values, which a tracker may send as they are or lengthen with Extend. Some numbers stay numbers
// and others become text through Text, and that choice is part of what the receiver sees.
// ByTopTier returns one of three given texts by tier and throws for any other tier.
std::string ByTopTier(InterstitialTier tier, const std::string& top30, const std::string& top20,
                      const std::string& top10) {
    switch (tier) {
    case InterstitialTier::Top30PercentInterstitial:
        return top30;
    case InterstitialTier::Top20PercentInterstitial:
        return top20;
    case InterstitialTier::Top10PercentInterstitial:
        return top10;
    default:
        throw engine::Error("The argument \"tier\" is out of range: {}", Text(tier));
    }
}

platform::EventValue TextOrNull(const std::optional<std::string>& text) {
    // No text gives a default-made value, while an empty text stays a text, so the two remain
    // distinct.
    return text ? platform::EventValue(*text) : platform::EventValue();
}

// The first list is taken by value, so the caller's own list stays unchanged. Order is kept and
// names are not compared: a name found in both lists appears twice.
EventParameters Extend(EventParameters parameters, const EventParameters& more) {
    parameters.insert(parameters.end(), more.begin(), more.end());
    return parameters;
}

// The duration is formatted by DurationText, whereas AdjustTracker rounds it to whole seconds
// itself. Retries are given unreduced.
EventParameters PlayRecord(const LevelMetaData& metaData) {
    return {{ParamDuration, DurationText(metaData.Duration)},
            {ParamFails, Text(metaData.Fails)},
            {ParamRetries, Text(metaData.Retries)},
            {ParamHint, Text(metaData.Hint)}};
}

// The type and the id go out twice, joined as one id and each under its own name.
EventParameters SkinRecord(const std::string& skinType, const std::string& skinId, int level) {
    return {{ParamId, JoinedId(skinType, skinId)},
            {ParamSkinTypeCamelCase, skinType},
            {ParamSkinId, skinId},
            {ParamLevel, Text(level)}};
}

EventParameters QuestRecord(int categoryIndex, int goalIndex, const std::string& questType) {
    // The two indexes stay numbers here and are not turned into text.
    return {{ParamQuestCategory, categoryIndex}, {ParamQuestIndex, goalIndex}, {ParamQuestType, questType}};
}

EventParameters AdSourceRecord(const std::string& country, const std::string& network,
                               const std::string& adUnitId) {
    return {{ParamCountry, country}, {ParamNetwork, network}, {ParamAdUnitId, adUnitId}};
}

EventParameters RevenueRecord(const std::string& adType, int impressions, float revenue, float ecpmUnit) {
    return {{ParamAdType, adType},
            {ParamTotalImpressions, impressions},
            {ParamTotalRevenue, revenue},
            {ParamEcpmUnit, ecpmUnit}};
}

EventParameters GiftRecord(const std::string& rewardType, const std::string& rewardId,
                           const std::string& progression, int amount, int level, const std::string& result) {
    // The amount is sent as a number but the level as text, as in SkinRecord.
    return {{ParamRewardType, rewardType}, {ParamRewardId, rewardId}, {ParamProgression, progression},
            {ParamAmount, amount},         {ParamLevel, Text(level)}, {ParamResult, result}};
}

EventParameters GoldRushRecord(int bubblesShowed, int bubblesCollected, int coins, int seconds) {
    // The collected bubbles are sent under the name for clicked ones.
    return {{ParamBubblesShowed, bubblesShowed},
            {ParamBubblesClicked, bubblesCollected},
            {ParamCoinsCollected, coins},
            {ParamTotalSeconds, seconds}};
}

EventParameters IdleTutorialRecord(const std::string& step) {
    // The tutorial's name is fixed, so only the step tells one record from another.
    return {{ParamTutorialName, "idle_world"}, {ParamTutorialStep, step}};
}

} // namespace Tolvane
