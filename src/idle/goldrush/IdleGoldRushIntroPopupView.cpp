// The offer of a gold rush for one video; the way out shows only after a moment.
#include "idle/goldrush/IdleGoldRushIntroPopupView.h"

#include "ads/AdButtons.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "idle/goldrush/IdleGoldRush.h"

namespace Tolvane {

// Holds back the refusal of an offer, then passes the player's answer to IdleGoldRush. Linking
// hides and disables the cancel button and starts a sequence that fades it in and only then lets
// it be clicked. The start button goes through a rewarded video before the offer is accepted,
// while declining takes effect at once. Both answers need a linked entity that is not yet marked
// destroyed.
ENGINE_COMPONENT(IdleGoldRushIntroPopupView);

void IdleGoldRushIntroPopupView::Link(Contexts& contexts, GameEntity entity) {
    ModalUiPopup::Link(contexts, entity);
    CancelButtonCanvasGroup->SetAlpha(0);
    SetCancelInteractable(false);
    // A second Link restarts the wait, instead of leaving an older sequence to enable the button
    // early.
    _delaySequence.Kill();
    _delaySequence = engine::tween::Sequence(*this)
                         .AppendInterval(CancelDelaySeconds)
                         .Append(engine::tween::Fade(*CancelButtonCanvasGroup, 1, CancelFadeSeconds))
                         .AppendCallback([this] { SetCancelInteractable(true); });
}

void IdleGoldRushIntroPopupView::OnDestroyed(GameEntity entity) {
    ModalUiPopup::OnDestroyed(entity);
    // The sequence's last callback touches the cancel button through this view, so it must not
    // outlive the popup.
    _delaySequence.Kill();
}

void IdleGoldRushIntroPopupView::AddListeners() {
    StartButton->AddClickListener({this, &IdleGoldRushIntroPopupView::StartRush});
    CancelButton->AddClickListener({this, &IdleGoldRushIntroPopupView::Decline});
}

void IdleGoldRushIntroPopupView::RemoveListeners() {
    StartButton->RemoveAllClickListeners();
    CancelButton->RemoveAllClickListeners();
}

void IdleGoldRushIntroPopupView::SetCancelInteractable(bool isInteractable) {
    CancelButton->IsInteractable = isInteractable;
    CancelButton->UpdateState();
}

void IdleGoldRushIntroPopupView::StartRush(UiButtonBase& button) {
    // A video that fails or is closed early leaves the offer open.
    AdServiceUiButtonExtension::ShowRewardedVideo(button, IdleGoldRush::VideoPlacement,
                                                  {this, [this] {
                                                       // The reward arrives after the video, by which time
                                                       // the popup may be gone, so the entity is tested
                                                       // again here and not just at the click.
                                                       if (_linkedEntity && !_linkedEntity.isDestroyed()) {
                                                           IdleGoldRush::Accept(_contexts, _linkedEntity);
                                                       }
                                                   }});
}

void IdleGoldRushIntroPopupView::Decline(UiButtonBase&) {
    if (_linkedEntity && !_linkedEntity.isDestroyed()) {
        IdleGoldRush::Decline(_contexts, _linkedEntity);
    }
}

} // namespace Tolvane
