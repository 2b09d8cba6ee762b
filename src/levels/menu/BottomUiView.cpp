// The bar of hint and skip buttons below the puzzle.
#include "levels/menu/BottomUiView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "model/config/LevelConfig.h"

namespace Tolvane {
namespace {

// Fades a bar of buttons in and out as the level state changes. The level listeners added in Link
// lead to UpdateVisible, which asks IsVisible and calls Show or Hide. Both directions share _fade,
// so each stops the running tween before it starts its own.
constexpr float FadeSeconds = 0.5F;

} // namespace

ENGINE_COMPONENT(BottomUiView);

void BottomUiView::Awake() {
    for (const engine::Ref<BottomUiButton>& button : _bottomUiButtons) {
        button->Setup(_contexts);
    }
}

void BottomUiView::Link(Contexts& contexts, GameEntity entity) {
    DefaultGameUiView::Link(contexts, entity);
    entity.AddAnyCurrentLevelListener(this);
    entity.AddAnyLevelCompleteListener(this);
    entity.AddAnyLevelCompleteRemovedListener(this);
    entity.AddAnyLevelFailedListener(this);
    entity.AddAnyLevelFailedRemovedListener(this);

    transform().SetAsFirstSibling();
    // No count of completed levels equals -1, so the first level after linking counts as new and
    // needs a hint to show the bar.
    _lastLevel = NoLevel;
    _canvasGroup->SetAlpha(0);
    SetButtonsActive(false);
}

void BottomUiView::OnDestroyed(GameEntity entity) {
    _fade.Kill();
    DefaultGameUiView::OnDestroyed(entity);
}

bool BottomUiView::IsVisible() const {
    GameContext& game = _contexts.game;
    return DefaultGameUiView::IsVisible() && _active && !game.isLevelComplete() && !game.isLevelFailed() &&
           game.hasCompletedLevels() &&
           LevelService::CompletedLevels() >= _contexts.config.level().MinLevelForBottomUi();
}

void BottomUiView::UpdateVisible() {
    if (IsVisible()) {
        Show();
    } else {
        Hide(FadeSeconds);
    }
}

void BottomUiView::Show() {
    SetButtonsActive(true);
    // Stops a running fade-out, whose completion would switch the buttons off again.
    _fade.Kill();
    _fade = engine::tween::Fade(*_canvasGroup, 1, FadeSeconds);
}

void BottomUiView::Hide(float time) {
    _fade.Kill();
    _fade = engine::tween::Fade(*_canvasGroup, 0, time).OnComplete([this] { SetButtonsActive(false); });
}

void BottomUiView::SetButtonsActive(bool isActive) {
    for (const engine::Ref<BottomUiButton>& button : _bottomUiButtons) {
        button->gameObject().SetActive(isActive);
    }
}

void BottomUiView::OnAnyCurrentLevel(GameEntity, int) {
    const int completedLevels = LevelService::CompletedLevels();
    // An unchanged count means that no level was completed since the last start. With 5 completed
    // at both starts the bar is active; after a win makes it 6, only a hint activates it.
    _active = completedLevels == _lastLevel || _contexts.game.hasLevelHint();
    _lastLevel = completedLevels;
    UpdateVisible();
}

} // namespace Tolvane
