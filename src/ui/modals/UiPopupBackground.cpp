// The dimming behind popups.
#include "ui/modals/UiPopupBackground.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "model/config/ThemeConfig.h"
#include "ui/views/IView.h"

namespace Tolvane {
namespace {

/// The dimming is there before the popup has arrived.
constexpr float FadeInSpeedUp = 1.5F;

} // namespace

ENGINE_COMPONENT(UiPopupBackground);

void UiPopupBackground::Awake() {
    _listener.Create().AddAnyModalStackListener(this);
    Background->SetColor(Theme().PopupBackground().Color.WithAlpha(0));
    gameObject().SetActive(false);
}

void UiPopupBackground::UpdateState() {
    Background->SetSprite(Theme().PopupBackground().Sprite);
}

void UiPopupBackground::OnAnyModalStack(AppEntity, ModalCategory category,
                                        const std::vector<GameEntity>& value) {
    if (category != Category) {
        return;
    }
    if (value.empty()) {
        Hide();
    } else {
        Show(value.back());
    }
}

void UiPopupBackground::Show(GameEntity top) {
    if (!top.hasView()) {
        return; // Its template is missing, and the stack is about to drop it.
    }
    PlaceBefore(top.view().Value->gameObject().transform());
    gameObject().SetActive(true);
    if (top.isHidePopupBackground()) {
        Hide();
    } else if (!std::exchange(_isShowing, true)) {
        _tween.Kill();
        _tween = engine::tween::Tint(*Background, Theme().PopupBackground().Color,
                                     Theme().PopupAnimationDuration() / FadeInSpeedUp);
    }
}

void UiPopupBackground::Hide() {
    if (!std::exchange(_isShowing, false)) {
        gameObject().SetActive(false);
        return;
    }
    _tween.Kill();
    _tween = engine::tween::Fade(*Background, 0, Theme().PopupAnimationDuration()).OnComplete([this] {
        gameObject().SetActive(false);
    });
}

void UiPopupBackground::PlaceBefore(const engine::Transform& view) {
    // Going last first makes the view's index independent of where the dimming stood.
    transform().SetParent(view.Parent(), false);
    transform().SetAsLastSibling();
    transform().SetSiblingIndex(view.SiblingIndex());
}

} // namespace Tolvane
