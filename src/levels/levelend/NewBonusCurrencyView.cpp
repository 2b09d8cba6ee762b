// The choice between a video and the plain reward.
#include "levels/levelend/NewBonusCurrencyView.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "levels/levelend/RewardPanel.h"
#include "services/localization/Localization.h"

namespace Tolvane {

namespace tween = engine::tween;

// Runs a level-end panel on which the player takes a reward either multiplied, after a video, or
// plain. Setup fills the panel and switches on one of two button sets, ShowAnimation fades it in,
// and the click handlers attached in Awake pay through _reward. Both handlers pay only while the
// reward is unpaid and then go through Finish, which hides the buttons and calls the stored
// continuation after a delay. Setup has to come before ShowAnimation, because it leaves the object
// inactive and fully transparent.
ENGINE_COMPONENT(NewBonusCurrencyView);

namespace {

constexpr float FadeSeconds = 0.3F;
constexpr float SecondsBeforePlainChoice = 1;
/// Long enough for the icons to land.
constexpr float SecondsBeforeContinue = 1.8F;

std::string Details() {
    return fmt::format("lvl_{}", LevelService::CurrentLevel());
}

engine::Vec2 CenterOf(const engine::Component& button) {
    return engine::ScreenRect(button.rectTransform()).Center();
}

} // namespace

void NewBonusCurrencyView::Awake() {
    for (const auto& button : {GetBonusRewardButton, GetBonusButtonArea}) {
        button->AddClickListener({this, &NewBonusCurrencyView::WatchVideo});
    }
    for (const auto& button : {GetRewardButton, NewContinueButton, ContinueButtonArea}) {
        button->AddClickListener({this, &NewBonusCurrencyView::TakeBase});
    }
}

void NewBonusCurrencyView::Setup(Contexts& contexts, UiButtonBase::UiButtonBaseDelegate onContinue) {
    // Both sequences are stopped before the panel is reused. A hide sequence left over from the
    // previous use would call _onContinue, which by then holds the new continuation.
    _showSequence.Kill();
    _hideSequence.Kill();
    _onContinue = std::move(onContinue);
    _reward = LevelEndReward::WithOffer(contexts);
    _reward.ReportAs(Details());

    for (const auto& icon : {BonusRewardIcon, RewardIcon}) {
        icon->SetSprite(_reward.IsHammers() ? HammerSprite : CoinSprite);
    }
    const Localization& texts = *contexts.app.localization().value;
    const std::string amount = std::to_string(_reward.Amount());
    CurrencyLable->SetText(amount);
    MultiplierLabel->SetText(texts.CurrencyMultiplier(std::to_string(_reward.Multiplier())));
    ContinueLable->SetText(texts.CurrencyContinue(amount));
    ShowButtons(_reward.HasOffer(), !_reward.HasOffer());
    CanvasGroup->SetAlpha(0);
    gameObject().SetActive(false);
}

void NewBonusCurrencyView::ShowAnimation() {
    gameObject().SetActive(true);
    // With an offer the plain choice comes late: 0.3 s of panel fade, 1 s of waiting and 0.3 s of
    // button fade, so it takes clicks after about 1.6 s.
    GetRewardButtonCanvasGroup->SetAlpha(0);
    GetRewardButton->IsInteractable = false;
    _showSequence = tween::Sequence(this)
                        .Append(tween::Fade(*CanvasGroup, 1, FadeSeconds))
                        .AppendInterval(SecondsBeforePlainChoice)
                        .Append(tween::Fade(*GetRewardButtonCanvasGroup, 1, FadeSeconds))
                        .AppendCallback([this] { GetRewardButton->IsInteractable = true; });
}

void NewBonusCurrencyView::ShowButtons(bool offer, bool plain) {
    for (const auto& button : {GetBonusRewardButton, GetBonusButtonArea, GetRewardButton}) {
        button->gameObject().SetActive(offer);
    }
    for (const auto& button : {NewContinueButton, ContinueButtonArea}) {
        button->gameObject().SetActive(plain);
    }
}

void NewBonusCurrencyView::SetOfferInteractable(bool isInteractable) {
    GetBonusRewardButton->IsInteractable = isInteractable;
    GetBonusButtonArea->IsInteractable = isInteractable;
}

void NewBonusCurrencyView::WatchVideo(UiButtonBase& pressed) {
    // Keeps a second click from asking for another video while one is pending. The plain button is
    // not locked here, which is why the result handler asks IsUnpaid again before paying.
    SetOfferInteractable(false);
    ShowMultiplierVideo({this, [this, &pressed](bool wasWatched) {
                             SetOfferInteractable(true);
                             if (wasWatched && _reward.IsUnpaid()) {
                                 _reward.PayMultiplied(Details(), CenterOf(*GetBonusRewardButton));
                                 Finish(pressed);
                             }
                         }});
}

void NewBonusCurrencyView::TakeBase(UiButtonBase& pressed) {
    if (_reward.IsUnpaid()) {
        // The position has to come from a button of the set that is switched on. It is read before
        // Finish hides both sets.
        _reward.PayBase(Details(), CenterOf(_reward.HasOffer() ? *GetBonusRewardButton : *NewContinueButton));
        Finish(pressed);
    }
}

void NewBonusCurrencyView::Finish(UiButtonBase& pressed) {
    ShowButtons(false, false);
    _hideSequence =
        tween::DelayedCall(this, SecondsBeforeContinue, [this, &pressed] { _onContinue(pressed); });
}

} // namespace Tolvane
