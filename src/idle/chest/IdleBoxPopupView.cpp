// The idle world's chest: opened for free once the stars cover it, it rolls one reward, pays it, and takes
// the chest's stars in the same moment.
#include "idle/chest/IdleBoxPopupView.h"

#include "app/random/RandomService.h"
#include "economy/Payouts.h"
#include "economy/RewardDraws.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "idle/IdleService.h"
#include "levels/LevelService.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/IdleConfig.h"
#include "puzzles/rewards/PuzzleService.h"
#include "rewards/gift/GiftBoxView.h"
#include "rewards/gift/GiftRewards.h"
#include "services/localization/Localization.h"
#include "skins/SkinService.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

namespace tween = engine::tween;

namespace {

/// The bands of a chest's roll, in the order in which they are summed.
enum ChestBand { CoinBand, PuzzleBand, SkinBand };

} // namespace

// Runs the chest popup from the first tap to its removal. Show resets all state and brings the
// button in; a tap on the box starts the opening animation, whose end draws the reward, pays it
// and charges the stars in one go before the reveal plays. Once the reveal is over the box takes
// taps again, and the next one closes the popup. One tween field carries every stage, so each
// stage kills its predecessor, and flags keep opening, charging and closing from happening twice.
// Collecting all income stays blocked from Show until the popup closes or is destroyed.
const SkinData* IdleBoxPopupView::HasSuperMysteryBoxSkin() {
    // The list comes in unlock order, equal orders in the catalogue's.
    const SkinList<> skins = SkinService::GetLockedSkins(
        SkinUnlockType::SuperMysteryBox, [](GameEntity skin) { return !skin.isSkinUnlockable(); });
    return skins.empty() ? nullptr : skins.front().get();
}

void IdleBoxPopupView::Awake() {
    ModalUiPopup::Awake();
    // Taken before Show shifts the button. Show looks this entry up with at(), which throws if it
    // is missing, so Awake has to run first.
    _initialPositions[&GetGiftButton->rectTransform()] = GetGiftButton->rectTransform().AnchoredPosition();
}

void IdleBoxPopupView::Show(Completion onComplete) {
    // Blocked before anything is shown; ReleaseCollectAll is the counterpart.
    _contexts.game.isIdleCollectAllBlock(true);
    ModalUiPopup::Show(std::move(onComplete));
    GiftBoxView->IsRotate = true;
    _showTween.Kill();
    ShowBeforeComplete->gameObject().SetActive(true);
    ShowBeforeComplete->SetAlpha(1);
    ShowOnComplete->gameObject().SetActive(false);
    ShowOnComplete->SetAlpha(0);
    Openable->gameObject().SetActive(false);
    GetGiftButton->gameObject().SetActive(true);
    RewardGroup->gameObject().SetActive(false);
    BoxButton->IsInteractable = true;
    if (LoseGiftButton) {
        LoseGiftButton->gameObject().SetActive(true);
    }
    // The flags and the last reward are cleared so that a popup shown again starts as a closed,
    // unpaid chest.
    _isOpening = false;
    _isRewarded = false;
    _isPaid = false;
    _closed = false;
    _rewardType = GiftBoxRewardType::None;
    _rewardAmount = 0;
    _rewardId.clear();

    engine::RectTransform& button = GetGiftButton->rectTransform();
    auto& face = GetGiftButton->gameObject().RequireComponent<engine::CanvasGroup>();
    const engine::Vec2 rest = _initialPositions.at(&button);
    face.SetAlpha(0);
    button.SetAnchoredPosition({rest.x, rest.y - Drop});
    GetGiftButton->IsInteractable = false;
    // Times given to Insert count from the start of the sequence. Fade and rise therefore run
    // together after ShowDelay, and the button takes taps only when both are done.
    _showTween =
        tween::Sequence(this)
            .Insert(ShowDelay, tween::Fade(face, 1, FadeSeconds))
            .InsertCallback(ShowDelay + FadeSeconds, [this] { GetGiftButton->IsInteractable = true; })
            .Insert(ShowDelay, tween::AnchoredMove(button, rest, FadeSeconds));
}

void IdleBoxPopupView::AddListeners() {
    GetGiftButton->AddClickListener({this, &IdleBoxPopupView::OnGetGift});
    BoxButton->AddClickListener({this, &IdleBoxPopupView::OnBoxButton});
    if (LoseGiftButton) {
        LoseGiftButton->AddClickListener({this, &IdleBoxPopupView::OnLoseGift});
    }
}

