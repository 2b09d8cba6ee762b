// The level-complete popup with the gift bar: the bar fills first, and the level's coins and the way on
// follow once it has settled, after the gift where the bar is full.
#include "app/extensions/IntExtensions.h"
#include "economy/flying/BalanceCounters.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "levels/levelend/BonusCurrencyView.h"
#include "levels/levelend/NewBonusCurrencyView.h"
#include "levels/stars/StarLevelProgressView.h"
#include "levels/views/LevelCompletePopupView.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/CurrencyConfig.h"
#include "rewards/gift/GiftProgressView.h"

namespace Tolvane {

namespace tween = engine::tween;
using engine::CanvasGroup;

// Link picks one of two reward panels and sets up the bar, ExtendEntrance hides the panel and the
// button and slots the bar into the entrance, and the bar's callback leads to AfterSkinAnimation,
// which brings in the chosen panel. The choice in _usesNewPanel has to be made before any of the
// later steps, as they all read it.
class LevelCompleteGiftPopupView : public LevelCompletePopupView {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        LevelCompletePopupView::Link(contexts, entity);
        // A follow-up left from an earlier showing must not reveal the panel or the button during
        // this one.
        _after.Kill();
        // Only the panel that shows is set up: a hidden one would take the level's reward, or a first
        // hammer bonus, that the player never sees.
        _usesNewPanel = UsesNewPanel(contexts);
        CurrencyReward->gameObject().SetActive(!_usesNewPanel);
        NewBonusCurrencyView->gameObject().SetActive(_usesNewPanel);
        if (_usesNewPanel) {
            // This panel is given Continue as its own way on, which is why the ordinary button is
            // switched off below.
            NewBonusCurrencyView->Setup(contexts, {this, &LevelCompleteGiftPopupView::Continue});
        } else {
            CurrencyReward->Setup(contexts);
        }
        ContinueButton->gameObject().SetActive(!_usesNewPanel);
        GiftProgress->Setup(contexts);
    }

    void OnDestroyed(GameEntity entity) override {
        LevelCompletePopupView::OnDestroyed(entity);
        // Without this the pending steps could still start a panel's animation after the popup has
        // gone.
        _after.Kill();
        GiftProgress->StopListening();
    }

    engine::Ref<BonusCurrencyView> CurrencyReward;
    engine::Ref<Tolvane::NewBonusCurrencyView> NewBonusCurrencyView;
    engine::Ref<GiftProgressView> GiftProgress;
    engine::Ref<Tolvane::CurrencyUiView> CurrencyUiView;
    engine::Ref<Tolvane::HammerUiView> HammerUiView;
    /// Only the popups of star levels have one.
    engine::Ref<Tolvane::StarLevelProgressView> StarLevelProgressView;

    ENGINE_FIELDS_AFTER(LevelCompletePopupView, CurrencyReward, NewBonusCurrencyView, GiftProgress,
                        CurrencyUiView, HammerUiView, StarLevelProgressView)

private:
    // Positions in seconds within the entrance, and from PanelShowAt on within the sequence that
    // follows the bar. The bar fades in from 0.5 to 0.75, and its fill, held back by 0.2, starts
    // at 0.7.
    static constexpr float MarksAt = 0.3F;
    static constexpr float BarAt = 0.5F;
    static constexpr float BarDelay = 0.2F;
    static constexpr float BarFadeSeconds = 0.25F;
    static constexpr float BarPunchAt = 0.6F;
    static constexpr float PanelShowAt = 0.4F;
    static constexpr float ButtonAt = 0.6F;

