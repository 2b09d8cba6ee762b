/*
 * Implements the vector, bounds and rectangle helpers. The overloads for float and integer points
 * share two templates, one that grows a box and one that averages, and differ only in the types
 * they pass. Boxes are merged by reducing them to corner points and using the same box template
 * again.
 */
#include "app/extensions/VectorExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Tolvane {

using engine::Vec2;
using engine::Vec3;

namespace {

// The caller names Box, and Vector follows from the span. Box must be an aggregate or
// constructible from a minimum and a maximum, in that order.
template <class Box, class Vector>
Box BoxAround(std::span<const Vector> points) {
    using Limits = std::numeric_limits<typename Vector::value_type>;
    // Starts inside out, so that the first point replaces both ends. It needs lowest() rather than
    // min(), which for floats is the smallest positive number and would be wrong for points that
    // are all negative.
    Box box{Vector(Limits::max()), Vector(Limits::lowest())};
    for (const Vector& point : points) {
        box = {glm::min(box.Min, point), glm::max(box.Max, point)};
    }
    return box;
}

template <class Mean, class Vector>
Mean MeanOf(std::span<const Vector> points) {
    // Summing in Mean's float type keeps fractions and avoids integer overflow: the mean of the
    // integer points (0, 0) and (1, 0) is (0.5, 0).
    Mean sum(0);
    for (const Vector& point : points) {
        sum += Mean(point);
    }
    // The empty case returns the zero sum, as dividing by a size of 0 would give NaN.
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

} // namespace

Vec2 VectorExtensions::Rotate(Vec2 v, float degrees) {
    const float radians = glm::radians(degrees);
    // Combines the vector with its own quarter turn, so positive angles go counter-clockwise: (1,
    // 0) turned by 90 degrees is 0 * (1, 0) + 1 * (0, 1), which is (0, 1) up to rounding.
    return v * std::cos(radians) + RotateCCW(v) * std::sin(radians);
}

engine::Quat VectorExtensions::ToRotation(Vec2 v) {
    // The right-hand factor of a quaternion product acts first, so swapping the two would change
    // the result.
    return engine::AngleAxis(v.y, engine::Right) * engine::AngleAxis(v.x, -engine::Up);
}

float VectorExtensions::Max(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

engine::Rect VectorExtensions::GetBounds(std::span<const Vec2> positions) {
    return BoxAround<engine::Rect>(positions);
}

engine::Bounds VectorExtensions::GetBounds(std::span<const Vec3> positions) {
    return BoxAround<engine::Bounds>(positions);
}

IntBox<glm::ivec2> VectorExtensions::GetBounds(std::span<const glm::ivec2> positions) {
    return BoxAround<IntBox<glm::ivec2>>(positions);
}

IntBox<glm::ivec3> VectorExtensions::GetBounds(std::span<const glm::ivec3> positions) {
    return BoxAround<IntBox<glm::ivec3>>(positions);
}

Vec2 VectorExtensions::GetCenter(std::span<const Vec2> positions) {
    return MeanOf<Vec2>(positions);
}

Vec3 VectorExtensions::GetCenter(std::span<const Vec3> positions) {
    return MeanOf<Vec3>(positions);
}

Vec2 VectorExtensions::GetCenter(std::span<const glm::ivec2> positions) {
    return MeanOf<Vec2>(positions);
}

Vec3 VectorExtensions::GetCenter(std::span<const glm::ivec3> positions) {
    return MeanOf<Vec3>(positions);
}

float VectorExtensions::GetTotalLength(std::span<const Vec3> points) {
    float length = 0;
    // Starting at the second point makes the length 0 for an empty span or a single point.
    for (std::size_t next = 1; next < points.size(); ++next) {
        length += glm::distance(points[next - 1], points[next]);
    }
    return length;
}

void VectorExtensions::MirrorVertical(Vec2& point, Vec2 anchor) {
    // The result is relative to the anchor: (3, 1) with anchor (1, 5) becomes (2, 4). A second
    // call restores y but takes anchor.x off x again.
    point = {point.x - anchor.x, anchor.y - point.y};
}

void VectorExtensions::MirrorVertical(std::span<Vec2> points, Vec2 anchor) {
    for (Vec2& point : points) {
        MirrorVertical(point, anchor);
    }
}

void VectorExtensions::Scale(Vec2& point, float scale) {
    point *= scale;
}

void VectorExtensions::Scale(std::span<Vec2> points, float scale) {
    for (Vec2& point : points) {
        Scale(point, scale);
    }
}

engine::Bounds BoundsExtensions::GetBounds(std::span<const engine::Bounds> boxes) {
    std::vector<Vec3> corners;
    for (const engine::Bounds& box : boxes) {
        // Two opposite corners are enough, as minimum and maximum are taken for each axis
        // separately. Each box must have its minimum below its maximum: the inside-out box that
        // stands for no points would stretch the result to the limits of float.
        corners.insert(corners.end(), {box.Min, box.Max});
    }
    return VectorExtensions::GetBounds(corners);
}

engine::Rect BoundsExtensions::ToRectXZ(const engine::Bounds& bounds) {
    return {VectorExtensions::XZ(bounds.Min), VectorExtensions::XZ(bounds.Max)};
}

engine::Rect RectExtensions::AddPadding(const engine::Rect& rect, Vec2 padding) {
    // Half the padding goes on each side, so a width of 10 with a padding of 4 becomes 14.
    // Negative padding shrinks the rectangle.
    return {rect.Min - padding / 2.0F, rect.Max + padding / 2.0F};
}

engine::Rect RectExtensions::AddPadding(const engine::Rect& rect, float padding) {
    return AddPadding(rect, Vec2(padding));
}

} // namespace Tolvane
