// The museum's progress over a weekend, shown over the game, and its intro once a week.
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/PlayRecord.h"
#include "model/config/BrevanorConfig.h"
#include "model/values/PuzzlePack.h"
#include "puzzles/packs/PuzzlePacks.h"
#include "ui/modals/ModalUiPopup.h"
#include "ui/views/ListenerEntity.h"
#include "ui/views/UnityView.h"
#include "ui/widgets/Buttons.h"

namespace Tolvane {
namespace {

namespace tween = engine::tween;

// The run of the bar after the count of levels changes. Link passes 0 instead, so a view made in
// mid-weekend is not given this run up from an empty bar.
constexpr float BarSeconds = 0.8F;

} // namespace

/// A bar that is full after the weekend's fourth piece, with a node for each piece: lit and showing the
/// piece once it is won. It hides while a popup or screen is open, and in any level that is not a normal one.
class WeekendMuseumProgressView final : public UnityView,
                                        public IAnyWeekendCompletedLevelsListener,
                                        public IAnyModalStackListener,
                                        public IAnyLevelTypeListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override {
        UnityView::Link(contexts, entity);
        // Shows the levels won before this view was made.
        UpdateBar(0);
        entity.AddAnyWeekendCompletedLevelsListener(this);
        entity.AddAnyLevelTypeListener(this);
        // The modal stack belongs to the app context, so the view listens through an app entity of
        // its own, which OnDestroyed has to destroy again.
        _appListener.Create(contexts).AddAnyModalStackListener(this);
    }

    // The count passed in is ignored: UpdateBar reads it from the context through Completed, as it
    // does for Link.
    void OnAnyWeekendCompletedLevels(GameEntity, int) override { UpdateBar(BarSeconds); }
    void OnAnyModalStack(AppEntity, ecs::In<ModalCategory>, const std::vector<GameEntity>& stack) override {
        CanvasGroup->SetAlpha(stack.empty() ? 1 : 0);
    }
    void OnAnyLevelType(GameEntity, const std::string& type) override {
        CanvasGroup->SetAlpha(type == LevelTypes::Normal ? 1 : 0);
    }

    void OnDestroyed(GameEntity entity) override {
        // The tween's callbacks hold this view and write to its slider, so it is ended before the
        // base class tears the view down.
        _barTween.CompleteAndKill();
        _appListener.Destroy();
        UnityView::OnDestroyed(entity);
    }

    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::Slider> ProgressBar;
    engine::Asset<engine::Sprite> PuzzleNodeActiveSprite;
    engine::Asset<engine::Sprite> PuzzleNodeInactiveSprite;
    // Picked by node, not by piece index: the icon that stands at a node until its piece is won.
    std::vector<engine::Asset<engine::Sprite>> PuzzleIconInactiveSprites;
    // Indexed by node, as PuzzleIconImages is. Either list may be shorter than the weekend's four
    // pieces, so RefreshNodes checks each on its own.
    std::vector<engine::Ref<engine::Image>> PuzzleNodeImages;
    std::vector<engine::Ref<engine::Image>> PuzzleIconImages;

    ENGINE_FIELDS_AFTER(UnityView, CanvasGroup, ProgressBar, PuzzleNodeActiveSprite, PuzzleNodeInactiveSprite,
                        PuzzleIconInactiveSprites, PuzzleNodeImages, PuzzleIconImages)

private:
    int RequiredLevels() const { return _contexts.config.brevanor().WeekendMuseumPieceRequireLevels(); }
    int Completed() const {
        return _contexts.game.hasWeekendCompletedLevels() ? _contexts.game.weekendCompletedLevels().Value : 0;
    }

    // Moves the bar from where it stands to the share of the levels that the weekend's four pieces
    // need. With 5 levels for a piece and 10 won, the target is 10 / (4 * 5) = 0.5. The nodes are
    // refreshed only when the run completes, so a piece lights up as the bar arrives.
    void UpdateBar(float seconds) {
        // No piece is given while no level is required for one, so the bar stays empty.
        const int required = RequiredLevels();
        const float target = required > 0
                                 ? static_cast<float>(Completed()) /
                                       static_cast<float>(PuzzlePacks::MuseumPiecesPerWeekend * required)
                                 : 0;
        // A run still under way is ended first, so that two tweens do not write to the slider at
        // once.
        _barTween.CompleteAndKill();
        _barTween = tween::Value(*this, ProgressBar->Value(), target, seconds, [this](float value) {
                        ProgressBar->SetValue(value);
                    }).OnComplete([this, target] {
            ProgressBar->SetValue(target);
            RefreshNodes();
        });
    }

    void RefreshNodes() {
        const int required = RequiredLevels();
        // The integer division drops a piece that is only partly earned: at 5 levels a piece, 9
        // wins give 1 node and 10 give 2.
        const int earned = required > 0 ? Completed() / required : 0;
        const Brevanor::PuzzleData* puzzle = WeekPuzzle();
        const std::vector<int>& sequence = _contexts.config.brevanor().WeekendMuseumPieceSequence();
        for (int node = 0; node < PuzzlePacks::MuseumPiecesPerWeekend; ++node) {
            const bool isEarned = node < earned;
            if (node < std::ssize(PuzzleNodeImages)) {
                PuzzleNodeImages[node]->SetSprite(isEarned ? PuzzleNodeActiveSprite
                                                           : PuzzleNodeInactiveSprite);
            }
            if (node >= std::ssize(PuzzleIconImages)) {
                continue;
            }
            // Nodes stand in the order of winning, and the sequence says which piece each one
            // shows: with 2, 0, 3, 1 and two earned, node 0 shows piece 2 and node 1 shows piece
            // 0. The -1 sends a node beyond the sequence to its inactive icon, as a missing
            // picture does.
            const int piece = node < std::ssize(sequence) ? sequence[node] : -1;
            if (isEarned && puzzle && piece >= 0 && piece < std::ssize(puzzle->Pieces)) {
                PuzzleIconImages[node]->SetSprite(puzzle->Pieces[piece]);
            } else if (node < std::ssize(PuzzleIconInactiveSprites)) {
                PuzzleIconImages[node]->SetSprite(PuzzleIconInactiveSprites[node]);
            }
        }
    }

    // Null when no week is set or no entity has that museum picture. The pointer is borrowed from
    // the entity's record, so use it at once and do not keep it.
    const Brevanor::PuzzleData* WeekPuzzle() const {
        const GameEntity puzzle =
            _contexts.game.hasWeekendMuseumIndex()
                ? _contexts.game.GetEntityWithPuzzleIndex(PuzzlePacks::Museum,
                                                          _contexts.game.weekendMuseumIndex().PuzzleIndex)
                : GameEntity();
        return puzzle ? puzzle.puzzleData().Value.get() : nullptr;
    }

    ListenerEntity<AppEntity> _appListener;
    tween::Tween _barTween;
};

/// Says what the museum is; its one button closes it.
class WeekendMuseumIntroView final : public ModalUiPopup, public IModalDelegate {
public:
    void AddListeners() override {
        ContinueButton->AddClickListener({this, &UnityView::DestroyLinkedEntity});
    }
    // Clears every click listener of the button, not just the one added above.
    void RemoveListeners() override { ContinueButton->RemoveAllClickListeners(); }

    engine::Ref<UiButton> ContinueButton;

    ENGINE_FIELDS_AFTER(ModalUiPopup, ContinueButton)
};

ENGINE_COMPONENT(WeekendMuseumProgressView);
ENGINE_COMPONENT(WeekendMuseumIntroView);

} // namespace Tolvane
