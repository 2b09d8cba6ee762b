// The challenges screen: the challenges of one difficulty in groups, a group's cells, and a preview list for
// the player who has only just begun.
#pragma once

#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "ui/modals/ModalUiScreen.h"
#include "ui/widgets/Buttons.h"

#include <cstdint>
#include <vector>

namespace engine {
class GridLayoutGroup;
class ScrollRect;
class Template;
} // namespace engine

namespace Tolvane {

/// Sends the back button and the back key of the challenges screen to its view, which may close a group
/// rather than the screen.
class ChallengesUiScreen : public UiScreen {
public:
    void OnBackButtonClicked(UiButtonBase& button) override;

private:
    engine::Callback<> BackKey() override;
};

/// Builds a page afresh at every opening, at every change of difficulty and whenever the player opens or
/// leaves a group; each rebuild first destroys what the page held.
class GroupChallengeUiView final : public ModalUiScreen, public IAnyCurrentChallengeDifficultyListener {
public:
    /// Cells are made this many at a time, a frame apart.
    static constexpr int CellsPerFrame = 20;
    static constexpr float FocusSeconds = 1;

    /// The configured length of the preview list, but never more than there are normal challenges.
    static int PreviewCount(const Contexts& contexts);

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;
    void OnAnyCurrentChallengeDifficulty(GameEntity entity, ChallengeDifficulty value) override;

    void GenerateChallengeGroups(ChallengeDifficulty difficulty);
    /// Opens the group whose first challenge is the `groupNum`th of the list.
    void GenerateChallengeElements(int groupNum);
    void ClickGroup(int group) { GenerateChallengeElements(group); }
    void GenerateLowLevelElements();

    /// Leaves an open group for the group page, or the screen, after an interstitial, from the group page.
    void OnBackButtonClicked(UiButtonBase& button);
    void Store(UiButtonBase& button);

    /// The start index of the open group, or -1.
    int ActiveGroup() const { return _activeGroup; }

    engine::Ref<UiButtonBase> StoreButton;
    engine::Ref<engine::GameObject> TabArea;
    engine::Ref<engine::GameObject> ChallengeTitle;
    engine::Ref<engine::GameObject> LifeContainer;
    engine::Ref<engine::GameObject> HardLock;

    engine::Ref<engine::GameObject> GroupElement;
    engine::Ref<engine::ScrollRect> ScrollGroups;
    engine::Ref<engine::Transform> Parent;
    engine::Asset<engine::Template> LockedElement;
    engine::Asset<engine::Template> UnlockedElement;
    engine::Asset<engine::Template> DoneElement;
    engine::Asset<engine::Template> BuyElement;

    engine::Ref<engine::GameObject> ChallengeElement;
    engine::Ref<engine::ScrollRect> ScrollElemets;
    engine::Ref<engine::Transform> ParentElements;
    engine::Ref<engine::GridLayoutGroup> ChallengeContentGrid;
    engine::Asset<engine::Template> ChallengeElementMoves;
    engine::Asset<engine::Template> ChallengeElementTime;
    engine::Asset<engine::Template> ChallengeElementMovesAndTime;
    engine::Asset<engine::Template> FakeElement;

    ENGINE_FIELDS_AFTER(ModalUiScreen, StoreButton, TabArea, ChallengeTitle, LifeContainer, HardLock,
                        GroupElement, ScrollGroups, Parent, LockedElement, UnlockedElement, DoneElement,
                        BuyElement, ChallengeElement, ScrollElemets, ParentElements, ChallengeContentGrid,
                        ChallengeElementMoves, ChallengeElementTime, ChallengeElementMovesAndTime,
                        FakeElement)

private:
    /// The bottom margin of the preview list, which leaves its last element room to scroll up to.
    static constexpr float PreviewBottomMargin = 600;

    void ShowChallengePage();
    void ClearElements();
    engine::GameObject& AddCell(GameEntity challenge, const engine::Template& cell);
    void SetGridMargins(float bottom);
    /// Fills the challenge page over several frames; a later rebuild makes it stop.
    engine::Task<> FillGroup(int start, int generation);

    std::vector<engine::Ref<engine::GameObject>> _renderedGroups;
    std::vector<engine::Ref<engine::GameObject>> _renderedElements;
    int _activeGroup = -1;
    int _generation = 0;
    /// The frame in which the screen opened on a difficulty, whose change may then reach it once more.
    std::int64_t _openingFrame = -1;
    ChallengeDifficulty _openingDifficulty = ChallengeDifficulty::Normal;
    engine::Tween _focusTween;
};

} // namespace Tolvane
