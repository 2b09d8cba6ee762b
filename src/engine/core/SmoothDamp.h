// Easing a value towards a target that may move, without overshooting it.
#pragma once

#include "engine/core/Math.h"

#include <limits>

namespace engine {

/// One step of a critically damped spring: the value reaches the target in about `smoothSeconds` and never
/// passes it. `velocity` is the spring's state, kept by the caller from step to step and zero at first. A
/// step of no time changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds,
                 float maxSpeed = std::numeric_limits<float>::infinity());
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothSeconds, float deltaSeconds,
                float maxSpeed = std::numeric_limits<float>::infinity());
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds,
                float maxSpeed = std::numeric_limits<float>::infinity());

} // namespace engine
