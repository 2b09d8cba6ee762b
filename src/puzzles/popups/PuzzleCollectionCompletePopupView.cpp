// The popup of a finished pack: its pictures shine one after another, and its reward skin is the player's.
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "model/values/PuzzlePack.h"
#include "model/values/SkinData.h"
#include "puzzles/picture/Puzzle.h"
#include "puzzles/popups/PuzzleRewardFlow.h"
#include "puzzles/screens/PuzzleUiView.h"
#include "ui/modals/ModalUiPopup.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Labels.h"

namespace Tolvane {
namespace {

namespace tween = engine::tween;

constexpr float RiseFrom = 50;
constexpr float PauseSeconds = 0.6F;
constexpr float ShineSeconds = 0.5F;
constexpr float RewardFadeSeconds = 0.4F;
constexpr float FadeSeconds = 0.5F;

} // namespace

/// The skin is unlocked and selected when the popup shows; it was unlocked already at the start that
/// followed the pack's last piece, so that a kill before this popup loses nothing.
class PuzzleCollectionCompletePopupView final : public ModalUiPopup, public IModalDelegate {
public:
    void Awake() override {
        ModalUiPopup::Awake();
        // Read before Show lowers the button, since ShowContinue moves it back to this place.
        _continuePosition = ContinueButton->rectTransform().AnchoredPosition();
    }

    void Show(Completion onComplete) override {
        ModalUiPopup::Show(std::move(onComplete));
        // The exchange yields the old value, so the first call goes on and a later one stops here
        // without granting or animating again.
        if (std::exchange(_shown, true)) {
            return;
        }
        // Stays off until ShowContinue, which each path below reaches.
        ContinueButton->IsInteractable = false;
        engine::Text& label = *ContinueButton->Label->Label;
        label.SetColor(label.GetColor().WithAlpha(0));
        // The button comes in whole, so that no blank slab waits for its word.
        if (auto* const face = ContinueButton->GetComponent<engine::CanvasGroup>()) {
            face->SetAlpha(0);
        }
        // Starts 50 below its place, to rise into it with the fade.
        ContinueButton->rectTransform().SetAnchoredPosition(_continuePosition - engine::Vec2(0, RiseFrom));
        GameContext& game = _contexts.game;
        // It follows the puzzle popup at once, so the flag is still the one of the piece that finished the
        // pack.
        _isBoxPiece = game.isPuzzleSkipLevelComplete();
        // Only the pack index matters here; -1 stands for no selection.
        const int pack =
            LinkedEntity().hasSelectedPuzzle() ? LinkedEntity().selectedPuzzle().Value.PackIndex : -1;
        const GameEntity packEntity = game.GetEntityWithPuzzlePack(pack);
        RewardCanvas->SetAlpha(0);
        // Without a pack there is nothing to shine or grant, but Continue still comes, or the
        // player could not leave.
        if (!packEntity) {
            ShowContinue();
            return;
        }
        PuzzleUiView->Link(_contexts, packEntity);
        // Granted before the animation, so a popup cut short does not cost the player the skin.
        PuzzleRewardFlow::UnlockRewardSkin(game, pack, true);
        ShowRewardIcon(packEntity.puzzlePackData().Value->RewardSkinName);
        tween::Tween shine = tween::Sequence(*this).AppendInterval(PauseSeconds);
        // The sweeps are appended, not joined, because they share one material and would overwrite
        // each other's position. With nine pictures Continue is called up after 0.6 + 9 * 0.5 +
        // 0.6 + 0.4 = 6.1 seconds.
        for (Puzzle* puzzle : PuzzleUiView->Puzzles()) {
            shine.Append(puzzle->Shine(0, ShineSeconds));
        }
        _shineTween = shine.AppendInterval(PauseSeconds)
                          .Append(tween::Fade(*RewardCanvas, 1, RewardFadeSeconds))
                          .AppendCallback([this] { ShowContinue(); });
    }

    void AddListeners() override {
        ContinueButton->AddClickListener({this, &PuzzleCollectionCompletePopupView::Continue});
    }
    void RemoveListeners() override { ContinueButton->RemoveAllClickListeners(); }

    void OnDestroyed(GameEntity entity) override {
        ModalUiPopup::OnDestroyed(entity);
        // Both sequences call back into this view, so they must not outlive it.
        _showTween.Kill();
        _shineTween.Kill();
    }

    engine::Ref<UiButton> ContinueButton;
    engine::Ref<Tolvane::PuzzleUiView> PuzzleUiView;
    engine::Ref<engine::CanvasGroup> RewardCanvas;
    engine::Ref<engine::Image> RewardIcon;

    ENGINE_FIELDS_AFTER(ModalUiPopup, ContinueButton, PuzzleUiView, RewardCanvas, RewardIcon)

private:
    void ShowRewardIcon(const std::string& skinId) {
        // An empty id is not looked up. With no skin found, the icon keeps the sprite it had.
        const GameEntity skin = skinId.empty() ? GameEntity() : _contexts.game.GetEntityWithSkinId(skinId);
        if (!skin) {
            return;
        }
        const SkinData& data = *skin.skinData().Value;
        // The progress icon wins over the general one when the skin has it.
        RewardIcon->SetSprite(data.ProgressIconOverride ? data.ProgressIconOverride : data.Icon);
    }

    void ShowContinue() {
        // A tap counts from here on and need not wait for the pause and the fade, 0.6 + 0.5 = 1.1
        // seconds together.
        ContinueButton->IsInteractable = true;
        _showTween =
            tween::Sequence(*this)
                .AppendInterval(PauseSeconds)
                .Append(tween::Fade(*ContinueButton->Label->Label, 1, FadeSeconds))
                .Join(tween::AnchoredMove(ContinueButton->rectTransform(), _continuePosition, FadeSeconds))
                .OnComplete([this] { ContinueButton->IsInteractable = true; });
        // The canvas group is optional. Joined to the last step, its fade runs along with those of
        // the label and the move.
        if (auto* const face = ContinueButton->GetComponent<engine::CanvasGroup>()) {
            _showTween.Join(tween::Fade(*face, 1, FadeSeconds));
        }
    }

    void Continue(UiButtonBase&) {
        // A second tap before the popup is gone would otherwise open the next popup twice.
        if (std::exchange(_closed, true)) {
            return;
        }
        // Uses the flag taken in Show, since the game's own may have changed while the pictures
        // were shining.
        PuzzleRewardFlow::OpenLevelComplete(_contexts, _isBoxPiece);
        DestroyLinkedEntity();
    }

    engine::Vec2 _continuePosition{0};
    engine::tween::Tween _showTween;
    engine::tween::Tween _shineTween;
    bool _shown = false;
    bool _closed = false;
    bool _isBoxPiece = false;
};

ENGINE_COMPONENT(PuzzleCollectionCompletePopupView);

} // namespace Tolvane
