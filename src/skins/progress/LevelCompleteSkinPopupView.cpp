// The level-complete popup that fills the bar towards the next progress skin before it pays the level.
#include "economy/flying/BalanceCounters.h"
#include "economy/levelend/BonusCurrencyView.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/LayoutGroups.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/views/LevelCompletePopupView.h"
#include "skins/progress/SkinProgressView.h"

namespace Tolvane {

namespace tween = engine::tween;

/// The bar comes first. Once it has stopped, or once the player has chosen at a full bar, the coin panel
/// opens beside it and the continue button rises.
class LevelCompleteSkinPopupView : public LevelCompletePopupView {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        LevelCompletePopupView::Link(contexts, entity);
        RecordLayout();
        CurrencyReward->Setup(contexts);
        SkinProgress->Setup(contexts);
    }

    void OnDestroyed(GameEntity entity) override {
        LevelCompletePopupView::OnDestroyed(entity);
        _afterTween.Kill();
    }

    void AfterSkinAnimation() {
        _afterTween.Kill();
        _afterTween = tween::Sequence(*this);
        engine::LayoutElement& panel = *CurrencyRewardLayout;
        engine::HorizontalLayoutGroup& row = *HorizontalLayoutGroup;
        _afterTween
            .Insert(0,
                    tween::Property(row, &engine::HorizontalLayoutGroup::Spacing,
                                    &engine::HorizontalLayoutGroup::SetSpacing, _initialSpacing, OpenSeconds))
            .Insert(0, tween::Property(panel, &engine::LayoutElement::PreferredWidth,
                                       &engine::LayoutElement::SetPreferredWidth, _initialPreferredSize.x,
                                       OpenSeconds))
            .Insert(0, tween::Fade(CoinPanelGroup(), 1, PanelFadeSeconds))
            .Insert(0, tween::PunchScale(*CurrencyReward, engine::Vec3(PanelPunch, PanelPunch, 0),
                                         OpenSeconds, Vibrato, 1))
            .InsertCallback(OfferAt, [this] { CurrencyReward->ShowAnimation(); });
        RevealContinueButton(_afterTween, ButtonAt, ButtonAt);
    }

    engine::Ref<BonusCurrencyView> CurrencyReward;
    engine::Ref<engine::LayoutElement> CurrencyRewardLayout;
    engine::Ref<SkinProgressView> SkinProgress;
    engine::Ref<engine::HorizontalLayoutGroup> HorizontalLayoutGroup;
    engine::Ref<Tolvane::CurrencyUiView> CurrencyUiView;

    ENGINE_FIELDS_AFTER(LevelCompletePopupView, CurrencyReward, CurrencyRewardLayout, SkinProgress,
                        HorizontalLayoutGroup, CurrencyUiView)

private:
    static constexpr float BarAt = 0.5F;
    static constexpr float BarFadeSeconds = 0.25F;
    static constexpr float BarDelay = 0.2F;
    static constexpr float BarPunchAt = 0.6F;
    static constexpr float BarPunch = 0.01F;
    static constexpr float PanelPunch = 0.1F;
    static constexpr int Vibrato = 7;
    static constexpr float OpenSeconds = 0.5F;
    static constexpr float PanelFadeSeconds = 0.25F;
    static constexpr float OfferAt = 0.4F;
    static constexpr float ButtonAt = 0.6F;

    engine::CanvasGroup& CoinPanelGroup() const {
        return CurrencyReward->gameObject().RequireComponent<engine::CanvasGroup>();
    }
    engine::CanvasGroup& BarGroup() const {
        return SkinProgress->gameObject().RequireComponent<engine::CanvasGroup>();
    }

    /// The row as designed; the entrance starts with the coin panel folded away.
    void RecordLayout() {
        if (!_hasLayout) {
            _hasLayout = true;
            _initialPreferredSize = {CurrencyRewardLayout->PreferredWidth(),
                                     CurrencyRewardLayout->PreferredHeight()};
            _initialSpacing = HorizontalLayoutGroup->Spacing();
        }
    }

    void ExtendEntrance(const engine::Tween& entrance) override {
        _afterTween.Kill();
        CurrencyUiView->Hide(0, 0);
        CoinPanelGroup().SetAlpha(0);
        CurrencyRewardLayout->SetPreferredWidth(0);
        HorizontalLayoutGroup->SetSpacing(0);
        BarGroup().SetAlpha(0);
        // The button waits, unseen, until the bar is done.
        ContinueButton->IsInteractable = false;
        if (auto* const face = ContinueButton->GetComponent<engine::CanvasGroup>()) {
            face->SetAlpha(0);
        }
        entrance.Insert(BarAt, tween::Fade(BarGroup(), 1, BarFadeSeconds))
            .InsertCallback(BarAt, [this] { SkinProgress->Show(BarDelay, [this] { AfterSkinAnimation(); }); })
            .Insert(BarPunchAt, tween::PunchScale(*SkinProgress, engine::Vec3(BarPunch, BarPunch, 0),
                                                  OpenSeconds, Vibrato, 1));
    }

    void StartNextLevel() override {
        // Now and not a frame later, so that the coins are stored together with the new level.
        CurrencyReward->Settle();
        LevelCompletePopupView::StartNextLevel();
    }

    engine::Tween _afterTween;
    engine::Vec2 _initialPreferredSize{0};
    float _initialSpacing = 0;
    bool _hasLayout = false;
};

ENGINE_COMPONENT(LevelCompleteSkinPopupView);

} // namespace Tolvane
