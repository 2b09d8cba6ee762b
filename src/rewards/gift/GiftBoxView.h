// The gift box of the reward popups: it turns, hops when tapped, shakes while it is unwrapped, throws off its
// lid, and tumbles away at the end.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
}

namespace Tolvane {

class GiftBoxView : public engine::Component {
public:
    /// A little hop, of the lid first and the box after it.
    void BoxBounce();
    /// Each call shakes the box harder.
    void UnwrapGift();
    /// Ends the shaking, and unless that is switched off squeezes the box and throws the lid.
    void OpenGift();
    /// Shrinks, drops and tumbles the box out of sight.
    void LostGiftBox();
    bool IsShaking() const { return _shake.x > 0; }

    float RotationSpeed = 20;
    float BounceIntensity = 0.05F;
    float BounceDuration = 0.4F;
    bool DisableOpenAnimation = true;
    float OpenSqueezeDuration = 0.5F;
    float OpenBurstDuration = 0.5F;
    engine::Vec3 OpenSqueeze{1};
    engine::Vec3 OpenBurst{0};
    /// Degrees about each axis that every tap adds to the shake.
    engine::Vec3 ShakeIntensityPerTap{0};
    engine::Ref<engine::Transform> GiftRoot;
    /// The lid, which a box may lack.
    engine::Ref<engine::Transform> OptionalGiftTop;
    engine::Ref<engine::Camera> GiftBoxCamera;
    bool IsRotate = false;

    ENGINE_FIELDS_AFTER(Component, RotationSpeed, BounceIntensity, BounceDuration, DisableOpenAnimation,
                        OpenSqueezeDuration, OpenBurstDuration, OpenSqueeze, OpenBurst, ShakeIntensityPerTap,
                        GiftRoot, OptionalGiftTop, GiftBoxCamera, IsRotate)

private:
    static constexpr engine::Vec3 NoShake{-1};

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void StopShaking();
    void DoBounce(float intensity, float duration, float factor);
    void Reset();

    engine::Vec3 _shakeDefault{0};
    engine::Vec3 _shake = NoShake;
    engine::Tween _scaleTween;
    engine::Tween _bounceTween;
    engine::Vec3 _rootPosition{0};
    engine::Vec3 _topPosition{0};
    engine::Vec3 _position{0};
    engine::Vec3 _scale{1};
    engine::Quat _rotation = engine::NoRotation;
};

} // namespace Tolvane
