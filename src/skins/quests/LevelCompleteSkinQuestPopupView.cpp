// The level-complete popup that shows the bar towards a progress skin beside the quests.
#include "ads/AdService.h"
#include "app/extensions/IntExtensions.h"
#include "engine/canvas/Layout.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "levels/levelend/BonusCurrencyView.h"
#include "levels/views/IQuestsPanel.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/LevelConfig.h"
#include "skins/SkinService.h"
#include "skins/progress/SkinBarPopupView.h"
#include "skins/quests/QuestSkinProgressView.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

/// The coins of the level, the bar while a progress skin is locked, and the quests' window while quests
/// are on. Its continue button asks for a rating on the rating levels and otherwise offers an interstitial.
class LevelCompleteSkinQuestPopupView : public SkinBarPopupView {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        SkinBarPopupView::Link(contexts, entity);
        BonusCurrencyReward->Setup(contexts);
        SkinProgress->Setup(contexts);
        QuestWindow->SetActive(contexts.config.brevanor().QuestsEnabled());
    }

    void Hide(Completion onComplete) override {
        SkinBarPopupView::Hide(std::move(onComplete));
        _hideTween.Kill();
        _hideTween = engine::tween::Fade(QuestsView->Group(), 0, QuestsFadeSeconds).Play();
    }

    // Only the object's end stops the fade: the popup's entity goes first, and its going is what hides it.
    void OnDestroy() override { _hideTween.Kill(); }

    void AfterSkinAnimation() { RevealContinueButton(OpenRow(HasSkinToWin()), ButtonAt, ButtonAt); }

    engine::Ref<CustomBonusCurrencyView> BonusCurrencyReward;
    engine::Ref<engine::LayoutElement> RewardLayoutElement;
    engine::Ref<QuestSkinProgressView> SkinProgress;
    /// The quest list, which the quests feature draws.
    engine::Ref<IQuestsPanel> QuestsView;
    engine::Ref<engine::GameObject> QuestWindow;

    ENGINE_FIELDS_AFTER(SkinBarPopupView, BonusCurrencyReward, RewardLayoutElement, SkinProgress, QuestsView,
                        QuestWindow)

private:
    static constexpr float WithoutBarAt = 0.8F;
    static constexpr float ButtonAt = 0.8F;
    static constexpr float QuestsAt = 0.7F;
    static constexpr float QuestsFadeSeconds = 0.25F;

    engine::Tween _hideTween;

    static bool HasSkinToWin() { return !SkinService::GetLockedSkins(SkinUnlockType::Progress).empty(); }
    RewardPanel& Reward() const override { return *BonusCurrencyReward; }
    engine::LayoutElement& RewardLayout() const override { return *RewardLayoutElement; }

    void ExtendEntrance(const engine::Tween& entrance) override {
        ResetRow();
        QuestsView->Hide();
        entrance.InsertCallback(QuestsAt, [this] { QuestsView->Show(QuestsFadeSeconds, 0); });
        if (HasSkinToWin()) {
            RevealBar(entrance, *SkinProgress);
            entrance.InsertCallback(
                BarAt, [this] { SkinProgress->Show(BarDelay, [this] { AfterSkinAnimation(); }); });
        } else {
            SkinProgress->gameObject().SetActive(false);
            entrance.InsertCallback(BarAt, [this] { SkinProgress->Show(0, [] {}); })
                .InsertCallback(WithoutBarAt, [this] { AfterSkinAnimation(); });
        }
    }

    void Continue(UiButtonBase& button) override {
        const ILevelConfig& config = _contexts.config.level();
        // These rating levels begin at the start level itself.
        if (!_contexts.app.isAppRated() &&
            IntExtensions::IsInIntervalSequence(LevelService::CompletedLevels(), config.RatePopupLevelStart(),
                                                config.RatePopupLevelInterval())) {
            ViewGameContextExtension::CreateGamePopup(_contexts.game, "AppRatingPopup");
            StartNextLevel();
            return;
        }
        button.IsInteractable = false;
        AdService::Instance().ShowInterstitial("level_complete", {this, [this] { StartNextLevel(); }}, false);
    }
};

ENGINE_COMPONENT(LevelCompleteSkinQuestPopupView);

} // namespace Tolvane
