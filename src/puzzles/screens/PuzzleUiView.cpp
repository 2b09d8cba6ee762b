/*
 * Fills a pack's panel once its entity is linked: the title, a tile for each puzzle entity found,
 * and the reward icon with its claimed mark. A tile draws its picture from its own puzzle entity
 * and, when tapped, opens a popup that carries the pack and puzzle index. The tiles stay in one
 * list, which also serves the picture query, until the pack's entity is destroyed.
 */
#include "puzzles/screens/PuzzleUiView.h"

#include "engine/canvas/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "model/values/PuzzlePack.h"
#include "puzzles/picture/Puzzle.h"
#include "services/localization/Localization.h"
#include "ui/looks/LookData.h"
#include "ui/views/ViewGameContextExtension.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {
void PuzzleUi::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    Puzzle->Setup(*entity.puzzleData().Value, entity.puzzleState().Value, entity.isPuzzleCompleted(),
                  Tolvane::Puzzle::SmallTileScale, false);
}

void PuzzleUi::OnPointerClick(const engine::PointerEvent&) {
    // Without a linked entity there are no indices to hand to the popup, so the tap does nothing.
    const GameEntity puzzle = LinkedEntity();
    if (!puzzle) {
        return;
    }
    ViewGameContextExtension::CreateGamePopup(_contexts.game, "PuzzlePopup")
        .ReplaceSelectedPuzzle(
            PuzzleIndexData{puzzle.puzzleIndex().PackIndex, puzzle.puzzleIndex().PuzzleIndex});
}

void PuzzleUiView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    const Brevanor::PuzzlePack& pack = *entity.puzzlePackData().Value;
    PuzzlePackTitle->SetText(contexts.app.localization().value->PuzzleName(pack.Name));
    const int packIndex = entity.puzzlePack().Value;
    for (int puzzle = 0; puzzle < std::ssize(pack.Puzzles); ++puzzle) {
        const GameEntity puzzleEntity = contexts.game.GetEntityWithPuzzleIndex(packIndex, puzzle);
        // A puzzle without an entity gets no tile, so a tile's position can be lower than its
        // puzzle index.
        if (!puzzleEntity) {
            continue;
        }
        _tiles.Add(contexts, "PuzzleUi", *PuzzleParent, puzzleEntity);
    }
    // A pack without a reward name and a name that matches no skin both end as a null entity,
    // which hides the icon.
    const GameEntity skin =
        pack.RewardSkinName.empty() ? GameEntity() : contexts.game.GetEntityWithSkinId(pack.RewardSkinName);
    RewardIcon->gameObject().SetActive(static_cast<bool>(skin));
    if (skin) {
        RewardIcon->SetSprite(skin.skinData().Value->Icon);
    }
    // The null check must come first, as the unlocked flag is read from the skin entity.
    const bool claimed = skin && skin.isSkinUnlocked();
    SkinClaimedIcon->SetColor(SkinClaimedIcon->GetColor().WithAlpha(claimed ? 1 : 0));
}

std::vector<Puzzle*> PuzzleUiView::Puzzles() const {
    std::vector<Puzzle*> puzzles;
    for (const engine::Ref<PuzzleUi>& tile : _tiles.All()) {
        // Null tiles are left out, so the result can be shorter than the tile list.
        if (tile) {
            puzzles.push_back(&*tile->Puzzle);
        }
    }
    return puzzles;
}

void PuzzleUiView::OnDestroyed(GameEntity entity) {
    _tiles.Clear();
    UnityView::OnDestroyed(entity);
}

ENGINE_COMPONENT(PuzzleUi);
ENGINE_COMPONENT(PuzzleUiView);

} // namespace Tolvane
