// A won level with its coins and, once quests are on, the quest list.
#include "economy/flying/BalanceCounters.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "levels/levelend/BonusCurrencyView.h"
#include "levels/views/LevelCompletePopupView.h"
#include "model/config/BrevanorConfig.h"
#include "quests/views/QuestsView.h"

namespace Tolvane {

class LevelCompleteQuestPopupView : public LevelCompletePopupView {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        LevelCompletePopupView::Link(contexts, entity);
        CurrencyReward->Setup(contexts);
        QuestWindow->SetActive(contexts.config.brevanor().QuestsEnabled());
    }

    // The list fades by its own tween beside the base popup's hiding. An earlier fade is killed
    // first, so that two of them do not drive the same alpha.
    void Hide(Completion onComplete) override {
        LevelCompletePopupView::Hide(std::move(onComplete));
        _hideTween.Kill();
        _hideTween = engine::tween::Fade(*QuestsView->CanvasGroup, 0, ListFadeSeconds);
    }

    void OnDestroyed(GameEntity entity) override {
        LevelCompletePopupView::OnDestroyed(entity);
        _hideTween.Kill();
    }

    engine::Ref<BonusCurrencyView> CurrencyReward;
    engine::Ref<Tolvane::CurrencyUiView> CurrencyUiView;
    engine::Ref<Tolvane::QuestsView> QuestsView;
    engine::Ref<engine::GameObject> QuestWindow;

    ENGINE_FIELDS_AFTER(LevelCompletePopupView, CurrencyReward, CurrencyUiView, QuestsView, QuestWindow)

private:
    // Seconds on the entrance's timeline, in the order of play: list, coins, offer, button. An
    // offer moved ahead of RewardAt would animate a reward that is not revealed yet.
    static constexpr float ListAt = 0.7F;
    static constexpr float ListFadeSeconds = 0.25F;
    static constexpr float RewardAt = 1.0F;
    static constexpr float OfferAt = 1.4F;
    static constexpr float ButtonAt = 1.6F;

    // Both views are hidden at once, before the timeline runs, so that its callbacks have
    // something to reveal. Show gets a delay of 0 because ListAt already places it. With quests
    // off the callback still fires, and QuestsView::Show returns without doing anything.
    void ExtendEntrance(const engine::Tween& entrance) override {
        QuestsView->Hide();
        CurrencyUiView->Hide(0, 0);
        entrance.InsertCallback(ListAt, [this] { QuestsView->Show(ListFadeSeconds, 0); });
        RevealReward(entrance, RewardAt, *CurrencyReward);
        entrance.InsertCallback(OfferAt, [this] { CurrencyReward->ShowAnimation(); });
        RevealContinueButton(entrance, ButtonAt, ButtonAt);
    }

    // Settle has to come before the base call, which moves on to the next level.
    void StartNextLevel() override {
        // Now and not a frame later, so that the coins are stored together with the new level.
        CurrencyReward->Settle();
        LevelCompletePopupView::StartNextLevel();
    }

    engine::Tween _hideTween;
};
ENGINE_COMPONENT(LevelCompleteQuestPopupView);

} // namespace Tolvane
