// What lies over an event level: the run's progress and clock, the level's number, the way out, and the
// veil between two levels.
#pragma once

#include "app/assets/ObjectPool.h"
#include "engine/assets/Asset.h"
#include "ui/gameui/GameUiView.h"
#include "ui/views/ListenerEntity.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace engine {
class Image;
class Template;
} // namespace engine

namespace Tolvane {

/// The bar of the run's progress, with a mark between every two event levels. Shown only in event levels.
class EventLevelsGameUiView : public GameUiView,
                              public IAnyLevelTypeListener,
                              public IAnyCurrentLevelListener {
public:
    EventLevelsGameUiView();

    void Link(Contexts& contexts, GameEntity entity) override;
    bool IsVisible() const override;
    void OnAnyLevelType(GameEntity, const std::string&) override { UpdateVisible(); }
    void OnAnyCurrentLevel(GameEntity, int) override { UpdateBar(); }

    engine::Asset<engine::Template> SplitterPrefab;
    engine::Ref<engine::RectTransform> SplitterParent;
    engine::Ref<engine::Image> ProgressBar;

    ENGINE_FIELDS_AFTER(GameUiView, SplitterPrefab, SplitterParent, ProgressBar)

private:
    void UpdateBar();
    int Count() const;

    ResetableObjectPool<engine::Ref<engine::GameObject>> _splitterPool;
    std::vector<engine::Ref<engine::GameObject>> _splitters;
};

/// The run's time, as minutes and seconds.
class EventLevelsTimerView : public GameUiView, public IAnyEventLevelsTimerListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnyEventLevelsTimer(GameEntity entity, float value) override;

    engine::Ref<BaseLabel> RemainingTimeLabel;

    ENGINE_FIELDS_AFTER(GameUiView, RemainingTimeLabel)
};

/// "Level 3/10" for the event level of index 2.
class CurrentEventLevelView : public engine::Component, public IAnyCurrentLevelListener {
public:
    void OnAnyCurrentLevel(GameEntity entity, int value) override;

    ENGINE_FIELDS_AFTER(Component, _levelText)

private:
    void Awake() override { _gameListener.Create().AddAnyCurrentLevelListener(this); }
    void OnDestroy() override { _gameListener.Destroy(); }
    void OnEnable() override;

    engine::Ref<BaseLabel> _levelText;
    ListenerEntity<GameEntity> _gameListener;
};

/// Gives the run up for the player's normal level.
class EventLevelsCancelButton : public engine::Component {
public:
    engine::Ref<UiButtonBase> Button;

    ENGINE_FIELDS_AFTER(Component, Button)

private:
    void OnEnable() override;
    void OnDisable() override;
    void Cancel(UiButtonBase& button);
};

/// Covers the change from one event level to the next: it comes up, and goes once the next level stands.
class EventLevelsFadeView : public UnityView {
public:
    static constexpr float FadeSeconds = 0.3F;
    static constexpr float HoldSeconds = 0.05F;

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;

    engine::Ref<engine::Image> Image;

    ENGINE_FIELDS_AFTER(UnityView, Image)
};

} // namespace Tolvane
