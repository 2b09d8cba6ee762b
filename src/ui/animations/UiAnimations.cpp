// The choreography of the widgets' animations.
#include "ui/animations/UiAnimations.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace Tolvane {
namespace {

using namespace engine;

constexpr float SettleSeconds = 0.6F;
constexpr float PulseScale = 0.95F;
constexpr float BounceScale = 1.1F;
constexpr Vec2 GlintStartAnchor{0, 1};
constexpr Vec2 GlintEndAnchor{1, 0};
constexpr float GlintPauseSeconds = 0.9F;
constexpr float GlintSweepSeconds = 0.5F;
constexpr float BubbleHop = 30;
constexpr float BubbleTilt = 10;

} // namespace

ENGINE_COMPONENT(UiPulse);
ENGINE_COMPONENT(UiScaleBounce);
ENGINE_COMPONENT(UiGlint);
ENGINE_COMPONENT(UiNotification);

// Runs once, before the first start or stop, so the scale read here is the resting one and not one
// that a loop has altered.
void UiScaleAnimation::Initialize() {
    _initialScale = transform().LocalScale();
}

void UiScaleAnimation::StartAnimation() {
    // The tweens name only the scale they go to and set out from the present one. A start in the
    // middle of settling must therefore return to rest first, or the bounce would swing from the
    // wrong scale.
    transform().SetLocalScale(_initialScale);
    _tween.Kill();
    _tween = Loop(_initialScale);
}

void UiScaleAnimation::StopAnimation() {
    _tween.Kill();
    // A visible object eases back to rest. One that is being disabled is set to rest at once, so
    // that it does not reappear half scaled. The settling tween shares _tween with the loop, so
    // the next start kills whichever is running.
    if (gameObject().ActiveInHierarchy()) {
        _tween = tween::Scale(*this, _initialScale, SettleSeconds).WithEase(Ease::InOutSine);
    } else {
        transform().SetLocalScale(_initialScale);
    }
}

// One round takes 0.07 + 0.3 + 0.1 + 0.6 = 1.07 seconds and ends at the resting scale, so the loop
// restarts without a jump. A resting scale of 2 dips to 1.9.
Tween UiPulse::Loop(Vec3 restingScale) {
    return tween::Sequence(this)
        .AppendInterval(0.07F)
        .Append(tween::Scale(*this, PulseScale * restingScale, 0.3F).WithEase(Ease::InOutSine))
        .AppendInterval(0.1F)
        .Append(tween::Scale(*this, restingScale, SettleSeconds).WithEase(Ease::InOutSine))
        .WithLoops(tween::Endless);
}

Tween UiScaleBounce::Loop(Vec3 restingScale) {
    // Yoyo plays every second round backwards, so a full swell and shrink takes 1.2 seconds.
    return tween::Scale(*this, BounceScale * restingScale, SettleSeconds)
        .WithEase(Ease::InOutSine)
        .WithLoops(tween::Endless, LoopType::Yoyo);
}

void UiGlint::StartAnimation() {
    RectTransform& stripe = *_glintStripe;
    const float width = stripe.SizeDelta().x;
    stripe.gameObject().SetActive(true);
    // Both anchors sit on one corner, so the position below is an offset from that corner. They
    // are reset on every start because a stop can cut the sweep off anywhere.
    stripe.SetAnchors(GlintStartAnchor, GlintStartAnchor);
    stripe.SetAnchoredPosition({-width, 0});
    _sequence.Kill();
    // The joined move runs beside the anchors' sweep: a stripe 40 wide goes from 40 left of the
    // top left corner to 40 right of the bottom right one. With the pause, a round takes 1.4
    // seconds.
    _sequence = tween::Sequence(this)
                    .AppendInterval(GlintPauseSeconds)
                    .Append(tween::Anchors(stripe, GlintEndAnchor, GlintEndAnchor, GlintSweepSeconds)
                                .WithEase(Ease::Linear))
                    .Join(tween::AnchoredMoveX(stripe, width, GlintSweepSeconds).WithEase(Ease::Linear))
                    .WithLoops(tween::Endless);
}

void UiGlint::StopAnimation() {
    _sequence.Kill();
    _glintStripe->gameObject().SetActive(false);
}

void UiNotification::Initialize() {
    // Read before the first hop, as the loop moves the bubble and a stop leaves it wherever it
    // was.
    _startPos = _notificationBubble->AnchoredPosition();
}

void UiNotification::StartAnimation() {
    RectTransform& bubble = *_notificationBubble;
    // Degrees count from upright, not from the tilt before. Going from 10 to -10 covers 20 degrees
    // in 0.2 seconds, while the first and last turns cover 10 in 0.1, so the pace stays even.
    const auto tilt = [&](float degrees, float seconds) {
        return tween::LocalRotate(bubble, AngleAxis(degrees, Forward), seconds);
    };
    bubble.gameObject().SetActive(true);
    bubble.SetAnchoredPosition(_startPos);
    bubble.SetLocalRotation(NoRotation);
    _sequence.Kill();
    _sequence = tween::Sequence(this)
                    .Append(tween::AnchoredMoveY(bubble, _startPos.y + BubbleHop, 0.3F))
                    .Append(tilt(BubbleTilt, 0.1F))
                    .Append(tilt(-BubbleTilt, 0.2F))
                    .Append(tilt(BubbleTilt, 0.2F))
                    .Append(tilt(0, 0.1F))
                    .Append(tween::AnchoredMoveY(bubble, _startPos.y, 0.3F))
                    .WithLoops(tween::Endless);
}

void UiNotification::StopAnimation() {
    _sequence.Kill();
    _notificationBubble->gameObject().SetActive(false);
}

} // namespace Tolvane
