// The prize of a spin: revealed, then collected, or for hammers multiplied by a video.
#include "ads/AdService.h"
#include "economy/Payouts.h"
#include "economy/RewardDraws.h"
#include "economy/balances/BalanceKinds.h"
#include "economy/balances/GainReports.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "model/config/BrevanorConfig.h"
#include "model/values/SkinData.h"
#include "puzzles/rewards/PuzzleService.h"
#include "rewards/gift/GiftPieces.h"
#include "rewards/gift/GiftRewards.h"
#include "rewards/gumball/GumballMachineFeature.h"
#include "services/localization/Localization.h"
#include "ui/modals/ModalUiPopup.h"
#include "ui/views/ViewGameContextExtension.h"

#include <array>

namespace Tolvane {

namespace tween = engine::tween;
using engine::CanvasGroup;
using engine::Vec3;

namespace {

/// What analytics calls the machine: where its receipts, pieces and skins come from.
constexpr const char* MachineName = "minigame_gumball";

/// What analytics is told of a prize.
std::string Details() {
    return "lvl_" + std::to_string(LevelService::CurrentLevel());
}

} // namespace

// Show resets the popup and waits; ShowRewardAnimation then draws the prize through GetReward and
// plays the entrance. A skin is given at the reveal and a puzzle piece is stored as owed, while
// hammers and coins become a gain that Pay later marks as collected. The collect handlers settle
// the prize and close the popup, and OnDestroyed pays a gain that is still held. Closing before
// the reveal leaves the spin pending.
class GumballMachinePopupView : public ModalUiPopup, public IModalDelegate {
public:
    void Show(Completion onComplete) override {
        ModalUiPopup::Show(std::move(onComplete));
        // A reveal still waiting from an earlier showing would otherwise draw a prize of its own.
        _sequence.Kill();
        _hide.Kill();
        ShowBeforeComplete->gameObject().SetActive(true);
        ShowBeforeComplete->SetAlpha(1);
        ShowOnComplete->SetAlpha(0);
        for (UiButtonBase* button : Collects()) {
            button->gameObject().SetActive(true);
        }
        RewardGroup->gameObject().SetActive(false);
        _prize = {};
        _gain = {};
        _isRewarded = false;
        _isClosed = false;
        SubtitleLabel->SetText("");

        auto& collect = CollectButton->rectTransform();
        // Starts 50 units below its rest, for the slide up at the end of the entrance. Measured
        // from the place stored in Awake, so repeated showings do not push it further down each
        // time.
        collect.SetAnchoredPosition({_collectRest.x, _collectRest.y - Drop});
        for (UiButton* button : {&*CollectButton, &*CollectBonusHammerButton, &*CollectHammerButton}) {
            button->gameObject().RequireComponent<CanvasGroup>().SetAlpha(0);
        }
        // Nothing can be collected before the prize is drawn; ShowRewardAnimation enables the
        // buttons that fit the prize after their fades.
        for (UiButtonBase* button : Collects()) {
            button->IsInteractable = false;
        }
        _sequence = tween::Sequence(this).InsertCallback(RevealDelay, [this] { ShowRewardAnimation(); });
    }

    void AddListeners() override {
        CollectButton->AddClickListener({this, &GumballMachinePopupView::OnCollect});
        CollectArea->AddClickListener({this, &GumballMachinePopupView::OnCollect});
        CollectHammerButton->AddClickListener({this, &GumballMachinePopupView::OnCollect});
        CollectBonusHammerButton->AddClickListener({this, &GumballMachinePopupView::OnBonusHammerCollect});
    }

    void RemoveListeners() override {
        for (UiButtonBase* button : Collects()) {
            button->RemoveAllClickListeners();
        }
    }

    // Before the reveal there is no gain yet and Pay does nothing, the spin being still pending.
    // After a collect the gain has already been handed over, so it is not paid twice.
    void OnDestroyed(GameEntity entity) override {
        ModalUiPopup::OnDestroyed(entity);
        _sequence.Kill();
        _hide.Kill();
        // A prize that was shown is the player's, however the popup goes.
        Pay(std::nullopt);
    }

