// A level with a bar toward the next one, where flying icons land: the idle level, or the chest count.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/views/ListenerEntity.h"
#include "ui/views/UnityView.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Tolvane {

class IdleProgressBarView : public UnityView {
public:
    static constexpr float LevelUpGrowSeconds = 0.4F;
    static constexpr float LevelUpFadeSeconds = 0.3F;
    static constexpr float LevelUpScale = 1.5F;
    static constexpr float PulseDelaySeconds = 0.7F;
    static constexpr float PulseScale = 1.1F;
    static constexpr float PulseUpSeconds = 0.15F;
    static constexpr float PulseDownSeconds = 0.075F;
    static constexpr int PulseCount = 4;

    engine::Ref<engine::Text> Level;
    engine::Ref<engine::Text> Experience;
    engine::Ref<engine::Image> ExperienceBar;
    engine::Ref<engine::RectTransform> ExperienceTarget;
    engine::Ref<engine::Image> LevelUpEffect;

    ENGINE_FIELDS_AFTER(UnityView, Level, Experience, ExperienceBar, ExperienceTarget, LevelUpEffect)

    void Link(Contexts& contexts, GameEntity entity) override;

protected:
    void OnDestroy() override;
    /// Fills the bar toward `need`, and writes "shown/need".
    void ShowProgress(int progress, int need, float seconds);
    /// The target swells a few times once the icons have had time to arrive.
    void PulseTarget();
    /// The sound and the flash of a new level.
    void FlashLevelUp();

    ListenerEntity<GameEntity> _listener;

private:
    engine::Vec2 ScreenPosition();

    engine::Vec2 _position{0};
    engine::Tween _scaleSequence;
    engine::Tween _levelUpSequence;
    engine::Tween _fill;
};

} // namespace Tolvane
