// The reminder's speech bubble, with a finger that taps where the player should.
#include "idle/reminder/InfoPopupView.h"

#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

#include <limits>

namespace Tolvane {

namespace tween = engine::tween;

namespace {

// Plays the bubble on two separate tweens: one timeline that brings it in and may take it out
// again, and an endless finger loop that this timeline starts partway through. Awake hides both
// canvas groups, each new showing first kills what the last one left running, and OnDestroy kills
// both tweens.
constexpr float FadeInSeconds = 0.3F;
constexpr float FadeOutSeconds = 0.5F;
constexpr float FingerStart = 0.5F;
constexpr float FingerStepSeconds = 0.35F;
constexpr engine::Vec3 Punch{0.2F};
/// Beyond this the fade-out would lie past what a float clock can reach.
constexpr float EndlessSeconds = std::numeric_limits<float>::max() / 4;

} // namespace

void InfoPopupView::Awake() {
    CanvasGroup->SetAlpha(0);
    BubbleCanvasGroup->SetAlpha(0);
}

void InfoPopupView::OnDestroy() {
    _showTween.Kill();
    _fingerSequence.Kill();
}

void InfoPopupView::ShowAndAutoHideAfter(float duration, std::function<void(InfoPopupView&)> onComplete) {
    CanvasGroup->SetAlpha(0);
    BubbleCanvasGroup->SetAlpha(0);
    _showTween.Kill();
    _fingerSequence.Kill();
    // A punch killed halfway leaves the scale off its rest value, so it is set back before the
    // next one.
    transform().SetLocalScale(engine::Vec3(1));
    // The outer group fades in from 0 s to 0.3 s and the bubble from 0.3 s to 0.6 s; the finger
    // starts at 0.5 s, before the bubble is fully in.
    _showTween = tween::Sequence(this)
                     .Insert(0, tween::Fade(*CanvasGroup, 1, FadeInSeconds))
                     .Insert(0, tween::PunchScale(transform(), Punch, FadeInSeconds, 10, 1))
                     .Insert(FadeInSeconds, tween::Fade(*BubbleCanvasGroup, 1, FadeInSeconds))
                     .InsertCallback(FingerStart, [this] { StartFinger(); });
    // An endless showing ends its timeline here, and onComplete is dropped without being called.
    if (duration >= EndlessSeconds) {
        return;
    }
    // A duration of 2 starts the fade-out at 2.3 s and calls back at 2.8 s.
    const float end = duration + FadeInSeconds;
    _showTween.Insert(end, tween::Fade(*CanvasGroup, 0, FadeOutSeconds))
        .Insert(end, tween::Fade(*BubbleCanvasGroup, 0, FadeOutSeconds))
        .OnComplete([this, onComplete = std::move(onComplete)] {
            if (onComplete) {
                onComplete(*this);
            }
        });
}

void InfoPopupView::StartFinger() {
    UiImage& finger = *FingerImage;
    _fingerSequence = tween::Sequence(this)
                          .AppendCallback([this, &finger] {
                              // White is opaque, so the fade to 1 that follows changes nothing and
                              // serves as a hold on the raised finger. One round is hold, press
                              // and fade-out, 3 x 0.35 = 1.05 s.
                              finger.SetColor(engine::Color::White());
                              finger.SetSprite(SpriteUp);
                          })
                          .Append(tween::Fade(finger, 1, FingerStepSeconds))
                          .AppendCallback([this, &finger] { finger.SetSprite(SpriteDown); })
                          .AppendInterval(FingerStepSeconds)
                          .Append(tween::Fade(finger, 0, FingerStepSeconds))
                          .WithLoops(-1);
}

ENGINE_COMPONENT(InfoPopupView);

} // namespace Tolvane