    engine::Ref<UiButton> CollectButton;
    engine::Ref<UiButtonBase> CollectArea;
    engine::Ref<UiButton> CollectHammerButton;
    engine::Ref<UiButton> CollectBonusHammerButton;
    engine::Ref<UiLabel> MultiplierLabel;
    engine::Ref<UiLabel> HammerAmountLabel;
    engine::Ref<UiLabel> RewardText;
    engine::Ref<UiLabel> SubtitleLabel;
    engine::Ref<engine::RectTransform> RewardGroup;
    engine::Ref<UiImage> Icon;
    engine::Ref<engine::Transform> Flare;
    engine::Ref<CanvasGroup> ShowBeforeComplete;
    engine::Ref<CanvasGroup> ShowOnComplete;

    ENGINE_FIELDS_AFTER(ModalUiPopup, CollectButton, CollectArea, CollectHammerButton,
                        CollectBonusHammerButton, MultiplierLabel, HammerAmountLabel, RewardText,
                        SubtitleLabel, RewardGroup, Icon, Flare, ShowBeforeComplete, ShowOnComplete)

private:
    static constexpr float Drop = 50;
    static constexpr float RevealDelay = 0.4F;
    static constexpr float FadeSeconds = 0.5F;
    static constexpr float HideDelay = 1.8F;

    void Awake() override { _collectRest = CollectButton->rectTransform().AnchoredPosition(); }

    std::array<UiButtonBase*, 4> Collects() const {
        return {&*CollectButton, &*CollectArea, &*CollectHammerButton, &*CollectBonusHammerButton};
    }
    std::string SpinType() const {
        return _contexts.game.hasSpinType() ? _contexts.game.spinType().Value : std::string();
    }
    engine::Vec2 IconPosition() const { return engine::ScreenRect(Icon->rectTransform()).Center(); }

    void ShowHammerButtons(bool isShown) {
        CollectBonusHammerButton->gameObject().SetActive(isShown);
        CollectHammerButton->gameObject().SetActive(isShown);
    }

    void ShowRewardAnimation();
    void GetReward();
    void PromiseHammersOrCoins();
    void OnCollect(UiButtonBase&);
    void OnBonusHammerCollect(UiButtonBase&);
    void OnBonusHammerVideo(bool completed);
    void StartHide();
    /// Hands a promised balance gain over to its counter, flying from `source` when there is one.
    void Pay(std::optional<engine::Vec2> source);

