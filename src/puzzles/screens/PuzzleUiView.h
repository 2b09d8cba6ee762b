// A pack with a small tile for each of its puzzles, its reward skin, and whether that was won.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "puzzles/screens/LinkedViews.h"
#include "ui/views/UnityView.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace Tolvane {

class Puzzle;
class UiLabel;

/// A small tile; a tap shows its puzzle in the puzzle popup.
class PuzzleUi final : public UnityView, public engine::IPointerClickHandler {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnPointerClick(const engine::PointerEvent& eventData) override;

    engine::Ref<Tolvane::Puzzle> Puzzle;

    ENGINE_FIELDS_AFTER(UnityView, Puzzle)
};

/// Built once, when it is linked to its pack's entity; it shows the puzzles as they were then.
class PuzzleUiView final : public UnityView {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;

    /// The pictures of the tiles, in puzzle order.
    std::vector<Tolvane::Puzzle*> Puzzles() const;

    engine::Ref<UiLabel> PuzzlePackTitle;
    engine::Ref<engine::RectTransform> PuzzleParent;
    engine::Ref<engine::Image> RewardIcon;
    engine::Ref<engine::Image> SkinClaimedIcon;

    ENGINE_FIELDS_AFTER(UnityView, PuzzlePackTitle, PuzzleParent, RewardIcon, SkinClaimedIcon)

private:
    LinkedViews<PuzzleUi> _tiles;
};

} // namespace Tolvane
