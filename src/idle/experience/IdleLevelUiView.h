// The idle level and its experience bar, where flying experience lands.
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

class IdleLevelUiView final : public UnityView,
                              public IAnyIdleLevelListener,
                              public IAnyIdleExperienceListener {
public:
    static constexpr float FillSeconds = 0.2F;
    static constexpr float LevelUpSeconds = 0.7F;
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
    void OnAnyIdleLevel(GameEntity entity, int value) override;
    void OnAnyIdleExperience(GameEntity entity, int value) override;

private:
    void OnDestroy() override;
    engine::Vec2 ScreenPosition();
    void UpdateExperience();
    void UpdateLevel();

    engine::Vec2 _position{0};
    engine::Tween _scaleSequence;
    engine::Tween _levelUpSequence;
    engine::Tween _fill;
    int _currentLevel = 0;
    ListenerEntity<GameEntity> _listener;
};

} // namespace Tolvane
