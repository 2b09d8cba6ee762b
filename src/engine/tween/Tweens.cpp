// The tweens of transforms.
#include "engine/tween/Tweens.h"

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::tween {
namespace {

constexpr int AxisX = 0;
constexpr int AxisY = 1;
/// The straight pieces that stand in for the curve between two points of a path.
constexpr int PathResolution = 10;
// Bounds the list that `Swing` allocates, however long or fast the swinging is.
constexpr float MaxSwings = 1000;

/// How one vector or rotation of a transform is read and written.
template <class Object, class T>
struct Channel {
    // A channel is just these two member pointers, so the lambdas below copy it whole and do not
    // depend on its lifetime.
    T (Object::*Get)() const;
    void (Object::*Set)(T);

    // A `Target` carries only a `Transform`, so a `RectTransform` is looked up through the game
    // object.
    Object& Of(const Target& target) const {
        if constexpr (std::is_same_v<Object, RectTransform>) {
            return target.transform().gameObject().rectTransform();
        } else {
            return target.transform();
        }
    }

    /// `plan` gets the start value and returns the value as a function of the share.
    template <class Plan>
    Tween Animate(const Target& target, float seconds, Plan plan) const {
        // The getter and `plan` run when the tween begins to move, not at this call, so a later
        // step of a sequence starts from where the earlier ones left the object. `object` is held
        // by reference, while the tween's owner comes from the same target.
        return Start(target.GetOwner(), seconds, [*this, &object = Of(target), plan = std::move(plan)] {
            return
                [&object, set = Set, at = plan((object.*Get)())](float share) { (object.*set)(at(share)); };
        });
    }

    // `slerp` is needed for rotations because it takes the shorter arc and keeps the result a
    // rotation. Shares outside 0 to 1 are not clamped, so an ease that overshoots carries the
    // value past `to`.
    Tween To(const Target& target, T to, float seconds) const {
        return Animate(target, seconds, [to](T from) {
            return [=](float share) {
                if constexpr (std::is_same_v<T, Quat>) {
                    return glm::slerp(from, to, share);
                } else {
                    return glm::mix(from, to, share);
                }
            };
        });
    }

    /// Leaves the other axes to whoever else moves them.
    Tween AxisTo(const Target& target, int axis, float to, float seconds) const {
        Object& object = Of(target);
        const auto get = [*this, &object, axis] { return (object.*Get)()[axis]; };
        // Reads the whole value afresh at every write and replaces one part, so tweens of X and Y
        // can run on the same object together.
        const auto set = [*this, &object, axis](float part) {
            T value = (object.*Get)();
            value[axis] = part;
            (object.*Set)(value);
        };
        // Qualified because a plain `To` would find the member function above.
        return tween::To(target.GetOwner(), get, set, to, seconds);
    }
};

using VectorChannel = Channel<Transform, Vec3>;
constexpr VectorChannel WorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr VectorChannel LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr VectorChannel LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Channel<Transform, Quat> WorldRotation{&Transform::Rotation, &Transform::SetRotation};
constexpr Channel<Transform, Quat> LocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};
constexpr Channel<RectTransform, Vec2> AnchoredPosition{&RectTransform::AnchoredPosition,
                                                        &RectTransform::SetAnchoredPosition};
constexpr Channel<RectTransform, Vec2> RectPivot{&RectTransform::Pivot, &RectTransform::SetPivot};

/// An offset by the share of the time: it leaves zero for each of `offset(0)`, `offset(1)`... in turn, ever
/// less far, and ends on zero again.
template <class Offset>
auto Swing(float seconds, int vibrato, Offset offset) {
    // With `vibrato` 10 and 0.5 seconds there are 5 swings. Clamping before the cast keeps a huge
    // product within the range of `int`.
    const int swings = static_cast<int>(std::clamp(static_cast<float>(vibrato) * seconds, 2.0F, MaxSwings));
    std::vector<Vec3> stops(swings + 1, Vec3(0));
    // The first and last stops stay zero. With 5 swings the four between them are scaled by 1,
    // 0.8, 0.6 and 0.4. `offset` is called once for each, in rising order, which `ShakePosition`
    // relies on because its angle builds up from call to call.
    for (int i = 0; i + 1 < swings; ++i) {
        stops[i + 1] = offset(i) * (1 - static_cast<float>(i) / static_cast<float>(swings));
    }
    return [stops = std::move(stops), swings](float share) {
        const float along = Clamp01(share) * static_cast<float>(swings);
        // At share 1, `along` equals `swings`; the limit keeps the last pair of stops in use, with
        // a remainder of 1 that lands on the final zero.
        const int index = std::min(static_cast<int>(along), swings - 1);
        // Each swing slows down towards its stop. Of 5 swings, share 0.5 gives `along` 2.5, which
        // is 0.75 of the way from stop 2 to stop 3.
        const float eased = Evaluate(Ease::OutQuad, along - static_cast<float>(index));
        return glm::mix(stops[index], stops[index + 1], eased);
    };
}

// Needs at least one point, and returns `PathResolution` samples for each piece after the first
// point. A single point comes back alone.
std::vector<Vec3> SampleCatmullRom(const std::vector<Vec3>& points) {
    std::vector<Vec3> samples{points.front()};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i];
        const Vec3 to = points[i + 1];
        // The tangent at a point is half the way between its neighbours. Both pieces that meet
        // there compute the same one, so the curve has no corner: for 0, 1, 3 on a line it is 1.5
        // at the middle point. At the ends, the point itself stands in for the missing neighbour.
        const Vec3 leaving = (to - points[i == 0 ? 0 : i - 1]) * 0.5F;
        const Vec3 arriving = (points[std::min(i + 2, points.size() - 1)] - from) * 0.5F;
        for (int step = 1; step <= PathResolution; ++step) {
            const float t = static_cast<float>(step) / PathResolution;
            // A cubic Hermite curve: the blend joins the two points and the second term bends it
            // by the tangents. That term is zero at `t` = 1, so the curve passes through every
            // point given.
            samples.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) +
                              t * (1 - t) * (leaving * (1 - t) - arriving * t));
        }
    }
    return samples;
}

