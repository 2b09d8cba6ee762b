// The animation of the ring effect.
#include "ui/effects/RingEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace Tolvane {
namespace {

using namespace engine;

constexpr float StartAlpha = 0.3F;
constexpr float FadeInShare = 0.25F;
constexpr int SparkCount = 30;

// Scale and color are set at once, not when the sequence begins, so a ring with a delay already
// stands at its start scale and alpha 0.3 while it waits. Over 2 seconds it brightens for 0.5 and
// fades for 1.5, growing all the while.
Tween Expand(SpriteRenderer& ring, Color color, Vec3 from, Vec3 to, float seconds) {
    ring.transform().SetLocalScale(from);
    ring.SetColor(color.WithAlpha(StartAlpha));
    return tween::Sequence(ring)
        .Append(tween::Fade(ring, 1, FadeInShare * seconds))
        .Append(tween::Fade(ring, 0, (1 - FadeInShare) * seconds))
        .Insert(0, tween::Scale(ring, to, seconds));
}

} // namespace

ENGINE_COMPONENT(RingEffect);

void RingEffect::Awake() {
    // The base keeps the template's placement, which Link falls back on.
    EffectView::Awake();
    // Keeps the rings unseen until Play gives them their color.
    for (const auto& ring : {Ring1Sprite, Ring2Sprite}) {
        ring->SetColor(ring->GetColor().WithAlpha(0));
    }
}

void RingEffect::Link(Contexts& contexts, GameEntity entity) {
    EffectView::Link(contexts, entity);
    Play(entity.hasEffectColor() ? entity.effectColor().Value : Color::White());
}

void RingEffect::Play(Color color) {
    // A second Play must end the first, or two sequences would drive the same sprites.
    _rings.Kill();
    _rings = tween::Sequence(this)
                 .Insert(0, Expand(*Ring1Sprite, color, Ring1StartScale, Ring1EndScale, Ring1ScaleDuration))
                 .Insert(Ring2Delay,
                         Expand(*Ring2Sprite, color, Ring2StartScale, Ring2EndScale, Ring2ScaleDuration));
    ParticleSystem->Emit(SparkCount);
}

} // namespace Tolvane
