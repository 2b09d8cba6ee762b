// What a camera sees in one frame.
#pragma once

#include "engine/core/Math.h"

#include <array>

namespace engine {

class View {
public:
    /// `pose` takes the camera's own space to the world.
    View(const Mat4& pose, const Mat4& projection, float pixelHeight);

    const Mat4& ViewProjection() const { return _viewProjection; }
    Vec3 Right() const { return _pose[0]; }
    Vec3 Up() const { return _pose[1]; }
    Vec3 Forward() const { return _pose[2]; }
    Vec3 Position() const { return _pose[3]; }
    bool isOrthographic() const { return _isOrthographic; }

    /// How far a point lies in front of the camera.
    float Depth(Vec3 point) const { return glm::dot(point - Position(), Forward()); }

    /// Whether any of a sphere can be in the picture.
    bool Sees(Vec3 center, float radius) const;

    /// How many pixels a length spans at `point`.
    float Pixels(Vec3 point, float length) const;

private:
    Mat4 _pose;
    Mat4 _viewProjection;
    std::array<Vec4, 6> _planes;
    float _pixelsPerUnit;
    bool _isOrthographic;
};

} // namespace engine
