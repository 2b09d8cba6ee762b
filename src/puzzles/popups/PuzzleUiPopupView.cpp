/*
 * Runs a popup that either hands over a won piece or, when its entity carries a selected puzzle,
 * only shows that puzzle. Link resets the state and Show picks the path once. On the reward path
 * Claim records the piece before it is animated, and the end of the reveal brings in the coins,
 * the offer of another piece and Continue. Coins owed wait in _coinsDue until RewardCurrency pays
 * them, whichever event calls it first. Continue and CloseViewing both destroy the linked entity
 * and lift the block that PrepareButtons puts on the idle UI.
 */
#include "puzzles/popups/PuzzleUiPopupView.h"

#include "ads/AdButtons.h"
#include "analytics/TrackingService.h"
#include "economy/Grants.h"
#include "economy/flying/BalanceCounters.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "model/config/BrevanorConfig.h"
#include "model/values/PuzzlePack.h"
#include "puzzles/packs/PuzzlePacks.h"
#include "puzzles/packs/PuzzlePieces.h"
#include "puzzles/picture/Puzzle.h"
#include "puzzles/popups/PuzzleRewardFlow.h"
#include "puzzles/rewards/PuzzleService.h"
#include "services/localization/Localization.h"
#include "ui/views/ViewGameContextExtension.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {
namespace {

namespace tween = engine::tween;

constexpr engine::Logger Log("Puzzles");

/// How far the buttons and the coins rise into place.
constexpr float RiseFrom = 50;
/// How much lower the coins stand, and how much taller the card is, when their caption stands over them.
constexpr float CaptionRoom = 70;
constexpr float FadeSeconds = 0.5F;
constexpr float OpenButtonAt = 0.6F;
constexpr float ContinueAt = 2.5F;
// The coins come to rest at 1.6 + 0.5 = 2.1 seconds, so Continue follows just after them. Keep
// this above CoinsAfter plus FadeSeconds.
constexpr float ContinueAfterCoinsAt = 2.2F;
constexpr float CoinsAfter = 1.6F;
constexpr float CounterFadeSeconds = 0.3F;
constexpr char AnotherPiecePlacement[] = "puzzle_claim_another";

/// Moves the rect down by as far as it is to rise back into place.
void Lower(engine::RectTransform& rect) {
    rect.SetAnchoredPosition(rect.AnchoredPosition() - engine::Vec2(0, RiseFrom));
}

} // namespace

// Remembers the layout as it was built. FitCard computes from these values and not from current
// positions, so calling it again does not add one shift to another.
void PuzzleUiPopupView::Awake() {
    ModalUiPopup::Awake();
    _continuePosition = ContinueButton->rectTransform().AnchoredPosition();
    _openPosition = OpenButton->rectTransform().AnchoredPosition();
    engine::RectTransform& card = Puzzle->transform().Parent()->gameObject().rectTransform();
    _cardSize = card.SizeDelta();
    _cardPosition = card.AnchoredPosition();
    _picturePosition = Puzzle->rectTransform().AnchoredPosition();
    _rewardPosition = RewardCanvas->rectTransform().AnchoredPosition();
    _middleRowPosition = OpenButtonCanvas->rectTransform().AnchoredPosition();
}

// Clears what belongs to one showing, so that the view can serve another entity.
void PuzzleUiPopupView::Link(Contexts& contexts, GameEntity entity) {
    ModalUiPopup::Link(contexts, entity);
    _claimed = false;
    _closed = false;
    _isBoxPiece = false;
    _coinsDue = 0;
    _nextReward = -1;
}

void PuzzleUiPopupView::Show(Completion onComplete) {
    ModalUiPopup::Show(std::move(onComplete));
    // A second Show must not claim again, so only the first call after Link gets past this.
    if (std::exchange(_claimed, true)) {
        return;
    }
    PrepareButtons();
    // A selected puzzle means the player came to look; without one the popup is here to hand over
    // the piece on offer.
    if (LinkedEntity().hasSelectedPuzzle()) {
        ShowForViewing(LinkedEntity().selectedPuzzle().Value);
    } else {
        ShowReward();
    }
}

