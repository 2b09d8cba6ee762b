#include "engine/core/SmoothDamp.h"

#include <algorithm>

namespace engine {

namespace {

/// Below this a spring would divide by almost nothing.
constexpr float ShortestSmoothSeconds = 0.0001F;

float Dot(float a, float b) {
    return a * b;
}

template <class V>
float Dot(V a, V b) {
    return glm::dot(a, b);
}

template <class V>
V LimitLength(V value, float longest) {
    const float length = std::sqrt(Dot(value, value));
    return length > longest ? value * (longest / length) : value;
}

template <class V>
V Step(V current, V target, V& velocity, float smoothSeconds, float deltaSeconds, float maxSpeed) {
    if (deltaSeconds <= 0) {
        return current;
    }
    const float smooth = std::max(ShortestSmoothSeconds, smoothSeconds);
    const float omega = 2 / smooth;
    // The spring's exact decay exp(-omega t), by a polynomial that stays close for every step length.
    const float x = omega * deltaSeconds;
    const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);

    // A speed limit is a limit on how far behind the target the value may be.
    const V change = LimitLength(V(current - target), maxSpeed * smooth);
    const V reachable = current - change;
    const V pull = (velocity + omega * change) * deltaSeconds;
    velocity = (velocity - omega * pull) * decay;
    V next = reachable + (change + pull) * decay;

    if (Dot(V(target - current), V(next - target)) > 0) {
        next = target;
        velocity = V(0);
    }
    return next;
}

} // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds,
                 float maxSpeed) {
    return Step(current, target, velocity, smoothSeconds, deltaSeconds, maxSpeed);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothSeconds, float deltaSeconds,
                float maxSpeed) {
    return Step(current, target, velocity, smoothSeconds, deltaSeconds, maxSpeed);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds,
                float maxSpeed) {
    return Step(current, target, velocity, smoothSeconds, deltaSeconds, maxSpeed);
}

} // namespace engine
