// Eases that are made to measure.
#include "ui/animations/EaseFactory.h"

#include "app/math/Bezier.h"
#include "engine/core/Error.h"

namespace Tolvane::EaseFactory {

engine::tween::EaseFunction EaseAttackDecay(float attackRatio, float decayRatio) {
    if (attackRatio + decayRatio > 1) {
        throw engine::Error("Sum of attack and decay ratio must not be bigger than 1.");
    }
    const float slope = 1 / (1 - 2.0F / 3 * (attackRatio + decayRatio));
    // A cubic from rest that has reached the middle's slope after `ratio` of the time.
    const auto ramp = [slope](float progress, float ratio) {
        return Bezier::GetPoint(0.0F, 0.0F, 0.0F, ratio * slope / 3, progress / ratio);
    };
    return [=](float time, float duration) {
        const float progress = engine::Clamp01(time / duration);
        if (progress < attackRatio) {
            return ramp(progress, attackRatio);
        }
        if (1 - progress < decayRatio) {
            return 1 - ramp(1 - progress, decayRatio);
        }
        return (attackRatio / 3 + progress - attackRatio) * slope;
    };
}

} // namespace Tolvane::EaseFactory
