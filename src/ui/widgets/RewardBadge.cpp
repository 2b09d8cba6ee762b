/*
 * Scales the badge's inside from nothing to full size while it moves up and down again, all in one
 * sequence. Setup gives the zero scale that Show grows from, so it has to run first.
 */
#include "ui/widgets/RewardBadge.h"

#include "engine/tween/Tweens.h"

#include <fmt/format.h>

namespace Tolvane {

namespace tween = engine::tween;

void RewardBadge::Setup() {
    Inside->SetLocalScale(engine::Vec3(0));
}

void RewardBadge::SetReward(int amount) {
    RewardLabel->SetText(fmt::format("x{}", amount));
}

void RewardBadge::Show(engine::tween::Action onComplete) {
    _sequence.Kill();
    _sequence =
        tween::Sequence(this)
            .Insert(StartSeconds, tween::Scale(*Inside, 1, GrowSeconds))
            .Insert(StartSeconds,
                    tween::AnchoredMoveY(*Inside, HopHeight, HopSeconds).WithEase(engine::Ease::OutQuad))
            .Insert(StartSeconds + HopSeconds,
                    tween::AnchoredMoveY(*Inside, 0, HopSeconds).WithEase(engine::Ease::InQuad));
    if (onComplete) {
        _sequence.OnComplete(std::move(onComplete));
    }
}

} // namespace Tolvane
