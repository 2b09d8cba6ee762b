// Bringing the main menu back over the game.
#pragma once

#include "model/Contexts.h"

namespace Tolvane::MainMenu {

/// Pauses the game and opens the active game's main menu over it.
void Open(Contexts& contexts);

} // namespace Tolvane::MainMenu