void IdleBoxPopupView::RemoveListeners() {
    GetGiftButton->RemoveAllClickListeners();
    BoxButton->RemoveAllClickListeners();
    if (LoseGiftButton) {
        LoseGiftButton->RemoveAllClickListeners();
    }
}

void IdleBoxPopupView::OnDestroyed(GameEntity entity) {
    ModalUiPopup::OnDestroyed(entity);
    _showTween.Kill();
    // However the popup goes, also with the game torn down under it, collect-all is free again.
    ReleaseCollectAll();
}

// Called on closing and again on destruction; the check makes the second call leave the flag
// alone.
void IdleBoxPopupView::ReleaseCollectAll() {
    if (_contexts.game.isIdleCollectAllBlock()) {
        _contexts.game.isIdleCollectAllBlock(false);
    }
}

// The first tap opens the chest without a video. After the reveal has set _isRewarded, the same
// button closes the popup.
void IdleBoxPopupView::OnBoxButton(UiButtonBase&) {
    if (_isRewarded) {
        Close();
        return;
    }
    OnRvSuccess(true);
    GiftBoxView->BoxBounce();
}

void IdleBoxPopupView::OnLoseGift(UiButtonBase&) {
    // Once the box is opening the reward is on its way, and it is paid in full before the popup can go.
    if (!_isOpening) {
        Close();
    }
}

// A result that arrives while the box is already opening is dropped, so one showing of the popup
// draws one reward.
void IdleBoxPopupView::OnRvSuccess(bool success) {
    if (!success || _isOpening) {
        return;
    }
    _isOpening = true;
    Openable->gameObject().SetActive(false);
    GetGiftButton->gameObject().SetActive(false);
    if (LoseGiftButton) {
        LoseGiftButton->gameObject().SetActive(false);
    }
    // The entrance may still be running when the box is tapped. Left alone, its callback would
    // make the gift button interactable again.
    _showTween.Kill();
    BoxButton->IsInteractable = false;
    _showTween = GiftRewards::OpenBox(this, *GiftBoxView, *ShowBeforeComplete,
                                      UnwrapAnimationDuration + GiftOpenAnimationDuration,
                                      [this] { RevealAndCollectGift(); });
}

// Reward and charge are settled before any of the reveal plays, so an interrupted animation cannot
// leave a paid reward without its charge. GetReward also picks the icon, which has to be in place
// before the parts are shown.
void IdleBoxPopupView::RevealAndCollectGift() {
    GiftRewards::PlayRewardSound(_contexts);
    GetReward();
    ChargeChest();

    GiftRewards::ShowRewardParts(*ShowBeforeComplete, *ShowOnComplete, RewardGroup->gameObject(),
                                 Flare->gameObject(), Icon->gameObject());
    _showTween.CompleteAndKill();
    _showTween = GiftRewards::Reveal(tween::Sequence(this), RewardGroup->rectTransform(), *Flare,
                                     RewardText->transform(), Icon->transform())
                     .AppendCallback([this] { _isRewarded = true; });
    // For a puzzle piece the popup that claims it is opened after the reveal, and the wait keeps
    // the box from taking the closing tap too soon.
    if (_rewardType == GiftBoxRewardType::Puzzle) {
        _showTween
            .AppendCallback(
                [this] { ViewGameContextExtension::CreateAppPopup(_contexts.game, "PuzzlePopup"); })
            .AppendInterval(PuzzleWaitSeconds);
    }
    // Appended last for every kind of reward, so the box becomes tappable only after the steps
    // above. The closing fade-in follows one second later and does not hold up that tap.
    _showTween.AppendCallback([this] { BoxButton->IsInteractable = true; })
        .AppendInterval(1)
        .Append(tween::Fade(*ShowOnComplete, 1, FadeSeconds));
}

void IdleBoxPopupView::GetReward() {
    const IIdleConfig& config = _contexts.config.idle();
    const int band = RewardDraws::Band(RandomService::Game(), {config.IdleChestCoinPercentage(),
                                                               config.IdleChestPuzzlePiecePercentage(),
                                                               config.IdleChestWallSkinPercentage()});
    // Weights that sum to nothing draw 0, which lies past every empty band, in the skin's.
    if (band == CoinBand) {
        GiveCoins();
        return;
    }
    // The draw can land on something that has run out. A skin roll with no locked skin left tries
    // a puzzle piece, and if there is none either it pays coins, so the chest does not come up
    // empty.
    if (band != PuzzleBand) {
        if (const SkinData* const skin = HasSuperMysteryBoxSkin()) {
            GiveSkin(*skin);
            return;
        }
    }
    if (!GivePuzzlePiece()) {
        GiveCoins();
    }
}

