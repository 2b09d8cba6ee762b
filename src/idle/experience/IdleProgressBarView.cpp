// A level with a bar toward the next one, where flying icons land: the idle level, or the chest count.
#include "idle/experience/IdleProgressBarView.h"

#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Tweens.h"
#include "model/config/IdleConfig.h"
#include "model/values/RewardTypes.h"
#include "services/audio/AudioRequests.h"

namespace Tolvane {

// Draws a level counter and offers its position as the landing place for flying icons. Link must
// run before a derived class adds listeners, since it creates the listener entity, and it
// registers a callback that looks up the target's position on request. Derived views then call
// ShowProgress for the bar and text, PulseTarget for a gain and FlashLevelUp for a new level. Each
// of these stops its own earlier tween, so repeated events restart an animation.
void IdleProgressBarView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    // The screens are pooled: a second link starts their listening afresh.
    _listener.Create(contexts);
    if (!entity.hasTargetFlyingParticles()) {
        entity.AddTargetFlyingParticles(FlyingParticleType::Experience, [this] { return ScreenPosition(); });
    }
    LevelUpEffect->SetEnabled(false);
}

void IdleProgressBarView::OnDestroy() {
    _scaleSequence.Kill();
    _levelUpSequence.Kill();
    _listener.Destroy();
}

// The last known centre is kept, so a request made after the target is gone still gets a position;
// before any successful lookup it is zero.
engine::Vec2 IdleProgressBarView::ScreenPosition() {
    if (ExperienceTarget) {
        _position = engine::ScreenRect(*ExperienceTarget).Center();
    }
    return _position;
}

void IdleProgressBarView::ShowProgress(int progress, int need, float seconds) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // Progress of 130 with a need of 100 shows "100/100".
    const int shown = std::clamp(progress, 0, std::max(need, 0));
    // With nothing needed the bar is full, which also avoids dividing by zero; 30 of 120 gives
    // 0.25.
    const float share = need > 0 ? static_cast<float>(shown) / static_cast<float>(need) : 1.0F;
    // Stopped on both paths, or a running fill would overwrite a value set at once.
    _fill.Kill();
    if (seconds <= 0) {
        ExperienceBar->SetFillAmount(share);
    } else {
        _fill = engine::tween::Property(*ExperienceBar, &engine::Image::FillAmount,
                                        &engine::Image::SetFillAmount, share, seconds);
    }
    Experience->SetText(fmt::format("{}/{}", shown, need));
}

void IdleProgressBarView::PulseTarget() {
    _scaleSequence.Kill();
    engine::RectTransform& target = *ExperienceTarget;
    // The delay sits outside the looped inner sequence, so it is waited once: 0.7 seconds, then
    // four pulses of 0.225, about 1.6 seconds in all.
    _scaleSequence = engine::tween::Sequence(*this)
                         .AppendInterval(PulseDelaySeconds)
                         .Append(engine::tween::Sequence(*this)
                                     .Append(engine::tween::Scale(target, PulseScale, PulseUpSeconds))
                                     .Append(engine::tween::Scale(target, 1.0F, PulseDownSeconds))
                                     .WithLoops(PulseCount));
}

void IdleProgressBarView::FlashLevelUp() {
    GameAudioContextExtenstion::CreateGameAudio(_contexts.audio, _contexts.config.idle().SfxLevelUp());
    engine::Image& effect = *LevelUpEffect;
    effect.SetEnabled(true);
    effect.transform().SetLocalScale(engine::Vec3(1));
    effect.SetColor(effect.GetColor().WithAlpha(1));
    _levelUpSequence.Kill();
    // Runs on completion and on a kill, including the one in OnDestroy, when the image may already
    // be gone.
    const auto hide = [this] {
        if (LevelUpEffect) {
            LevelUpEffect->SetEnabled(false);
        }
    };
    // The effect grows until 0.4 seconds, and then fades out by 0.7.
    _levelUpSequence = engine::tween::Sequence(*this)
                           .Insert(0, engine::tween::Scale(effect, LevelUpScale, LevelUpGrowSeconds))
                           .Insert(LevelUpGrowSeconds, engine::tween::Fade(effect, 0, LevelUpFadeSeconds))
                           .OnComplete(hide)
                           .OnKill(hide);
}

} // namespace Tolvane
