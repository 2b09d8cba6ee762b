// Fits the world's picture to the window: as wide a stretch of sea at every shape, and the islands in the
// room that the interface leaves them, above the build panel while it is up.
#include "idle/world/IdleWorldFraming.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Screen.h"
#include "idle/build/IdleBuildUiView.h"
#include "model/Contexts.h"

#include <algorithm>
#include <cmath>

namespace Tolvane {

ENGINE_COMPONENT(IdleWorldFraming);

namespace {

constexpr const char* BuildScreen = "IdleBuildUi";
/// The interface is laid out for this window; a canvas unit is a pixel of it.
constexpr engine::Vec2 CanvasReference{1080, 1920};

} // namespace

void IdleWorldFraming::Awake() {
    _camera = &gameObject().RequireComponent<engine::Camera>();
    _designedFieldOfView = _camera->FieldOfView;
}

float IdleWorldFraming::FieldOfViewFor(float aspect) const {
    const float widening = std::max(1.0F, ReferenceAspect / aspect);
    return glm::degrees(2 * std::atan(std::tan(glm::radians(_designedFieldOfView) / 2) * widening));
}

float IdleWorldFraming::LookAtFor(engine::Vec2 window, float scale, float panelTop) const {
    const float top = TopInset * scale;
    const float bottom = window.y - BottomInset * scale;
    // The islands rise with the panel and come down with it, and never stand lower than the free view puts
    // them. Above the panel they keep to the middle of the room where it has room to spare.
    const float free =
        std::max((top + bottom) / 2 + FreeBelowMiddle * scale, bottom - FreeAboveBottom * window.x);
    const float aboveThePanel = panelTop + PanelGap * scale;
    const float inTheMiddle = (top + panelTop) / 2 + ChosenBelowMiddle * scale;
    return std::min({free, aboveThePanel, inTheMiddle});
}

const engine::RectTransform* IdleWorldFraming::Panel() {
    if (_panel) {
        return _panel.Get();
    }
    for (const GameEntity entity : Contexts::sharedInstance().game.GetGroup(GameMatcher::Asset())) {
        if (entity.asset().Value != BuildScreen || entity.isDestroyed() || !entity.hasView()) {
            continue;
        }
        if (IView* const view = entity.view().Value.Get()) {
            if (const auto* build = view->gameObject().GetComponent<IdleBuildUiView>()) {
                _panel = build->RectTransform;
                break;
            }
        }
    }
    return _panel.Get();
}

void IdleWorldFraming::LateUpdate() {
    const engine::Vec2 window = engine::Screen::Size();
    if (window.x <= 0 || window.y <= 0) {
        return;
    }
    _camera->FieldOfView = FieldOfViewFor(window.x / window.y);
    float scale = std::min(window.x / CanvasReference.x, window.y / CanvasReference.y);
    // A panel not yet made is as good as down, below the window.
    float panelTop = 2 * window.y;
    if (const engine::RectTransform* panel = Panel()) {
        panelTop = window.y - engine::ScreenRect(*panel).Max.y;
        if (const auto* canvas = panel->gameObject().GetComponentInParent<engine::Canvas>()) {
            scale = canvas->ScaleFactor();
        }
    }
    const float lookAt = LookAtFor(window, scale, panelTop);
    _camera->LensShift = {0, 1 - 2 * lookAt / window.y};
    const float roomTop = std::min(TopInset * scale, window.y);
    const float roomBottom =
        std::clamp(std::min(window.y - BottomInset * scale, panelTop), roomTop, window.y);
    _room = {{0, window.y - roomBottom}, {window.x, window.y - roomTop}};
}

} // namespace Tolvane
