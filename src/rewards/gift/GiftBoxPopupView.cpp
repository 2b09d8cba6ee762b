// The gift that a full bar brings: opened by video or for free, or passed up; revealed, paid and reported.
#include "ads/AdService.h"
#include "analytics/TrackingService.h"
#include "economy/Grants.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "model/config/BrevanorConfig.h"
#include "rewards/gift/GiftBoxView.h"
#include "rewards/gift/GiftPieces.h"
#include "rewards/gift/GiftRewards.h"
#include "services/localization/Localization.h"
#include "ui/modals/ModalUiPopup.h"

#include <map>

namespace Tolvane {

namespace tween = engine::tween;
using engine::CanvasGroup;
using engine::Vec3;

class GiftBoxPopupView : public ModalUiPopup, public IModalDelegate {
public:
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
        _reward = {};
        _isRewarded = false;
        _isClosed = false;
        _isSettled = false;
        _isOpening = false;
        MultiplierLabel->SetText(
            _contexts.app.localization().value->CurrencyMultiplier(std::to_string(HammerMultiplier())));

        // The way out comes last, so that the gift is seen first.
        LoseGiftButton->gameObject().RequireComponent<CanvasGroup>().SetAlpha(0);
        Lower(*LoseGiftButton);
        UiButton& offer = GiftIndex() == 0 || allFree ? *GetGiftFreeButton : *GetGiftButton;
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

    void RemoveListeners() override {
        const std::initializer_list<UiButtonBase*> buttons{
            &*GetGiftButton, &*GetGiftFreeButton,        &*LoseGiftButton,
            &*BoxButton,     &*CollectBonusHammerButton, &*CollectHammerButton};
        for (UiButtonBase* button : buttons) {
            button->RemoveAllClickListeners();
        }
    }

    void OnDestroyed(GameEntity entity) override {
        ModalUiPopup::OnDestroyed(entity);
        _sequence.Kill();
    }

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
    engine::Ref<CanvasGroup> ShowBeforeComplete;
    engine::Ref<CanvasGroup> ShowOnComplete;
    float ShowDelay = 1.5F;
    float LoseGiftDelay = 1.9F;
    float UnwrapAnimationDuration = 1.5F;
    float GiftOpenAnimationDuration = 1;

    ENGINE_FIELDS_AFTER(ModalUiPopup, GiftBoxView, GetGiftButton, GetGiftFreeButton, LoseGiftButton,
                        BoxButton, CollectBonusHammerButton, CollectHammerButton, MultiplierLabel,
                        HammerAmountLabel, RewardText, RewardGroup, Icon, Flare, TapToContinueLable,
                        ShowBeforeComplete, ShowOnComplete, ShowDelay, LoseGiftDelay, UnwrapAnimationDuration,
                        GiftOpenAnimationDuration)

private:
    static constexpr float Drop = 50;
    static constexpr float FadeSeconds = 0.5F;
    static constexpr float ResultDelay = 1;
    static constexpr float HammerResultDelay = 1.8F;

    struct Reward {
        GiftBoxRewardType Type = GiftBoxRewardType::None;
        std::string Id;
        int Amount = 0;
    };

    void Awake() override {
        for (UiButton* button : {&*GetGiftButton, &*GetGiftFreeButton, &*LoseGiftButton}) {
            _rest[button] = button->rectTransform().AnchoredPosition();
        }
    }

    int GiftIndex() const { return _contexts.game.hasGiftIndex() ? _contexts.game.giftIndex().Value : 0; }
    int HammerMultiplier() const { return _contexts.config.brevanor().HammerMultiplier(); }
    bool IsFree() const {
        const IBrevanorConfig& config = _contexts.config.brevanor();
        return config.EnableProgressionSkinFree() ||
               (GiftIndex() == 0 && config.EnableFirstProgressionSkinFree());
    }

    void Lower(UiButton& button) {
        button.IsInteractable = false;
        const engine::Vec2 rest = _rest.at(&button);
        button.rectTransform().SetAnchoredPosition({rest.x, rest.y - Drop});
    }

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

