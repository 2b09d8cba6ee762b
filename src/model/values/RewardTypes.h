// The kinds and states of rewards.
#pragma once

namespace Tolvane {

/// What flies to its counter.
enum class FlyingParticleType { Currency, Experience, Hammer, Stars };

/// What a gift holds.
enum class GiftBoxRewardType { None, Coin, Puzzle, Skin, Hammer };

/// The state of the star that the last star level earned.
enum class StarStatus { None, ReadyToCollect, Collecting };

/// The star gift collects stars, waits to be opened, then rests. Stored as its number.
enum class StarLevelGiftStatus { Active, Ready, Cooldown };

} // namespace Tolvane
