// Popups, which fade and grow into view.
#include "ui/modals/ModalUiPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "model/config/ThemeConfig.h"

namespace Tolvane {
namespace {

using namespace engine;

// Fades a popup's canvas group while scaling its object, between a hidden pose, transparent and at
// 0.8 of its width and height, and full view. `Awake` sets the hidden pose, so that the first show
// has somewhere to start from.
constexpr Vec3 HiddenScale{0.8F, 0.8F, 1};

} // namespace

ENGINE_COMPONENT(UiPopup);
ENGINE_COMPONENT(ModalUiPopup);

void UiPopup::Awake() {
    CanvasGroup->SetAlpha(0);
    transform().SetLocalScale(HiddenScale);
}

void UiPopup::UpdateState() {
    if (IsThemeable()) {
        Popup->SetSprite(Theme().PopupSprite());
        Popup->SetColor(Theme().PopupColor());
    }
}

Tween UiPopup::MoveTo(ModalState state) {
    const bool isInstant = !Animate && (state == ModalState::Show || state == ModalState::Hide);
    const bool isEntering = state == ModalState::Show || state == ModalState::Resume;
    const float seconds = isInstant ? 0 : Theme().PopupAnimationDuration();
    // The scale is joined to the fade, so both run together. Only entering uses the theme's ease.
    // An instant move is still a tween, of zero seconds.
    return tween::Sequence(this)
        .Append(tween::Fade(*CanvasGroup, isEntering ? 1 : 0, seconds))
        .Join(isEntering ? tween::Scale(*this, 1, seconds).WithEase(Theme().PopupAnimationEase())
                         : tween::Scale(*this, HiddenScale, seconds));
}

} // namespace Tolvane