/// A line through points that is walked at an even pace.
class Polyline {
public:
    // `_distances[i]` is the length walked up to `_points[i]`, so both lists have the same size
    // and the last entry is the total.
    explicit Polyline(std::vector<Vec3> points) : _points(std::move(points)), _distances{0} {
        for (std::size_t i = 1; i < _points.size(); ++i) {
            _distances.push_back(_distances.back() + glm::distance(_points[i - 1], _points[i]));
        }
    }

    Vec3 operator()(float share) const {
        const float distance = Clamp01(share) * _distances.back();
        // Finds the first point strictly farther than `distance`. The entry 0 at the front is
        // never farther, so `next - 1` is valid, and the piece found has a length above zero to
        // divide by. With distances 0, 1, 4 and share 0.5, `distance` is 2 and the result lies a
        // third along the second piece.
        const std::size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
        // Nothing is farther at the end of the line, or when all points coincide.
        if (next == _points.size()) {
            return _points.back();
        }
        return glm::mix(_points[next - 1], _points[next],
                        InverseLerp(_distances[next - 1], _distances[next], distance));
    }

private:
    std::vector<Vec3> _points;
    std::vector<float> _distances;
};

Tween Follow(const Target& target, VectorChannel channel, std::vector<Vec3> points, float seconds,
             PathType type) {
    return channel.Animate(target, seconds, [points = std::move(points), type](Vec3 start) {
        std::vector<Vec3> route{start};
        route.insert(route.end(), points.begin(), points.end());
        // Drops neighbours that are exactly equal, such as a first point where the target already
        // stands. On a curve such a pair would make a small detour, as its tangents need not be
        // zero.
        route.erase(std::unique(route.begin(), route.end()), route.end());
        return Polyline(type == PathType::CatmullRom ? SampleCatmullRom(route) : route);
    });
}

/// Goes straight to `to` at an even pace, while each jump rises and falls as a thrown stone would.
Tween Leap(const Target& target, VectorChannel channel, Vec3 to, float height, float seconds, int jumps) {
    // `Up * (4 * height * jump * (1 - jump))` is zero at both ends of a jump and `height` in its
    // middle. With 2 jumps, share 0.25 gives `along` 0.5 and so the first peak.
    const auto count = static_cast<float>(std::max(jumps, 1));
    const auto plan = [=](Vec3 from) {
        return [=](float share) {
            const float along = share * count;
            // The limit lets the last jump go on falling when an ease carries the share past 1,
            // where otherwise another jump would begin.
            const float jump = along - std::min(std::floor(along), count - 1);
            return glm::mix(from, to, share) + Up * (4 * height * jump * (1 - jump));
        };
    };
    // Replaces the default ease, which would slow the jumps down towards the end. A caller can
    // still set another on the returned handle.
    return channel.Animate(target, seconds, plan).WithEase(Ease::Linear);
}

} // namespace

Tween Move(Target target, Vec3 to, float seconds) {
    return WorldPosition.To(target, to, seconds);
}

Tween MoveY(Target target, float to, float seconds) {
    return WorldPosition.AxisTo(target, AxisY, to, seconds);
}

Tween LocalMove(Target target, Vec3 to, float seconds) {
    return LocalPosition.To(target, to, seconds);
}

Tween LocalMoveY(Target target, float to, float seconds) {
    return LocalPosition.AxisTo(target, AxisY, to, seconds);
}

Tween Scale(Target target, Vec3 to, float seconds) {
    return LocalScale.To(target, to, seconds);
}

Tween Scale(Target target, float to, float seconds) {
    return Scale(target, Vec3(to), seconds);
}

