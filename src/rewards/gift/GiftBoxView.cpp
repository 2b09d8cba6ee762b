/*
 * Moves the box by setting its transform each frame for turning and shaking, and by tweens for
 * hopping, opening and tumbling away. Awake records the resting placement, and Reset returns to it
 * whenever the view is enabled. The root and the lid hop inside the box's own transform, which the
 * turn, the shake and the final tumble use, so a hop does not disturb them. UnwrapGift starts the
 * shake and OpenGift ends it.
 */
#include "rewards/gift/GiftBoxView.h"

#include "app/random/RandomService.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "model/Contexts.h"

namespace Tolvane {

namespace tween = engine::tween;
using engine::Ease;
using engine::FromEuler;
using engine::Vec3;

namespace {

// The box under a lid hops to 0.8 of the lid's height.
constexpr float BounceFactor = 0.8F;
constexpr float LidThrowDistance = 5;
constexpr float LidThrowSeconds = 0.3F;
constexpr float LostSeconds = 1.3F;
constexpr float LostDrop = 10;
constexpr float LostTurn = 180;

Vec3 RandomVector(float extent) {
    RandomService& random = RandomService::View();
    return {random.Float(-extent, extent), random.Float(-extent, extent), random.Float(-extent, extent)};
}

} // namespace

void GiftBoxView::Awake() {
    _rootPosition = GiftRoot->LocalPosition();
    // Without a lid the zero is never read: each use of it checks for the lid first.
    _topPosition = OptionalGiftTop ? OptionalGiftTop->LocalPosition() : Vec3(0);
    _position = transform().LocalPosition();
    _scale = transform().LocalScale();
    _rotation = transform().LocalRotation();
}

void GiftBoxView::OnEnable() {
    // A pooled popup brings its box back as new, also after it tumbled away.
    Reset();
}

// The tweens are stopped first, since a running one would move the box away from the places set
// below.
void GiftBoxView::Reset() {
    _scaleTween.Kill();
    _bounceTween.Kill();
    _shake = NoShake;
    transform().SetLocalPosition(_position);
    transform().SetLocalScale(_scale);
    transform().SetLocalRotation(_rotation);
    GiftRoot->SetLocalPosition(_rootPosition);
    GiftRoot->SetLocalScale(Vec3(1));
    if (OptionalGiftTop) {
        OptionalGiftTop->SetLocalPosition(_topPosition);
        OptionalGiftTop->SetLocalRotation(engine::NoRotation);
    }
}

void GiftBoxView::Update() {
    const float turn = RotationSpeed * engine::Time::DeltaTime();
    if (IsShaking()) {
        // Each frame starts again from the unshaken pose, so the random offsets do not add up and
        // the box trembles about one place.
        transform().SetLocalRotation(FromEuler(_shakeDefault));
        const Vec3 shake = _shake;
        RandomService& random = RandomService::View();
        transform().SetLocalRotation(
            transform().LocalRotation() *
            FromEuler({random.Float(-shake.x, shake.x), random.Float(-shake.y, shake.y),
                       random.Float(-shake.z, shake.z)}));
    }
    if (IsRotate) {
        transform().SetLocalRotation(transform().LocalRotation() * engine::AngleAxis(turn, engine::Up));
        if (IsShaking()) {
            // The turn is added to the unshaken pose too, or the next frame's restart would undo
            // it.
            _shakeDefault.y += turn;
        }
    }
}

// The first call replaces the -1 of NoShake by 0, so a step of 5 degrees gives 5, then 10.
// IsShaking looks at x alone, so the step needs an x above zero.
void GiftBoxView::UnwrapGift() {
    if (!IsShaking()) {
        IsRotate = false;
        _shake = Vec3(0);
        _shakeDefault = engine::ToEuler(transform().LocalRotation());
    }
    _shake += ShakeIntensityPerTap;
}

void GiftBoxView::StopShaking() {
    if (_shake != NoShake) {
        _shake = NoShake;
        transform().SetLocalRotation(FromEuler(_shakeDefault));
    }
}

void GiftBoxView::BoxBounce() {
    // Finishes a hop still in the air, so quick taps each start from rest.
    _bounceTween.CompleteAndKill();
    DoBounce(BounceIntensity, BounceDuration, BounceFactor);
}

void GiftBoxView::DoBounce(float intensity, float duration, float factor) {
    GiftRoot->SetLocalPosition(_rootPosition);
    // Scales the hop with the box: at scale 1 and the default intensity the lid jumps 0.05 and the
    // box 0.04.
    const float power = transform().LocalScale().x * intensity;
    _bounceTween = tween::Sequence(this);
    if (OptionalGiftTop) {
        OptionalGiftTop->SetLocalPosition(_topPosition);
        _bounceTween.Append(tween::LocalJump(*OptionalGiftTop, _topPosition, power, duration))
            .Join(tween::LocalJump(*GiftRoot, _rootPosition, power * factor, duration));
    } else {
        _bounceTween.Append(tween::LocalJump(*GiftRoot, _rootPosition, power, duration));
    }
}

void GiftBoxView::OpenGift() {
    StopShaking();
    const Vec3 scale = transform().LocalScale();
    _bounceTween.CompleteAndKill();
    // With the animation disabled, which is the default, opening just ends the shake and the hop.
    if (DisableOpenAnimation) {
        return;
    }
    _bounceTween =
        tween::Sequence(this)
            .Append(
                tween::Scale(transform(), scale * OpenSqueeze, OpenSqueezeDuration).WithEase(Ease::OutCubic))
            .AppendCallback([this, scale] { transform().SetLocalScale(scale); })
            .Append(tween::PunchScale(*GiftRoot, scale * OpenBurst, OpenBurstDuration, 1, 0.3F));
    if (OptionalGiftTop) {
        // Joined to the burst, so both start together. The target is the resting place times 5,
        // measured from the parent's origin: a lid at height 1 flies to 5.
        _bounceTween.Join(tween::LocalMove(*OptionalGiftTop, _topPosition * LidThrowDistance, LidThrowSeconds)
                              .WithEase(Ease::OutCubic));
    }
}

void GiftBoxView::LostGiftBox() {
    IsRotate = false;
    _scaleTween.Kill();
    // Down is taken from the camera's own up direction, so the box falls down the screen however
    // the camera is tilted.
    const Vec3 down = -LostDrop * (GiftBoxCamera->transform().Rotation() * engine::Up);
    const engine::Quat tumble = FromEuler(RandomVector(LostTurn)) * transform().Rotation();
    _scaleTween =
        tween::Sequence(this)
            .Join(tween::Scale(transform(), 0, LostSeconds).WithEase(Ease::InSine))
            .Join(tween::Move(transform(), transform().Position() + down, LostSeconds).WithEase(Ease::InSine))
            .Join(tween::Rotate(transform(), tumble, LostSeconds).WithEase(Ease::InSine))
            .AppendCallback([] {
                // The device taps back when the box has gone, after 1.3 seconds.
                Contexts::sharedInstance().app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Medium);
            });
}

void GiftBoxView::OnDestroy() {
    _scaleTween.Kill();
    _bounceTween.Kill();
}

ENGINE_COMPONENT(GiftBoxView);

} // namespace Tolvane
