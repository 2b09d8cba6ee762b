// A reward's badge that grows in with a hop.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {

/// Hidden until it is shown: then it grows to full size while it hops up and lands again.
class RewardBadge : public engine::Component {
public:
    static constexpr float StartSeconds = 0.2F;
    static constexpr float GrowSeconds = 0.5F;
    static constexpr float HopHeight = 80;
    static constexpr float HopSeconds = 0.2F;

    /// Hides the badge until it is shown.
    void Setup();
    /// "x25".
    void SetReward(int amount);
    /// `onComplete` may be empty.
    void Show(engine::tween::Action onComplete);

    engine::Ref<engine::RectTransform> Inside;
    engine::Ref<UiLabel> RewardLabel;
    engine::Ref<engine::GameObject> RewardIcon;
    engine::Ref<UiLabel> RewardNameLabel;

    ENGINE_FIELDS_AFTER(Component, Inside, RewardLabel, RewardIcon, RewardNameLabel)

private:
    void OnDestroy() override { _sequence.Kill(); }

    engine::Tween _sequence;
};

} // namespace Tolvane
