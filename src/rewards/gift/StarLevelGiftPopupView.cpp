// The star gift: the box opens for a tap and pays coins, a puzzle piece or a coin skin; then the gift rests.
#include "economy/Payouts.h"
#include "economy/RewardDraws.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "levels/stars/StarLevelRules.h"
#include "model/config/BrevanorConfig.h"
#include "puzzles/rewards/PuzzleService.h"
#include "rewards/gift/GiftBoxView.h"
#include "rewards/gift/GiftPieces.h"
#include "rewards/gift/GiftRewards.h"
#include "services/localization/Localization.h"
#include "skins/SkinService.h"
#include "ui/modals/ModalUiPopup.h"
#include "ui/views/ViewGameContextExtension.h"

#include <algorithm>

namespace Tolvane {

namespace tween = engine::tween;
using engine::CanvasGroup;
using engine::Ease;
using engine::Vec3;

// A tap on either button runs OnRvSuccess, which starts the box opening; when that ends,
// RevealAndCollectGift pays the reward, settles the gift and plays the reveal. BoxButton then has
// a second role: once _isRewarded is set, a tap on it closes the popup. _showTween holds in turn
// the entrance, the opening, the reveal and the closing fade, so stopping it stops whichever is
// under way.
class StarLevelGiftPopupView : public ModalUiPopup, public IModalDelegate {
public:
    // Puts the flags, the reward type and the visible parts back to their starting state, so the
    // same popup can be shown again after a gift was opened.
    void Show(Completion onComplete) override {
        ModalUiPopup::Show(std::move(onComplete));
        GiftBoxView->IsRotate = true;
        _showTween.Kill();
        ShowBeforeComplete->gameObject().SetActive(true);
        ShowBeforeComplete->SetAlpha(1);
        ShowOnComplete->SetAlpha(0);
        Openable->gameObject().SetActive(false);
        RewardGroup->gameObject().SetActive(false);
        GetGiftButton->gameObject().SetActive(true);
        // The box can be tapped from the start, while the button below becomes usable only after
        // its entrance.
        BoxButton->IsInteractable = true;
        _isRewarded = false;
        _isOpening = false;
        _closed = false;
        _rewardType = GiftBoxRewardType::None;

        auto& face = GetGiftButton->gameObject().RequireComponent<CanvasGroup>();
        face.SetAlpha(0);
        // Starts 50 units below its resting place and rises while it fades in. With the default
        // delay of 1.5 seconds the button can be tapped after 2 seconds, when the fade is
        // complete.
        GetGiftButton->rectTransform().SetAnchoredPosition({_initialPosition.x, _initialPosition.y - Drop});
        GetGiftButton->IsInteractable = false;
        _showTween = tween::Sequence(this)
                         .Insert(ShowDelay, tween::Fade(face, 1, FadeSeconds).OnComplete([this] {
                             GetGiftButton->IsInteractable = true;
                         }))
                         .Insert(ShowDelay, tween::AnchoredMove(GetGiftButton->rectTransform(),
                                                                _initialPosition, FadeSeconds));
    }

    void AddListeners() override {
        GetGiftButton->AddClickListener({this, &StarLevelGiftPopupView::OnGetGift});
        BoxButton->AddClickListener({this, &StarLevelGiftPopupView::OnBoxButton});
    }

    void RemoveListeners() override {
        GetGiftButton->RemoveAllClickListeners();
        BoxButton->RemoveAllClickListeners();
    }

    void OnDestroyed(GameEntity entity) override {
        ModalUiPopup::OnDestroyed(entity);
        // During the opening this also drops the reveal. Payment and settling both happen there,
        // so a popup destroyed before that point has done neither.
        _showTween.Kill();
    }

    engine::Ref<Tolvane::GiftBoxView> GiftBoxView;
    engine::Ref<UiButton> GetGiftButton;
    engine::Ref<UiButtonBase> BoxButton;
    engine::Ref<CanvasGroup> Openable;
    // Defaults in seconds. The last two are added together, so the reward appears 2.5 seconds
    // after the tap.
    float ShowDelay = 1.5F;
    float UnwrapAnimationDuration = 1.5F;
    float GiftOpenAnimationDuration = 1;
    engine::Ref<engine::RectTransform> RewardGroup;
    engine::Ref<UiImage> Icon;
    engine::Ref<engine::Transform> Flare;
    engine::Ref<UiLabel> RewardText;
    engine::Ref<CanvasGroup> ShowBeforeComplete;
    engine::Ref<CanvasGroup> ShowOnComplete;

    ENGINE_FIELDS_AFTER(ModalUiPopup, GiftBoxView, GetGiftButton, BoxButton, Openable, ShowDelay,
                        UnwrapAnimationDuration, GiftOpenAnimationDuration, RewardGroup, Icon, Flare,
                        RewardText, ShowBeforeComplete, ShowOnComplete)

private:
    static constexpr float Drop = 50;
    static constexpr float FadeSeconds = 0.5F;
    static constexpr float RevealScale = 1.1F;
    // Twice the closing fade, so the fade is over before the popup is removed.
    static constexpr float CloseDelay = 1;
    static constexpr float PuzzlePause = 1;

