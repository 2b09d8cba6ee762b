// Where a puzzle popup leads when the player goes on, and the reward skin of a finished pack.
#pragma once

#include "model/Contexts.h"

namespace Tolvane::PuzzleRewardFlow {

/// Opens the level-complete popup that the puzzle popup stood in for, the gift box's when it is on; none for
/// a piece from a reward box, and none while the chests are open, which lead on themselves. Whether the piece
/// came from a box is the popup's own knowledge, taken when it claimed the piece: a box opened meanwhile
/// (the gumball machine over a won level) sets the flag for its own piece, not for this one.
void OpenLevelComplete(Contexts& contexts, bool isBoxPiece);

/// Whether every puzzle of the pack is complete.
bool IsPackComplete(GameContext& game, int pack);

/// Unlocks the pack's reward skin, and selects it when asked to. False when no skin has that id.
bool UnlockRewardSkin(GameContext& game, int pack, bool select);

} // namespace Tolvane::PuzzleRewardFlow
