// The root of an interface that is drawn over the whole screen.
#pragma once

#include "engine/input/Raycaster.h"
#include "engine/scene/Component.h"

namespace engine {

/// Its rectangle fills the screen, and below it a position in the world is a pixel of the screen.
/// Children are drawn in order, each over its parent. Canvases do not nest.
class Canvas : public Component, public IRaycaster {
public:
    /// A higher canvas is drawn over a lower one and pressed before it.
    int SortingOrder() const { return _sortingOrder; }
    /// Pixels to one unit of the canvas.
    float ScaleFactor() const { return transform().LocalScale().x; }
    void FitToScreen();

    std::optional<PointerHit> Raycast(Vec2 screenPoint) const override;

    ENGINE_FIELDS_AFTER(Component, _sortingOrder)

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int _sortingOrder = 0;
};

/// Scales the canvas on its object so that the reference resolution just fits. On a screen of another shape
/// the canvas is that much wider or taller. Without a scaler a unit is a pixel.
class CanvasScaler : public Component {
public:
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);

    ENGINE_FIELDS_AFTER(Component, _referenceResolution)

private:
    Vec2 _referenceResolution{1080, 1920};
};

/// A switch on any object of a canvas: while it is disabled, nothing on or below that object takes a press.
class GraphicRaycaster : public Component {};

} // namespace engine
