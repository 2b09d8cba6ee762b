// The lives on screen: their counter with the time to the next one, and the popup that gives one for a video.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "ui/modals/ModalUiPopup.h"
#include "ui/views/ListenerEntity.h"
#include "ui/widgets/Buttons.h"

#include <optional>

namespace Tolvane {

/// The lives, counted to a new value with a pulse of the heart for each one gained, and the time until the
/// next one, or that they are full.
class LifeUiView : public engine::Component, public IAnyLifeListener, public IAnyLifeTimerListener {
public:
    static constexpr float CountSeconds = 1;
    static constexpr float PulseScale = 1.1F;
    static constexpr float PulseUpSeconds = 0.2F;
    static constexpr float PulseDownSeconds = 0.1F;

    void OnAnyLife(GameEntity entity, int value) override;
    void OnAnyLifeTimer(GameEntity entity, float value) override;

    engine::Ref<UiLabel> LifeLabel;
    engine::Ref<UiLabel> TimerLabel;
    engine::Ref<engine::Transform> Icon;
    engine::Ref<engine::ParticleSystem> ParticleSystem;

    ENGINE_FIELDS_AFTER(Component, LifeLabel, TimerLabel, Icon, ParticleSystem)

private:
    void Awake() override;
    void OnDisable() override;
    void ShowCount(int count);
    void ShowTimer();

    std::optional<int> _shownCount;
    engine::tween::Tween _countTween;
    engine::tween::Tween _pulseTween;
    ListenerEntity<GameEntity> _gameListener;
};

/// Gives a life for a video, until the lives are plenty.
class LifeStorePopupView : public ModalUiPopup, public IModalDelegate, public IAnyLifeListener {
public:
    /// From this many lives on, the popup offers none.
    static constexpr int MostLivesOffered = 4;

    void Link(Contexts& contexts, GameEntity entity) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnAnyLife(GameEntity entity, int value) override;

    engine::Ref<UiButton> GetButton;
    engine::Ref<UiLabel> FullLabel;
    engine::Ref<engine::CanvasGroup> LifeCanvas;

    ENGINE_FIELDS_AFTER(ModalUiPopup, GetButton, FullLabel, LifeCanvas)

private:
    void Get(UiButtonBase& button);
};

} // namespace Tolvane