    void OnBoxButton(UiButtonBase&) {
        if (_isRewarded) {
            Close();
            return;
        }
        IsFree() ? OnRvSuccess(true) : ShowGiftVideo();
        GiftBoxView->BoxBounce();
    }

    void OnRvSuccess(bool success) {
        if (!success || _isOpening) {
            return;
        }
        _isOpening = true;
        for (UiButton* button : {&*GetGiftButton, &*GetGiftFreeButton, &*LoseGiftButton}) {
            button->gameObject().SetActive(false);
        }
        BoxButton->IsInteractable = false;
        _sequence.Kill();
        _sequence = GiftRewards::OpenBox(this, *GiftBoxView, *ShowBeforeComplete,
                                         UnwrapAnimationDuration + GiftOpenAnimationDuration,
                                         [this] { RevealAndCollectGift(); });
    }

    void RevealAndCollectGift();
    void Settle();
    void Close();
    void OnBonusHammerCollect(UiButtonBase&);
    void OnBonusHammerVideo(bool completed);
    engine::Vec2 IconPosition() const { return engine::ScreenRect(Icon->rectTransform()).Center(); }

    Reward _reward;
    bool _isOpening = false;
    bool _isRewarded = false;
    bool _isClosed = false;
    bool _isSettled = false;
    engine::Tween _sequence;
    std::map<const UiButton*, engine::Vec2> _rest;
};

void GiftBoxPopupView::RevealAndCollectGift() {
    using namespace GameContextCurrencyExtensions;
    GameContext& game = _contexts.game;
    const IBrevanorConfig& config = _contexts.config.brevanor();
    const Localization& texts = *_contexts.app.localization().value;
    GiftRewards::PlayRewardSound(_contexts);
    const GiftBoxSetupComponent& setup = game.giftBoxSetup();
    _reward = {setup.RewardType, setup.RewardId, setup.RewardAmount};
    const std::string details = "lvl_" + std::to_string(LevelService::CurrentLevel());
    switch (_reward.Type) {
    case GiftBoxRewardType::Coin:
        Icon->SetSprite(config.CurrencySprite());
        TrackingService::Instance().TrackCurrencyReceived(
            "gift_box", _reward.Amount, engine::SaturatingAdd(game.currency().Value, _reward.Amount), details,
            "SoftCurrency");
        CollectCurrencyAt(game, IconPosition(), _reward.Amount);
        RewardText->SetText(texts.GiftBoxCurrencyReward(std::to_string(_reward.Amount)));
        break;
    case GiftBoxRewardType::Puzzle:
        Icon->SetSprite(config.PuzzleSprite());
        GiftRewards::OfferPiece(game, setup.PuzzleIndexData, setup.PuzzlePiece, "gift_box");
        break;
    case GiftBoxRewardType::Skin: {
        const SkinData& skin = GiftRewards::RequireSkin(_reward.Id);
        Icon->SetSprite(GiftRewards::IconOf(skin));
        GiftRewards::GiveSkin(game, skin);
        RewardText->SetText(GiftRewards::UnlockedText(texts, skin));
        break;
    }
    case GiftBoxRewardType::Hammer:
        Icon->SetSprite(config.HammerSprite());
        TrackingService::Instance().TrackCurrencyReceived(
            "gift_box", _reward.Amount, engine::SaturatingAdd(game.hammer().Value, _reward.Amount), details,
            "hammer");
        HammerAmountLabel->SetText(std::to_string(_reward.Amount));
        RewardText->SetText(texts.GiftBoxHammerReward(std::to_string(_reward.Amount)));
        break;
    default:
        throw engine::Error("A gift cannot pay a reward of type {}", static_cast<int>(_reward.Type));
    }
    // What is granted now is stored now: a game killed before the close does not offer this gift again.
    // Hammers are paid at the close, and a piece is only offered until the puzzle popup places it, so a game
    // that stops first offers those gifts again.
    if (_reward.Type != GiftBoxRewardType::Hammer && _reward.Type != GiftBoxRewardType::Puzzle) {
        Settle();
    }

    GiftRewards::ShowRewardParts(*ShowBeforeComplete, *ShowOnComplete, RewardGroup->gameObject(),
                                 Flare->gameObject(), Icon->gameObject());
    _sequence.CompleteAndKill();
    _sequence = GiftRewards::Reveal(tween::Sequence(this), *RewardGroup, *Flare, RewardText->transform(),
                                    Icon->transform())
                    .AppendCallback([this] { _isRewarded = true; });
    if (_reward.Type == GiftBoxRewardType::Hammer) {
        BoxButton->gameObject().SetActive(false);
        TapToContinueLable->gameObject().SetActive(false);
        ShowHammerButtons(true);
        ShowOnComplete->SetAlpha(1);
        for (UiButton* button : {&*CollectBonusHammerButton, &*CollectHammerButton}) {
            auto& face = button->gameObject().RequireComponent<CanvasGroup>();
            face.SetAlpha(0);
            button->IsInteractable = false;
            _sequence.Append(tween::Fade(face, 1, FadeSeconds)).AppendCallback([button] {
                button->IsInteractable = true;
            });
        }
    } else {
        ShowHammerButtons(false);
        _sequence.AppendCallback([this] { BoxButton->IsInteractable = true; })
            .AppendInterval(1)
            .Append(tween::Fade(*ShowOnComplete, 1, FadeSeconds));
    }
}

void GiftBoxPopupView::Settle() {
    if (std::exchange(_isSettled, true)) {
        return;
    }
    GameContext& game = _contexts.game;
    if (_reward.Type != GiftBoxRewardType::None) {
        game.ReplaceGiftIndex(engine::SaturatingAdd(GiftIndex(), 1));
    }
    game.ReplaceGiftProgress(0);
    if (_reward.Type == GiftBoxRewardType::Puzzle) {
        // Spent, but placed only by the puzzle popup that follows: until then the piece is owed.
        const GiftBoxSetupComponent& setup = game.giftBoxSetup();
        game.ReplaceGiftPiece(
            GiftPieces::Text(setup.PuzzleIndexData, setup.PuzzlePiece, "gift_box", "rewarded"));
    }
}

void GiftBoxPopupView::Close() {
    if (std::exchange(_isClosed, true)) {
        return;
    }
    _sequence.Kill();
    GiftBoxView->LostGiftBox();
    _sequence = tween::Sequence(this).Join(tween::Fade(*ShowOnComplete, 0, FadeSeconds));
    // A gift that was revealed counts as taken; one passed up reports no reward.
    const bool rewarded = _reward.Type != GiftBoxRewardType::None;
    TrackingService::Instance().TrackGiftBox(_reward.Type, _reward.Id, "normal", _reward.Amount,
                                             engine::SaturatingAdd(LevelService::CompletedLevels(), 1),
                                             rewarded);
    float delay = ResultDelay;
    if (_reward.Type == GiftBoxRewardType::Hammer) {
        GameContextHammerExtensions::CollectHammerAt(_contexts.game, IconPosition(), _reward.Amount);
        delay = HammerResultDelay;
    }
    Settle();
    const Reward reward = _reward;
    _sequence.InsertCallback(delay, [this, reward, rewarded] {
        _contexts.game.ReplaceGiftBoxResult(reward.Id, rewarded, reward.Type, reward.Amount);
        if (gameObject().ActiveInHierarchy()) {
            DestroyLinkedEntity();
        }
    });
}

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
    _reward.Amount = engine::SaturateToInt(static_cast<double>(_reward.Amount) * HammerMultiplier());
    RewardText->SetText(
        _contexts.app.localization().value->GiftBoxHammerReward(std::to_string(_reward.Amount)));
    Close();
}

ENGINE_COMPONENT(GiftBoxPopupView);

} // namespace Tolvane