void PuzzleUiPopupView::PrepareButtons() {
    HideContinue();
    OpenButtonCanvas->SetAlpha(0);
    // Keeps touches off the middle row while it is invisible; ShowButtons lets them in after the
    // fade.
    OpenButtonCanvas->SetBlocksRaycasts(false);
    ContinueButton->IsInteractable = false;
    OpenButton->IsInteractable = false;
    CurrencyView->Hide(0, 0);
    // Must be matched by a release, which Continue and CloseViewing do when the player leaves.
    _contexts.game.isBlockIdleUiView(true);
}

void PuzzleUiPopupView::FitCard(bool hasMiddleRow, bool hasContinue, bool hasCaption) {
    // The rows under the picture stand one step apart. A row left out takes its step off the card, which
    // stays in the middle of the screen: what hangs from its top comes down by half the trim, and Continue
    // moves up into the middle row when that is left out.
    const float step = _middleRowPosition.y - _continuePosition.y;
    const float captionRoom = hasCaption ? CaptionRoom : 0;
    // With a step of 100, leaving out only the middle row gives a trim of 100: the card loses 100,
    // the picture comes down by 50 and Continue ends up 50 higher. With the middle row and a
    // caption but no Continue, the trim is 100 - 70 = 30.
    const float trim = step * static_cast<float>(int(!hasMiddleRow) + int(!hasContinue)) - captionRoom;
    const engine::Vec2 shift(0, trim / 2);
    engine::RectTransform& card = Puzzle->transform().Parent()->gameObject().rectTransform();
    // Twice the shift is the whole trim. It is negative when the caption needs more room than the
    // rows free, and the card then grows.
    card.SetSizeDelta(_cardSize - 2.0F * shift);
    card.SetAnchoredPosition(_cardPosition);
    Puzzle->rectTransform().SetAnchoredPosition(_picturePosition - shift);
    RewardCanvas->rectTransform().SetAnchoredPosition(_rewardPosition - shift - engine::Vec2(0, captionRoom));
    RewardCaption->gameObject().SetActive(hasCaption);
    OpenButtonCanvas->rectTransform().SetAnchoredPosition(_middleRowPosition - shift);
    // Kept as the target that ShowContinue raises the button to.
    _continueAt = _continuePosition - shift + engine::Vec2(0, hasMiddleRow ? 0 : step);
    // Both buttons wait below their places, to rise into them.
    ContinueButton->rectTransform().SetAnchoredPosition(_continueAt - engine::Vec2(0, RiseFrom));
    OpenButton->rectTransform().SetAnchoredPosition(_openPosition - engine::Vec2(0, RiseFrom));
}

void PuzzleUiPopupView::ShowReward() {
    GameContext& game = _contexts.game;
    CloseButton->gameObject().SetActive(false);
    ContinueButton->gameObject().SetActive(true);
    const PuzzlePieceRewardComponent reward = game.puzzlePieceReward();
    _currentEntity = game.GetEntityWithPuzzleIndex(reward.Value.PackIndex, reward.Value.PuzzleIndex);
    _currentPackEntity = game.GetEntityWithPuzzlePack(reward.Value.PackIndex);
    PuzzleTitle->SetText(_contexts.app.localization().value->PuzzlePopupHeader());
    RewardCanvas->SetAlpha(0);
    _isBoxPiece = game.isPuzzleSkipLevelComplete();
    // A piece of an unknown puzzle cannot be shown or claimed, but the player still gets Continue
    // to leave with.
    if (!_currentEntity || !_currentPackEntity) {
        Log.Error("The piece on offer belongs to puzzle {} of pack {}, which does not exist",
                  reward.Value.PuzzleIndex, reward.Value.PackIndex);
        FitCard(false, true);
        ShowContinue();
        return;
    }
    game.ReplaceLastClaimedPuzzle(reward.Value);
    const Brevanor::PuzzleData& data = *_currentEntity.puzzleData().Value;
    // Drawn before Claim, so the picture still lacks the new piece and Reveal can fly it in. After
    // Claim it would already be in place.
    Puzzle->Setup(data, _currentEntity.puzzleState().Value, _currentEntity.isPuzzleCompleted(), 1, false);
    const bool added = Claim(reward.Piece, game.puzzlePieceUnlockTracking().UnlockMethod);
    // Drawn after Claim, so that the piece just gained is not offered again. FitCard needs both
    // results and therefore comes last.
    _nextReward = GetAnotherReward(_currentEntity);
    // The middle row shows the coins of a finished puzzle or the offer of another piece, never both.
    FitCard(_puzzleComplete || OffersAnother(_nextReward >= 0, reward.Value.PackIndex), true);
    if (added) {
        Puzzle->Reveal(reward.Piece, [this](Tolvane::Puzzle&) { AfterReveal(); });
    } else {
        AfterReveal();
    }
}

