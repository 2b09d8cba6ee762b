// The parameter lists that several trackers send alike.
#pragma once

#include "model/values/InterstitialTier.h"
#include "model/values/LevelMetaData.h"
#include "platform/sdk/EventParameters.h"

#include <optional>
#include <string>

namespace Tolvane {

inline constexpr const char* RevenueCurrency = "USD";
/// Reported for the idle upgrades that are not bought with a currency.
inline constexpr const char* DefaultUpgradeCurrency = "coin";

/// The "type" of an idle upgrade.
enum class StructureKind { Building, Decoration, IslandUpgrade };

/// Picks the text of one of the three top tiers, and throws for any other tier.
std::string ByTopTier(InterstitialTier tier, const std::string& top30, const std::string& top20,
                      const std::string& top10);

platform::EventValue TextOrNull(const std::optional<std::string>& text);

/// One list followed by another.
platform::EventParameters Extend(platform::EventParameters parameters, const platform::EventParameters& more);
platform::EventParameters PlayRecord(const LevelMetaData& metaData);
platform::EventParameters SkinRecord(const std::string& skinType, const std::string& skinId, int level);
platform::EventParameters QuestRecord(int categoryIndex, int goalIndex, const std::string& questType);
platform::EventParameters AdSourceRecord(const std::string& country, const std::string& network,
                                         const std::string& adUnitId);
platform::EventParameters RevenueRecord(const std::string& adType, int impressions, float revenue,
                                        float ecpmUnit);
platform::EventParameters GiftRecord(const std::string& rewardType, const std::string& rewardId,
                                     const std::string& progression, int amount, int level,
                                     const std::string& result);
platform::EventParameters GoldRushRecord(int bubblesShowed, int bubblesCollected, int coins, int seconds);
platform::EventParameters IdleTutorialRecord(const std::string& step);

} // namespace Tolvane
