/*
 * Builds a puzzle's picture in its UI rects, as separate pieces over an outline or as one finished
 * image, and animates a new piece or a shine over it. Setup must come before the other two, since
 * it lays each piece through LayNine or LayFour and so fixes the resting place that Reveal flies
 * to. Shine works through one material from the config that all pictures share, so its tween takes
 * the material at the start of a sweep and gives it back at the end.
 */
#include "puzzles/picture/Puzzle.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "model/Contexts.h"
#include "model/config/BrevanorConfig.h"
#include "model/values/PuzzlePack.h"

#include <algorithm>

namespace Tolvane {
namespace {

namespace tween = engine::tween;

constexpr int NinePieces = 9;
constexpr int FourPieces = 4;
/// A four-piece picture is cut on the same grid as a nine-piece one and shown at the same size.
constexpr float FourPieceScale = 1.5F;
constexpr float SelectedShineSeconds = 2;

// A missing sprite counts as zero size, so the layout goes on without it.
engine::Vec2 SizeOf(const engine::Asset<engine::Sprite>& sprite) {
    return sprite ? sprite->Size() : engine::Vec2(0);
}

} // namespace

void Puzzle::Setup(const Brevanor::PuzzleData& puzzle, const std::vector<int>& state, bool isComplete,
                   float scale, bool isSelected) {
    _shineTween.Kill();
    Pattern->SetSprite(puzzle.Pattern);
    // Only nine and four are laid out. With another count the pieces keep the sprites and places
    // they had.
    const int count = static_cast<int>(puzzle.Pieces.size());
    if (count == NinePieces) {
        LayNine(puzzle, scale);
    } else if (count == FourPieces) {
        LayFour(puzzle, scale);
    }
    // Outline, mask and finished image share one size, so they cover each other exactly: a pattern
    // of 900 by 900 at scale 1/3 gives 300 by 300.
    const engine::Vec2 size = SizeOf(puzzle.Pattern) * scale;
    for (engine::RectTransform* rect :
         {&*PatternParent, &Mask->rectTransform(), &CompleteImage->rectTransform()}) {
        rect->SetSize(size);
    }
    // Anchors at both corners with zero offsets make the outline fill its parent, whatever size
    // that gets.
    Pattern->rectTransform().SetAnchors({0, 0}, {1, 1});
    Pattern->rectTransform().SetOffsets({0, 0}, {0, 0});
    if (Contexts::sharedInstance().config.brevanor().EnableNewPuzzleUi()) {
        CompleteImage->SetEnabled(isComplete);
    }
    // The pieces just laid were left hidden by their own Setup, so the finished image shows alone
    // and the state is not read.
    if (isComplete) {
        CompleteImage->SetSprite(puzzle.Icon);
        Pattern->SetEnabled(false);
        if (isSelected) {
            Shine(0, SelectedShineSeconds);
        } else {
            // Takes off the shared shine that a sweep killed above may have left on the image.
            CompleteImage->SetMaterial(nullptr);
        }
        return;
    }
    Pattern->SetEnabled(true);
    // Laid pieces start hidden, so only those listed here appear. An index outside the puzzle is
    // skipped, such as 5 in a four-piece one, and a repeated index does no harm.
    for (const int piece : state) {
        if (piece >= 0 && piece < std::min<int>(count, static_cast<int>(Pieces.size()))) {
            Pieces[piece]->UpdateState(true);
        }
    }
}

void Puzzle::LayNine(const Brevanor::PuzzleData& puzzle, float scale) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Row by row from the top left: row 1, column 2 is piece 5.
            const int index = 3 * row + column;
            // Half of what the sprite has beyond the 300 by 300 body: a piece of 360 by 300 moves
            // by 30 across and 0 down.
            const engine::Vec2 knobs = (SizeOf(puzzle.Pieces[index]) - _baseScale) * 0.5F;
            // The outline patterns differ in the corner towards which their knobs stand out.
            engine::Vec2 offset = knobs;
            // The piece subtracts the y offset, so a positive one moves it down. The default
            // therefore shifts right and down, 2 right and up, 3 left and up, 4 left and down.
            switch (puzzle.PatternId) {
            case 2:
                offset = {knobs.x, -knobs.y};
                break;
            case 3:
                offset = {-knobs.x, -knobs.y};
                break;
            case 4:
                offset = {-knobs.x, knobs.y};
                break;
            default:
                break;
            }
            Pieces[index]->gameObject().SetActive(true);
            Pieces[index]->Setup(puzzle.Pieces[index], column, row, _scaleAmount, offset.x, offset.y, scale);
        }
    }
}

void Puzzle::LayFour(const Brevanor::PuzzleData& puzzle, float scale) {
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            const int index = 2 * row + column;
            // Four-piece offsets come from the component's own list, not from sprite sizes, and an
            // entry the list lacks counts as zero.
            const engine::Vec2 offset = index < std::ssize(Dif4Piece) ? Dif4Piece[index] : engine::Vec2(0);
            Pieces[index]->gameObject().SetActive(true);
            // The factor scales step and offset together, so a step of 300 becomes 450. Both tile
            // scales stay below 1 with it (0.33 becomes 0.5, 0.49 becomes 0.73), which the piece's
            // stencil choice relies on.
            Pieces[index]->Setup(puzzle.Pieces[index], column, row, _scaleAmount, offset.x, offset.y,
                                 scale * FourPieceScale);
        }
    }
    // LayNine switches these on again, so one picture can show both kinds in turn.
    for (int index = FourPieces; index < std::ssize(Pieces); ++index) {
        Pieces[index]->gameObject().SetActive(false);
    }
}

void Puzzle::Reveal(int number, std::function<void(Puzzle&)> onComplete) {
    // An unknown piece still reports completion, at once and before this call returns, so a caller
    // waiting for it goes on.
    if (number < 0 || number >= std::ssize(Pieces)) {
        if (onComplete) {
            onComplete(*this);
        }
        return;
    }
    PuzzlePieceView& piece = *Pieces[number];
    FitParticleTransform->SetAnchoredPosition(piece.FinalPosition());
    piece.Reveal([this, onComplete = std::move(onComplete)] {
        // Stopping first lets a burst still running from an earlier piece begin again.
        FitParticle->Stop();
        FitParticle->Play();
        if (onComplete) {
            onComplete(*this);
        }
    });
}

engine::tween::Tween Puzzle::Shine(float delay, float duration) {
    // The shine is shared, so it draws each picture from that picture's own sprite.
    const std::shared_ptr<engine::Material>& shine =
        Contexts::sharedInstance().config.brevanor().ShineMaterial();
    shine->EnableKeyword("SHINE_ON");
    _shineTween = tween::Sequence(*this)
                      .AppendInterval(delay)
                      .AppendCallback([this, shine] {
                          // Switched on again here because, in a chain, the end of the previous
                          // picture's sweep has switched it off by now.
                          shine->EnableKeyword("SHINE_ON");
                          shine->SetFloat("_ShineLocation", 0);
                          CompleteImage->SetMaterial(shine);
                      })
                      .Append(tween::MaterialValue(*this, shine, "_ShineLocation", 1, duration))
                      .OnComplete([this, shine] {
                          // Leaves the shared material dark and at its start for the next picture
                          // that takes it.
                          shine->DisableKeyword("SHINE_ON");
                          shine->SetFloat("_ShineLocation", 0);
                          CompleteImage->SetMaterial(nullptr);
                      });
    return _shineTween;
}

ENGINE_COMPONENT(Puzzle);

} // namespace Tolvane
