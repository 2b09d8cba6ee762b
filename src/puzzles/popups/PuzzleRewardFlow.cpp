/*
 * Decides which popup follows a puzzle popup, tells whether a pack is finished and grants its
 * skin. The functions keep no state of their own: they read and change the game context they are
 * given, so they can be called in any order.
 */
#include "puzzles/popups/PuzzleRewardFlow.h"

#include "levels/ILevelProvider.h"
#include "model/values/PuzzlePack.h"
#include "model/values/RewardTypes.h"
#include "ui/views/ViewGameContextExtension.h"

#include <algorithm>

namespace Tolvane::PuzzleRewardFlow {

void OpenLevelComplete(Contexts& contexts, bool isBoxPiece) {
    GameContext& game = contexts.game;
    // Either sign is enough: the caller's flag, or a gift box whose result is a puzzle.
    const bool boxPiece = isBoxPiece || (game.hasGiftBoxResult() &&
                                         game.giftBoxResult().RewardType == GiftBoxRewardType::Puzzle);
    if (boxPiece || ViewGameContextExtension::IsOpen(game, "ChestsPopup")) {
        return;
    }
    // Without a provider there is no level whose win it could follow.
    if (!game.hasLevelProvider() || !game.levelProvider().Value) {
        return;
    }
    const std::string popup = game.levelProvider().Value->WinPopupAfterItsStandIn();
    ViewGameContextExtension::CreateGamePopup(game, popup, true);
}

bool IsPackComplete(GameContext& game, int pack) {
    const std::vector<GameEntity> puzzles = game.GetEntitiesWithPuzzleIndex(pack);
    // The empty check is needed because all_of is true for an empty list, which would make an
    // unknown pack complete. A destroyed puzzle does not hold the pack back.
    return !puzzles.empty() && std::ranges::all_of(puzzles, [](GameEntity puzzle) {
        return puzzle.isDestroyed() || puzzle.isPuzzleCompleted();
    });
}

bool UnlockRewardSkin(GameContext& game, int pack, bool select) {
    const GameEntity packEntity = game.GetEntityWithPuzzlePack(pack);
    if (!packEntity) {
        return false;
    }
    const std::string& id = packEntity.puzzlePackData().Value->RewardSkinName;
    const GameEntity skin = id.empty() ? GameEntity() : game.GetEntityWithSkinId(id);
    if (!skin) {
        return false;
    }
    skin.isSkinUnlocked(true);
    // Selecting is extra: a skin without a type, or a type with no current selection, is still
    // unlocked and still gives true.
    if (select && skin.hasSkinType()) {
        const std::string type = skin.skinType().Value;
        if (const GameEntity selection = game.GetEntityWithSkinSelected(type)) {
            selection.ReplaceSkinSelected(type, id);
        }
    }
    return true;
}

} // namespace Tolvane::PuzzleRewardFlow
