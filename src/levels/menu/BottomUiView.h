// The bar of hint and skip buttons below the puzzle.
#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/tween/Tween.h"
#include "ui/gameui/GameUiView.h"
#include "ui/widgets/BottomUiButton.h"

#include <vector>

namespace Tolvane {

/// Offers help only to a player who is replaying a level or already has its hint.
class BottomUiView : public DefaultGameUiView,
                     public IAnyCurrentLevelListener,
                     public IAnyLevelCompleteListener,
                     public IAnyLevelCompleteRemovedListener,
                     public IAnyLevelFailedListener,
                     public IAnyLevelFailedRemovedListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;

    bool IsVisible() const override;
    void UpdateVisible() override;
    virtual void Show();
    /// The buttons are switched off once the fade has ended.
    virtual void Hide(float time);
    void SetButtonsActive(bool isActive);

    void OnAnyCurrentLevel(GameEntity entity, int value) override;
    void OnAnyLevelComplete(GameEntity) override { UpdateVisible(); }
    void OnAnyLevelCompleteRemoved(GameEntity) override { UpdateVisible(); }
    void OnAnyLevelFailed(GameEntity) override { UpdateVisible(); }
    void OnAnyLevelFailedRemoved(GameEntity) override { UpdateVisible(); }

    ENGINE_FIELDS_AFTER(DefaultGameUiView, _bottomUiButtons, _canvasGroup)

protected:
    void Awake() override;

private:
    static constexpr int NoLevel = -1;

    std::vector<engine::Ref<BottomUiButton>> _bottomUiButtons;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Tween _fade;
    /// How many levels had been completed when the last one started.
    int _lastLevel = NoLevel;
    bool _active = false;
};

} // namespace Tolvane
