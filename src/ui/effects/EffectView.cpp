// Placing, timing and pooling an effect.
#include "ui/effects/EffectView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Tolvane {

ENGINE_COMPONENT(EffectView);

void EffectView::Awake() {
    _initialPosition = transform().LocalPosition();
    _initialRotation = transform().LocalRotation();
    _initialScale = transform().LocalScale();
}

void EffectView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    transform().SetLocalPosition(entity.hasEffectPosition() ? entity.effectPosition().Value
                                                            : _initialPosition);
    transform().SetLocalRotation(entity.hasEffectRotation() ? entity.effectRotation().Value
                                                            : _initialRotation);
    transform().SetLocalScale(entity.hasEffectScale() ? entity.effectScale().Value : _initialScale);
    _destroyTween = engine::tween::DelayedCall(this, _duration, [this] { DestroyLinkedEntity(); });
}

void EffectView::OnDestroyed(GameEntity entity) {
    // Left running, the timer of an effect that ended early would end this view's next use.
    _destroyTween.Kill();
    transform().SetParent(nullptr);
    UnityView::OnDestroyed(entity);
}

void EffectView::OnDestroy() {
    // The object went with its parent while the effect was still playing.
    const GameEntity entity = _linkedEntity;
    Unlink();
    if (entity) {
        entity.Destroy();
    }
}

} // namespace Tolvane
