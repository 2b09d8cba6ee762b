// Over the world while a gold rush is on offer or running: its start button, then its countdown.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/views/ListenerEntity.h"
#include "ui/views/UnityView.h"
#include "ui/widgets/Buttons.h"

namespace engine {
class Text;
} // namespace engine

namespace Tolvane {

class IdleGoldRushUiView final : public UnityView,
                                 public IAnyIdleGoldRushActiveListener,
                                 public IAnyIdleGoldRushActiveRemovedListener,
                                 public IAnyIdleGoldRushEnabledRemovedListener {
public:
    /// Shown while a rush runs.
    engine::Ref<engine::GameObject> IdleGoldRushUi;
    /// Shown while none runs; it opens the intro.
    engine::Ref<UiButtonBase> idleGoldRushButton;
    engine::Ref<engine::Text> TimerLable;

    ENGINE_FIELDS_AFTER(UnityView, IdleGoldRushUi, idleGoldRushButton, TimerLable)

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;
    void OnAnyIdleGoldRushActive(GameEntity entity) override;
    void OnAnyIdleGoldRushActiveRemoved(GameEntity entity) override;
    void OnAnyIdleGoldRushEnabledRemoved(GameEntity entity) override;

    /// "m:ss" for the whole seconds left.
    static std::string FormatRemaining(int seconds);

private:
    void OnDestroy() override;
    void UpdateState(bool active);
    void StartCountdown();
    void ShowRemaining();
    void OpenIntro(UiButtonBase& button);

    ListenerEntity<GameEntity> _listener;
    engine::Tween _countdown;
};

} // namespace Tolvane
