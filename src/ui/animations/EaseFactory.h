// Eases that are made to measure.
#pragma once

#include "engine/tween/Tween.h"

namespace Tolvane::EaseFactory {

/// A smooth start, a straight middle and a smooth end. The ratios are shares of the time, at most 1 together.
engine::tween::EaseFunction EaseAttackDecay(float attackRatio, float decayRatio);

} // namespace Tolvane::EaseFactory
