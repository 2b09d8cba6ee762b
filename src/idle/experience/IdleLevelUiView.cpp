// The idle level and its experience bar, and in chest mode the stars toward the next chest.
#include "idle/experience/IdleLevelUiView.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "idle/IdleService.h"

namespace Tolvane {

// Keeps two counters in step with the game context: the idle level with its experience, and the
// claimed boxes with their stars. Each view subscribes in Link, draws the current values once, and
// then redraws from the context when an event arrives, using the event's own value just to detect
// a rise. The bar, the pulse and the flash come from the shared base class.
ENGINE_COMPONENT(IdleLevelUiView);
ENGINE_COMPONENT(IdleChestProgressView);

// The base call comes first because it creates _listener. The two updates then draw what is
// already in the context, without waiting for a first change.
void IdleLevelUiView::Link(Contexts& contexts, GameEntity entity) {
    IdleProgressBarView::Link(contexts, entity);
    _listener->AddAnyIdleLevelListener(this);
    _listener->AddAnyIdleExperienceListener(this);
    UpdateExperience();
    UpdateLevel();
}

void IdleLevelUiView::UpdateExperience() {
    const GameContext& game = _contexts.game;
    // A missing level counts as 0, so the bar is measured against the requirement of level 0.
    const int level = game.hasIdleLevel() ? game.idleLevel().Value : 0;
    ShowProgress(game.hasIdleExperience() ? game.idleExperience().Value : 0,
                 IdleService::GetRequiredExperienceForLevel(level), FillSeconds);
}

void IdleLevelUiView::UpdateLevel() {
    const GameContext& game = _contexts.game;
    _currentLevel = game.hasIdleLevel() ? game.idleLevel().Value : 0;
    Level->SetText(std::to_string(_currentLevel + 1));
}

void IdleLevelUiView::OnAnyIdleLevel(GameEntity, int value) {
    // This must run before UpdateLevel overwrites _currentLevel. Going from 2 to 3 flashes and
    // writes "4"; an equal or lower value is redrawn without a flash.
    if (value > _currentLevel) {
        FlashLevelUp();
    }
    UpdateLevel();
}

void IdleLevelUiView::OnAnyIdleExperience(GameEntity, int) {
    UpdateExperience();
    PulseTarget();
}

void IdleChestProgressView::Link(Contexts& contexts, GameEntity entity) {
    IdleProgressBarView::Link(contexts, entity);
    _listener->AddAnyIdleClaimedBoxCountListener(this);
    _listener->AddAnyIdleStarListener(this);
    _listener->AddAnyBlockIdleUiViewListener(this);
    _listener->AddAnyBlockIdleUiViewRemovedListener(this);
    // The order matters: UpdateClaimedBox empties the bar at once and UpdateStar then fills it
    // over 0.8 seconds. The other way round, the bar would be left empty.
    UpdateClaimedBox();
    UpdateStar();
}

void IdleChestProgressView::UpdateClaimedBox() {
    const GameContext& game = _contexts.game;
    _currentLevel = game.hasIdleClaimedBoxCount() ? game.idleClaimedBoxCount().Value : 0;
    Level->SetText(std::to_string(_currentLevel + 1));
    ShowProgress(0, IdleService::GetRequiredStarForChest(_currentLevel), 0);
}

void IdleChestProgressView::UpdateStar() {
    const GameContext& game = _contexts.game;
    const int chests = game.hasIdleClaimedBoxCount() ? game.idleClaimedBoxCount().Value : 0;
    ShowProgress(game.hasIdleStar() ? game.idleStar().Value : 0, IdleService::GetRequiredStarForChest(chests),
                 FillSeconds);
}

void IdleChestProgressView::OnAnyIdleStar(GameEntity, int) {
    UpdateStar();
    PulseTarget();
}

void IdleChestProgressView::OnAnyIdleClaimedBoxCount(GameEntity, int value) {
    if (value > _currentLevel) {
        FlashLevelUp();
    }
    UpdateClaimedBox();
}

void IdleChestProgressView::OnAnyBlockIdleUiView(GameEntity) {
    // Only the opacity changes, so star and box events still update the bar and the number while
    // they are hidden.
    CanvasGroup->SetAlpha(0);
}

void IdleChestProgressView::OnAnyBlockIdleUiViewRemoved(GameEntity) {
    CanvasGroup->SetAlpha(1);
}

} // namespace Tolvane