Tween Rotate(Target target, Quat to, float seconds) {
    return WorldRotation.To(target, to, seconds);
}

Tween LocalRotate(Target target, Quat to, float seconds) {
    return LocalRotation.To(target, to, seconds);
}

// Scales the angles before making a rotation of them, so 360 degrees passes through 180 at half
// share. Blending between start and end rotations would not move at all there, as they are the
// same.
Tween LocalRotateBy(Target target, Vec3 degrees, float seconds) {
    return LocalRotation.Animate(target, seconds, [degrees](Quat from) {
        return [=](float share) { return from * FromEuler(degrees * share); };
    });
}

Tween AnchoredMove(Target target, Vec2 to, float seconds) {
    return AnchoredPosition.To(target, to, seconds);
}

Tween AnchoredMoveX(Target target, float to, float seconds) {
    return AnchoredPosition.AxisTo(target, AxisX, to, seconds);
}

Tween AnchoredMoveY(Target target, float to, float seconds) {
    return AnchoredPosition.AxisTo(target, AxisY, to, seconds);
}

Tween Anchors(Target target, Vec2 min, Vec2 max, float seconds) {
    RectTransform& rect = AnchoredPosition.Of(target);
    // Both corners travel in one `Vec4`, minimum in `x` and `y`, maximum in `z` and `w`, so that a
    // single tween sets them together.
    const auto get = [&rect] { return Vec4(rect.AnchorMin(), rect.AnchorMax()); };
    const auto set = [&rect](Vec4 both) { rect.SetAnchors({both.x, both.y}, {both.z, both.w}); };
    return To(target.GetOwner(), get, set, Vec4(min, max), seconds);
}

Tween Pivot(Target target, Vec2 to, float seconds) {
    return RectPivot.To(target, to, seconds);
}

Tween PivotY(Target target, float to, float seconds) {
    return RectPivot.AxisTo(target, AxisY, to, seconds);
}

Tween PunchScale(Target target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Even swings go out by `punch`, odd ones to the other side. With 5 swings, a punch of 1 and
    // elasticity 0.5, the stops are 1, -0.4, 0.6, -0.2 and 0.
    const auto swing = Swing(
        seconds, vibrato, [&](int swing) { return swing % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
    const auto plan = [swing](Vec3 rest) { return [=](float share) { return rest + swing(share); }; };
    // `Swing` eases each swing by itself, so the tween as a whole runs evenly.
    return LocalScale.Animate(target, seconds, plan).WithEase(Ease::Linear);
}

Tween ShakePosition(Target target, float seconds, Vec3 strength, int vibrato, float randomness) {
    // All random draws happen during this call, so every loop of the tween repeats the same jolts.
    Random random(Random::FreshSeed());
    float degrees = random.Range(0.0F, 360.0F);
    const auto swing = Swing(seconds, vibrato, [&](int) {
        degrees += 180 + random.Range(-randomness, randomness);
        // The tilt about `Up` takes the jolt out of the XY plane. `strength` is multiplied in for
        // each axis, so a zero component keeps that axis still.
        const Quat tilt = AngleAxis(random.Range(-randomness, randomness), Up);
        return strength * (tilt * AngleAxis(degrees, Forward) * Right);
    });
    // Added to wherever the target is, so that it may also be moved, or shaken twice at once.
    const auto shake = [swing, &transform = target.transform(), shown = Vec3(0)](float share) mutable {
        // `shown` is the offset applied last, and only the difference is added: going from 0.3 to
        // -0.1 moves the target by -0.4. As the swing ends on zero, the steps of a full run add up
        // to nothing.
        const Vec3 offset = swing(share);
        transform.SetLocalPosition(transform.LocalPosition() + offset - std::exchange(shown, offset));
    };
    return Start(target.GetOwner(), seconds, [shake] { return shake; }).WithEase(Ease::Linear);
}

Tween Jump(Target target, Vec3 to, float height, float seconds, int jumps) {
    return Leap(target, WorldPosition, to, height, seconds, jumps);
}

Tween LocalJump(Target target, Vec3 to, float height, float seconds, int jumps) {
    return Leap(target, LocalPosition, to, height, seconds, jumps);
}

Tween Path(Target target, std::vector<Vec3> points, float seconds, PathType type) {
    return Follow(target, WorldPosition, std::move(points), seconds, type);
}

Tween LocalPath(Target target, std::vector<Vec3> points, float seconds, PathType type) {
    return Follow(target, LocalPosition, std::move(points), seconds, type);
}

Tween MaterialValue(Owner owner, std::shared_ptr<Material> material, std::string name, float to,
                    float seconds) {
    // Checked here so that the error reaches the caller and does not first appear in the player's
    // update.
    if (!material) {
        throw Error("There is no material whose \"{}\" could be tweened", name);
    }
    return To(
        owner, [material, name] { return material->GetFloat(name); },
        [material, name](float value) { material->SetFloat(name, value); }, to, seconds);
}

} // namespace engine::tween
