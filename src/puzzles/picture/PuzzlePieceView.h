// One piece of a puzzle's picture, laid on the grid of its outline and flown in when it is won.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {
struct Material;
class RectTransform;
class Sprite;
} // namespace engine

namespace Tolvane {

/// Each piece has a material of its own, so that its shine and its cut reach no other piece.
class PuzzlePieceView final : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override { _revealTween.Kill(); }

    /// Column x and row y of the grid whose step is `scaleAmount`, moved by the piece's knobs.
    void Setup(const engine::Asset<engine::Sprite>& sprite, int x, int y, float scaleAmount, float xDif,
               float yDif, float scale);
    void UpdateState(bool isEnabled) { Piece->SetEnabled(isEnabled); }
    /// Falls in from above with a turn, lands, and shines.
    void Reveal(std::function<void()> onComplete);

    bool IsShown() const { return Piece->Enabled(); }
    engine::Vec2 FinalPosition() const { return _finalPosition; }

    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<engine::Image> Piece;

    ENGINE_FIELDS(RectTransform, Piece)

private:
    std::shared_ptr<engine::Material> _material;
    engine::tween::Tween _revealTween;
    engine::Vec2 _finalPosition{0};
};

} // namespace Tolvane
