// The gift that a full bar brings: offered, opened by video or for free or passed up, revealed and closed.
#include "ads/AdService.h"
#include "analytics/TrackingService.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "model/config/BrevanorConfig.h"
#include "rewards/gift/GiftBoxPrize.h"
#include "rewards/gift/GiftBoxView.h"
#include "rewards/gift/GiftRewards.h"
#include "services/localization/Localization.h"
#include "ui/modals/ModalUiPopup.h"

#include <map>

namespace Tolvane {

namespace tween = engine::tween;
using engine::CanvasGroup;
using engine::Vec3;

/// Where a gift box popup stands. The steps follow each other in this order; the close may come at any.
enum class GiftStep {
    /// The offer is shown.
    Offered,
    /// The box opens.
    Opening,
    /// The prize has been given and makes its entrance.
    Revealing,
    /// The prize stands: a tap on the box closes.
    Revealed,
    Closed,
};

// Runs one showing of the gift from offer to close. _step says how far it has come and guards the
// late or repeated calls that taps and videos can make; _sequence holds the one animation in
// progress and is stopped before another takes its place. The prize stays empty until the reveal,
// so a close before that counts as passed up.
class GiftBoxPopupView : public ModalUiPopup, public IModalDelegate {
public:
    // Puts back everything that an earlier showing may have changed: the running sequence, both
    // fade groups, the buttons, the prize and the step. Anything a later step hides or disables
    // has to be restored here as well.
    void Show(Completion onComplete) override {
        ModalUiPopup::Show(std::move(onComplete));
        GiftBoxView->IsRotate = true;
        _sequence.Kill();
        ShowBeforeComplete->gameObject().SetActive(true);
        ShowBeforeComplete->SetAlpha(1);
        ShowOnComplete->SetAlpha(0);
        RewardGroup->gameObject().SetActive(false);
        BoxButton->IsInteractable = true;
        BoxButton->gameObject().SetActive(true);
        TapToContinueLable->gameObject().SetActive(true);

        const bool allFree = _contexts.config.brevanor().EnableProgressionSkinFree();
        const bool free = IsFree();
        GetGiftFreeButton->gameObject().SetActive(free);
        GetGiftButton->gameObject().SetActive(!free);
        LoseGiftButton->gameObject().SetActive(!free);
        ShowHammerButtons(false);
        // An empty prize has type None, which Close reads as a gift passed up. Without this a
        // second showing could close with the prize of the first.
        _prize = {};
        _step = GiftStep::Offered;
        MultiplierLabel->SetText(
            _contexts.app.localization().value->CurrencyMultiplier(std::to_string(HammerMultiplier())));

        // The way out comes last, so that the gift is seen first.
        LoseGiftButton->gameObject().RequireComponent<CanvasGroup>().SetAlpha(0);
        Lower(*LoseGiftButton);
        UiButton& offer = GiftIndex() == 0 || allFree ? *GetGiftFreeButton : *GetGiftButton;
        // The delays add up: with the defaults this button starts to rise 1.5 + 1.9 = 3.4 seconds
        // after the start and can be pressed half a second later, when its fade is done.
        _sequence = tween::Sequence(this).Insert(
            ShowDelay + LoseGiftDelay,
            Raise(*LoseGiftButton, LoseGiftButton->gameObject().RequireComponent<CanvasGroup>()));
        auto& offerFace = offer.gameObject().RequireComponent<CanvasGroup>();
        if (allFree && GiftIndex() > 0) {
            // Every gift is free: the button waits without an entrance.
            offerFace.SetAlpha(1);
            offer.IsInteractable = true;
        } else {
            offerFace.SetAlpha(0);
            Lower(offer);
            // The offer rises first, at 1.5 seconds by default, and takes presses from about 2.0
            // on. Until then Lower has switched it off, so that an unseen button cannot be
            // pressed.
            _sequence.Insert(ShowDelay, Raise(offer, offerFace));
        }
    }

