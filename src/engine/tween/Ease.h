// The named easing curves.
#pragma once

#include "engine/assets/DesignerFields.h"

namespace engine::tween {

/// How a tween spreads its change over its time: "In" starts slowly, "Out" ends slowly.
ENGINE_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
            InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
            InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
            InOutBack, InBounce, OutBounce, InOutBounce);

/// What `Ease::Unset` stands for.
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The share of the change made after `progress` of the time: exactly 0 at the start and 1 at the end.
float Evaluate(Ease ease, float progress);

} // namespace engine::tween

namespace engine {
using tween::Ease;
} // namespace engine
