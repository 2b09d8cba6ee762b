// Ribbons that face the camera: along given points, or behind a moving object.
#pragma once

#include "engine/render/Drawable.h"

#include <span>

namespace engine {

struct Material;

/// Width and colour change evenly from the first point to the last.
class RibbonRenderer : public FlatRenderer {
public:
    float StartWidth = 1;
    float EndWidth = 1;
    Color StartColor = Color::White();
    Color EndColor = Color::White();
    /// Above 0, the material's picture repeats along the ribbon once in this length instead of being
    /// stretched over all of it, as bricks do along a wall.
    float TileLength = 0;

    /// Gives the ribbon a colour, and a texture that is stretched along it.
    void SetMaterial(Asset<Material> material) { _material = std::move(material); }
    const Asset<Material>& SharedMaterial() const { return _material; }
    Color GetColor() const override;

    ENGINE_FIELDS_AFTER(Drawable, StartWidth, EndWidth, StartColor, EndColor, TileLength, _material)

protected:
    void PaintRibbon(DrawList& list, const Camera& camera, std::span<const Vec3> points, Vec3 offset) const;

private:
    Asset<Material> _material;
};

class LineRenderer : public RibbonRenderer {
public:
    /// Relative to the object's position.
    std::vector<Vec3> Positions;

    void Paint(DrawList& list, const Camera& camera) override;

    ENGINE_FIELDS_AFTER(RibbonRenderer, Positions)
};

/// The start of the ribbon is the object, and the end is where it was `Seconds` ago.
class TrailRenderer : public RibbonRenderer {
public:
    float Seconds = 0.2f;
    float MinVertexDistance = 0.5f;

    void Submit(RenderQueue& queue) override;
    void Paint(DrawList& list, const Camera& camera) override;

    ENGINE_FIELDS_AFTER(RibbonRenderer, Seconds, MinVertexDistance)

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;

    /// The newest first; the first follows the object.
    std::vector<Vec3> _points;
    std::vector<double> _times;
};

} // namespace engine
