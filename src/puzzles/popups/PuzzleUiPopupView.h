// The popup that shows one puzzle: it adds a won piece and flies it in, or, opened from a screen, only shows
// it.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/modals/GoBackSystem.h"
#include "ui/modals/ModalUiPopup.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace Tolvane {

class BalanceCounter;
class Puzzle;
class UiButton;
class UiButtonBase;
class UiImageButton;
class UiLabel;

/// The piece is claimed once, in the first show: the offer it comes from is replaced a frame later, and a
/// popup that an ad suspended resumes without claiming again. A piece that is owned already, or a puzzle that
/// is full, is neither added, tracked nor paid for.
class PuzzleUiPopupView final : public ModalUiPopup, public IModalDelegate {
public:
    void Awake() override;
    void Link(Contexts& contexts, GameEntity entity) override;
    void Show(Completion onComplete) override;
    void OnDestroyed(GameEntity entity) override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override { RewardCurrency(); }

    void AddListeners() override;
    void RemoveListeners() override;

    engine::Ref<UiLabel> PuzzleTitle;
    engine::Ref<engine::CanvasGroup> OpenButtonCanvas;
    engine::Ref<UiButton> ContinueButton;
    engine::Ref<UiButton> OpenButton;
    engine::Ref<UiImageButton> CloseButton;
    engine::Ref<Tolvane::Puzzle> Puzzle;
    engine::Ref<engine::CanvasGroup> RewardCanvas;
    engine::Ref<UiLabel> RewardCurrencyText;
    /// Over the coins while viewing, which says that they are what finishing the puzzle pays.
    engine::Ref<UiLabel> RewardCaption;
    engine::Ref<BalanceCounter> CurrencyView;

    ENGINE_FIELDS_AFTER(ModalUiPopup, PuzzleTitle, OpenButtonCanvas, ContinueButton, OpenButton, CloseButton,
                        Puzzle, RewardCanvas, RewardCurrencyText, RewardCaption, CurrencyView)

private:
    void PrepareButtons();
    void ShowReward();
    void ShowForViewing(PuzzleIndexData selected);
    /// Lays out the rows under the picture that this showing fills, the coins or the video button in the
    /// middle and Continue at the bottom, and fits the card to them. The coins' caption, when it shows,
    /// takes room above them.
    void FitCard(bool hasMiddleRow, bool hasContinue, bool hasCaption = false);
    /// Whether a video may add one more piece: a museum piece never offers one.
    static bool OffersAnother(bool hasReward, int packIndex);
    /// Adds the piece, if it may be added, and tells whether it finished the puzzle.
    bool Claim(int piece, const std::string& method);
    void AfterReveal();
    void ShowButtons(bool hasReward, int packIndex);
    /// Continue's word and face go together, before the first piece and while a second one flies in.
    void HideContinue();
    void ShowContinue();
    engine::tween::Tween ShowCurrencyReward();
    /// The piece that a video would add: a missing one drawn at random, or -1.
    static int GetAnotherReward(GameEntity puzzle);
    /// Pays the completion coins once, flying from their label.
    void RewardCurrency();

    void Open(UiButtonBase& button);
    void OnAnotherPiece();
    void Continue(UiButtonBase& button);
    void Close(UiButtonBase& button);
    /// Viewing goes back by its close button or the back key; a won piece goes on only by its buttons.
    void CloseViewing();

    int _nextReward = -1;
    bool _puzzleComplete = false;
    bool _claimed = false;
    bool _closed = false;
    /// Whether the claimed piece came from a reward box, which leads on by itself.
    bool _isBoxPiece = false;
    /// The completion coins, until they are paid.
    int _coinsDue = 0;
    GameEntity _currentEntity;
    GameEntity _currentPackEntity;
    engine::tween::Tween _showTween;
    engine::tween::Tween _rewardTween;
    engine::Vec2 _continuePosition{0};
    engine::Vec2 _openPosition{0};
    engine::Vec2 _cardSize{0};
    engine::Vec2 _cardPosition{0};
    engine::Vec2 _picturePosition{0};
    engine::Vec2 _rewardPosition{0};
    engine::Vec2 _middleRowPosition{0};
    /// Where Continue stands in this showing.
    engine::Vec2 _continueAt{0};
    /// Ahead of the frame's, which blocks the key while a won piece shows.
    GoBackEntry _goBack;
};

} // namespace Tolvane