// Adds the piece to the puzzle's saved state and reports whether it did. An index out of range, an
// owned piece or a full puzzle is refused before anything is tracked, stored or owed.
bool PuzzleUiPopupView::Claim(int piece, const std::string& method) {
    const int count = PuzzlePieces::Count(_currentEntity);
    std::vector<int> state = _currentEntity.puzzleState().Value;
    if (piece < 0 || piece >= count || PuzzlePieces::IsFull(state, count) ||
        PuzzlePieces::Owns(_currentEntity, piece)) {
        Log.Warn("Piece {} of \"{}\" is owned already or the puzzle is full; it is not added", piece,
                 _currentEntity.puzzleData().Value->Name);
        return false;
    }
    const int firstClaim = _currentEntity.puzzlePackFirstClaimLevel().Level;
    // Levels finished since the pack's first claim: 25 completed with a first claim at 20 gives 5.
    // With -1 there is no first claim to count from, so it is 0. Subtracting as double keeps the
    // int from overflowing.
    const int levels =
        firstClaim == -1 ? 0 : engine::SaturateToInt(double(LevelService::CompletedLevels()) - firstClaim);
    // Tracked before the piece is stored, hence the + 1: with 3 of 9 owned, the report says 4.
    TrackingService::Instance().TrackPuzzleUnlock(
        _currentPackEntity.puzzlePackData().Value->Name, _currentEntity.puzzleData().Value->Name, count,
        PuzzlePieces::Owned(state, count) + 1, _contexts.game.puzzlePieceUnlockTracking().UnlockLocation,
        method, levels);
    state.push_back(piece);
    // Stored before the animation starts, so the piece is kept even if the popup goes before it
    // lands.
    _currentEntity.ReplacePuzzleState(state);
    _puzzleComplete = PuzzlePieces::IsFull(state, count);
    if (_puzzleComplete) {
        // Only noted as owed here; RewardCurrency pays it once the coins have appeared or the
        // popup goes.
        _coinsDue = _contexts.config.brevanor().PuzzleUnlockCoinReward();
    }
    return true;
}

// Picks among the pieces the puzzle still lacks. Callers take a negative result to mean there is
// none to offer.
int PuzzleUiPopupView::GetAnotherReward(GameEntity puzzle) {
    return PuzzleService::RandomExceptList(PuzzlePieces::Count(puzzle), puzzle.puzzleState().Value);
}

void PuzzleUiPopupView::AfterReveal() {
    if (_puzzleComplete) {
        // Runs side by side with the buttons' sequence below, whose timing for Continue allows for
        // the coins.
        _rewardTween = ShowCurrencyReward().OnComplete([this] { RewardCurrency(); });
    }
    // With no puzzle the Museum stands in, as OffersAnother refuses that pack.
    ShowButtons(_nextReward >= 0,
                _currentEntity ? _currentEntity.puzzleIndex().PackIndex : PuzzlePacks::Museum);
}

// Asked both when the card is fitted and when the buttons are shown, so the room kept for the
// offer agrees with the button.
bool PuzzleUiPopupView::OffersAnother(bool hasReward, int packIndex) {
    return hasReward && packIndex != PuzzlePacks::Museum;
}

void PuzzleUiPopupView::ShowButtons(bool hasReward, int packIndex) {
    const bool offersAnother = OffersAnother(hasReward, packIndex);
    OpenButton->gameObject().SetActive(offersAnother);
    tween::Sequence(*this)
        .Insert(OpenButtonAt,
                tween::Fade(*OpenButtonCanvas, offersAnother ? 1 : 0, FadeSeconds).OnComplete([this] {
                    OpenButtonCanvas->SetBlocksRaycasts(true);
                }))
        .Insert(OpenButtonAt, tween::AnchoredMove(OpenButton->rectTransform(), _openPosition, FadeSeconds))
        .InsertCallback(OpenButtonAt, [this, offersAnother] { OpenButton->IsInteractable = offersAnother; })
        .InsertCallback(_puzzleComplete ? ContinueAfterCoinsAt : ContinueAt, [this] { ShowContinue(); });
}

