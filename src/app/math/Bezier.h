// Points and tangents of quadratic and cubic Bezier curves.
#pragma once

#include "engine/core/Math.h"

namespace Tolvane {

/// Over numbers, 2D vectors or 3D vectors. A tangent is the first derivative, not normalised. `t` is clamped
/// to 0...1, except for the quadratic tangent.
class Bezier {
public:
    template <class Point>
    static Point GetPoint(Point p0, Point p1, Point p2, float t) {
        t = engine::Clamp01(t);
        const float u = 1 - t;
        return u * u * p0 + 2 * u * t * p1 + t * t * p2;
    }

    template <class Point>
    static Point GetTangent(Point p0, Point p1, Point p2, float t) {
        return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
    }

    template <class Point>
    static Point GetPoint(Point p0, Point p1, Point p2, Point p3, float t) {
        t = engine::Clamp01(t);
        const float u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    }

    template <class Point>
    static Point GetTangent(Point p0, Point p1, Point p2, Point p3, float t) {
        return 3.0F * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
    }
};

} // namespace Tolvane
