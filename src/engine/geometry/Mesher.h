// Cuts a polygon into triangles.
#pragma once

#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace engine {

using Contour = std::span<const glm::dvec2>;

struct Triangulation {
    std::vector<glm::dvec2> Vertices;
    /// Three indices into `Vertices` for each triangle, anticlockwise.
    std::vector<int> Triangles;
};

class Mesher {
public:
    /// The vertices are the contour's points in their order, then any point at which it crosses itself.
    /// A contour without area gives no triangles.
    Triangulation Triangulate(Contour contour) const;
};

} // namespace engine
