/*
 * Scales points, and thins out lists of them by searching again after each merge, since a new
 * midpoint may itself lie close to a neighbour.
 */
#include "game/meshes/PolygonUtils.h"

#include <optional>

namespace Tolvane::PolygonUtils {
namespace {

using engine::Vec2;

/// The index of the first of the two closest neighbours, if they are within `reach`.
std::optional<std::size_t> ClosestPair(const std::vector<Vec2>& points, float reach, bool isOpen) {
    std::optional<std::size_t> closest;
    const std::size_t count = points.size();
    // The last index pairs with the first point. A single point is left alone, as it would
    // otherwise pair with itself.
    for (std::size_t index = 0; count > 1 && index < count; ++index) {
        const bool touchesEnd = index == 0 || index + 2 >= count;
        const float distance = glm::distance(points[index], points[(index + 1) % count]);
        // The first match may lie exactly at `reach` but later ones must be closer, so ties go to
        // the lowest index.
        if (!(isOpen && touchesEnd) && (closest ? distance < reach : distance <= reach)) {
            closest = index;
            reach = distance;
        }
    }
    return closest;
}

} // namespace

std::vector<Vec2> Scale(std::vector<Vec2> points, float scale) {
    for (Vec2& point : points) {
        point *= scale;
    }
    return points;
}

std::vector<Vec2> MergeCloseNeighbours(std::vector<Vec2> points, float minDist, bool isOpen) {
    while (const auto first = ClosestPair(points, minDist, isOpen)) {
        Vec2& second = points[(*first + 1) % points.size()];
        // Must be written before the erase, which shifts later points. Each pass removes one
        // point, so the loop ends.
        second = (points[*first] + second) / 2.0f;
        points.erase(points.begin() + std::ptrdiff_t(*first));
    }
    return points;
}

} // namespace Tolvane::PolygonUtils
