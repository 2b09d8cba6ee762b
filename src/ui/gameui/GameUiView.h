// The bases of the views that lie over the puzzle while it is played.
#pragma once

#include "ui/views/UnityView.h"

namespace Tolvane {

/// Shown while nothing blocks the game UI.
class GameUiView : public UnityView, public IAnyGameUiBlockersListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnyGameUiBlockers(GameEntity entity, const std::set<engine::Owner>& value) override;

    virtual bool IsVisible() const;
    virtual void UpdateVisible();
};

/// Belongs to normal levels, so it also hides while a level of another kind runs.
class DefaultGameUiView : public GameUiView, public IAnyDefaultGameUiBlockersListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnAnyDefaultGameUiBlockers(GameEntity entity, const std::set<engine::Owner>& value) override;

    bool IsVisible() const override;
};

} // namespace Tolvane
