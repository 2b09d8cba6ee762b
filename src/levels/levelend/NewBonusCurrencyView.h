// The reward panel that is also its popup's way on.
#pragma once

#include "engine/tween/Tween.h"
#include "levels/levelend/LevelEndReward.h"
#include "ui/widgets/Buttons.h"

namespace engine {
class CanvasGroup;
}

namespace Tolvane {

/// Lets the player choose between the multiplied reward and the plain one, pays with flying icons, and then
/// continues, once. A video that is closed early leaves the choice open.
class NewBonusCurrencyView : public engine::Component {
public:
    /// Prepares the panel and leaves it switched off. `onContinue` gets the button that was pressed.
    void Setup(Contexts& contexts, UiButtonBase::UiButtonBaseDelegate onContinue);
    void ShowAnimation();

    engine::Ref<engine::CanvasGroup> CanvasGroup;
    // With an offer.
    engine::Ref<UiButtonBase> GetBonusRewardButton;
    engine::Ref<UiButtonBase> GetBonusButtonArea;
    engine::Ref<UiButtonBase> GetRewardButton;
    engine::Ref<engine::CanvasGroup> GetRewardButtonCanvasGroup;
    // Without one.
    engine::Ref<UiButtonBase> NewContinueButton;
    engine::Ref<UiButtonBase> ContinueButtonArea;

    engine::Ref<UiLabel> MultiplierLabel;
    engine::Ref<UiLabel> CurrencyLable;
    engine::Ref<UiLabel> ContinueLable;
    engine::Ref<UiImage> BonusRewardIcon;
    engine::Ref<UiImage> RewardIcon;
    engine::Asset<engine::Sprite> CoinSprite;
    engine::Asset<engine::Sprite> HammerSprite;

    ENGINE_FIELDS_AFTER(Component, CanvasGroup, GetBonusRewardButton, GetBonusButtonArea, GetRewardButton,
                        GetRewardButtonCanvasGroup, NewContinueButton, ContinueButtonArea, MultiplierLabel,
                        CurrencyLable, ContinueLable, BonusRewardIcon, RewardIcon, CoinSprite, HammerSprite)

private:
    void Awake() override;
    void ShowButtons(bool offer, bool plain);
    void SetOfferInteractable(bool isInteractable);
    void WatchVideo(UiButtonBase& pressed);
    void TakeBase(UiButtonBase& pressed);
    void Finish(UiButtonBase& pressed);

    LevelEndReward _reward;
    UiButtonBase::UiButtonBaseDelegate _onContinue;
    engine::Tween _showSequence;
    engine::Tween _hideSequence;
};

} // namespace Tolvane
