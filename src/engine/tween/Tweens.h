// Tweens of values, transforms and colours. Each reads its start value when it begins to move.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
struct Material;
} // namespace engine

namespace engine::tween {

/// What a transform tween moves, and its owner: a component, an object, a transform, or a Ref to one of them.
class Target {
public:
    Target(Transform& transform) : _owner(transform), _transform(transform) {}
    Target(const Component& component) : _owner(component), _transform(component.transform()) {}
    Target(const GameObject& object) : _owner(object), _transform(object.transform()) {}
    template <class T>
    Target(const Ref<T>& target) : Target(*target) {}

    Owner GetOwner() const { return _owner; }
    Transform& transform() const { return _transform; }

private:
    Owner _owner;
    Transform& _transform;
};

/// A free-standing number, vector or colour, handed to `set` at every step.
template <class T, class Setter>
Tween Value(Owner owner, T from, std::type_identity_t<T> to, float seconds, Setter set) {
    static_assert(!std::is_integral_v<T>, "Tween a float and round it");
    return Start(owner, seconds,
                 [=] { return [=](float share) { set(share == 1 ? to : Lerp(from, to, share)); }; });
}

/// Whatever `get` reads and `set` writes.
template <class Getter, class Setter>
Tween To(Owner owner, Getter get, Setter set, std::invoke_result_t<Getter> to, float seconds) {
    return Start(owner, seconds, [=] {
        return [=, from = get()](float share) { set(share == 1 ? to : Lerp(from, to, share)); };
    });
}

/// A property of an object, which also owns the tween: `Property(*bar, &Image::FillAmount,
/// &Image::SetFillAmount, 1, 0.5F)`.
template <class T, class Getter, class Setter>
Tween Property(T& target, Getter get, Setter set, std::decay_t<std::invoke_result_t<Getter, T&>> to,
               float seconds) {
    return To(
        target, [&target, get] { return std::invoke(get, target); },
        [&target, set](const auto& value) { std::invoke(set, target, value); }, to, seconds);
}

/// The colour of anything with `GetColor()` and `SetColor()`.
template <class T>
Tween Tint(T& target, Color to, float seconds) {
    return To(
        target, [&target] { return target.GetColor(); }, [&target](Color color) { target.SetColor(color); },
        to, seconds);
}

/// The alpha of anything with `Alpha()` and `SetAlpha()`, or else with a colour.
template <class T>
Tween Fade(T& target, float to, float seconds) {
    if constexpr (requires { target.SetAlpha(to); }) {
        return Property(target, &T::Alpha, &T::SetAlpha, to, seconds);
    } else {
        return To(
            target, [&target] { return target.GetColor().a; },
            [&target](float alpha) { target.SetColor(target.GetColor().WithAlpha(alpha)); }, to, seconds);
    }
}

Tween Move(Target target, Vec3 to, float seconds);
Tween MoveY(Target target, float to, float seconds);
Tween LocalMove(Target target, Vec3 to, float seconds);
Tween LocalMoveY(Target target, float to, float seconds);
Tween Scale(Target target, Vec3 to, float seconds);
Tween Scale(Target target, float to, float seconds);
/// These two turn the shortest way.
Tween Rotate(Target target, Quat to, float seconds);
Tween LocalRotate(Target target, Quat to, float seconds);
/// Turns by angles of any size, such as a full circle.
Tween LocalRotateBy(Target target, Vec3 degrees, float seconds);

// For targets with a RectTransform.
Tween AnchoredMove(Target target, Vec2 to, float seconds);
Tween AnchoredMoveX(Target target, float to, float seconds);
Tween AnchoredMoveY(Target target, float to, float seconds);
Tween Anchors(Target target, Vec2 min, Vec2 max, float seconds);
Tween Pivot(Target target, Vec2 to, float seconds);
Tween PivotY(Target target, float to, float seconds);

/// Swings the scale out by `punch` and back, `vibrato` swings a second and at least two. `elasticity` is how
/// far it swings to the other side, from 0 to 1.
Tween PunchScale(Target target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Jolts the local position `vibrato` times a second, ever less, and returns to where it was. Each jolt goes
/// the opposite way, give or take `randomness` degrees.
Tween ShakePosition(Target target, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90);
/// Moves to a world position in `jumps` arcs of equal time, each `height` above the straight line.
Tween Jump(Target target, Vec3 to, float height, float seconds, int jumps = 1);
Tween LocalJump(Target target, Vec3 to, float height, float seconds, int jumps = 1);

ENGINE_ENUM(PathType, Linear, CatmullRom);

/// Moves from where the target is through the points, at an even pace before easing.
Tween Path(Target target, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);
Tween LocalPath(Target target, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);

/// A number of a material that was made for its user, such as a sweep of light across one picture. The tween
/// keeps the material.
Tween MaterialValue(Owner owner, std::shared_ptr<Material> material, std::string name, float to,
                    float seconds);

} // namespace engine::tween
