// Full screens, which slide sideways.
#pragma once

#include "ui/modals/AnimatedModalView.h"
#include "ui/modals/UiModal.h"

namespace Tolvane {

/// Slides a screen in from the right, and out to the left while another lies on top of it.
class UiScreen : public UiModal {
public:
    /// Holds the screen part of the way through a swipe, from 0 to 1, until its next transition.
    void Drag(float drag, ModalState state);
    engine::Tween DragTween() const { return _dragTween; }
    void KillTweens() override;
    /// A screen has no themed look of its own.
    void UpdateState() override {}

    virtual float AnimationDuration() const;
    virtual engine::Ease AnimationEase() const;
    virtual engine::Vec2 ShowAnchorMin() const { return {0, 0}; }
    virtual engine::Vec2 ShowAnchorMax() const { return {1, 1}; }
    virtual engine::Vec2 HideAnchorMin() const { return {1, 0}; }
    virtual engine::Vec2 HideAnchorMax() const { return {2, 1}; }
    virtual engine::Vec2 SuspendAnchorMin() const { return {-1, 0}; }
    virtual engine::Vec2 SuspendAnchorMax() const { return {0, 1}; }

protected:
    void Awake() override;

private:
    engine::Tween MoveTo(ModalState state) override;
    engine::Tween Slide(ModalState state, float seconds);

    engine::Tween _dragTween;
};

/// The base of every screen's view.
class ModalUiScreen : public AnimatedModalView {
public:
    UiScreen& GetUiScreen() const { return gameObject().RequireComponent<UiScreen>(); }
    void Drag(float drag);
};

} // namespace Tolvane
