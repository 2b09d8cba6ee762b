// The idle level and its experience bar, where flying experience lands.
#include "idle/experience/IdleLevelUiView.h"

#include "economy/RewardTypes.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "idle/IdleService.h"
#include "model/config/IdleConfig.h"
#include "services/audio/AudioRequests.h"

namespace Tolvane {

ENGINE_COMPONENT(IdleLevelUiView);

void IdleLevelUiView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    // The screen is pooled: a second link starts its listening afresh.
    const GameEntity listener = _listener.Create(contexts);
    listener.AddAnyIdleLevelListener(this);
    listener.AddAnyIdleExperienceListener(this);
    if (!entity.hasTargetFlyingParticles()) {
        entity.AddTargetFlyingParticles(FlyingParticleType::Experience, [this] { return ScreenPosition(); });
    }
    LevelUpEffect->SetEnabled(false);
    UpdateExperience();
    UpdateLevel();
}

void IdleLevelUiView::OnDestroy() {
    _scaleSequence.Kill();
    _levelUpSequence.Kill();
    _listener.Destroy();
}

engine::Vec2 IdleLevelUiView::ScreenPosition() {
    if (ExperienceTarget) {
        _position = engine::ScreenRect(*ExperienceTarget).Center();
    }
    return _position;
}

void IdleLevelUiView::UpdateExperience() {
    const GameContext& game = _contexts.game;
    const int level = game.hasIdleLevel() ? game.idleLevel().Value : 0;
    const int need = IdleService::GetRequiredExperienceForLevel(level);
    const int shown =
        std::clamp(game.hasIdleExperience() ? game.idleExperience().Value : 0, 0, std::max(need, 0));
    _fill.Kill();
    _fill = engine::tween::Property(*ExperienceBar, &engine::Image::FillAmount, &engine::Image::SetFillAmount,
                                    need > 0 ? static_cast<float>(shown) / static_cast<float>(need) : 1.0F,
                                    FillSeconds);
    Experience->SetText(fmt::format("{}/{}", shown, need));
}

void IdleLevelUiView::UpdateLevel() {
    const GameContext& game = _contexts.game;
    _currentLevel = game.hasIdleLevel() ? game.idleLevel().Value : 0;
    Level->SetText(std::to_string(_currentLevel + 1));
}

void IdleLevelUiView::OnAnyIdleLevel(GameEntity, int value) {
    if (value > _currentLevel) {
        GameAudioContextExtenstion::CreateGameAudio(_contexts.audio, _contexts.config.idle().SfxLevelUp());
        engine::Image& effect = *LevelUpEffect;
        effect.SetEnabled(true);
        effect.transform().SetLocalScale(engine::Vec3(1));
        effect.SetColor(effect.GetColor().WithAlpha(1));
        _levelUpSequence.Kill();
        const auto hide = [this] {
            if (LevelUpEffect) {
                LevelUpEffect->SetEnabled(false);
            }
        };
        _levelUpSequence = engine::tween::Sequence(*this)
                               .Insert(0, engine::tween::Scale(effect, LevelUpScale, LevelUpGrowSeconds))
                               .Insert(LevelUpSeconds - LevelUpFadeSeconds,
                                       engine::tween::Fade(effect, 0, LevelUpFadeSeconds))
                               .OnComplete(hide)
                               .OnKill(hide);
    }
    UpdateLevel();
}

void IdleLevelUiView::OnAnyIdleExperience(GameEntity, int) {
    UpdateExperience();
    _scaleSequence.Kill();
    engine::RectTransform& target = *ExperienceTarget;
    _scaleSequence = engine::tween::Sequence(*this)
                         .AppendInterval(PulseDelaySeconds)
                         .Append(engine::tween::Sequence(*this)
                                     .Append(engine::tween::Scale(target, PulseScale, PulseUpSeconds))
                                     .Append(engine::tween::Scale(target, 1.0F, PulseDownSeconds))
                                     .WithLoops(PulseCount));
}

} // namespace Tolvane
