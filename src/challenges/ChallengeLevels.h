// A challenge's win popup, and marking and setting up the challenges from outside their own play.
#pragma once

#include "levels/WinPopups.h"

namespace Tolvane {

/// A won challenge leads to its own popup, which pays the challenge's reward.
WinPopup ChallengeWinPopup(const Contexts& contexts);

/// Both act on the normal difficulty's challenges; nothing in the game itself calls them.
class ChallengeLevels {
public:
    /// Marks the challenge of that level failed, dated as every failure is.
    static void SetChallengeFailRecord(int level);
    /// Has the level provider, if there is one, set every challenge's type and limit again.
    static void ReInitializeChallengeOptions();
};

} // namespace Tolvane