    // The resting place is read before Show moves the button; reading it later could pick up the
    // lowered position.
    void Awake() override { _initialPosition = GetGiftButton->rectTransform().AnchoredPosition(); }

    void OnGetGift(UiButtonBase&) { OnRvSuccess(true); }

    void OnBoxButton(UiButtonBase&) {
        if (_isRewarded) {
            Close();
            return;
        }
        OnRvSuccess(true);
        GiftBoxView->BoxBounce();
    }

    // Both buttons end up here, and _isOpening lets just one call through, so the gift is paid
    // once per showing. A call without success returns before the flag is set and leaves the gift
    // ready for another try.
    void OnRvSuccess(bool success) {
        if (!success || std::exchange(_isOpening, true)) {
            return;
        }
        Openable->SetAlpha(0);
        Openable->gameObject().SetActive(false);
        GetGiftButton->gameObject().SetActive(false);
        // The entrance may still be running if the box was tapped early, and its handle is about
        // to be replaced.
        _showTween.Kill();
        // Stays off until the reveal has played, so that a tap in between neither opens nor closes
        // anything.
        BoxButton->IsInteractable = false;
        _showTween = GiftRewards::OpenBox(this, *GiftBoxView, *ShowBeforeComplete,
                                          UnwrapAnimationDuration + GiftOpenAnimationDuration,
                                          [this] { RevealAndCollectGift(); });
    }

    void RevealAndCollectGift() {
        GiftRewards::PlayRewardSound(_contexts);
        // Has to come before SettleGift, which reads the reward type and the piece's text that are
        // set here.
        GetReward();
        // The gift is spent with its payment, so that a game killed now neither offers it again nor keeps
        // its stars.
        SettleGift();
        Icon->gameObject().SetActive(true);
        ShowBeforeComplete->gameObject().SetActive(false);
        ShowBeforeComplete->SetAlpha(1);
        ShowOnComplete->gameObject().SetActive(true);
        ShowOnComplete->SetAlpha(0);
        RewardGroup->gameObject().SetActive(true);
        auto& rewardFade = RewardGroup->gameObject().RequireComponent<CanvasGroup>();
        rewardFade.SetAlpha(0);
        Flare->gameObject().SetActive(true);
        Flare->SetLocalScale(Vec3(0));
        _showTween.CompleteAndKill();
        // The tweens run side by side for one second, and only then does _isRewarded turn the next
        // tap on the box into a close.
        _showTween =
            tween::Sequence(this)
                .Append(tween::Scale(*RewardGroup, RevealScale, 1).WithEase(Ease::OutElastic))
                .Join(tween::Fade(rewardFade, 1, FadeSeconds))
                .Join(tween::Scale(*Flare, 1, 0.2F))
                .Join(tween::Scale(RewardText->transform(), RevealScale, 1).WithEase(Ease::OutElastic))
                .Join(tween::Scale(Icon->transform(), RevealScale, 1).WithEase(Ease::OutElastic))
                .AppendCallback([this] { _isRewarded = true; });
        if (_rewardType == GiftBoxRewardType::Puzzle) {
            // The puzzle popup places the offered piece, and leads on to no level-complete popup.
            _showTween
                .AppendCallback([this] {
                    ViewGameContextExtension::CreateGamePopup(_contexts.game, "PuzzlePopup", true);
                })
                .AppendInterval(PuzzlePause);
        }
        // The box accepts taps again after 1 second, or after 2 for a puzzle piece because of the
        // added pause. One second later ShowOnComplete starts to fade in.
        _showTween.AppendCallback([this] { BoxButton->IsInteractable = true; })
            .AppendInterval(1)
            .Append(tween::Fade(*ShowOnComplete, 1, FadeSeconds));
    }

    void GetReward() {
        const IBrevanorConfig& config = _contexts.config.brevanor();
        // Band 0 is coins, 1 a puzzle piece and 2 a skin, in the order of the weights. A kind that
        // has run out falls through to the next: with band 2 and no skin left a piece is tried,
        // and without a piece coins are paid. Band 1 never tries a skin. Coins come last because
        // they need nothing to be in stock.
        const int band = RewardDraws::Band(RandomService::Game(), {config.StarLevelCoinsPercentage(),
                                                                   config.StarLevelPuzzlePercentage(),
                                                                   config.StarLevelSkinPercentage()});
        if (band == 0) {
            SetCoinReward();
            return;
        }
        // Weights that sum to nothing draw no band: the skin is tried first, then a piece, then coins.
        if (band != 1) {
            if (const SkinData* skin = nullptr; HasNextMoneySkin(skin)) {
                SetSkinReward(*skin);
                return;
            }
        }
        if (const PuzzleReward piece = PuzzleService::GetRandomReward()) {
            SetPuzzleReward(*piece.Puzzle, piece.Piece);
            return;
        }
        SetCoinReward();
    }

