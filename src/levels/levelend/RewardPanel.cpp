// Paying when the popup closes.
#include "levels/levelend/RewardPanel.h"

#include "ads/AdService.h"
#include "engine/canvas/Layout.h"
#include "engine/tween/Tweens.h"
#include "ui/views/UnityView.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {

// Shows a level's reward amount and pays it when the enclosing popup's entity is destroyed.
// Present stores the reward, fills the label and subscribes to that entity; OnDestroyed then pays
// through Settle. The free functions beside it play the punch scale and request the multiplier
// video.
engine::Tween PunchReward(engine::Transform& reward) {
    constexpr engine::Vec3 Punch{0.1F, 0.1F, 0};
    constexpr float Seconds = 0.5F;
    constexpr int Vibrato = 7;
    // A popup that closed in mid-punch went back to its pool like that.
    reward.SetLocalScale(engine::Vec3(1));
    return engine::tween::PunchScale(reward, Punch, Seconds, Vibrato);
}

void ShowMultiplierVideo(const engine::Callback<bool>& onResult) {
    // The callback is passed twice: directly for the video's result, and wrapped with the same
    // owner so that the other path answers false.
    AdService::Instance().ShowRewardedVideo("bonus_currency_level_complete", onResult,
                                            {onResult.GetOwner(), [onResult] { onResult(false); }});
}

void RewardPanel::Present(const LevelEndReward& reward) {
    _reward = reward;
    _reward.ReportAs(Details());
    _label->SetActive(!reward.IsForfeit());
    ShowAmount(reward.Amount());
    if (_layoutElement) {
        _layoutElement->SetIgnoreLayout(reward.IsForfeit());
    }
    // Without a UnityView above the panel no listener is added, and only a direct call to Settle
    // pays.
    if (const auto* const popup = gameObject().GetComponentInParent<UnityView>()) {
        popup->LinkedEntity().AddGameDestroyedListener(this);
    }
}

void RewardPanel::ShowAmount(int amount) {
    _bonusCurrency->SetText(fmt::format("+{}", amount));
}

void RewardPanel::Settle() {
    _reward.PayBase(Details());
}

void RewardPanel::OnDestroyed(GameEntity) {
    if (gameObject().ActiveSelf()) {
        Settle();
    }
}

} // namespace Tolvane
