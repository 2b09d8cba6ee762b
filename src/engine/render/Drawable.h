// The bases of the components that cameras draw.
#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Camera;
class DrawList;
class RenderQueue;

/// Drawn while it is active and enabled. A subclass that overrides OnEnable or OnDisable calls these.
class Drawable : public Component {
public:
    /// Among see-through things, a higher order covers a lower one whatever their distance.
    int SortingOrder = 0;

    /// This object's own colour. On a mesh it stands in for the material's.
    virtual Color GetColor() const { return _color.value_or(Color::White()); }
    void SetColor(Color color) { _color = color; }

    virtual void Submit(RenderQueue& queue) = 0;

    ENGINE_FIELDS_AFTER(Component, SortingOrder, _color)

protected:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<Color> _color;
};

/// Draws unlit triangles that are made anew for each frame.
class FlatRenderer : public Drawable {
public:
    /// Adds the triangles, in world units.
    virtual void Paint(DrawList& list, const Camera& camera) = 0;

    void Submit(RenderQueue& queue) override;
};

} // namespace engine