    static bool UsesNewPanel(Contexts& contexts) {
        const IBrevanorConfig& config = contexts.config.brevanor();
        const ICurrencyConfig& currency = contexts.config.currency();
        const int level = LevelService::CompletedLevels();
        // The count of completed levels is compared with one less than the configured start, so a
        // start of 5 is tested as 4. The saturating add keeps a start at the lowest int from
        // wrapping round.
        const bool hammerLevel =
            config.EnableHammer() && IntExtensions::IsInIntervalSequence(
                                         level, engine::SaturatingAdd(config.HammerRewardStartLevel(), -1),
                                         config.HammerRewardLevelInterval());
        const bool multiplierLevel = IntExtensions::IsInIntervalSequence(
            level, engine::SaturatingAdd(currency.CurrencyMultiplierLevelStart(), -1),
            currency.CurrencyMultiplierLevelInterval());
        // The new panel needs its own switch as well as a matching level; either kind of level
        // will do, but a hammer level counts only while hammers are enabled.
        return config.EnableNewCurrencyReward() && (hammerLevel || multiplierLevel);
    }

    // Everything that comes later is made invisible here, before the entrance plays, or it would
    // show for a moment and then vanish.
    void ExtendEntrance(const engine::Tween& entrance) override {
        CurrencyUiView->Hide(0, 0);
        HammerUiView->Hide(0, 0);
        RewardPanelGroup().SetAlpha(0);
        auto& bar = GiftProgress->gameObject().RequireComponent<CanvasGroup>();
        bar.SetAlpha(0);
        // The way on waits for the bar.
        ContinueButton->IsInteractable = false;
        ContinueButton->Label->SetColor(ContinueButton->Label->GetColor().WithAlpha(0));
        // The face is optional: a button without a CanvasGroup has only its label cleared.
        if (auto* const face = ContinueButton->GetComponent<CanvasGroup>()) {
            face->SetAlpha(0);
        }
        if (StarLevelProgressView) {
            entrance.InsertCallback(MarksAt, [this] { StarLevelProgressView->Setup(true); });
        }
        // The bar is shown by a callback on the entrance, so its fill starts only once the
        // entrance has got that far. Its completion then calls AfterSkinAnimation, at once for a
        // bar below 100 and after the gift's answer for a full one.
        entrance.Insert(BarAt, tween::Fade(bar, 1, BarFadeSeconds))
            .InsertCallback(BarAt, [this] { GiftProgress->Show(BarDelay, [this] { AfterSkinAnimation(); }); })
            .Insert(BarPunchAt,
                    tween::PunchScale(GiftProgress->transform(), engine::Vec3(0.01F, 0.01F, 0), 0.5F, 7, 1));
    }

    // Whichever panel is in use must carry a CanvasGroup.
    CanvasGroup& RewardPanelGroup() const {
        return (_usesNewPanel ? NewBonusCurrencyView->gameObject() : CurrencyReward->gameObject())
            .RequireComponent<CanvasGroup>();
    }

    void AfterSkinAnimation() {
        // Any earlier sequence is stopped first, so two of them never drive the same panel.
        _after.Kill();
        _after = tween::Sequence(this);
        // The new panel is started and nothing more is done, since Link has switched the continue
        // button off.
        if (_usesNewPanel) {
            _after.InsertCallback(PanelShowAt, [this] { NewBonusCurrencyView->ShowAnimation(); });
            return;
        }
        // The panel's reveal starts at 0, its own animation at 0.4 and the button at 0.6 seconds,
        // so the three overlap.
        RevealReward(_after, 0, *CurrencyReward);
        _after.InsertCallback(PanelShowAt, [this] { CurrencyReward->ShowAnimation(); });
        RevealContinueButton(_after, ButtonAt, ButtonAt + RevealSeconds);
    }

    void StartNextLevel() override {
        // Now and not a frame later, so that the coins are stored together with the new level.
        if (!_usesNewPanel) {
            // Only the ordinary panel is settled, as the other branch of Link never sets it up. It
            // has to happen before the base class moves on to the next level.
            CurrencyReward->Settle();
        }
        LevelCompletePopupView::StartNextLevel();
    }

    // Decided anew by each Link and left alone until the next, so that the entrance, the follow-up
    // and the way on all deal with the same panel.
    bool _usesNewPanel = false;
    engine::Tween _after;
};
ENGINE_COMPONENT(LevelCompleteGiftPopupView);

} // namespace Tolvane
