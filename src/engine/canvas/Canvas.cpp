/*
 * Fits interface roots to the screen, draws them from back to front and finds what a press hits.
 * While enabled, a canvas is listed in a stack that the renderer's overlay calls to paint, and
 * with the input as a raycaster. The fit is redone when the canvas wakes, when the screen changes
 * and when its scaler gets another reference resolution.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasTree.h"
#include "engine/core/Error.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(Canvas);
ENGINE_COMPONENT(CanvasScaler);
ENGINE_COMPONENT(GraphicRaycaster);

namespace {

/// The enabled canvases, from back to front.
class CanvasStack : public Tracked {
public:
    CanvasStack() { Engine::Get<Renderer>().Overlay.Add({this, &CanvasStack::Paint}); }

    void Add(const Canvas& canvas) {
        // Among equal orders the canvas enabled last goes in front. The order is read on
        // insertion, and the search relies on the list being sorted.
        _canvases.insert(
            std::ranges::upper_bound(_canvases, canvas.SortingOrder(), {}, &Canvas::SortingOrder), &canvas);
    }

    void Remove(const Canvas& canvas) { std::erase(_canvases, &canvas); }

private:
    void Paint(DrawList& list) {
        for (const Canvas* canvas : _canvases) {
            PaintCanvas(canvas->gameObject(), list, nullptr);
        }
    }

    std::vector<const Canvas*> _canvases;
};

} // namespace

void Canvas::Awake() {
    Screen::Changed().Add({this, &Canvas::FitToScreen});
    FitToScreen();
}

void Canvas::OnEnable() {
    Engine::Get<CanvasStack>().Add(*this);
    Input::Current().AddRaycaster(this);
}

void Canvas::OnDisable() {
    Engine::Get<CanvasStack>().Remove(*this);
    Input::Current().RemoveRaycaster(this);
}

void Canvas::FitToScreen() {
    const Vec2 screen = glm::max(Screen::Size(), Vec2(1));
    const auto* const scaler = GetComponent<CanvasScaler>();
    const Vec2 reference = scaler ? scaler->ReferenceResolution() : screen;
    // Written as a negation so that NaN is refused as well.
    if (!(reference.x > 0 && reference.y > 0)) {
        throw Error("'{}': the reference resolution must be positive", gameObject().Path());
    }
    // The smaller ratio makes the whole reference fit. A screen of 540 by 1200 against 1080 by
    // 1920 gives min(0.5, 0.625) = 0.5, and a canvas of 1080 by 2400 units.
    const float scale = std::min(screen.x / reference.x, screen.y / reference.y);
    RectTransform& rect = rectTransform();
    rect.SetPivot(Vec2(0.5F));
    rect.SetLocalScale(Vec3(scale));
    rect.SetSize(screen / scale);
    rect.SetPosition({screen / 2.0F, 0});
}

std::optional<PointerHit> Canvas::Raycast(Vec2 screenPoint) const {
    if (GameObject* const target = RaycastCanvas(gameObject(), screenPoint, nullptr)) {
        return PointerHit{target, PointerHit::Surface::ScreenCanvas, _sortingOrder};
    }
    return std::nullopt;
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    _referenceResolution = resolution;
    gameObject().RequireComponent<Canvas>().FitToScreen();
}

} // namespace engine
