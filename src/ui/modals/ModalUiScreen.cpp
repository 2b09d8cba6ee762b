// Full screens, which slide sideways.
#include "ui/modals/ModalUiScreen.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "model/config/ThemeConfig.h"

namespace Tolvane {

namespace tween = engine::tween;

// Slides a screen by tweening its anchors between a hidden, a shown and a suspended place. A
// change of state plays the slide with the theme's duration and ease, while a drag steps through a
// linear one by hand. Both move the same anchors, so `KillTweens` stops both.
ENGINE_COMPONENT(UiScreen);
ENGINE_COMPONENT(ModalUiScreen);

float UiScreen::AnimationDuration() const {
    return Theme().ScreenAnimationDuration();
}

engine::Ease UiScreen::AnimationEase() const {
    return Theme().ScreenAnimationEase();
}

void UiScreen::Awake() {
    rectTransform().SetAnchors(HideAnchorMin(), HideAnchorMax());
}

void UiScreen::OnEnable() {
    UiModal::OnEnable();
    JoinCovers();
}

void UiScreen::OnDisable() {
    LeaveCovers();
    UiModal::OnDisable();
}

// The comparison is exact, so a screen part way through a slide does not count as covering.
bool UiScreen::CoversScreen() const {
    const engine::RectTransform& rect = rectTransform();
    return IsOpaque && rect.AnchorMin() == ShowAnchorMin() && rect.AnchorMax() == ShowAnchorMax() &&
           rect.OffsetMin() == engine::Vec2(0) && rect.OffsetMax() == engine::Vec2(0);
}

void UiScreen::Drag(float drag, ModalState state) {
    if (state == ModalState::Hide) {
        return;
    }
    if (!_dragTween.IsActive()) {
        // A slide that is still running would fight the finger.
        KillTweens();
        RemoveListeners();
        // A suspended screen is being uncovered and comes in; one on top goes out.
        const ModalState goal = state == ModalState::Suspend ? ModalState::Show : ModalState::Hide;
        // One second long, so the drag serves as the time: 0.5 puts the screen half-way.
        _dragTween = Slide(goal, 1).WithEase(engine::Ease::Linear);
    }
    _dragTween.GoTo(drag);
}

void UiScreen::KillTweens() {
    UiModal::KillTweens();
    _dragTween.Kill();
}

engine::Tween UiScreen::MoveTo(ModalState state) {
    return tween::Sequence(this).Append(Slide(state, AnimationDuration()).WithEase(AnimationEase()));
}

engine::Tween UiScreen::Slide(ModalState state, float seconds) {
    switch (state) {
    case ModalState::Hide:
        return tween::Anchors(*this, HideAnchorMin(), HideAnchorMax(), seconds);
    case ModalState::Suspend:
        return tween::Anchors(*this, SuspendAnchorMin(), SuspendAnchorMax(), seconds);
    default:
        return tween::Anchors(*this, ShowAnchorMin(), ShowAnchorMax(), seconds);
    }
}

void ModalUiScreen::Drag(float drag) {
    // A screen opened beneath another in the same frame has no state yet.
    if (_linkedEntity && _linkedEntity.hasModalState()) {
        GetUiScreen().Drag(drag, _linkedEntity.modalState().Value);
    }
}

} // namespace Tolvane
