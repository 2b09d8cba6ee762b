// Showing a level's reward and selling its multiplier.
#include "levels/levelend/BonusCurrencyView.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Layout.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "model/config/BrevanorConfig.h"
#include "services/localization/Localization.h"

namespace Tolvane {

namespace tween = engine::tween;

// Shows what a finished level pays and sells a larger amount for a video. Setup takes the reward
// and fills the labels, ShowAnimation later reveals the offer, and a watched video pays the
// multiplied amount through OnVideoEnded. The shared _reward remembers whether it has been paid,
// which keeps the button and the closing popup from both paying. The custom panel presents coins
// alone.
ENGINE_COMPONENT(BonusCurrencyView);
ENGINE_COMPONENT(CustomBonusCurrencyView);

namespace {

constexpr float OfferFadeSeconds = 0.2F;
constexpr float PulseScale = 1.1F;
constexpr float PulseSeconds = 0.5F;

} // namespace

void BonusCurrencyView::Awake() {
    _bonusButton->AddClickListener({this, &BonusCurrencyView::OnBonusButton});
}

void BonusCurrencyView::OnEnable() {
    // One pulse grows to 1.1 and shrinks back, half a second each way, until OnDisable kills it.
    _multiplierTween = tween::Sequence(this)
                           .Append(tween::Scale(_multiplierLabel, PulseScale, PulseSeconds))
                           .Append(tween::Scale(_multiplierLabel, 1, PulseSeconds))
                           .WithLoops(tween::Endless);
}

void BonusCurrencyView::OnDisable() {
    _multiplierTween.Kill();
    // The tween may be killed halfway through a pulse, and the label would keep that size.
    _multiplierLabel->transform().SetLocalScale(engine::Vec3(1));
}

void BonusCurrencyView::Setup(Contexts& contexts) {
    // Has to come first, since the icons and labels below are filled from _reward.
    Present(LevelEndReward::WithOffer(contexts));

    const IBrevanorConfig& config = contexts.config.brevanor();
    for (const auto& icon : {_getCurrencyIcon, _bonusCurrencyIcon}) {
        icon->SetSprite(_reward.IsHammers() ? config.HammerSprite() : config.CurrencySprite());
    }
    _multiplierLabel->SetText(
        contexts.app.localization().value->CurrencyMultiplier(std::to_string(_reward.Multiplier())));
    // The full sum, not the extra: 20 with a multiplier of 3 shows 60.
    _bonusCurrencyWithRewarded->SetText(std::to_string(_reward.MultipliedAmount()));
    // A payment hides the button, so it is switched on again here, while its parent stays hidden
    // until ShowAnimation.
    _bonusButton->gameObject().SetActive(true);
    _bonusCurrencyParent->gameObject().SetActive(false);
}

void BonusCurrencyView::ShowAnimation() {
    if (!_reward.HasOffer()) {
        return;
    }
    _bonusCurrencyParent->gameObject().SetActive(true);
    // Starts transparent, so that the fade has something to bring in.
    _bonusCurrencyParent->SetAlpha(0);
    tween::Fade(*_bonusCurrencyParent, 1, OfferFadeSeconds);
    PunchReward(_bonusCurrencyParent->transform());
}

std::string BonusCurrencyView::Details() const {
    const GameContext& game = _contexts.game;
    const bool isStarLevel = game.hasStarStatus() && game.starStatus().Value == StarStatus::Collecting;
    // Level 7 gives "boss_level_7" while stars are being collected and "lvl_7" otherwise.
    return fmt::format("{}{}", isStarLevel ? "boss_level_" : "lvl_", LevelService::CurrentLevel());
}

void BonusCurrencyView::OnBonusButton() {
    // The button can still be reached while the popup, which has paid, fades away.
    if (_reward.IsUnpaid()) {
        // Blocks further taps while the video is up; OnVideoEnded lifts this whatever the outcome.
        _bonusButton->IsInteractable = false;
        ShowMultiplierVideo({this, &BonusCurrencyView::OnVideoEnded});
    }
}

void BonusCurrencyView::OnVideoEnded(bool wasWatched) {
    _bonusButton->IsInteractable = true;
    // Asked again because the popup may have paid the base amount during the video. Paying twice
    // is already refused, but the label would still change to a sum that was not paid.
    if (wasWatched && _reward.IsUnpaid()) {
        // The icons fly from the button's centre, which is read before the button is hidden.
        _reward.PayMultiplied(Details(), engine::ScreenRect(_bonusButton->rectTransform()).Center());
        _bonusButton->gameObject().SetActive(false);
        ShowAmount(_reward.MultipliedAmount());
    }
}

void CustomBonusCurrencyView::Setup(Contexts& contexts) {
    Present(LevelEndReward::InCoins(contexts));
    _bonusLabel->SetAlpha(1);
}

} // namespace Tolvane
