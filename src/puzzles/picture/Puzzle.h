// The picture of one puzzle: its outline, the pieces owned, and once it is finished the whole picture.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "puzzles/picture/PuzzlePieceView.h"

#include <functional>
#include <vector>

namespace engine {
class ParticleSystem;
class RectTransform;
} // namespace engine

namespace Tolvane {

namespace Brevanor {
struct PuzzleData;
} // namespace Brevanor

/// Every place that shows a puzzle shows it through this: the popups at scale 1, the screens' tiles smaller.
/// It shows the state it is set up with and follows no later change.
class Puzzle final : public engine::Component {
public:
    /// The scales of the large and the small tiles of the screens.
    static constexpr float LargeTileScale = 146.6F / 300;
    static constexpr float SmallTileScale = 1.0F / 3;

    void OnDestroy() override { _shineTween.Kill(); }

    void Setup(const Brevanor::PuzzleData& puzzle, const std::vector<int>& state, bool isComplete,
               float scale, bool isSelected);
    /// Flies the piece in, then plays the landing particles.
    void Reveal(int number, std::function<void(Puzzle&)> onComplete);
    /// Sweeps the shared shine over the finished picture; chain several by appending the returned tweens.
    engine::tween::Tween Shine(float delay, float duration);

    engine::Ref<engine::RectTransform> PatternParent;
    engine::Ref<engine::Image> CompleteImage;
    engine::Ref<engine::Image> Pattern;
    std::vector<engine::Ref<PuzzlePieceView>> Pieces;
    engine::Ref<engine::RectTransform> FitParticleTransform;
    engine::Ref<engine::ParticleSystem> FitParticle;
    std::vector<engine::Vec2> Dif4Piece;
    engine::Ref<engine::Image> Mask;

    ENGINE_FIELDS(PatternParent, CompleteImage, Pattern, Pieces, FitParticleTransform, FitParticle, Dif4Piece,
                  Mask)

private:
    void LayNine(const Brevanor::PuzzleData& puzzle, float scale);
    void LayFour(const Brevanor::PuzzleData& puzzle, float scale);

    /// The grid's step at scale 1, and a piece's size without its knobs.
    float _scaleAmount = 300;
    engine::Vec2 _baseScale{300, 300};
    engine::tween::Tween _shineTween;
};

} // namespace Tolvane
