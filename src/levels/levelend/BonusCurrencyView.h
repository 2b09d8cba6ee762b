// The reward panels that pay when their popup closes.
#pragma once

#include "levels/levelend/RewardPanel.h"
#include "ui/widgets/Buttons.h"

namespace engine {
class CanvasGroup;
}

namespace Tolvane {

/// Shows the level's reward and, on some levels, a button that multiplies it for a video.
class BonusCurrencyView : public RewardPanel {
public:
    /// Prepares the panel for the level just finished. Call it when the popup is linked.
    void Setup(Contexts& contexts);
    /// Reveals the offer, if there is one.
    void ShowAnimation();

    ENGINE_FIELDS_AFTER(RewardPanel, _bonusButton, _multiplierLabel, _bonusCurrencyWithRewarded,
                        _bonusCurrencyParent, _getCurrencyIcon, _bonusCurrencyIcon)

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string Details() const override;
    void OnBonusButton();
    void OnVideoEnded(bool wasWatched);

    engine::Ref<UiButtonBase> _bonusButton;
    engine::Ref<UiLabel> _multiplierLabel;
    engine::Ref<UiLabel> _bonusCurrencyWithRewarded;
    engine::Ref<engine::CanvasGroup> _bonusCurrencyParent;
    engine::Ref<UiImage> _getCurrencyIcon;
    engine::Ref<UiImage> _bonusCurrencyIcon;
    engine::Tween _multiplierTween;
};

/// Shows the level's coins and offers nothing more.
class CustomBonusCurrencyView : public RewardPanel {
public:
    void Setup(Contexts& contexts);

    ENGINE_FIELDS_AFTER(RewardPanel, _bonusLabel)

private:
    std::string Details() const override { return "quest_completed"; }

    engine::Ref<engine::CanvasGroup> _bonusLabel;
};

} // namespace Tolvane
