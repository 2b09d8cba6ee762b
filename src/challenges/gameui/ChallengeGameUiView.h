// What lies over a challenge level: its own bar, shown only in challenges, and the challenge's number.
#pragma once

#include "ui/gameui/GameUiView.h"
#include "ui/views/ListenerEntity.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {

/// Shown while a challenge runs and nothing else blocks the game's interface.
class ChallengeGameUiView : public GameUiView, public IAnyLevelTypeListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    bool IsVisible() const override;
    void OnAnyLevelType(GameEntity, const std::string&) override { UpdateVisible(); }
};

/// "Challenge 3" for the challenge of index 2.
class CurrentChallengeView : public engine::Component, public IAnyCurrentLevelListener {
public:
    void OnAnyCurrentLevel(GameEntity entity, int value) override;

    ENGINE_FIELDS_AFTER(Component, _levelText)

private:
    void Awake() override { _gameListener.Create().AddAnyCurrentLevelListener(this); }
    void OnEnable() override;

    engine::Ref<BaseLabel> _levelText;
    ListenerEntity<GameEntity> _gameListener;
};

} // namespace Tolvane
