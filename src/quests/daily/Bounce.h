// The hop of whatever on the daily quest screen can be taken: twice up and down, a rest, and again.
#pragma once

#include "engine/tween/Tweens.h"

namespace Tolvane {

inline engine::Tween Bounce(engine::Owner owner, engine::tween::Target target) {
    constexpr float Height = 15;
    constexpr float StepSeconds = 0.3F;
    constexpr float PauseSeconds = 0.5F;
    const auto rise = [&target](float height) {
        return engine::tween::LocalMoveY(target, height, StepSeconds);
    };
    return engine::tween::Sequence(owner)
        .Append(rise(Height))
        .Append(rise(0))
        .Append(rise(Height))
        .Append(rise(0))
        .AppendInterval(PauseSeconds)
        .WithLoops(-1)
        .Play();
}

} // namespace Tolvane