    /// The first locked coin skin that was not passed up, by unlock order.
    static bool HasNextMoneySkin(const SkinData*& skin) {
        SkinList<> skins = SkinService::GetLockedSkins(
            SkinUnlockType::Money, [](GameEntity skin) { return !skin.isSkinUnlockable(); });
        // The sort is stable, so skins with the same order keep their place in the list: of orders
        // 3, 1 and 1 the earlier of the two ones is chosen.
        std::stable_sort(skins.begin(), skins.end(),
                         [](const auto& a, const auto& b) { return a->UnlockOrder < b->UnlockOrder; });
        // The front of an empty list must not be read, so null stands for no skin left.
        skin = skins.empty() ? nullptr : skins.front().get();
        return skin != nullptr;
    }

    void SetCoinReward() {
        _rewardType = GiftBoxRewardType::Coin;
        const IBrevanorConfig& config = _contexts.config.brevanor();
        Icon->SetSprite(config.CurrencySprite());
        // Drawn once and kept, so that the amount paid and the amount in the text are the same.
        const int coins = RewardDraws::Amount(RandomService::Game(), config.StarLevelRewardCoinsMin(),
                                              config.StarLevelRewardCoinsMax());
        GameContext& game = _contexts.game;
        // The payout is given the centre of the icon on screen as its position, and the level in
        // its tracking: at level 12 the second string is "lvl_12".
        Payouts::Pay<Coins>(game, coins,
                            {"boss_chest", "lvl_" + std::to_string(LevelService::CurrentLevel())},
                            engine::ScreenRect(Icon->rectTransform()).Center());
        RewardText->SetText(_contexts.app.localization().value->GiftBoxCurrencyReward(std::to_string(coins)));
    }

    /// The piece is offered for the puzzle popup to place; the text stays as it was.
    void SetPuzzleReward(const PuzzleIndexData& index, int piece) {
        _rewardType = GiftBoxRewardType::Puzzle;
        Icon->SetSprite(_contexts.config.brevanor().PuzzleSprite());
        GiftRewards::OfferPiece(_contexts.game, index, piece, "boss_chest");
        // Only kept for now; SettleGift stores it. The place and the method match those of the
        // offer above, where "rewarded" is the default.
        _piece = GiftPieces::Text(index, piece, "boss_chest", "rewarded");
    }

    void SetSkinReward(const SkinData& skin) {
        _rewardType = GiftBoxRewardType::Skin;
        // Uses the skin's plain icon, not the override that GiftRewards::IconOf would prefer.
        Icon->SetSprite(skin.Icon);
        // Written before the skin is unlocked, so the tracking is already there when the unlock
        // flag is set.
        _contexts.game.ReplaceSkinUnlockTracking("boss_chest", "free");
        GiftRewards::GiveSkin(_contexts.game, skin);
        RewardText->SetText(GiftRewards::UnlockedText(*_contexts.app.localization().value, skin));
    }

    void SettleGift() {
        GameContext& game = _contexts.game;
        // With the cooldown on, the start time is stored before the status changes, so a reader of
        // the new status does not find an older time. Without it the gift goes straight back to
        // active.
        if (_contexts.config.brevanor().EnableStarLevelCooldown()) {
            game.ReplaceStarLevelCdStarTime(engine::Clock::Now());
            game.ReplaceStarLevelGiftStatus(StarLevelGiftStatus::Cooldown);
        } else {
            game.ReplaceStarLevelGiftStatus(StarLevelGiftStatus::Active);
        }
        // The stars go back to zero, and the number needed is worked out afresh.
        game.ReplaceStarAmount(0, StarLevelRules::StarsNeeded(_contexts));
        // Show does not clear _piece, so it can still hold the text of an earlier gift; the check
        // on the type keeps that from being stored with coins or a skin.
        if (_rewardType == GiftBoxRewardType::Puzzle) {
            // Spent with the gift, but placed only by the puzzle popup that follows: until then it is owed.
            game.ReplaceGiftPiece(_piece);
        }
    }

    void Close() {
        // The box can still be tapped during the closing fade, and further taps end here.
        if (std::exchange(_closed, true)) {
            return;
        }
        GiftBoxView->LostGiftBox();
        _showTween.Kill();
        _showTween = tween::Sequence(this).Join(tween::Fade(*ShowOnComplete, 0, FadeSeconds));
        // This call is not held in _showTween, so killing that does not cancel it. The popup may
        // therefore be gone or hidden by the time it runs, hence the check. It is unscaled, so a
        // changed time scale does not delay the closing.
        tween::DelayedCall(this, CloseDelay, [this] {
            if (gameObject().ActiveInHierarchy()) {
                DestroyLinkedEntity();
            }
        }).Unscaled();
    }

    // Resting place of GetGiftButton, taken once in Awake and used by each Show.
    engine::Vec2 _initialPosition{0};
    engine::Tween _showTween;
    // The three flags go up in the order opening, rewarded, closed, and only Show takes them down
    // again.
    bool _isRewarded = false;
    bool _isOpening = false;
    bool _closed = false;
    GiftBoxRewardType _rewardType = GiftBoxRewardType::None;
    // Text of the offered piece, carried from SetPuzzleReward to SettleGift, and meaningful only
    // while the reward type is Puzzle.
    std::string _piece;
};
ENGINE_COMPONENT(StarLevelGiftPopupView);

} // namespace Tolvane