    // Of type None until the reveal; a completed bonus video multiplies its amount.
    GumballPrize _prize;
    /// The coins or hammers of the prize: counted in the stored balance from the reveal on.
    GameEntity _gain;
    bool _isRewarded = false;
    // Set once the prize is collected. The popup stays up for HideDelay after coins or hammers,
    // and this stops further collect clicks from reporting the prize again.
    bool _isClosed = false;
    engine::Vec2 _collectRest;
    engine::Tween _sequence;
    // Kept apart from _sequence, which a collect completes at once; closing still waits its full
    // delay.
    engine::Tween _hide;
};

// Runs as the callback of the delay set up in Show. GetReward comes first, because the buttons
// chosen below depend on the type it settles on, which can differ from the one first drawn.
void GumballMachinePopupView::ShowRewardAnimation() {
    GiftRewards::PlayRewardSound(_contexts);
    GetReward();

    Icon->gameObject().SetActive(true);
    Flare->gameObject().SetActive(false);
    ShowBeforeComplete->gameObject().SetActive(false);
    ShowOnComplete->gameObject().SetActive(true);
    ShowOnComplete->SetAlpha(0);
    RewardGroup->gameObject().SetActive(true);
    MultiplierLabel->SetText(_contexts.app.localization().value->CurrencyMultiplier(
        std::to_string(_contexts.config.brevanor().HammerMultiplier())));
    Flare->gameObject().SetActive(true);

    _sequence.CompleteAndKill();
    _sequence = GiftRewards::Reveal(tween::Sequence(this), *RewardGroup, *Flare, RewardText->transform(),
                                    Icon->transform())
                    .AppendCallback([this] { _isRewarded = true; });
    // The buttons' group is shown at once; each button makes its own entrance.
    ShowOnComplete->SetAlpha(1);
    // The two buttons enter one after the other, 0.5 seconds each, and each becomes clickable as
    // its own fade ends: the bonus first, the plain collect half a second later.
    if (_prize.Type == GiftBoxRewardType::Hammer) {
        CollectButton->gameObject().SetActive(false);
        CollectArea->gameObject().SetActive(false);
        for (UiButton* button : {&*CollectBonusHammerButton, &*CollectHammerButton}) {
            _sequence
                .Append(tween::Fade(button->gameObject().RequireComponent<CanvasGroup>(), 1, FadeSeconds))
                .AppendCallback([button] { button->IsInteractable = true; });
        }
    } else {
        ShowHammerButtons(false);
        _sequence
            .Append(tween::Fade(CollectButton->gameObject().RequireComponent<CanvasGroup>(), 1, FadeSeconds))
            .AppendCallback([this] {
                CollectButton->IsInteractable = true;
                CollectArea->IsInteractable = true;
            })
            .Append(tween::AnchoredMove(CollectButton->rectTransform(), _collectRest, FadeSeconds));
    }
}

void GumballMachinePopupView::GetReward() {
    GameContext& game = _contexts.game;
    const IBrevanorConfig& config = _contexts.config.brevanor();
    const Localization& texts = *_contexts.app.localization().value;
    // Drawn at the reveal and not when the spin starts, so a spin cut short before this point gets
    // its draw at the next showing.
    _prize = GumballSpins::ChoosePrize(_contexts);
    // The prize is made now, and stored in the same frame as the spin it settles.
    game.ReplacePendingSpin("");
    if (_prize.Type == GiftBoxRewardType::Puzzle) {
        // The piece is put on offer now, for the puzzle popup to claim; with none left the prize is hammers.
        if (PuzzleService::OfferBoxPiece(MachineName, SpinType())) {
            const PuzzlePieceRewardComponent& piece = game.puzzlePieceReward();
            // Pack 2, puzzle 5 and piece 3 give 2_5_3.
            _prize.Id = fmt::format("{}_{}_{}", piece.Value.PackIndex, piece.Value.PuzzleIndex, piece.Piece);
            // Paid for, but placed only by the puzzle popup after the collect: until then it is owed.
            game.ReplaceGiftPiece(GiftPieces::Text(piece.Value, piece.Piece, MachineName, SpinType()));
            Icon->SetSprite(config.PuzzleSprite());
            RewardText->SetText(texts.SkinProgressUnlockedLabel());
            SubtitleLabel->SetText(texts.GumballMachinePopupGetPuzzlePieceDesc());
            return;
        }
        // Reached when the offer fails although ChoosePrize found a piece. Hammers are drawn from
        // the same range as there, then replaced by the fixed coin amount while hammers are off.
        _prize = {
            GiftBoxRewardType::Hammer, "hammer",
            RewardDraws::Amount(RandomService::Game(), config.HammerAmountMin(), config.HammerAmountMax())};
        if (!config.EnableHammer()) {
            _prize = {GiftBoxRewardType::Coin, "coin", config.GumballMachineFallbackCoins()};
        }
    }
    if (_prize.Type == GiftBoxRewardType::Skin) {
        const SkinData& skin = GiftRewards::RequireSkin(_prize.Id);
        Icon->SetSprite(GiftRewards::IconOf(skin));
        // Given now and not at the collect, which is why OnCollect has only to close the popup for
        // a skin.
        GiftRewards::GiveSkin(game, skin);
        const std::string name = skin.LocalizedName.empty() ? "" : texts.Item(skin.LocalizedName);
        // A missing or blank name falls back to the general unlocked text.
        RewardText->SetText(engine::Trim(name).empty() ? texts.SkinProgressUnlockedLabel() : name);
        SubtitleLabel->SetText(texts.GumballMachinePopupGetSkinDesc());
        game.ReplaceSkinUnlockTracking(MachineName, SpinType());
        return;
    }
    PromiseHammersOrCoins();
}

// Only hammers and coins get here; a puzzle piece or a skin has already returned from GetReward.
// Whatever is not hammers is treated as coins, so a new prize type needs a branch of its own.
void GumballMachinePopupView::PromiseHammersOrCoins() {
    GameContext& game = _contexts.game;
    // What the collect reports, and the next start if the popup does not get so far.
    const std::string details = Details();
    const IBrevanorConfig& config = _contexts.config.brevanor();
    const Localization& texts = *_contexts.app.localization().value;
    const std::string amount = std::to_string(_prize.Amount);
    if (_prize.Type == GiftBoxRewardType::Hammer) {
        Icon->SetSprite(config.HammerSprite());
        HammerAmountLabel->SetText(amount);
        RewardText->SetText(texts.GiftBoxHammerReward(amount));
        SubtitleLabel->SetText(texts.GumballMachinePopupGetHammerDesc());
        // The entity is kept so that the bonus video can change the amount and Pay can mark it
        // collected.
        _gain = CreateGain<Hammers>(game, _prize.Amount, false);
        _gain.AddGainReport(MachineName, details);
    } else {
        Icon->SetSprite(config.CurrencySprite());
        HammerAmountLabel->SetText("");
        RewardText->SetText(texts.GiftBoxCurrencyReward(amount));
        SubtitleLabel->SetText(texts.GumballMachinePopupGetMoneyDesc());
        _gain = CreateGain<Coins>(game, _prize.Amount, false);
        _gain.AddGainReport(MachineName, details);
    }
}

void GumballMachinePopupView::OnCollect(UiButtonBase&) {
    if (_isClosed) {
        return;
    }
    // A click can come while the entrance still runs; it jumps to its end so that nothing moves or
    // fades in during the hide.
    _sequence.CompleteAndKill();
    GameContext& game = _contexts.game;
    const std::string details = Details();
    switch (_prize.Type) {
    case GiftBoxRewardType::Coin:
        StartHide();
        Payouts::Report<Coins>(game, _prize.Amount, {MachineName, details});
        Pay(IconPosition());
        break;
    case GiftBoxRewardType::Hammer:
        StartHide();
        Payouts::Report<Hammers>(game, _prize.Amount, {MachineName, details});
        Pay(IconPosition());
        break;
    case GiftBoxRewardType::Puzzle:
        // This popup is closed before the puzzle popup opens to claim the piece offered by
        // GetReward. A puzzle prize has no gain, so the Pay in OnDestroyed does nothing.
        DestroyLinkedEntity();
        ViewGameContextExtension::CreateGamePopup(game, "PuzzlePopup", true);
        break;
    default:
        DestroyLinkedEntity();
        break;
    }
    _isClosed = true;
}

void GumballMachinePopupView::OnBonusHammerCollect(UiButtonBase&) {
    // Hidden while the video runs, so a plain collect cannot pay the prize under it.
    ShowHammerButtons(false);
    // Completion and failure end in the same handler: the second callback passes false.
    AdService::Instance().ShowRewardedVideo("gumball_machine_hammer",
                                            {this, &GumballMachinePopupView::OnBonusHammerVideo},
                                            {this, [this] { OnBonusHammerVideo(false); }});
}

void GumballMachinePopupView::OnBonusHammerVideo(bool completed) {
    if (!completed) {
        // A video that fails or is closed early leaves both ways open, as no other way out is left.
        ShowHammerButtons(true);
        return;
    }
    StartHide();
    // An amount of 5 with a multiplier of 3 becomes 15. The product is formed as a double and
    // capped to an int, so large values do not overflow.
    _prize.Amount = engine::SaturateToInt(static_cast<double>(_prize.Amount) *
                                          _contexts.config.brevanor().HammerMultiplier());
    RewardText->SetText(
        _contexts.app.localization().value->GiftBoxHammerReward(std::to_string(_prize.Amount)));
    // The gain was made with the unmultiplied amount, so it takes the new one before Pay hands it
    // over; the label alone would not change what is credited.
    if (_gain && !_gain.isDestroyed()) {
        _gain.Replace(Hammers::Amount{_prize.Amount});
    }
    Pay(IconPosition());
    _isClosed = true;
}

// Waits 1.8 seconds before closing; a second call starts the wait again and does not add another.
void GumballMachinePopupView::StartHide() {
    _hide.Kill();
    // Also when another popup has come over this one meanwhile: its prize is paid, and a popup left suspended
    // would come back with buttons that do nothing.
    _hide = tween::Sequence(this).InsertCallback(HideDelay, [this] { DestroyLinkedEntity(); });
}

void GumballMachinePopupView::Pay(std::optional<engine::Vec2> source) {
    // The member is emptied first, so a later call, such as the one from OnDestroyed after a
    // collect, finds no gain and returns.
    const GameEntity gain = std::exchange(_gain, GameEntity{});
    if (!gain || gain.isDestroyed()) {
        return;
    }
    // Only hammers and coins ever have a gain, so the other branch means coins.
    if (_prize.Type == GiftBoxRewardType::Hammer) {
        if (source) {
            gain.Replace(Hammers::ScreenSource{*source});
        }
        gain.Set<Hammers::Collected>(true);
    } else {
        if (source) {
            gain.Replace(Coins::ScreenSource{*source});
        }
        gain.Set<Coins::Collected>(true);
    }
    // Reported by the collect, or by no one after the video; either way not by the next start.
    GainReportsUserDataSystem::Store(_contexts.game);
}

ENGINE_COMPONENT(GumballMachinePopupView);

} // namespace Tolvane
