/*
 * Walks a canvas's object tree, once to fill a draw list and once to find the object under a
 * point. Painting handles an object before its children and hands the style down by value, so an
 * element's changes reach its descendants but not its siblings. The search goes the opposite way,
 * last child first and the object itself last, so its first hit is the frontmost one. Both entry
 * points finish pending layouts first, because they read the rectangles.
 */
#include "engine/canvas/CanvasTree.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace engine {
namespace {

template <class T, class Visitor>
void ForEachEnabled(const GameObject& object, Visitor visit) {
    for (const auto& component : object.Components()) {
        if (T* const match = component->IsActiveAndEnabled() ? dynamic_cast<T*>(component.get()) : nullptr) {
            visit(*match);
        }
    }
}

void Paint(const GameObject& object, DrawList& list, DrawStyle style, const Camera* camera) {
    // All the elements restyle before any of them paints, so the order of the components does not
    // decide which style a picture gets.
    ForEachEnabled<CanvasElement>(object,
                                  [&](const CanvasElement& element) { element.Restyle(style, camera); });
    // The children inherit this style, so the whole branch is left out and not just this object.
    if (style.Tint.a <= 0 || (style.Clip && style.Clip->IsEmpty())) {
        return;
    }
    ForEachEnabled<CanvasElement>(object, [&](CanvasElement& element) { element.Paint(list, style); });
    ForEachEnabled<ParticleSystem>(object, [&](const ParticleSystem& particles) {
        if (particles.OnCanvas) {
            particles.PaintOnCanvas(list, style, Mat4(1));
        }
    });
    for (const Transform* child : object.transform().Children()) {
        if (child->gameObject().ActiveSelf()) {
            Paint(child->gameObject(), list, style, camera);
        }
    }
}

bool Covers(const GameObject& object, Vec2 screenPoint, const Camera* camera) {
    const RectTransform* const rect = object.transform().AsRect();
    const std::optional<Vec2> local = rect ? ScreenToLocal(*rect, screenPoint, camera) : std::nullopt;
    return local && rect->LocalRect().Contains(*local);
}

GameObject* Raycast(GameObject& object, Vec2 screenPoint, const Camera* camera) {
    // A disabled raycaster closes its whole branch to presses; an object without one is searched
    // as usual.
    const auto* const raycaster = object.GetComponent<GraphicRaycaster>();
    if (!object.ActiveSelf() || (raycaster && !raycaster->Enabled())) {
        return nullptr;
    }
    const bool isInside = Covers(object, screenPoint, camera);
    bool admits = true;
    bool takes = false;
    ForEachEnabled<CanvasElement>(object, [&](const CanvasElement& element) {
        // One refusal shuts out the object and everything below it, while one taker is enough to
        // make the object a target.
        admits &= element.AdmitsPress(isInside);
        takes |= isInside && element.TakesPress();
    });
    if (!admits) {
        return nullptr;
    }
    // Children are searched even when the point is outside this object, since they may reach
    // beyond its rectangle.
    for (const Transform* child : object.transform().Children() | std::views::reverse) {
        if (GameObject* const hit = Raycast(child->gameObject(), screenPoint, camera)) {
            return hit;
        }
    }
    return takes ? &object : nullptr;
}

/// The sibling indices on the way from the canvas down to the object.
std::vector<int> PlaceOn(const Transform& canvas, const Transform& object) {
    std::vector<int> place;
    // The object must be the canvas's own or lie below it, or the climb would run past the top of
    // the tree.
    for (const Transform* step = &object; step != &canvas; step = step->Parent()) {
        place.push_back(step->SiblingIndex());
    }
    std::ranges::reverse(place);
    return place;
}

} // namespace

void PaintCanvas(const GameObject& root, DrawList& list, const Camera* camera) {
    RebuildLayouts();
    Paint(root, list, {}, camera);
}

GameObject* RaycastCanvas(GameObject& root, Vec2 screenPoint, const Camera* camera) {
    RebuildLayouts();
    return Raycast(root, screenPoint, camera);
}

bool IsDrawnOver(const GameObject& upper, const GameObject& lower) {
    const auto* const upperCanvas = upper.GetComponentInParent<Canvas>();
    const auto* const lowerCanvas = lower.GetComponentInParent<Canvas>();
    if (!upperCanvas || !lowerCanvas) {
        return false;
    }
    if (upperCanvas != lowerCanvas) {
        return upperCanvas->SortingOrder() > lowerCanvas->SortingOrder();
    }
    // A canvas draws each object before its children, and them in order: so the later path lies in front.
    const Transform& root = upperCanvas->transform();
    // Vectors compare index by index, and a longer path beats its own beginning: {1} is over {0,
    // 5}, and {0, 2} is over {0}. An object is not over itself.
    return PlaceOn(root, upper.transform()) > PlaceOn(root, lower.transform());
}

} // namespace engine
