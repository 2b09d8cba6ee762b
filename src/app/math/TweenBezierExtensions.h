// Tweens that move a transform along a Bezier curve. An ease that overshoots holds it at the curve's end.
#pragma once

#include "app/math/Bezier.h"
#include "engine/tween/Tweens.h"

namespace Tolvane {

// Runs a number from 0 to 1 over the duration and places the target at the matching point of the
// curve. The public methods differ only in the setter they pass, for local or world position, and
// in how many control points they take.
class TweenBezierExtensions {
    using Target = engine::tween::Target;
    using Vec3 = engine::Vec3;

public:
    static engine::Tween LocalBezierMove(Target target, Vec3 p0, Vec3 p1, Vec3 p2, float duration) {
        return Follow(target, &engine::Transform::SetLocalPosition, duration, p0, p1, p2);
    }

    static engine::Tween LocalBezierMove(Target target, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float duration) {
        return Follow(target, &engine::Transform::SetLocalPosition, duration, p0, p1, p2, p3);
    }

    static engine::Tween BezierMove(Target target, Vec3 p0, Vec3 p1, Vec3 p2, float duration) {
        return Follow(target, &engine::Transform::SetPosition, duration, p0, p1, p2);
    }

    static engine::Tween BezierMove(Target target, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float duration) {
        return Follow(target, &engine::Transform::SetPosition, duration, p0, p1, p2, p3);
    }

private:
    template <class... Points>
    static engine::Tween Follow(Target target, void (engine::Transform::*place)(Vec3), float duration,
                                Points... points) {
        // The lambda copies the target, setter and points because it is still called after Follow
        // has returned. Three points select the quadratic GetPoint and four the cubic one. Equal
        // steps of t are not equal distances, so the speed can vary along the curve.
        return engine::tween::Value(target.GetOwner(), 0.0F, 1.0F, duration, [=](float t) {
            (target.transform().*place)(Bezier::GetPoint(points..., t));
        });
    }
};

} // namespace Tolvane
