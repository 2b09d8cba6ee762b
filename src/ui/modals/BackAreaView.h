// Swiping a screen away.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "model/values/ModalTypes.h"

namespace Tolvane {

class ModalUiScreen;

/// An invisible strip of a screen. A swipe on it pulls the screen out and the one below in, and closes the
/// screen if it ends still moving that way, or at rest beyond half-way.
class BackAreaView : public engine::Component, public engine::IDragHandler {
public:
    void OnBeginDrag(const engine::PointerEvent& eventData) override;
    void OnDrag(const engine::PointerEvent& eventData) override;
    void OnEndDrag(const engine::PointerEvent& eventData) override;

    /// How far the pointer has come, in reference lengths; never negative.
    float GetClampedAxisAwareDrag(engine::Vec2 position) const;
    void DestroyCurrentScreen();
    void SnapBackToCurrentScreen();

    Tolvane::ModalCategory ModalCategory = Tolvane::ModalCategory::Screen;
    /// 0 swipes to the right, 1 downwards.
    int DragAxis = 0;

    ENGINE_FIELDS_AFTER(Component, ModalCategory, DragAxis)

private:
    void Awake() override;
    bool CanSwipe() const;
    /// The part of a movement that goes the way of the swipe.
    float Along(engine::Vec2 movement) const { return DragAxis == 0 ? movement.x : -movement.y; }

    engine::Ref<ModalUiScreen> _screen;
    engine::Ref<ModalUiScreen> _previousScreen;
    engine::Vec2 _startPosition{0};
};

} // namespace Tolvane
