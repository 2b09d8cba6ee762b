// The level-complete popup that fills the bar towards the next progress skin before it pays the level.
#include "engine/canvas/Layout.h"
#include "engine/scene/ComponentRegistry.h"
#include "levels/levelend/BonusCurrencyView.h"
#include "skins/progress/SkinBarPopupView.h"
#include "skins/progress/SkinProgressView.h"

namespace Tolvane {

/// The bar comes first. Once it has stopped, or once the player has chosen at a full bar, the coin panel
/// opens beside it and the continue button rises.
class LevelCompleteSkinPopupView : public SkinBarPopupView {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        SkinBarPopupView::Link(contexts, entity);
        CurrencyReward->Setup(contexts);
        SkinProgress->Setup(contexts);
    }

    void AfterSkinAnimation() {
        const engine::Tween opening = OpenRow(true);
        opening.InsertCallback(OfferAt, [this] { CurrencyReward->ShowAnimation(); });
        RevealContinueButton(opening, ButtonAt, ButtonAt);
    }

    engine::Ref<BonusCurrencyView> CurrencyReward;
    engine::Ref<engine::LayoutElement> CurrencyRewardLayout;
    engine::Ref<SkinProgressView> SkinProgress;

    ENGINE_FIELDS_AFTER(SkinBarPopupView, CurrencyReward, CurrencyRewardLayout, SkinProgress)

private:
    static constexpr float OfferAt = 0.4F;
    static constexpr float ButtonAt = 0.6F;

    RewardPanel& Reward() const override { return *CurrencyReward; }
    engine::LayoutElement& RewardLayout() const override { return *CurrencyRewardLayout; }

    void ExtendEntrance(const engine::Tween& entrance) override {
        ResetRow();
        RevealBar(entrance, *SkinProgress);
        entrance.InsertCallback(BarAt,
                                [this] { SkinProgress->Show(BarDelay, [this] { AfterSkinAnimation(); }); });
    }
};

ENGINE_COMPONENT(LevelCompleteSkinPopupView);

} // namespace Tolvane
