/*
 * Places one piece by grid arithmetic and animates its arrival. Awake makes the material that
 * Setup and Reveal write to, so it must run before them, and Setup stores the resting place that
 * Reveal falls to. One tween handle holds first the fall and then the shine, so killing it stops
 * whichever is running.
 */
#include "puzzles/picture/PuzzlePieceView.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "model/Contexts.h"

namespace Tolvane {
namespace {

namespace tween = engine::tween;

/// Where a piece starts its fall, above the picture.
constexpr float FallFrom = 1000;
// These positions in the sequence depend on each other: growth ends at 0.6 + 0.7 = 1.3, where
// settling starts, and settling ends at 1.3 + 0.15 = 1.45, where the mask returns. Change them
// together.
constexpr float TurnAt = 0.5F;
constexpr float TurnSeconds = 0.7F;
constexpr float GrowAt = 0.6F;
constexpr float GrowSeconds = 0.7F;
constexpr float GrowTo = 1.5F;
constexpr float SettleAt = 1.3F;
constexpr float SettleSeconds = 0.15F;
constexpr float MaskedAgainAt = 1.45F;
constexpr float ShineSeconds = 2;

} // namespace

void PuzzlePieceView::Awake() {
    _material = engine::Material::WithShader(engine::Shader::Find("PuzzleShader"));
    Piece->SetMaterial(_material);
}

void PuzzlePieceView::Setup(const engine::Asset<engine::Sprite>& sprite, int x, int y, float scaleAmount,
                            float xDif, float yDif, float scale) {
    _material->DisableKeyword("SHINE_ON");
    _material->SetFloat("_ShineLocation", 0);
    // Hidden first: a piece that is not the player's is never drawn, so nothing is painted for it ahead.
    Piece->SetEnabled(false);
    Piece->SetSprite(sprite);
    const float step = scaleAmount;
    // Without a sprite the piece takes the size of one grid cell.
    RectTransform->SetSize(sprite ? sprite->Size() * scale : engine::Vec2(step * scale));
    // The middle cell is the origin. With step 300, scale 1 and no offsets, columns 0 to 2 land at
    // -300, 0 and 300, and rows 0 to 2 at 300, 0 and -300.
    _finalPosition = {(static_cast<float>(x) * step - step + xDif) * scale,
                      (step - static_cast<float>(y) * step - yDif) * scale};
    RectTransform->SetAnchoredPosition(_finalPosition);
    // Undoes the scale, turn and lifted mask that a reveal works with.
    RectTransform->SetLocalScale(engine::Vec3(1));
    RectTransform->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    Piece->SetMaskable(true);
    // 1 on the small tiles, 0 in the popups; the board's mask cuts a maskable piece at either size.
    _material->SetFloat("_Stencil", scale < 1 ? 1 : 0);
}

void PuzzlePieceView::Reveal(std::function<void()> onComplete) {
    _revealTween.Kill();
    Piece->SetEnabled(true);
    RectTransform->SetAnchoredPosition({_finalPosition.x, FallFrom});
    // At scale zero the piece stays unseen until growth starts, although its move begins a little
    // earlier.
    RectTransform->SetLocalScale(engine::Vec3(0));
    RectTransform->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    // Drawn last and unmasked, the piece passes over its neighbours and can be seen outside the
    // picture while it falls.
    RectTransform->SetAsLastSibling();
    Piece->SetMaskable(false);
    _revealTween =
        tween::Sequence(*this)
            .Insert(TurnAt, tween::LocalRotateBy(*RectTransform, {0, 0, 360}, TurnSeconds))
            .Insert(TurnAt, tween::AnchoredMove(*RectTransform, _finalPosition, TurnSeconds))
            .Insert(GrowAt, tween::Scale(*RectTransform, GrowTo, GrowSeconds))
            .Insert(SettleAt, tween::Scale(*RectTransform, 1, SettleSeconds).WithEase(engine::Ease::OutBack))
            .InsertCallback(MaskedAgainAt,
                            [this] {
                                // Back at normal size, it goes beneath its siblings and under the
                                // mask again.
                                RectTransform->SetAsFirstSibling();
                                Piece->SetMaskable(true);
                            })
            .WithEase(engine::Ease::OutQuad)
            .OnComplete([this, onComplete = std::move(onComplete)] {
                _material->EnableKeyword("SHINE_ON");
                Contexts::sharedInstance().app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Medium);
                _material->SetFloat("_ShineLocation", 0);
                // The handle now holds the shine, so OnDestroy stops that too. The caller is told
                // at the landing and does not wait out these 2 seconds.
                _revealTween = tween::MaterialValue(*this, _material, "_ShineLocation", 1, ShineSeconds);
                if (onComplete) {
                    onComplete();
                }
            });
}

ENGINE_COMPONENT(PuzzlePieceView);

} // namespace Tolvane
