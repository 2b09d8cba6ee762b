// The invitation into the idle world, at the start of the level from which it opens.
#include "idle/reminder/IdleReminderIntroPopup.h"

#include "analytics/TrackingService.h"
#include "engine/scene/ComponentRegistry.h"
#include "idle/reminder/IdleReminderInput.h"
#include "model/config/BrevanorConfig.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

// Offers a way into the idle world and settles who lifts the input block. Building closes the
// popup, opens the first tutorial popup and leaves the block in place for it. Cancelling marks the
// reminder as done and lifts the block, and so does any other end of the popup, though without
// that mark. Each link clears the led-on flag and sets the cancel button from the skip setting.
void IdleReminderIntroPopup::Link(Contexts& contexts, GameEntity entity) {
    ModalUiPopup::Link(contexts, entity);
    _isLedOn = false;
    const bool canSkip = contexts.config.brevanor().EnableIdleReminderSkip();
    CancelButton->IsInteractable = canSkip;
    CancelLabel->gameObject().SetActive(canSkip);
}

void IdleReminderIntroPopup::AddListeners() {
    BuildButton->AddClickListener({this, &IdleReminderIntroPopup::OnBuild});
    CancelButton->AddClickListener({this, &IdleReminderIntroPopup::OnCancel});
}

void IdleReminderIntroPopup::RemoveListeners() {
    BuildButton->RemoveAllClickListeners();
    CancelButton->RemoveAllClickListeners();
}

void IdleReminderIntroPopup::OnDestroyed(GameEntity entity) {
    ModalUiPopup::OnDestroyed(entity);
    // Being led on means the tutorial has taken over the block, so it must stay.
    if (!_isLedOn) {
        IdleReminderInput::Release(_contexts.game);
    }
}

void IdleReminderIntroPopup::OnBuild(UiButtonBase&) {
    // The flag is set before the entity is destroyed, so OnDestroyed keeps the block, and a second
    // click does nothing.
    if (std::exchange(_isLedOn, true)) {
        return;
    }
    DestroyLinkedEntity();
    ViewGameContextExtension::CreateGamePopup(_contexts.game, "IdleReminderTutorial1Popup")
        .isHidePopupBackground(true);
    _contexts.game.isIdleReminderRunning(true);
    TrackingService::Instance().TrackIdleTutorialComplete(0);
}

void IdleReminderIntroPopup::OnCancel(UiButtonBase&) {
    if (!_contexts.config.brevanor().EnableIdleReminderSkip()) {
        return;
    }
    DestroyLinkedEntity();
    // IdleReminderSystem filters on this flag, so later level starts no longer open the intro.
    _contexts.game.isIdleReminded(true);
    IdleReminderInput::Release(_contexts.game);
}

ENGINE_COMPONENT(IdleReminderIntroPopup);

} // namespace Tolvane
