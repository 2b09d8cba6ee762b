// The invitation into the idle world, at the start of the level from which it opens.
#pragma once

#include "ui/modals/ModalUiPopup.h"

namespace Tolvane {

/// Serves "IdleReminderIntroPopup" and, in chest mode, "IdleReminderIntroGiftPopup". Its close button stays
/// inactive; with the skip allowed its cancel button declines the reminder for good. The pins stay held
/// until the player is in the world or has declined, and are let go however this popup goes otherwise.
class IdleReminderIntroPopup : public ModalUiPopup, public IModalDelegate {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnDestroyed(GameEntity entity) override;

    engine::Ref<UiButtonBase> BuildButton;
    engine::Ref<UiButtonBase> CancelButton;
    engine::Ref<UiLabel> CancelLabel;

    ENGINE_FIELDS_AFTER(ModalUiPopup, BuildButton, CancelButton, CancelLabel)

private:
    void OnBuild(UiButtonBase&);
    void OnCancel(UiButtonBase&);

    /// The first step took over, and with it the held pins.
    bool _isLedOn = false;
};

} // namespace Tolvane