    void AddListeners() override {
        GetGiftButton->AddClickListener({this, &GiftBoxPopupView::OnGetGift});
        GetGiftFreeButton->AddClickListener({this, &GiftBoxPopupView::OnGetGiftForFree});
        LoseGiftButton->AddClickListener({this, &GiftBoxPopupView::OnLoseGift});
        BoxButton->AddClickListener({this, &GiftBoxPopupView::OnBoxButton});
        CollectBonusHammerButton->AddClickListener({this, &GiftBoxPopupView::OnBonusHammerCollect});
        CollectHammerButton->AddClickListener({this, &GiftBoxPopupView::OnCollectHammer});
    }

    // Mirrors AddListeners: a button that gets a listener there has to be in this list too, or it
    // keeps its old one. The list uses the base type because the box is no UiButton.
    void RemoveListeners() override {
        const std::initializer_list<UiButtonBase*> buttons{
            &*GetGiftButton, &*GetGiftFreeButton,        &*LoseGiftButton,
            &*BoxButton,     &*CollectBonusHammerButton, &*CollectHammerButton};
        for (UiButtonBase* button : buttons) {
            button->RemoveAllClickListeners();
        }
    }

    // The callbacks in the sequence capture this view, so the sequence must not outlive it.
    void OnDestroyed(GameEntity entity) override {
        ModalUiPopup::OnDestroyed(entity);
        _sequence.Kill();
    }

    // The type carries its namespace because the field has the same name and hides it inside this
    // class.
    engine::Ref<Tolvane::GiftBoxView> GiftBoxView;
    engine::Ref<UiButton> GetGiftButton;
    engine::Ref<UiButton> GetGiftFreeButton;
    engine::Ref<UiButton> LoseGiftButton;
    engine::Ref<UiButtonBase> BoxButton;
    engine::Ref<UiButton> CollectBonusHammerButton;
    engine::Ref<UiButton> CollectHammerButton;
    engine::Ref<UiLabel> MultiplierLabel;
    engine::Ref<UiLabel> HammerAmountLabel;
    engine::Ref<UiLabel> RewardText;
    engine::Ref<engine::RectTransform> RewardGroup;
    engine::Ref<UiImage> Icon;
    engine::Ref<engine::Transform> Flare;
    engine::Ref<UiLabel> TapToContinueLable;
    // Visible while the gift is offered; its counterpart below starts transparent and appears with
    // the prize.
    engine::Ref<CanvasGroup> ShowBeforeComplete;
    engine::Ref<CanvasGroup> ShowOnComplete;
    float ShowDelay = 1.5F;
    // Seconds counted from the end of ShowDelay, not from the start of the showing.
    float LoseGiftDelay = 1.9F;
    // Added to GiftOpenAnimationDuration and passed to the opening as one length, 2.5 seconds by
    // default.
    float UnwrapAnimationDuration = 1.5F;
    float GiftOpenAnimationDuration = 1;

    ENGINE_FIELDS_AFTER(ModalUiPopup, GiftBoxView, GetGiftButton, GetGiftFreeButton, LoseGiftButton,
                        BoxButton, CollectBonusHammerButton, CollectHammerButton, MultiplierLabel,
                        HammerAmountLabel, RewardText, RewardGroup, Icon, Flare, TapToContinueLable,
                        ShowBeforeComplete, ShowOnComplete, ShowDelay, LoseGiftDelay, UnwrapAnimationDuration,
                        GiftOpenAnimationDuration)

private:
    // How far below its resting place a button starts its entrance.
    static constexpr float Drop = 50;
    static constexpr float FadeSeconds = 0.5F;
    // Seconds from the close to the result being published; hammers get the longer time below.
    static constexpr float ResultDelay = 1;
    static constexpr float HammerResultDelay = 1.8F;

