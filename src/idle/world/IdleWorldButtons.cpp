// The buttons that lead into the world, out of it, and to its first area.
#include "idle/world/IdleWorldButtons.h"

#include "ads/AdButtons.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "levels/LevelService.h"
#include "model/config/IdleConfig.h"

namespace Tolvane {

// Turns taps and the back key into requests in the game model: an entity flagged to open or close
// the world, or a new area selection. The open button follows model events to show itself and its
// badges, and shares with its fellows a list from which the reminder's anchor is published. The
// close and buy buttons have a common base whose OnEnable only schedules the end of the attention
// animations, and derived overrides have to call it.
ENGINE_COMPONENT(IdleWorldOpenButton);
ENGINE_COMPONENT(IdleWorldCloseButton);
ENGINE_COMPONENT(IdleWorldBuyButton);

// The listeners sit on an entity of their own until OnDestroy, not OnDisable, so the button still
// hears of completed levels while UpdateVisible keeps it switched off.
void IdleWorldOpenButton::Awake() {
    const GameEntity listener = _listener.Create();
    listener.AddAnyCompletedLevelsListener(this);
    listener.AddAnyIdleStructureAffordableListener(this);
    listener.AddAnyIdleStructureAffordableRemovedListener(this);
    listener.AddAnyIdleStructureUnlockableListener(this);
    listener.AddAnyIdleStructureUnlockableRemovedListener(this);
    listener.AddAnyIdleAreaReadyToCollectListener(this);
    listener.AddAnyIdleAreaReadyToCollectRemovedListener(this);
    Button->AddClickListener({this, &IdleWorldOpenButton::OpenIdleWorld});
    if (CliamButton) {
        CliamButton->AddClickListener({this, &IdleWorldOpenButton::OpenIdleWorld});
    }
}

void IdleWorldOpenButton::OnEnable() {
    if (RectTransform) {
        // Erasing first keeps each rectangle in the list once and moves it to the end, where
        // PublishAnchor looks.
        std::erase(*_shown, RectTransform);
        _shown->push_back(RectTransform);
        PublishAnchor();
    }
    UpdateVisible();
}

void IdleWorldOpenButton::OnDisable() {
    // The menu and the level screen each have a button: the reminder points at the one shown last that is
    // still there, so that a menu put away hands the anchor back to the level screen's.
    if (RectTransform) {
        std::erase(*_shown, RectTransform);
        PublishAnchor();
    }
}

void IdleWorldOpenButton::PublishAnchor() {
    std::erase_if(*_shown, [](const engine::Ref<engine::RectTransform>& rect) { return !rect; });
    GameContext& game = Contexts::sharedInstance().game;
    // With no button left, the last published anchor stays in place.
    if (_shown->empty()) {
        return;
    }
    const engine::Ref<engine::Transform> anchor(_shown->back().Get());
    if (!game.hasIdleIconTransform() || game.idleIconTransform().Value != anchor) {
        game.ReplaceIdleIconTransform(anchor);
    }
}

void IdleWorldOpenButton::OnDestroy() {
    _listener.Destroy();
}

void IdleWorldOpenButton::UpdateVisible() {
    Contexts& contexts = Contexts::sharedInstance();
    const GameContext& game = contexts.game;
    // Without its record, as when the game could not start its levels, the world stays shut.
    const bool isShown = contexts.config.hasIdleConfig() && game.hasCompletedLevels() &&
                         static_cast<std::int64_t>(game.completedLevels().Value) >=
                             static_cast<std::int64_t>(contexts.config.idle().MinLevelForIdleWorld()) - 1;
    // A world set to open at level 10 shows the button from 9 completed levels on.
    gameObject().SetActive(isShown);
    UpdateNotificationsVisible();
}

void IdleWorldOpenButton::UpdateNotificationsVisible() {
    Contexts& contexts = Contexts::sharedInstance();
    if (!contexts.config.hasIdleConfig()) {
        return;
    }
    const bool upgradable = !_upgradable.empty();
    const bool collectable = !_collectable.empty();
    // With the balancing on, ready income brings up the claim button and silences the animations,
    // which then play only for an affordable upgrade; with it off, either cause plays them.
    if (contexts.config.idle().EnableIdleExpBalancing()) {
        if (CliamButton) {
            CliamButton->gameObject().SetActive(collectable);
        }
        UiAnimationExtensions::Toggle(Animations, !collectable && upgradable);
    } else {
        UiAnimationExtensions::Toggle(Animations, upgradable || collectable);
        if (CliamButton) {
            CliamButton->gameObject().SetActive(false);
        }
    }
}

void IdleWorldOpenButton::OpenIdleWorld(UiButtonBase&) {
    Contexts& contexts = Contexts::sharedInstance();
    const GameContext& game = contexts.game;
    const AppEntity popups = contexts.app.GetEntityWithModalStack(ModalCategory::Popup);
    const bool hasPopup = popups && !popups.modalStack().Value.empty();
    const bool isBlocked = game.hasIdleOpenButtonBlockers() && !game.idleOpenButtonBlockers().Value.empty();
    // A tap refused here is dropped, not remembered for later.
    if (LevelService::HasLevelEnded() || hasPopup || isBlocked) {
        return;
    }
    contexts.game.CreateEntity().isIdleOpenWorld(true);
}

void IdleWorldAttentionButton::Awake() {
    Button->AddClickListener({this, &IdleWorldAttentionButton::OnClick});
}

void IdleWorldAttentionButton::OnEnable() {
    // An earlier countdown is killed so that it cannot stop the animations early after the object
    // is shown again.
    _delayedStopAnimations.Kill();
    _delayedStopAnimations = engine::tween::DelayedCall(*this, AttentionSeconds, [this] {
                                 UiAnimationExtensions::Stop(Animations);
                             }).Unscaled();
}

void IdleWorldAttentionButton::OnDisable() {
    _delayedStopAnimations.Kill();
}

void IdleWorldCloseButton::OnEnable() {
    IdleWorldAttentionButton::OnEnable();
    // The flag is lifted only here, so after a tap the button stays deaf until it is enabled
    // again.
    _isClosing = false;
    _goBack.Add({this, &IdleWorldCloseButton::OnBack}, gameObject());
}

void IdleWorldCloseButton::OnDisable() {
    _goBack.Remove();
    IdleWorldAttentionButton::OnDisable();
}

void IdleWorldCloseButton::OnBack() {
    // A popup open over the world keeps the key, also one that lies on the level's canvas under the world's
    // interface, as the reminder's step on the first area does, and so comes behind this button for the key.
    const AppEntity popups = _contexts.app.GetEntityWithModalStack(ModalCategory::Popup);
    if (popups && !popups.modalStack().Value.empty()) {
        return;
    }
    // Takes the same path as a tap, so _isClosing guards both.
    OnClick(*Button);
}

void IdleWorldCloseButton::OnClick(UiButtonBase& button) {
    if (std::exchange(_isClosing, true)) {
        return;
    }
    GameContext& game = _contexts.game;
    // Selection and camera target are dropped before the advertisement; the world itself is asked
    // to close only in OnAdEnded.
    if (game.hasIdleAreaSelected()) {
        game.RemoveIdleAreaSelected();
    }
    if (game.hasIdleCameraTargetPosition()) {
        game.RemoveIdleCameraTargetPosition();
    }
    AdServiceUiButtonExtension::ShowInterstitial(button, "exit_idle",
                                                 {this, &IdleWorldCloseButton::OnAdEnded}, true);
}

void IdleWorldCloseButton::OnAdEnded() {
    _contexts.game.CreateEntity().isIdleCloseWorld(true);
}

void IdleWorldBuyButton::OnEnable() {
    // The base class starts no animations and only ends them, so they are started here.
    UiAnimationExtensions::Play(Animations);
    IdleWorldAttentionButton::OnEnable();
}

void IdleWorldBuyButton::OnClick(UiButtonBase&) {
    // Only the selection changes here, the same one that the close button clears on leaving.
    _contexts.game.ReplaceIdleAreaSelected(0, 0);
}

} // namespace Tolvane
