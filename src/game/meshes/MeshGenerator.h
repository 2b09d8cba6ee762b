// Builds the meshes and outlines of walls and pins from their lines.
#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {
class Mesh;
}

/// Every line has at least two points and lies in the plane of play.
namespace Tolvane::MeshGenerator {

/// A wall's rectangular cross-section, each corner twice so that every side has its own vertices.
std::vector<engine::Vec3> GetShapePositions(float borderWidth, float borderDepth);

/// A wall: the cross-section swept along the line, with mitred joints and bevelled ends.
std::shared_ptr<const engine::Mesh> GetTubeMesh(std::span<const engine::Vec3> points, float borderWidth,
                                                float borderDepth);

/// A pin: a twelve-sided rod with a tapered tip at the line's start and a flat end.
std::shared_ptr<const engine::Mesh> GetStickMesh(std::span<const engine::Vec3> points, float radius);

/// The closed outline of a band along the line. `radius` is the band's whole width.
std::vector<engine::Vec2> GetPolygonColliderPath(float radius, std::span<const engine::Vec3> points);

} // namespace Tolvane::MeshGenerator
