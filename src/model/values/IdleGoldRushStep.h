// The player's answers to the gold rush's intro.
#pragma once

namespace Tolvane {

/// The intro opens by itself until it has been declined twice or accepted. Stored as its number.
enum class IdleGoldRushStep { None, FirstSessionShowed, SecondSessionShowed, TutorialAccepted };

} // namespace Tolvane
