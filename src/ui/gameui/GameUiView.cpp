// When the in-game views are shown.
#include "ui/gameui/GameUiView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Tolvane {

ENGINE_COMPONENT(GameUiView);
ENGINE_COMPONENT(DefaultGameUiView);

void GameUiView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    entity.AddAnyGameUiBlockersListener(this);
    // The listener tells of later changes, so the blockers present at this moment are applied
    // here.
    UpdateVisible();
}

void GameUiView::OnAnyGameUiBlockers(GameEntity, const std::set<engine::Owner>&) {
    UpdateVisible();
}

bool GameUiView::IsVisible() const {
    return _contexts.game.gameUiBlockers().Value.empty();
}

void GameUiView::UpdateVisible() {
    gameObject().SetActive(IsVisible());
}

void DefaultGameUiView::Link(Contexts& contexts, GameEntity entity) {
    // The base calls UpdateVisible, which reaches this class's IsVisible, so both sets already
    // count at this point and only the second listener is left to add.
    GameUiView::Link(contexts, entity);
    entity.AddAnyDefaultGameUiBlockersListener(this);
}

void DefaultGameUiView::OnAnyDefaultGameUiBlockers(GameEntity, const std::set<engine::Owner>&) {
    UpdateVisible();
}

bool DefaultGameUiView::IsVisible() const {
    // Both sets must be empty. A blocker in the default set alone hides this view but leaves a
    // plain GameUiView shown.
    return GameUiView::IsVisible() && _contexts.game.defaultGameUiBlockers().Value.empty();
}

} // namespace Tolvane
