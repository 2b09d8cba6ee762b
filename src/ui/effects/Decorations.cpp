// Ornaments that move by themselves.
#include "ui/effects/Decorations.h"

#include "app/random/RandomService.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

namespace Tolvane {
namespace {

using namespace engine;

constexpr Vec3 SqueezedScale{1.05F, 0.95F, 1};
constexpr float FlareDegreesPerSecond = 90;

} // namespace

ENGINE_COMPONENT(SuccessEmojiView);
ENGINE_COMPONENT(FlareView);
ENGINE_COMPONENT(AutoRotateView);

void SuccessEmojiView::Awake() {
    // The place each jump starts from. It is kept because a sequence killed in mid-jump leaves the
    // image elsewhere.
    _initialEmojiPosition = _image->rectTransform().AnchoredPosition();
}

void SuccessEmojiView::OnEnable() {
    _image->SetSprite(RandomService::View().Element(_emojis));
    _image->SetNativeSize();
    RectTransform& emoji = _image->rectTransform();
    // OnDisable kills the sequence at any point, so each showing first undoes what is left of the
    // jump, the squeeze and the tilt.
    emoji.SetAnchoredPosition(_initialEmojiPosition);
    emoji.SetLocalScale(Vec3(1));
    emoji.SetLocalRotation(NoRotation);

    _emojiSequence = tween::Sequence(this)
                         .Append(tween::Scale(emoji, SqueezedScale, _squeezeInDuration))
                         .Append(tween::Scale(emoji, 1, _squeezeOutDuration))
                         .AppendInterval(_rotationDelay);
    // Angles and durations are paired up to the end of the shorter list: three angles with two
    // durations give two turns.
    for (std::size_t i = 0; i < std::min(_jumpRotations.size(), _jumpRotationDurations.size()); ++i) {
        _emojiSequence.Append(
            tween::LocalRotate(emoji, AngleAxis(_jumpRotations[i], Forward), _jumpRotationDurations[i]));
    }
    const float peak = _initialEmojiPosition.y + _jumpHeight;
    // Inserted at 0, the jump runs beside the squeeze and the turns instead of after them. The
    // tween names only the peak; the path to it, and any way back down, comes from _jumpCurve.
    _emojiSequence.Insert(0, tween::AnchoredMoveY(emoji, peak, _jumpDuration).WithEase(_jumpCurve))
        .WithLoops(tween::Endless);
}

void FlareView::Update() {
    _rot += FlareDegreesPerSecond * Time::DeltaTime();
    transform().SetRotation(AngleAxis(_rot, Forward));
}

void AutoRotateView::Awake() {
    _angles = ToEuler(transform().LocalRotation());
}

void AutoRotateView::Update() {
    // Each angle is wrapped into 0 to 360, so it does not grow without end: 350 + 20 becomes 10,
    // and a backward turn to -10 becomes 350.
    _angles = glm::mod(_angles + _rotation * Time::DeltaTime(), 360.0F);
    transform().SetLocalRotation(FromEuler(_angles));
}

} // namespace Tolvane
