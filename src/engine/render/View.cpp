/*
 * Turns a camera's pose and projection into six world-space clip planes and a pixel scale, which
 * the visibility test and the size estimate then read.
 */
#include "engine/render/View.h"

#include <cmath>

namespace engine {

View::View(const Mat4& pose, const Mat4& projection, float pixelHeight)
    : _pose(pose), _viewProjection(projection * glm::inverse(pose)),
      _pixelsPerUnit(std::abs(projection[1][1]) * pixelHeight / 2), _isOrthographic(projection[3][3] != 0) {
    const Mat4 rows = glm::transpose(_viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    // With unit normals, a plane's value at a point is a true distance, which `Sees` can compare
    // with a radius.
    for (Vec4& plane : _planes) {
        plane /= glm::length(Vec3(plane));
    }
}

bool View::Sees(Vec3 center, float radius) const {
    for (const Vec4& plane : _planes) {
        // A sphere just touching a plane still counts as seen.
        if (plane.x * center.x + plane.y * center.y + plane.z * center.z + plane.w < -radius) {
            return false;
        }
    }
    return true;
}

float View::Pixels(Vec3 point, float length) const {
    // A sphere that reaches the camera is as large as anything gets.
    return length * _pixelsPerUnit / (_isOrthographic ? 1 : std::max(Depth(point), length));
}

} // namespace engine
