// The pins that the reminder holds while it leads the player to the world.
#pragma once

#include "model/Contexts.h"

namespace Tolvane::IdleReminderInput {

/// Lets the pins be pulled again.
inline void Release(GameContext& game) {
    if (game.isInputBlock()) {
        game.isInputBlock(false);
    }
}

} // namespace Tolvane::IdleReminderInput
