// Small operations on vectors and on sets of points. The integer vectors share most of them with the others.
#pragma once

#include "engine/core/Math.h"

#include <span>

namespace Tolvane {

/// A rectangle or box of whole numbers. `Max` lies on its far edge.
template <class Vector>
struct IntBox {
    Vector Min;
    Vector Max;

    Vector Size() const { return Max - Min; }
};

namespace VectorExtensions {

template <class Vector>
Vector SetX(Vector v, typename Vector::value_type x) {
    v.x = x;
    return v;
}

template <class Vector>
Vector SetY(Vector v, typename Vector::value_type y) {
    v.y = y;
    return v;
}

template <class Vector>
Vector SetZ(Vector v, typename Vector::value_type z) {
    v.z = z;
    return v;
}

template <class Vector>
Vector Abs(Vector v) {
    return glm::abs(v);
}

/// A quarter turn counter-clockwise.
template <class T>
glm::vec<2, T> RotateCCW(glm::vec<2, T> v) {
    return {-v.y, v.x};
}

template <class T>
glm::vec<2, T> RotateCW(glm::vec<2, T> v) {
    return {v.y, -v.x};
}

/// The point seen from above.
template <class T>
glm::vec<2, T> XZ(glm::vec<3, T> v) {
    return {v.x, v.z};
}

/// The point laid on the ground at height y.
inline engine::Vec3 XZ(engine::Vec2 v, float y = 0) {
    return {v.x, y, v.y};
}

inline engine::Vec3 ZY(engine::Vec2 v, float x = 0) {
    return {x, v.y, v.x};
}

engine::Vec2 Rotate(engine::Vec2 v, float degrees);
/// Turns by v.x degrees about -y, then by v.y degrees about +x.
engine::Quat ToRotation(engine::Vec2 v);
/// The largest of the parts, signs ignored.
float Max(engine::Vec3 v);

// With no points, the minimum lies above the maximum.
engine::Rect GetBounds(std::span<const engine::Vec2> positions);
engine::Bounds GetBounds(std::span<const engine::Vec3> positions);
IntBox<glm::ivec2> GetBounds(std::span<const glm::ivec2> positions);
IntBox<glm::ivec3> GetBounds(std::span<const glm::ivec3> positions);

// The mean of the points; zero for none.
engine::Vec2 GetCenter(std::span<const engine::Vec2> positions);
engine::Vec3 GetCenter(std::span<const engine::Vec3> positions);
engine::Vec2 GetCenter(std::span<const glm::ivec2> positions);
engine::Vec3 GetCenter(std::span<const glm::ivec3> positions);

/// The length of the line through the points in order.
float GetTotalLength(std::span<const engine::Vec3> points);

/// Makes `anchor` the origin and turns y over, in place.
void MirrorVertical(engine::Vec2& point, engine::Vec2 anchor);
void MirrorVertical(std::span<engine::Vec2> points, engine::Vec2 anchor);
void Scale(engine::Vec2& point, float scale);
void Scale(std::span<engine::Vec2> points, float scale);

} // namespace VectorExtensions

namespace Vector2Extensions = VectorExtensions;
namespace Vector2IntExtensions = VectorExtensions;
namespace Vector3Extensions = VectorExtensions;
namespace Vector3IntExtensions = VectorExtensions;

namespace BoundsExtensions {

/// The smallest box that holds all the boxes.
engine::Bounds GetBounds(std::span<const engine::Bounds> boxes);
/// The box's footprint on the ground.
engine::Rect ToRectXZ(const engine::Bounds& bounds);

} // namespace BoundsExtensions

namespace RectExtensions {

/// Grows the width by padding.x and the height by padding.y, around the same centre.
engine::Rect AddPadding(const engine::Rect& rect, engine::Vec2 padding);
engine::Rect AddPadding(const engine::Rect& rect, float padding);

} // namespace RectExtensions
} // namespace Tolvane
