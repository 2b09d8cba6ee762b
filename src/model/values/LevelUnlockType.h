// How the player came by a level.
#pragma once

namespace Tolvane {

/// What paid for the start of a level.
enum class LevelUnlockType { Coin, Interstitial, Rewarded, Progression, FreeRetry, Life, Cheat = 99 };

} // namespace Tolvane
