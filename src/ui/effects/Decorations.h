// Ornaments that move by themselves.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Tolvane {

/// A face, picked anew each time it is shown, that squeezes, jumps and wiggles.
class SuccessEmojiView : public engine::Component {
public:
    ENGINE_FIELDS_AFTER(Component, _image, _emojis, _jumpCurve, _jumpDuration, _squeezeInDuration,
                        _squeezeOutDuration, _rotationDelay, _jumpHeight, _jumpRotations,
                        _jumpRotationDurations)

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _emojiSequence.Kill(); }

    engine::Ref<engine::Image> _image;
    std::vector<engine::Asset<engine::Sprite>> _emojis;
    engine::Curve _jumpCurve;
    float _jumpDuration = 0;
    float _squeezeInDuration = 0;
    float _squeezeOutDuration = 0;
    float _rotationDelay = 0;
    float _jumpHeight = 0;
    std::vector<float> _jumpRotations;
    std::vector<float> _jumpRotationDurations;
    engine::Vec2 _initialEmojiPosition{0};
    engine::Tween _emojiSequence;
};

/// A glow that turns steadily, however its parents are turned.
class FlareView : public engine::Component {
    void Update() override;

    float _rot = 0;
};

/// Turns by `Rotation` degrees a second about each axis.
class AutoRotateView : public engine::Component {
public:
    ENGINE_FIELDS_AFTER(Component, _rotation)

private:
    void Awake() override;
    void Update() override;

    engine::Vec3 _rotation{0};
    /// Kept here, because angles read back from a rotation fold over beyond a quarter turn about x.
    engine::Vec3 _angles{0};
};

} // namespace Tolvane
