/*
 * Lets a canvas in the world be drawn by each camera given to it, but be pressed through just one:
 * the frontmost that sees its layer. It takes part in raycasts between OnEnable and OnDisable.
 */
#include "engine/canvas/WorldCanvas.h"

#include "engine/canvas/CanvasTree.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(WorldCanvas);

const Camera* WorldCanvas::EventCamera() const {
    return Camera::FrontmostSeeing(gameObject().Layer());
}

void WorldCanvas::Paint(DrawList& list, const Camera& camera) {
    PaintCanvas(gameObject(), list, &camera);
}

std::optional<PointerHit> WorldCanvas::Raycast(Vec2 screenPoint) const {
    const Camera* const camera = EventCamera();
    GameObject* const target = camera ? RaycastCanvas(gameObject(), screenPoint, camera) : nullptr;
    if (!target) {
        return std::nullopt;
    }
    // The z is that of the canvas's own position, so a tilted canvas reports one depth wherever it
    // is hit.
    return PointerHit{target, PointerHit::Surface::WorldCanvas, SortingOrder,
                      camera->WorldToScreenPoint(transform().Position()).z};
}

void WorldCanvas::OnEnable() {
    FlatRenderer::OnEnable();
    Input::Current().AddRaycaster(this);
}

void WorldCanvas::OnDisable() {
    FlatRenderer::OnDisable();
    Input::Current().RemoveRaycaster(this);
}

} // namespace engine
