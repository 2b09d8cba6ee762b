// The skin screen: its opening, its page changes and its bottom bar's buttons.
#include "skins/screen/SkinScreenView.h"

#include "ads/AdButtons.h"
#include "economy/Payouts.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Image.h"
#include "engine/core/Numbers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "model/config/CurrencyConfig.h"
#include "model/config/SkinConfig.h"
#include "services/localization/Localization.h"
#include "skins/SkinService.h"

#include <algorithm>

namespace Tolvane {

// Drives the skin screen from opening to closing: Link rebuilds the pages, SetPage moves between
// them, and the button handlers lead to a random unlock or a paid-out ad reward. The index `_page`
// ties these together, as the title, price, button state and unlock candidates are all looked up
// through it. SetPage decides which bottom buttons are visible, while CheckButtonState decides
// which of the unlock buttons can be pressed, and it runs again whenever the balance changes.
ENGINE_COMPONENT(SkinScreenView);

namespace {

// Tests one bit of a page's set: for flags 5 (1 + 4), RewardedMoney and UnlockRandomRewarded are
// found and UnlockRandomMoney is not.
bool Has(int flags, SkinPageButtons button) {
    return (flags & int(button)) != 0;
}

} // namespace

void SkinScreenView::Link(Contexts& contexts, GameEntity entity) {
    ModalUiScreen::Link(contexts, entity);
    // Back to the first page before the rebuild, as an index left from the last opening could lie
    // beyond the new pages.
    _page = 0;
    entity.AddAnySkinCostListener(this);
    entity.AddAnyCurrencyListener(this);
    _skinPages.Reset();
    _skinPages.RenderPages();
    SetPage(0, true);
    UpdateCostText();
    AdRewardText->SetText("+" + std::to_string(contexts.config.skin().AdReward()));
}

// Kills a highlight still running first, so that closing the screen midway gives no skin and takes
// no money.
void SkinScreenView::OnDestroyed(GameEntity entity) {
    _unlockRandom.Kill();
    _contexts.game.CreateEntity().isSkinChangedTrackRequest(true);
    ModalUiScreen::OnDestroyed(entity);
}

void SkinScreenView::Update() {
    // Not while pages slide, so that neither waits for the other.
    if (!_turning.IsTurning()) {
        _skinPages.BuildBeside(_page);
    }
}

// Accepts an index out of range: with 3 pages, 3 becomes 2 and -1 becomes 0. A swipe past either
// end thus lands on the page already shown, which is placed again and not slid.
void SkinScreenView::SetPage(int page, bool initial) {
    if (_skinPages.Count() == 0) {
        return;
    }
    _turning.ShowTabStrip(page);
    _turning.Complete();
    const int oldPage = _page;
    _page = std::clamp(page, 0, _skinPages.Count() - 1);
    // The page may be reached before BuildBeside got to it, for instance by a tab further away, so
    // its cells are made here if it has none.
    _skinPages.BuildGrid(_page);
    UpdateCostText();

    const bool isBarShownNow = _turning.ShowBar(oldPage, _page);
    CheckButtonState();
    Title->SetText(_contexts.app.localization().value->Item(GetSkinPage().LocalizedName));

    const int flags = _skinPages.Buttons(_page);
    GetMoneyThroughAdsButton->gameObject().SetActive(Has(flags, SkinPageButtons::RewardedMoney));
    UnlockRandomMoneyButton->gameObject().SetActive(Has(flags, SkinPageButtons::UnlockRandomMoney));
    UnlockRandomRewardedButton->gameObject().SetActive(Has(flags, SkinPageButtons::UnlockRandomRewarded));

    if (initial || oldPage == _page) {
        _turning.Place(_page);
        return;
    }
    _turning.Slide(oldPage, _page, isBarShownNow);
}

// A type without a cost entity leaves the label's text as it was.
void SkinScreenView::UpdateCostText() {
    if (_skinPages.Count() == 0) {
        return;
    }
    const GameEntity cost = _contexts.game.GetEntityWithSkinCost(GetSkinPage().Type);
    if (cost) {
        SkinCostText->SetText(std::to_string(cost.skinCost().Value));
    }
}

// Costs are kept per skin type, so a change for another page's type must not overwrite the price
// shown.
void SkinScreenView::OnAnySkinCost(GameEntity, const std::string& type, int value) {
    if (_skinPages.Count() != 0 && type == GetSkinPage().Type) {
        SkinCostText->SetText(std::to_string(value));
    }
}

// A balance equal to the price is enough; without a cost entity or a balance the answer is no. It
// needs a shown page, which CheckButtonState makes sure of before calling.
bool SkinScreenView::HasEnoughMoney() const {
    const GameEntity cost = _contexts.game.GetEntityWithSkinCost(GetSkinPage().Type);
    return cost && _contexts.game.hasCurrency() && _contexts.game.currency().Value >= cost.skinCost().Value;
}

// The money button needs both a locked money skin and the price in hand; the rewarded one needs
// only a locked skin of its kind. Locked skins are looked up anew at each call, so a button goes
// dead once the last one is given.
void SkinScreenView::CheckButtonState() {
    if (_skinPages.Count() == 0) {
        return;
    }
    const std::string& type = GetSkinPage().Type;
    const bool hasMoneySkin = !SkinService::GetLockedSkins(type, SkinUnlockType::Money).empty();
    const bool hasRewardedSkin = !SkinService::GetLockedSkins(type, SkinUnlockType::RewardedRandom).empty();
    UnlockRandomMoneyButton->GetUiElement().SetIsEnabled(hasMoneySkin && HasEnoughMoney());
    UnlockRandomRewardedButton->GetUiElement().SetIsEnabled(hasRewardedSkin);
}

void SkinScreenView::AddListeners() {
    UnlockRandomMoneyButton->AddClickListener({this, [this](UiButtonBase&) { OnUnlockRandomMoney(); }});
    UnlockRandomRewardedButton->AddClickListener({this, &SkinScreenView::OnUnlockRandomRewarded});
    GetMoneyThroughAdsButton->AddClickListener({this, &SkinScreenView::OnGetMoneyThroughAds});
}

void SkinScreenView::RemoveListeners() {
    UnlockRandomMoneyButton->RemoveAllClickListeners();
    UnlockRandomRewardedButton->RemoveAllClickListeners();
    GetMoneyThroughAdsButton->RemoveAllClickListeners();
}

// The unlock is passed as the video's callback, not started by the click itself, whereas the money
// button starts its unlock at once.
void SkinScreenView::OnUnlockRandomRewarded(UiButtonBase& button) {
    AdServiceUiButtonExtension::ShowRewardedVideo(
        button, "skin_unlock_rewarded_random",
        {this, [this] { UnlockRandomSkin(SkinUnlockType::RewardedRandom); }});
}

void SkinScreenView::OnGetMoneyThroughAds(UiButtonBase& button) {
    AdServiceUiButtonExtension::ShowRewardedVideo(button, "skin_get_money",
                                                  {this, &SkinScreenView::GetMoneyThroughAds});
}

void SkinScreenView::UnlockRandomSkin(SkinUnlockType unlockType) {
    _unlockRandom.UnlockRandomSkin(unlockType, _skinPages.Cells(_page));
}

// The particles start from the button's centre on screen and are only for show: the amount is
// added here, whatever they do.
void SkinScreenView::GetMoneyThroughAds() {
    const int reward = _contexts.config.skin().AdReward();
    const engine::Vec2 source = engine::ScreenRect(GetMoneyThroughAdsButton->rectTransform()).Center();
    _contexts.game.CreateEntity().AddStartFlyingParticles(FlyingParticleType::Currency, source,
                                                          _contexts.config.currency().FlyingMoneyParticles());
    // Paid into the balance at once, so the report tells the balance as it now stands.
    const int balance = _contexts.game.hasCurrency() ? _contexts.game.currency().Value : 0;
    // The sum stops at the largest int where a plain addition would overflow. A missing balance
    // counts as 0.
    _contexts.game.ReplaceCurrency(engine::SaturatingAdd(balance, reward));
    CheckButtonState();
    Payouts::Report<Coins>(_contexts.game, reward, {.Trigger = "rewarded_ad", .Details = ""}, 0);
}

} // namespace Tolvane
