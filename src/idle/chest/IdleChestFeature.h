// Keeps a puzzle piece won from the idle chest until the puzzle popup has placed it.
#pragma once

#include "rewards/gift/GiftPieces.h"

namespace Tolvane {

/// The chest's unclaimed piece, under "Idle.ChestPiece": offered again when the game first shows, and
/// forgotten once its puzzle owns it.
class IdleChestFeature : public StoredGiftPieceFeature<IdleChestPieceComponent> {
public:
    explicit IdleChestFeature(Contexts& contexts)
        : StoredGiftPieceFeature(contexts, "Idle.ChestPiece", "idle_gift_box") {}
};

} // namespace Tolvane
