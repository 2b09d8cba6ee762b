// Swiping a screen away.
#include "ui/modals/BackAreaView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Screen.h"
#include "ui/modals/ModalUiScreen.h"

namespace Tolvane {
namespace {

constexpr float ClosingDistance = 0.5F;

} // namespace

ENGINE_COMPONENT(BackAreaView);

void BackAreaView::Awake() {
    _screen = gameObject().GetComponentInParent<ModalUiScreen>();
    if (auto* const image = GetComponent<UiImage>()) {
        image->SetColor(engine::Color::Clear());
    }
}

bool BackAreaView::CanSwipe() const {
    // A screen may open on top of this one while the finger is down.
    return _screen->GetUiScreen().CanGoBack() && _screen->LinkedEntity().isTopModal();
}

void BackAreaView::OnBeginDrag(const engine::PointerEvent& eventData) {
    _startPosition = eventData.Position;
    _previousScreen = nullptr;
    const auto& stack =
        Contexts::sharedInstance().app.GetEntityWithModalStack(ModalCategory).modalStack().Value;
    if (CanSwipe() && stack.size() > 1) {
        _previousScreen = stack[stack.size() - 2].view().Value->gameObject().GetComponent<ModalUiScreen>();
    }
    if (_previousScreen) {
        _previousScreen->gameObject().SetActive(true);
    }
}

void BackAreaView::OnDrag(const engine::PointerEvent& eventData) {
    if (!CanSwipe()) {
        return;
    }
    const float drag = GetClampedAxisAwareDrag(eventData.Position);
    _screen->Drag(drag);
    if (_previousScreen) {
        _previousScreen->Drag(drag);
    }
}

void BackAreaView::OnEndDrag(const engine::PointerEvent& eventData) {
    if (!CanSwipe()) {
        return;
    }
    const float movement = Along(eventData.Delta);
    if (movement != 0 ? movement > 0 : GetClampedAxisAwareDrag(eventData.Position) >= ClosingDistance) {
        DestroyCurrentScreen();
    } else {
        SnapBackToCurrentScreen();
    }
}

float BackAreaView::GetClampedAxisAwareDrag(engine::Vec2 position) const {
    // As a share of the real screen, so that the view stays under the finger at any resolution.
    return std::max(0.0F, Along((position - _startPosition) / engine::Screen::Size()));
}

void BackAreaView::DestroyCurrentScreen() {
    _screen->DestroyLinkedEntity();
}

void BackAreaView::SnapBackToCurrentScreen() {
    _screen->Resume({});
    // One that was closed meanwhile is hiding, and must get to clean up.
    if (_previousScreen && _previousScreen->LinkedEntity()) {
        _previousScreen->Suspend({});
    }
}

} // namespace Tolvane
