// The offer of a gold rush for one video; the way out shows only after a moment.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/modals/ModalUiPopup.h"
#include "ui/widgets/Buttons.h"

namespace Tolvane {

// Shows the offer as a modal popup whose cancel button works only once a tween has run, so the
// view owns that tween and stops it on both of its teardown paths.
class IdleGoldRushIntroPopupView final : public ModalUiPopup, public IModalDelegate {
public:
    static constexpr float CancelDelaySeconds = 3;
    // Added to the delay: the button starts to appear after 3 seconds and can be clicked after
    // 3.5.
    static constexpr float CancelFadeSeconds = 0.5F;

    engine::Ref<UiButtonBase> StartButton;
    engine::Ref<UiButtonBase> CancelButton;
    engine::Ref<engine::CanvasGroup> CancelButtonCanvasGroup;

    ENGINE_FIELDS_AFTER(ModalUiPopup, StartButton, CancelButton, CancelButtonCanvasGroup)

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    // Covers a component destroyed without OnDestroyed having run.
    void OnDestroy() override { _delaySequence.Kill(); }
    void SetCancelInteractable(bool isInteractable);
    void StartRush(UiButtonBase& button);
    void Decline(UiButtonBase& button);

    engine::Tween _delaySequence;
};

} // namespace Tolvane
