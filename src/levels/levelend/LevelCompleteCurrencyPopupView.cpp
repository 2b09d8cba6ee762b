// The level-complete popup that pays.
#include "economy/flying/BalanceCounters.h"
#include "engine/scene/ComponentRegistry.h"
#include "levels/levelend/BonusCurrencyView.h"
#include "levels/views/LevelCompletePopupView.h"

namespace Tolvane {

// Adds a paid reward to the level-complete popup. Link prepares the reward panel, the entrance
// then reveals the reward, the offer and the continue button in turn, and StartNextLevel settles
// the reward before the base class moves on. If the video has already paid, the reward itself
// refuses a second payment.
class LevelCompleteCurrencyPopupView : public LevelCompletePopupView {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        LevelCompletePopupView::Link(contexts, entity);
        CurrencyReward->Setup(contexts);
    }

    engine::Ref<BonusCurrencyView> CurrencyReward;
    engine::Ref<Tolvane::CurrencyUiView> CurrencyUiView;

    ENGINE_FIELDS_AFTER(LevelCompletePopupView, CurrencyReward, CurrencyUiView)

private:
    static constexpr float RewardAt = 1.0F;
    static constexpr float OfferAt = 1.4F;
    static constexpr float ButtonAt = 1.6F;

    void ExtendEntrance(const engine::Tween& entrance) override {
        CurrencyUiView->Hide(0, 0);
        RevealReward(entrance, RewardAt, *CurrencyReward);
        // The offer follows the reward by 0.4, and the continue button comes 0.2 later, so the
        // player sees the offer before the way out.
        entrance.InsertCallback(OfferAt, [this] { CurrencyReward->ShowAnimation(); });
        RevealContinueButton(entrance, ButtonAt, ButtonAt);
    }

    void StartNextLevel() override {
        // Now and not a frame later, so that the coins are stored together with the new level.
        CurrencyReward->Settle();
        LevelCompletePopupView::StartNextLevel();
    }
};
ENGINE_COMPONENT(LevelCompleteCurrencyPopupView);

} // namespace Tolvane
