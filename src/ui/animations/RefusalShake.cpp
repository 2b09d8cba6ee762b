/*
 * Turns a linear tween from 0 to 1 into a sine of shrinking width. Each step moves the target by
 * the change in offset since the last one, so overlapping shakes add up.
 */
#include "ui/animations/RefusalShake.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace Tolvane {
namespace {

constexpr float ShakeSeconds = 0.4F;
/// In canvas units: clearly a no, but not far enough to read as a slide.
constexpr float ShakeWidth = 16;
constexpr float ShakeSwings = 3.5F;

} // namespace

ENGINE_COMPONENT(ShakeWhenTapped);

engine::Tween ShakeNo(engine::tween::Target target) {
    engine::Transform& transform = target.transform();
    // Holds the offset already applied, shared by any copies of the callback.
    const auto shown = std::make_shared<float>(0.0F);
    const auto shake = [&transform, shown](float share) {
        // At share 1/14, a quarter swing, this is 16 * 13/14, about 14.9. At share 1 it is 0, so
        // the steps cancel out.
        const float offset =
            ShakeWidth * (1 - share) * std::sin(share * ShakeSwings * 2 * std::numbers::pi_v<float>);
        transform.SetLocalPosition(transform.LocalPosition() + engine::Vec3(offset - *shown, 0, 0));
        *shown = offset;
    };
    return engine::tween::Value(target.GetOwner(), 0.0F, 1.0F, ShakeSeconds, shake)
        .WithEase(engine::Ease::Linear)
        .Play();
}

} // namespace Tolvane
