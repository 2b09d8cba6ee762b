// The view of a short-lived effect.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/views/UnityView.h"

namespace Tolvane {

/// Places itself as its entity says, and ends that entity after `Duration` seconds of game time.
class EffectView : public UnityView {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;

    ENGINE_FIELDS_AFTER(UnityView, _duration)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float _duration = 1;
    engine::Vec3 _initialPosition{0};
    engine::Quat _initialRotation = engine::NoRotation;
    engine::Vec3 _initialScale{1};
    engine::Tween _destroyTween;
};

} // namespace Tolvane
