// The easing formulas.
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158F; // Swings a tenth beyond the end.
constexpr float ElasticPeriod = 0.3F;

/// Four ever lower hops, each a parabola that touches 1 at both ends.
float BounceOut(float t) {
    constexpr float Span = 2.75F;
    const auto hop = [x = t * Span](float centre, float peak) { return (x - centre) * (x - centre) + peak; };
    if (t < 1 / Span) {
        return hop(0, 0);
    }
    if (t < 2 / Span) {
        return hop(1.5F, 0.75F);
    }
    return t < 2.5F / Span ? hop(2.25F, 0.9375F) : hop(2.625F, 0.984375F);
}

/// Each family is given by its "in" form, in the order of `Ease`; the other two forms are mirrored from it.
using Formula = float (*)(float);
constexpr Formula Families[] = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / ElasticPeriod); },
    [](float t) { return t * t * ((BackOvershoot + 1) * t - BackOvershoot); },
    [](float t) { return 1 - BounceOut(1 - t); },
};
constexpr int FormsPerFamily = 3;

} // namespace

float Evaluate(Ease ease, float progress) {
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0 : 1;
    }
    if (ease == Ease::Linear) {
        return progress;
    }
    const int index =
        static_cast<int>(ease == Ease::Unset ? DefaultEase : ease) - static_cast<int>(Ease::InSine);
    const Formula in = Families[index / FormsPerFamily];
    switch (index % FormsPerFamily) {
    case 0:
        return in(progress);
    case 1:
        return 1 - in(1 - progress);
    default:
        return progress < 0.5F ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace engine::tween