// Also used when another piece is about to fly in, to take back a Continue that was showing
// already.
void PuzzleUiPopupView::HideContinue() {
    ContinueButton->Label->SetColor(ContinueButton->Label->Label->GetColor().WithAlpha(0));
    // The button comes in whole, so that no blank slab waits for its word.
    if (auto* const face = ContinueButton->GetComponent<engine::CanvasGroup>()) {
        face->SetAlpha(0);
    }
}

void PuzzleUiPopupView::ShowContinue() {
    UiLabel& label = *ContinueButton->Label;
    // The handle is kept so that OnAnotherPiece can stop a Continue on its way in. The button
    // takes taps only after its fade.
    _showTween = tween::Sequence(*this)
                     .Append(tween::Fade(*label.Label, 1, FadeSeconds))
                     .Join(tween::AnchoredMove(ContinueButton->rectTransform(), _continueAt, FadeSeconds))
                     .OnComplete([this] { ContinueButton->IsInteractable = true; });
    if (auto* const face = ContinueButton->GetComponent<engine::CanvasGroup>()) {
        _showTween.Join(tween::Fade(*face, 1, FadeSeconds));
    }
}

engine::tween::Tween PuzzleUiPopupView::ShowCurrencyReward() {
    Lower(RewardCanvas->rectTransform());
    const int coins = _contexts.config.brevanor().PuzzleUnlockCoinReward();
    RewardCurrencyText->SetText(fmt::format("+{}", coins));
    // The place the canvas had before Lower: from 200 it goes to 150 and rises back to 200.
    // FitCard must have placed it by then.
    const engine::Vec2 resting = RewardCanvas->rectTransform().AnchoredPosition() + engine::Vec2(0, RiseFrom);
    _rewardTween = tween::Sequence(*this)
                       .AppendInterval(CoinsAfter)
                       .AppendCallback([this] { CurrencyView->Show(CounterFadeSeconds, 0); })
                       .Append(tween::Fade(*RewardCanvas, 1, FadeSeconds))
                       .Join(tween::AnchoredMove(RewardCanvas->rectTransform(), resting, FadeSeconds));
    // The caller adds what happens once the coins stand, which is 2.1 seconds after the start.
    return _rewardTween;
}

void PuzzleUiPopupView::RewardCurrency() {
    // Several events call this, and only the first finds coins owed.
    if (_coinsDue <= 0) {
        return;
    }
    // Set to zero before paying, so that a call arriving during the payment cannot pay twice.
    const int coins = std::exchange(_coinsDue, 0);
    GameContextCurrencyExtensions::CollectCurrencyAt(
        _contexts.game, engine::ScreenRect(RewardCurrencyText->rectTransform()).Center(), coins);
}

void PuzzleUiPopupView::ShowForViewing(PuzzleIndexData selected) {
    const GameEntity puzzle =
        _contexts.game.GetEntityWithPuzzleIndex(selected.PackIndex, selected.PuzzleIndex);
    // What finishing pays shows in the middle row under its caption, until the puzzle is finished.
    const bool paysToFinish = puzzle && !puzzle.isPuzzleCompleted();
    FitCard(paysToFinish, false, paysToFinish);
    CloseButton->gameObject().SetActive(true);
    ContinueButton->gameObject().SetActive(false);
    // Going back leaves by the same path as the close button. CloseViewing and OnDestroyed take
    // the handler off again.
    _goBack.Add({this, &PuzzleUiPopupView::CloseViewing}, gameObject());
    _puzzleComplete = false;
    // Close is already active and the back handler set, so the player can leave even when there is
    // no such puzzle.
    if (!puzzle) {
        return;
    }
    const Brevanor::PuzzleData& data = *puzzle.puzzleData().Value;
    // Passed as selected, so a finished picture shines once when opened.
    Puzzle->Setup(data, puzzle.puzzleState().Value, puzzle.isPuzzleCompleted(), 1, true);
    const Localization& texts = *_contexts.app.localization().value;
    PuzzleTitle->SetText(texts.PuzzleScreenPuzzleHeader(texts.PuzzleName(data.Name)));
    RewardCurrencyText->SetText(std::to_string(_contexts.config.brevanor().PuzzleUnlockCoinReward()));
    RewardCanvas->SetAlpha(puzzle.isPuzzleCompleted() ? 0 : 1);
}

