// Turns the outline of a simple polygon into a flat triangle mesh.
#pragma once

#include "engine/core/Math.h"
#include "engine/geometry/Mesher.h"

#include <span>
#include <vector>

namespace Tolvane::Brevanor {

/// Each form replaces `verts`, and `tris` with three indices a triangle. Flipping reverses the winding.
class Trianglulator {
public:
    /// Uses the points' x and y, and lays the mesh at the first point's z.
    static void Triangulate(std::span<const engine::Vec3> polygonPoints, std::vector<engine::Vec3>& verts,
                            std::vector<int>& tris, bool isFlipped);
    /// Lays the mesh at z = 0.
    static void Triangulate(std::span<const engine::Vec2> polygonPoints, std::vector<engine::Vec3>& verts,
                            std::vector<int>& tris, bool isFlipped);
    static void Triangulate(std::vector<engine::Vec3>& verts, std::vector<int>& tris, bool isFlipped,
                            engine::Contour polygon, float height);

private:
    static constexpr engine::Mesher Mesher{};
};

} // namespace Tolvane::Brevanor
