// How long a cycle of levels is, and how many stars the gift needs, before and past the switch.
#pragma once

#include "engine/core/DateTime.h"

namespace Tolvane {

class Contexts;

namespace StarLevelRules {

inline constexpr int ShortCycle = 4;
inline constexpr int LongCycle = 5;
inline constexpr int ShortCycleStars = 3;
inline constexpr int LongCycleStars = 4;
inline constexpr double CooldownHours = 2;
/// The stored cooldown time is local and readable.
inline constexpr const char* CooldownPattern = "yyyy-MM-dd,HH:mm:ss";

/// The moment that stands for no cooldown.
inline engine::DateTime NoCooldown() {
    return {2000, 1, 1};
}

/// Past the switch once more levels are completed than the configured switch.
bool IsPastSwitch(const Contexts& contexts);
/// The length of a cycle that starts now, the star level included.
int CycleLength(const Contexts& contexts);
/// The stars that a gift needs when its count starts now.
int StarsNeeded(const Contexts& contexts);
/// A cycle that the views can show: a length of 4 or 5, and an index from 0 to the length.
bool IsValidCycle(int index, int length);
/// Begins a new cycle: index 0, with the length that the switch gives now.
void StartCycle(Contexts& contexts);

} // namespace StarLevelRules
} // namespace Tolvane
