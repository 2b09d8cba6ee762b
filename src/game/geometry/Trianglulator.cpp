// Turns the outline of a simple polygon into a flat triangle mesh.
#include "game/geometry/Trianglulator.h"

#include <utility>

namespace Tolvane::Brevanor {

using engine::Vec2;
using engine::Vec3;

namespace {

// Drops any z and widens the coordinates to double for the mesher, keeping the order of the
// points.
template <class Point>
std::vector<glm::dvec2> ToContour(std::span<const Point> points) {
    std::vector<glm::dvec2> contour;
    for (const Point& point : points) {
        contour.emplace_back(point.x, point.y);
    }
    return contour;
}

} // namespace

void Trianglulator::Triangulate(std::span<const Vec3> polygonPoints, std::vector<Vec3>& verts,
                                std::vector<int>& tris, bool isFlipped) {
    // An empty polygon has no first point to read, so its height falls back to 0.
    const float height = polygonPoints.empty() ? 0 : polygonPoints.front().z;
    Triangulate(verts, tris, isFlipped, ToContour(polygonPoints), height);
}

void Trianglulator::Triangulate(std::span<const Vec2> polygonPoints, std::vector<Vec3>& verts,
                                std::vector<int>& tris, bool isFlipped) {
    Triangulate(verts, tris, isFlipped, ToContour(polygonPoints), 0);
}

// Both other forms end here. The vertices are taken from the mesher's result and not from the
// outline, because the triangle indices refer to that result; callers should not match `verts` to
// their own points by position.
void Trianglulator::Triangulate(std::vector<Vec3>& verts, std::vector<int>& tris, bool isFlipped,
                                engine::Contour polygon, float height) {
    engine::Triangulation mesh = Mesher.Triangulate(polygon);
    verts.clear();
    for (const glm::dvec2& vertex : mesh.Vertices) {
        verts.emplace_back(vertex.x, vertex.y, height);
    }
    tris = std::move(mesh.Triangles);
    if (isFlipped) {
        // Swapping two corners of a triangle reverses its turn while it covers the same area: 0,
        // 1, 2 becomes 1, 0, 2.
        for (std::size_t first = 0; first < tris.size(); first += 3) {
            std::swap(tris[first], tris[first + 1]);
        }
    }
}

} // namespace Tolvane::Brevanor
