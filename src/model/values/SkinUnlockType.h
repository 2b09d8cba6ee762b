// How a skin is obtained.
#pragma once

#include "engine/assets/DesignerFields.h"

namespace Tolvane {

/// The way to a skin. Money draws one at random for the current cost of its type, Buy sells it on its own
/// cell, and Goal counts quests. Level, Goal, Time and Buy read the unlock order as threshold or price.
ENGINE_ENUM(SkinUnlockType, Disabled = -1, Money, Level, Instagram, Progress, Buy, Chest, Rewarded,
            RewardedRandom, Time, Goal, Puzzle, GumballMachine, SuperMysteryBox);

} // namespace Tolvane
