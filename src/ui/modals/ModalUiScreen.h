// Full screens, which slide sideways.
#pragma once

#include "engine/render/Renderer.h"
#include "ui/modals/AnimatedModalView.h"
#include "ui/modals/UiModal.h"

namespace Tolvane {

/// Slides a screen in from the right, and out to the left while another lies on top of it. An opaque screen
/// hides the world beneath it once it has slid all the way in, and the world is then not drawn.
class UiScreen : public UiModal, public engine::ScreenCover {
public:
    /// Its background paints every pixel of the window, beyond the safe area too.
    bool IsOpaque = false;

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

    /// Opaque, and resting where it shows: a slide or a swipe that moves it lets the world show beside it.
    bool CoversScreen() const override;

    ENGINE_FIELDS_AFTER(UiModal, IsOpaque)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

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
