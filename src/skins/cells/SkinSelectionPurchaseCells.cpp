// The cells that give a skin for coins or for a video.
#include "skins/cells/SkinSelectionPurchaseCells.h"

#include "ads/AdService.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "model/config/SkinConfig.h"
#include "ui/animations/RefusalShake.h"

namespace Tolvane {

ENGINE_COMPONENT(SkinSelectionBuyUnlockView);
ENGINE_COMPONENT(SkinSelectionRewardedUnlockView);
ENGINE_COMPONENT(SkinSelectionProgressUnlockView);

namespace {

/// The icon of a skin that a video gives: grey while it is out of reach, half so once it can be had.
void ShowRewardState(Contexts& contexts, GameEntity skin, engine::Image& icon,
                     const std::vector<engine::Ref<engine::GameObject>>& showObjects) {
    const ISkinConfig& config = contexts.config.skin();
    const bool isUnlocked = skin.isSkinUnlocked();
    const bool isUnlockable = skin.isSkinUnlockable();
    // Owned is tested first and wins over unlockable. A skin with only the unlockable flag gets
    // the middle material, and one with neither flag the locked one.
    icon.SetMaterial(isUnlocked     ? config.SkinProgressUnlockedIcon()
                     : isUnlockable ? config.SkinProgressUnlockableIcon()
                                    : config.SkinProgressLockedIcon());
    for (const engine::Ref<engine::GameObject>& object : showObjects) {
        // Needs both flags off: a skin that can be had already hides these objects, though it is
        // not owned yet.
        object->SetActive(!isUnlocked && !isUnlockable);
    }
}

} // namespace

void FlourishingSkinSelection::Awake() {
    SkinSelectionBase::Awake();
    // The buy button and the cell's own button both end in OnClicked, which is virtual, so one
    // override covers both taps.
    BuyButton->AddClickListener({this, &FlourishingSkinSelection::OnBuyButton});
    RotatorImage->gameObject().SetActive(false);
}

void FlourishingSkinSelection::OnDestroyed(GameEntity entity) {
    // Ends a flourish that is still running before the base handles the entity's end.
    _unlock.Complete();
    SkinSelectionBase::OnDestroyed(entity);
}

void FlourishingSkinSelection::Unlock() {
    // Owned is set before unlockable is cleared. The other way round the entity would for a moment
    // have neither flag, which ShowRewardState draws as out of reach.
    _linkedEntity.isSkinUnlocked(true);
    _linkedEntity.isSkinUnlockable(false);
    ApplySkin();
    PlayUnlockFlourish();
}

void FlourishingSkinSelection::PlayUnlockFlourish() {
    // An earlier flourish is ended before the rotator is shown again; later, its OnComplete could
    // hide the new one.
    _unlock.Complete();
    engine::CanvasGroup& rotator = *RotatorImage;
    rotator.gameObject().SetActive(true);
    rotator.SetAlpha(0);
    _view->Icon->SetMaterial(_contexts.config.skin().SkinProgressUnlockedIcon());
    // The ray fades in from 0 to 0.3 s, turns 180 degrees over the whole 2 s and fades out from
    // 1.7 s, so fade and turn end together.
    _unlock = engine::tween::Sequence(*this)
                  .Insert(0, engine::tween::Fade(rotator, 1, FadeSeconds))
                  .Insert(0, engine::tween::LocalRotateBy(rotator, {0, 0, TurnDegrees}, TurnSeconds)
                                 .WithEase(engine::Ease::Linear))
                  .Insert(TurnSeconds - FadeSeconds, engine::tween::Fade(rotator, 0, FadeSeconds))
                  .OnComplete([this] { RotatorImage->gameObject().SetActive(false); });
}

void SkinSelectionBuyUnlockView::Link(Contexts& contexts, GameEntity entity) {
    SkinSelectionBase::Link(contexts, entity);
    _currencyListener.Create(contexts).AddAnyCurrencyListener(this);
    // Price reads the linked entity, so this has to follow the base Link.
    CostLabel->SetText(std::to_string(Price()));
    UpdateButton();
}

void SkinSelectionBuyUnlockView::Unlink() {
    _currencyListener.Destroy();
    SkinSelectionBase::Unlink();
}

void SkinSelectionBuyUnlockView::OnClicked() {
    // A tap on an owned skin selects it here and ends at the next check, so it is never charged
    // again.
    SkinSelectionBase::OnClicked();
    if (IsUnlocked()) {
        return;
    }
    // A tap on the cell itself gets here even while the buy button is disabled for want of coins.
    if (!CanAfford()) {
        // The price on the button is what it waits for.
        ShakeNo(BuyButton);
        return;
    }
    // CanAfford has made sure that the currency exists and covers the price: 500 coins less a
    // price of 200 leave 300, and exactly 200 leave 0.
    _contexts.game.ReplaceCurrency(_contexts.game.currency().Value - Price());
    Unlock();
}

void SkinSelectionBuyUnlockView::UpdateUnlocked() {
    SkinSelectionBase::UpdateUnlocked();
    const ISkinConfig& config = _contexts.config.skin();
    // Unlike a video cell, a locked skin on sale never takes the locked material, since coins can
    // buy it at any time.
    _view->Icon->SetMaterial(IsUnlocked() ? config.SkinProgressUnlockedIcon()
                                          : config.SkinProgressUnlockableIcon());
    UpdateButton();
}

bool SkinSelectionBuyUnlockView::CanAfford() const {
    // Without a currency component nothing can be afforded, not even a skin whose price is 0.
    return _contexts.game.hasCurrency() && _contexts.game.currency().Value >= Price();
}

void SkinSelectionBuyUnlockView::UpdateButton() {
    if (_linkedEntity) {
        BuyButton->gameObject().SetActive(!IsUnlocked());
        // Too few coins leave the button visible but disabled; each currency change comes back
        // here and may enable it.
        BuyButton->GetUiElement().SetIsEnabled(!IsUnlocked() && CanAfford());
    }
}

void VideoSkinSelection::UpdateUnlocked() {
    SkinSelectionBase::UpdateUnlocked();
    ShowRewardState(_contexts, _linkedEntity, *_view->Icon, ShowObjects);
}

void VideoSkinSelection::ShowVideo(const std::string& placement) {
    AdService::Instance().ShowRewardedVideo(placement, {this, &VideoSkinSelection::OnVideo});
}

void VideoSkinSelection::OnVideo(bool wasWatched) {
    // The answer comes later than the tap: by then the cell may be unlinked or the skin owned by
    // another way, and Unlock reads the entity unchecked.
    if (wasWatched && _linkedEntity && !IsUnlocked()) {
        Unlock();
    }
}

void SkinSelectionRewardedUnlockView::OnClicked() {
    SkinSelectionBase::OnClicked();
    if (!IsUnlocked()) {
        ShowVideo("skin_unlock_rewarded");
    }
}

void SkinSelectionProgressUnlockView::Link(Contexts& contexts, GameEntity entity) {
    VideoSkinSelection::Link(contexts, entity);
    // The unlockable flag can change while the cell is shown, and either change redraws it through
    // UpdateUnlocked.
    entity.AddSkinUnlockableListener(this);
    entity.AddSkinUnlockableRemovedListener(this);
}

void SkinSelectionProgressUnlockView::Unlink() {
    if (_linkedEntity) {
        _linkedEntity.RemoveSkinUnlockableListener(this);
        _linkedEntity.RemoveSkinUnlockableRemovedListener(this);
    }
    VideoSkinSelection::Unlink();
}

void SkinSelectionProgressUnlockView::OnClicked() {
    SkinSelectionBase::OnClicked();
    // Until the skin is unlockable a tap on it does nothing, whereas the plain rewarded cell
    // offers its video at once.
    if (!IsUnlocked() && _linkedEntity.isSkinUnlockable()) {
        ShowVideo("unlock_progress_skin");
    }
}

void SkinSelectionProgressUnlockView::UpdateUnlocked() {
    VideoSkinSelection::UpdateUnlocked();
    // An owned skin hides the button even if its unlockable flag is still set, as it is midway
    // through Unlock.
    const bool isOffered = !IsUnlocked() && _linkedEntity.isSkinUnlockable();
    BuyButton->gameObject().SetActive(isOffered);
    BuyButton->GetUiElement().SetIsEnabled(_linkedEntity.isSkinUnlockable());
}

} // namespace Tolvane
