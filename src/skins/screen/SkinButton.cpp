// Opening the skin screen.
#include "skins/screen/SkinButton.h"

#include "analytics/TrackingService.h"
#include "engine/scene/ComponentRegistry.h"
#include "levels/LevelService.h"
#include "model/config/SkinConfig.h"
#include "ui/animations/UiAnimation.h"
#include "ui/views/ViewGameContextExtension.h"
#include <cstdint>

namespace Tolvane {

// Connects the button to the game's state and opens the skin screen on a click. Awake registers
// for changes, which lead to one update for the button's visibility and one for its badge.
ENGINE_COMPONENT(SkinButton);

void SkinButton::Awake() {
    const GameEntity listener = _gameListener.Create(_contexts);
    listener.AddAnyCanPurchaseThemeListener(this);
    listener.AddAnyCanPurchaseThemeRemovedListener(this);
    listener.AddAnyUnseenThemesListener(this);
    listener.AddAnyUnseenThemesRemovedListener(this);
    listener.AddAnyCurrentLevelListener(this);
    _button->AddClickListener({this, [this](UiButtonBase&) { OnClick(); }});
}

// Stays hidden while no completed-level count exists. With an unlock level of 5 it appears at 4
// completed levels, when level 5 is next. The 64-bit values keep the subtraction from overflowing.
void SkinButton::UpdateVisible() {
    const bool isVisible = _contexts.game.hasCompletedLevels() &&
                           std::int64_t{_contexts.game.completedLevels().Value} >=
                               std::int64_t{_contexts.config.skin().SkinUnlockLevel()} - 1;
    _button->gameObject().SetActive(isVisible);
}

void SkinButton::UpdateNotificationVisible() {
    const bool hasNews = !_unseenSkinEntities.empty() || !_canPurchaseSkinEntities.empty();
    UiAnimationExtensions::Toggle(_animations, hasNews);
}

void SkinButton::OnClick() {
    // A click that comes after the level has ended is dropped, before it is tracked.
    if (LevelService::HasLevelEnded()) {
        return;
    }
    TrackingService::Instance().TrackSkinSelectorButton();
    const AppEntity activeGame = _contexts.app.activeGameEntity();
    // The prefix carries its own space: a game named "Blocks" opens "Blocks SkinScreen", and
    // without an active game it is "SkinScreen".
    const std::string prefix = activeGame ? activeGame.game().GameName + " " : "";
    ViewGameContextExtension::CreateGamePopup(_contexts.game, prefix + "SkinScreen", true);
}

} // namespace Tolvane