void PuzzleUiPopupView::AddListeners() {
    ContinueButton->AddClickListener({this, &PuzzleUiPopupView::Continue});
    OpenButton->AddClickListener({this, &PuzzleUiPopupView::Open});
    CloseButton->AddClickListener({this, &PuzzleUiPopupView::Close});
}

void PuzzleUiPopupView::RemoveListeners() {
    ContinueButton->RemoveAllClickListeners();
    OpenButton->RemoveAllClickListeners();
    CloseButton->RemoveAllClickListeners();
}

void PuzzleUiPopupView::Open(UiButtonBase& button) {
    // Nothing is given here; the piece comes in OnAnotherPiece, which is handed over as the
    // callback.
    AdServiceUiButtonExtension::ShowRewardedVideo(button, AnotherPiecePlacement,
                                                  {this, &PuzzleUiPopupView::OnAnotherPiece});
}

void PuzzleUiPopupView::OnAnotherPiece() {
    OpenButton->gameObject().SetActive(false);
    // The offer is used up by the exchange below, so a second callback ends here.
    if (_nextReward < 0 || !_currentEntity) {
        return;
    }
    const int piece = std::exchange(_nextReward, -1);
    // Same puzzle, new piece: the reward on offer is brought in line before the piece is claimed.
    _contexts.game.ReplacePuzzlePieceReward(_contexts.game.puzzlePieceReward().Value, piece);
    // On a refusal Continue is left as it is, so the player can still go on.
    if (!Claim(piece, "reward")) {
        return;
    }
    HideContinue();
    ContinueButton->IsInteractable = false;
    // A fade already running would bring Continue back, and let it be tapped, while the piece is
    // in the air.
    _showTween.Kill();
    Puzzle->Reveal(piece, [this](Tolvane::Puzzle&) {
        if (!_puzzleComplete) {
            ShowContinue();
            return;
        }
        // This piece finished the puzzle, so here Continue waits until the coins have been shown
        // and paid.
        ShowCurrencyReward().OnComplete([this] {
            RewardCurrency();
            ShowContinue();
        });
    });
}

void PuzzleUiPopupView::Continue(UiButtonBase&) {
    // A second tap must not open the next popup again.
    if (std::exchange(_closed, true)) {
        return;
    }
    // Pays at once if the player goes on before the coin animation has done so.
    RewardCurrency();
    GameContext& game = _contexts.game;
    const int pack = _currentEntity ? _currentEntity.puzzleIndex().PackIndex : -1;
    // A finished pack gets its own popup first, which opens the level-complete one when it closes.
    // That popup reads only the pack from the selection, so puzzle 0 just fills the field.
    if (pack >= 0 && PuzzleRewardFlow::IsPackComplete(game, pack)) {
        ViewGameContextExtension::CreateGamePopup(game, "PuzzleCollectionCompletePopup")
            .AddSelectedPuzzle(PuzzleIndexData{pack, 0});
    } else {
        PuzzleRewardFlow::OpenLevelComplete(_contexts, _isBoxPiece);
    }
    DestroyLinkedEntity();
    game.isBlockIdleUiView(false);
}

void PuzzleUiPopupView::Close(UiButtonBase&) {
    CloseViewing();
}

void PuzzleUiPopupView::CloseViewing() {
    _goBack.Remove();
    // The entity can be gone already, so it is checked before its component is taken off.
    if (LinkedEntity() && LinkedEntity().hasSelectedPuzzle()) {
        LinkedEntity().RemoveSelectedPuzzle();
    }
    DestroyLinkedEntity();
    _contexts.game.isBlockIdleUiView(false);
}

void PuzzleUiPopupView::OnApplicationPause(bool isPaused) {
    // The system may end a paused app without further notice, so coins still owed are paid now.
    if (isPaused) {
        RewardCurrency();
    }
}

void PuzzleUiPopupView::OnDestroyed(GameEntity entity) {
    _goBack.Remove();
    // The last chance to pay when the popup is destroyed without Continue, done before the base
    // class takes the view down.
    RewardCurrency();
    ModalUiPopup::OnDestroyed(entity);
    // The callbacks of these tweens use this view, so they are stopped with it.
    _showTween.Kill();
    _rewardTween.Kill();
}

ENGINE_COMPONENT(PuzzleUiPopupView);

} // namespace Tolvane