    // Notes where the buttons rest before Show moves them. Taking the places once, not at each
    // showing, keeps the buttons from sinking by another Drop whenever the popup is reused.
    void Awake() override {
        for (UiButton* button : {&*GetGiftButton, &*GetGiftFreeButton, &*LoseGiftButton}) {
            _rest[button] = button->rectTransform().AnchoredPosition();
        }
    }

    // A game that has stored no index yet counts as being at its first gift, index 0.
    int GiftIndex() const { return _contexts.game.hasGiftIndex() ? _contexts.game.giftIndex().Value : 0; }
    int HammerMultiplier() const { return _contexts.config.brevanor().HammerMultiplier(); }
    // Decides between the free button and the video, and also what a tap on the box does, so the
    // two cannot disagree. With only the first-gift setting on, index 0 is free and index 1 needs
    // a video.
    bool IsFree() const {
        const IBrevanorConfig& config = _contexts.config.brevanor();
        return config.EnableProgressionSkinFree() ||
               (GiftIndex() == 0 && config.EnableFirstProgressionSkinFree());
    }

    // Works for the three buttons recorded in Awake alone: the lookup throws for another. The
    // target is computed from the resting place, so lowering twice moves the button no further.
    void Lower(UiButton& button) {
        button.IsInteractable = false;
        const engine::Vec2 rest = _rest.at(&button);
        button.rectTransform().SetAnchoredPosition({rest.x, rest.y - Drop});
    }

    // Counterpart of Lower: brings the button back to its resting place and lets it take presses
    // once the fade has ended.
    engine::Tween Raise(UiButton& button, CanvasGroup& group) {
        return tween::Sequence(this)
            .Append(tween::Fade(group, 1, FadeSeconds))
            .AppendCallback([&button] { button.IsInteractable = true; })
            .Join(tween::AnchoredMove(button.rectTransform(), _rest.at(&button), FadeSeconds));
    }

    void ShowHammerButtons(bool isShown) {
        CollectBonusHammerButton->gameObject().SetActive(isShown);
        CollectHammerButton->gameObject().SetActive(isShown);
    }

    void OnGetGift(UiButtonBase&) { ShowGiftVideo(); }
    void OnGetGiftForFree(UiButtonBase&) { OnRvSuccess(true); }
    void OnLoseGift(UiButtonBase&) { Close(); }
    void OnCollectHammer(UiButtonBase&) { Close(); }

    void ShowGiftVideo() {
        // A video that is not completed leaves the offer as it was.
        AdService::Instance().ShowRewardedVideo("gift_box", {this, &GiftBoxPopupView::OnRvSuccess});
    }

    // The box has two meanings: during the offer it does what the visible offer button does, and
    // after the reveal it closes the popup. Taps during the opening or the prize's entrance do
    // nothing.
    void OnBoxButton(UiButtonBase&) {
        if (_step == GiftStep::Revealed) {
            Close();
            return;
        }
        if (_step != GiftStep::Offered) {
            return;
        }
        IsFree() ? OnRvSuccess(true) : ShowGiftVideo();
        GiftBoxView->BoxBounce();
    }

    // Both the video and the free way arrive here. The step moves on at once, so a second success,
    // say from a box tap and a button press together, finds it past Offered and cannot open the
    // gift again.
    void OnRvSuccess(bool success) {
        // A video that ends after the gift was passed up opens nothing.
        if (!success || _step != GiftStep::Offered) {
            return;
        }
        _step = GiftStep::Opening;
        for (UiButton* button : {&*GetGiftButton, &*GetGiftFreeButton, &*LoseGiftButton}) {
            button->gameObject().SetActive(false);
        }
        // The box stays off until the prize has made its entrance; a hammer prize hides it
        // instead.
        BoxButton->IsInteractable = false;
        // Stops a late entrance, such as the pass-up button still waiting for its 3.4 seconds,
        // from playing on into the opening.
        _sequence.Kill();
        _sequence = GiftRewards::OpenBox(this, *GiftBoxView, *ShowBeforeComplete,
                                         UnwrapAnimationDuration + GiftOpenAnimationDuration,
                                         [this] { RevealAndCollectGift(); });
    }