void IdleBoxPopupView::GiveCoins() {
    GameContext& game = _contexts.game;
    const IIdleConfig& config = _contexts.config.idle();
    _rewardType = GiftBoxRewardType::Coin;
    _rewardId = "coin";
    _rewardAmount =
        RewardDraws::Amount(RandomService::Game(), config.FallbackCoinsMin(), config.FallbackCoinsMax());
    Icon->SetSprite(_contexts.config.brevanor().CurrencySprite());
    // Paid from the centre of the reward icon, under a source that names the chest and the current
    // level.
    Payouts::Pay<Coins>(game, _rewardAmount,
                        {"idle_gift_box", "lvl_" + std::to_string(LevelService::CurrentLevel())},
                        engine::ScreenRect(Icon->rectTransform()).Center());
    RewardText->SetText(
        _contexts.app.localization().value->GiftBoxCurrencyReward(std::to_string(_rewardAmount)));
}

// Returns false before changing anything when no piece is left, so the caller can still pay coins
// instead.
bool IdleBoxPopupView::GivePuzzlePiece() {
    const PuzzleReward reward = PuzzleService::GetRandomReward();
    if (!reward) {
        return false;
    }
    _rewardType = GiftBoxRewardType::Puzzle;
    // Pack, puzzle and piece joined in that order: pack 1, puzzle 4, piece 7 gives "1_4_7". The
    // same text is stored below as the pending piece.
    _rewardId = fmt::format("{}_{}_{}", reward.Puzzle->PackIndex, reward.Puzzle->PuzzleIndex, reward.Piece);
    _rewardAmount = 1;
    Icon->SetSprite(_contexts.config.brevanor().PuzzleSprite());
    GiftRewards::OfferPiece(_contexts.game, *reward.Puzzle, reward.Piece, "idle_gift_box");
    // Stored with the chest's charge, so that a game that ends before the puzzle popup claims the piece
    // offers it again at the next start.
    _contexts.game.ReplaceIdleChestPiece(_rewardId);
    return true;
}

void IdleBoxPopupView::GiveSkin(const SkinData& skin) {
    _rewardType = GiftBoxRewardType::Skin;
    _rewardId = skin.Id;
    _rewardAmount = 1;
    Icon->SetSprite(skin.Icon);
    GiftRewards::GiveSkin(_contexts.game, skin);
    RewardText->SetText(GiftRewards::UnlockedText(*_contexts.app.localization().value, skin));
}

void IdleBoxPopupView::ChargeChest() {
    // exchange returns the old value while setting the new one, so the first call goes on and a
    // later one returns here. Show sets the flag back for the next chest.
    if (std::exchange(_isPaid, true)) {
        return;
    }
    GameContext& game = _contexts.game;
    // The price is looked up with the count before this chest is added. With 3 chests claimed, the
    // cost for 3 is taken and the count then becomes 4.
    const int count = game.idleClaimedBoxCount().Value;
    game.ReplaceIdleStar(game.idleStar().Value - IdleService::GetRequiredStarForChest(count));
    // At the largest int the count stays where it is instead of overflowing.
    game.ReplaceIdleClaimedBoxCount(engine::SaturatingAdd(count, 1));
}

void IdleBoxPopupView::Close() {
    // A second tap during the closing animation stops here and cannot restart it.
    if (std::exchange(_closed, true)) {
        return;
    }
    GiftBoxView->LostGiftBox();
    _showTween.Kill();
    _showTween = tween::Sequence(this).Join(tween::Fade(*ShowOnComplete, 0, FadeSeconds));
    // Released at once, so collecting is free again while the popup is still fading.
    ReleaseCollectAll();
    // The entity is destroyed at CloseSeconds from the start of the sequence. Unscaled time lets
    // the popup finish closing even when game time is slowed or stopped.
    _showTween
        .InsertCallback(CloseSeconds,
                        [this] {
                            if (gameObject().ActiveInHierarchy()) {
                                DestroyLinkedEntity();
                            }
                        })
        .Unscaled();
}

ENGINE_COMPONENT(IdleBoxPopupView);

} // namespace Tolvane
