// The world's head-up display, and what the level screen hides or swaps while the world is there.
#include "idle/world/IdleUiView.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/IdleConfig.h"

#include <utility>

namespace Tolvane {

// Keeps screens in step with the idle world through entity events. Linking sets the first state,
// such as which balance shows and whether the display is visible, and listeners then apply later
// changes. Level-screen views switch their own object off when the world appears and restore it
// when the world goes.
ENGINE_COMPONENT(IdleUiView);
ENGINE_COMPONENT(DisableOnIdleView);
ENGINE_COMPONENT(DefaultIdleCurrencyView);

void IdleUiView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    const bool hasHammers = contexts.config.brevanor().EnableHammer();
    CurrencyUiView->gameObject().SetActive(!hasHammers);
    HammerUiView->gameObject().SetActive(hasHammers);
    GameContext& game = contexts.game;
    if (contexts.config.idle().UseChestSystem() && game.hasIdleStar()) {
        // Star counters refresh from the event.
        game.ReplaceIdleStar(game.idleStar().Value);
    }
    // The screen is pooled, so a second link must not add the listeners twice.
    if (!entity.hasAnyBlockIdleUiViewListener()) {
        entity.AddAnyBlockIdleUiViewListener(this);
        entity.AddAnyBlockIdleUiViewRemovedListener(this);
    }
    // A block that is already set when the screen is linked is read here; later changes come
    // through the two listeners.
    CanvasGroup->SetAlpha(game.isBlockIdleUiView() ? 0 : 1);
}

void IdleUiView::OnAnyBlockIdleUiView(GameEntity) {
    CanvasGroup->SetAlpha(0);
}

void IdleUiView::OnAnyBlockIdleUiViewRemoved(GameEntity) {
    CanvasGroup->SetAlpha(1);
}

void DisableOnIdleView::OnEntityCreated(GameEntity entity) {
    entity.AddAnyIdleWorldListener(this);
    entity.AddAnyIdleWorldRemovedListener(this);
}

void DisableOnIdleView::OnAnyIdleWorld(GameEntity) {
    // Must come before SetActive(false), after which ActiveSelf would read false and the object
    // would never be brought back.
    _isHidingForWorld = gameObject().ActiveSelf();
    gameObject().SetActive(false);
}

void DisableOnIdleView::OnAnyIdleWorldRemoved(GameEntity) {
    // The exchange clears the flag, so a further removal event does not switch the object on
    // again.
    if (std::exchange(_isHidingForWorld, false)) {
        gameObject().SetActive(true);
    }
}

void DefaultIdleCurrencyView::Link(Contexts& contexts, GameEntity entity) {
    OwnEntityView::Link(contexts, entity);
    if (contexts.config.idle().UseChestSystem()) {
        if (engine::Image* const image = gameObject().GetComponent<engine::Image>()) {
            image->SetSprite(contexts.config.idle().DefaultIdleCurrency());
        }
    }
}

} // namespace Tolvane