    void RevealAndCollectGift();
    /// The prize's icon and words.
    void ShowPrize();
    void Close();
    void OnBonusHammerCollect(UiButtonBase&);
    void OnBonusHammerVideo(bool completed);
    engine::Vec2 IconPosition() const { return engine::ScreenRect(Icon->rectTransform()).Center(); }

    GiftBoxPrize _prize;
    GiftStep _step = GiftStep::Offered;
    // Holds in turn the offer's entrance, the opening, the reveal and the close.
    engine::Tween _sequence;
    // Resting place of each button that Lower and Raise move, filled in Awake.
    std::map<const UiButton*, engine::Vec2> _rest;
};

// Reached when the opening ends. The prize is read from the setup, shown and then given before its
// entrance plays, so the animation decides nothing about what the player receives.
void GiftBoxPopupView::RevealAndCollectGift() {
    GiftRewards::PlayRewardSound(_contexts);
    // From here on Close sees a taken gift, whereas before this line it sees one passed up.
    _prize = GiftBoxPrize::Chosen(_contexts.game);
    ShowPrize();
    _prize.Reveal(_contexts.game, IconPosition());
    _step = GiftStep::Revealing;

    GiftRewards::ShowRewardParts(*ShowBeforeComplete, *ShowOnComplete, RewardGroup->gameObject(),
                                 Flare->gameObject(), Icon->gameObject());
    _sequence.CompleteAndKill();
    // The step becomes Revealed after the entrance has played. The branches below append to this
    // same sequence, so what they switch on comes later than that step.
    _sequence = GiftRewards::Reveal(tween::Sequence(this), *RewardGroup, *Flare, RewardText->transform(),
                                    Icon->transform())
                    .AppendCallback([this] { _step = GiftStep::Revealed; });
    // Hammers are not closed by tapping the box: the player chooses between collecting them and a
    // video that multiplies them, so the box and its hint give way to two buttons.
    if (_prize.Type == GiftBoxRewardType::Hammer) {
        BoxButton->gameObject().SetActive(false);
        TapToContinueLable->gameObject().SetActive(false);
        ShowHammerButtons(true);
        ShowOnComplete->SetAlpha(1);
        for (UiButton* button : {&*CollectBonusHammerButton, &*CollectHammerButton}) {
            auto& face = button->gameObject().RequireComponent<CanvasGroup>();
            face.SetAlpha(0);
            button->IsInteractable = false;
            // Appending makes the buttons appear one after the other: the bonus button fades in
            // during the first half second, the plain one during the next, and each takes presses
            // when its own fade ends.
            _sequence.Append(tween::Fade(face, 1, FadeSeconds)).AppendCallback([button] {
                button->IsInteractable = true;
            });
        }
    } else {
        ShowHammerButtons(false);
        // The box can be tapped as soon as the entrance is over; the closing group begins to fade
        // in a second later, so a quick player need not wait for it.
        _sequence.AppendCallback([this] { BoxButton->IsInteractable = true; })
            .AppendInterval(1)
            .Append(tween::Fade(*ShowOnComplete, 1, FadeSeconds));
    }
}

void GiftBoxPopupView::ShowPrize() {
    const IBrevanorConfig& config = _contexts.config.brevanor();
    const Localization& texts = *_contexts.app.localization().value;
    switch (_prize.Type) {
    case GiftBoxRewardType::Coin:
        Icon->SetSprite(config.CurrencySprite());
        RewardText->SetText(texts.GiftBoxCurrencyReward(std::to_string(_prize.Amount)));
        break;
    case GiftBoxRewardType::Puzzle:
        Icon->SetSprite(config.PuzzleSprite());
        break;
    case GiftBoxRewardType::Skin: {
        // For a skin the prize's id names the skin, and its icon and text are both taken from that
        // entry.
        const SkinData& skin = GiftRewards::RequireSkin(_prize.Id);
        Icon->SetSprite(GiftRewards::IconOf(skin));
        RewardText->SetText(GiftRewards::UnlockedText(texts, skin));
        break;
    }
    case GiftBoxRewardType::Hammer:
        Icon->SetSprite(config.HammerSprite());
        HammerAmountLabel->SetText(std::to_string(_prize.Amount));
        RewardText->SetText(texts.GiftBoxHammerReward(std::to_string(_prize.Amount)));
        break;
    // A type without a case shows nothing here; the call to Reveal that follows throws for it.
    default:
        break;
    }
}

// Every way out ends here: passing up, tapping the revealed box, collecting hammers and a
// completed bonus video. Swapping the step first makes a second call return at once, so the gift
// is reported and paid a single time.
void GiftBoxPopupView::Close() {
    if (std::exchange(_step, GiftStep::Closed) == GiftStep::Closed) {
        return;
    }
    _sequence.Kill();
    GiftBoxView->LostGiftBox();
    _sequence = tween::Sequence(this).Join(tween::Fade(*ShowOnComplete, 0, FadeSeconds));
    // A gift that was revealed counts as taken; one passed up reports no reward.
    const bool rewarded = _prize.IsTaken();
    // Reports the level after the completed ones, so 7 completed levels give 8; the saturating sum
    // stays at the largest int instead of overflowing.
    TrackingService::Instance().TrackGiftBox(_prize.Type, _prize.Id, "normal", _prize.Amount,
                                             engine::SaturatingAdd(LevelService::CompletedLevels(), 1),
                                             rewarded);
    // Hammers are paid here with the amount as it stands now, so a bonus has to be applied before
    // Close is called.
    _prize.Close(_contexts.game, IconPosition());
    const float delay = _prize.Type == GiftBoxRewardType::Hammer ? HammerResultDelay : ResultDelay;
    // The callback runs later, so it carries its own copy of the prize as it was at the close.
    const GiftBoxPrize prize = _prize;
    // The delay counts from the start of this sequence, not from the end of the fade: coins
    // publish their result after 1 second, hammers after 1.8. The result is stored before the
    // popup's entity is destroyed.
    _sequence.InsertCallback(delay, [this, prize, rewarded] {
        _contexts.game.ReplaceGiftBoxResult(prize.Id, rewarded, prize.Type, prize.Amount);
        if (gameObject().ActiveInHierarchy()) {
            DestroyLinkedEntity();
        }
    });
}

// The buttons disappear while the video is asked for, so that the hammers cannot be collected
// meanwhile. The last argument treats the other outcome like an uncompleted video and brings the
// buttons back.
void GiftBoxPopupView::OnBonusHammerCollect(UiButtonBase&) {
    ShowHammerButtons(false);
    AdService::Instance().ShowRewardedVideo("giftbox_hammer", {this, &GiftBoxPopupView::OnBonusHammerVideo},
                                            {this, [this] { OnBonusHammerVideo(false); }});
}

void GiftBoxPopupView::OnBonusHammerVideo(bool completed) {
    if (!completed) {
        // The player keeps both ways on.
        ShowHammerButtons(true);
        return;
    }
    // Multiplied as double and then clamped, so a large prize cannot overflow an int. With a
    // multiplier of 3, 5 hammers become 15, and Close pays and reports those 15.
    _prize.Amount = engine::SaturateToInt(static_cast<double>(_prize.Amount) * HammerMultiplier());
    RewardText->SetText(
        _contexts.app.localization().value->GiftBoxHammerReward(std::to_string(_prize.Amount)));
    Close();
}

ENGINE_COMPONENT(GiftBoxPopupView);

} // namespace Tolvane
