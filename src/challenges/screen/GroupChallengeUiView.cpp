// Building the pages of the challenges screen, and leaving it.
#include "challenges/screen/GroupChallengeUiView.h"

#include "ads/AdButtons.h"
#include "challenges/CurrentChallenge.h"
#include "challenges/IChallengeLevelProvider.h"
#include "challenges/gameui/ChallengeProgressView.h"
#include "challenges/screen/ChallengeUiView.h"
#include "challenges/screen/GroupViews.h"
#include "engine/canvas/LayoutGroups.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "model/config/ChallengeConfig.h"
#include "services/localization/Localization.h"
#include "ui/views/ViewGameContextExtension.h"

#include <algorithm>

namespace Tolvane {

ENGINE_COMPONENT(ChallengesUiScreen);
ENGINE_COMPONENT(GroupChallengeUiView);

namespace {

constexpr float Top = 1;
constexpr float GridLeft = 30;
constexpr float GridTop = 20;

bool IsIn(GameEntity challenge, std::initializer_list<ChallengeState> states) {
    return std::ranges::find(states, challenge.challengeState().Value) != states.end();
}

/// The first group, in steps of `size`, that holds a challenge in one of `states`.
std::optional<int> FirstGroupWith(const std::vector<GameEntity>& challenges, int size,
                                  std::initializer_list<ChallengeState> states) {
    // Integer division drops the place within the group: index 23 with size 10 gives 23 / 10 * 10
    // = 20. The size must not be zero.
    const auto found =
        std::ranges::find_if(challenges, [states](GameEntity challenge) { return IsIn(challenge, states); });
    if (found == challenges.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - challenges.begin()) / size * size;
}

} // namespace

void ChallengesUiScreen::OnBackButtonClicked(UiButtonBase& button) {
    gameObject().RequireComponent<GroupChallengeUiView>().OnBackButtonClicked(button);
}

engine::Callback<> ChallengesUiScreen::BackKey() {
    return {this, [this] { OnBackButtonClicked(*BackButton); }};
}

// With 10 configured and only 6 normal challenges the count is 6, so the preview does not ask for
// more completions than its list can offer. A negative setting counts as 0, which turns the
// preview off.
int GroupChallengeUiView::PreviewCount(const Contexts& contexts) {
    const int normal = static_cast<int>(ChallengesOf(contexts.game, ChallengeDifficulty::Normal).size());
    return std::clamp(contexts.config.challenge().PreviewLevels(), 0, normal);
}

void GroupChallengeUiView::Link(Contexts& contexts, GameEntity entity) {
    ModalUiScreen::Link(contexts, entity);
    entity.AddAnyCurrentChallengeDifficultyListener(this);
    // Without a current difficulty no page is built here; the first one then comes through
    // OnAnyCurrentChallengeDifficulty.
    _openingFrame = -1;
    if (contexts.game.hasCurrentChallengeDifficulty()) {
        _activeGroup = -1;
        GenerateChallengeGroups(contexts.game.currentChallengeDifficulty().Value);
        _openingFrame = engine::Time::FrameCount();
        _openingDifficulty = contexts.game.currentChallengeDifficulty().Value;
    }
    if (StoreButton) {
        StoreButton->AddClickListener({this, &GroupChallengeUiView::Store});
    }
    const IChallengeConfig& config = contexts.config.challenge();
    TabArea->SetActive(config.HardChallengesEnabled());
    ChallengeTitle->SetActive(!config.HardChallengesEnabled());
    LifeContainer->SetActive(config.LivesEnabled());
}

void GroupChallengeUiView::OnDestroyed(GameEntity entity) {
    ModalUiScreen::OnDestroyed(entity);
    // Makes a FillGroup that is waiting for its next frame stop at its generation check instead of
    // adding cells to a closed screen.
    ++_generation;
    _focusTween.Kill();
    if (StoreButton) {
        StoreButton->RemoveAllClickListeners();
    }
}

void GroupChallengeUiView::OnAnyCurrentChallengeDifficulty(GameEntity, ChallengeDifficulty value) {
    // The button that opens the screen sets the difficulty in the same frame: the change that then arrives
    // is the one the screen has just been built for.
    if (_openingFrame == engine::Time::FrameCount() && value == _openingDifficulty) {
        return;
    }
    // The open group's start index belongs to the list of the old difficulty, so it is dropped
    // before the new list is shown.
    _activeGroup = -1;
    GenerateChallengeGroups(value);
}

// Ends in one of three pages: the preview list for a beginner on normal, the lock for hard
// challenges not yet earned, or the rows of groups. With a preview count of 6, five completions
// still give the preview and six give the groups.
void GroupChallengeUiView::GenerateChallengeGroups(ChallengeDifficulty difficulty) {
    const int completed = LevelService::GetCompletedChallengeAmount();
    if (difficulty == ChallengeDifficulty::Normal && completed < PreviewCount(_contexts)) {
        GenerateLowLevelElements();
        return;
    }
    GameContext& game = _contexts.game;
    game.hasChallengeGroupUsedButton(false);
    // Stops a fill still in progress, which would otherwise go on adding cells to the page hidden
    // below. Cells already made are only hidden here; ClearElements destroys them when the
    // challenge page is next shown.
    ++_generation;
    _focusTween.Kill();
    ChallengeElement->SetActive(false);
    GroupElement->SetActive(true);
    for (const auto& row : _renderedGroups) {
        if (row) {
            row->Destroy();
        }
    }
    _renderedGroups.clear();
    HardLock->SetActive(false);

    const IChallengeConfig& config = _contexts.config.challenge();
    if (difficulty == ChallengeDifficulty::Hard && completed < config.HardChallengeUnlockLevel()) {
        HardLock->SetActive(true);
        if (auto* const progress = HardLock->GetComponentInChildren<ChallengeProgressView>(true)) {
            progress->gameObject().SetActive(true);
            progress->Setup(_contexts);
        }
        return;
    }

    const std::vector<GameEntity> challenges = ChallengesOf(game, difficulty);
    const int count = static_cast<int>(challenges.size());
    const int size = config.ChallengeDivisionSize();
    // The order of the lists is a priority, not a position: an available challenge in the third
    // group wins over a failed one in the first. If every challenge is completed there is no
    // target.
    const std::optional<int> target = [&] {
        using States = std::initializer_list<ChallengeState>;
        for (const States states : {States{ChallengeState::Available, ChallengeState::Unlocked},
                                    States{ChallengeState::Failed}, States{ChallengeState::Unavailable}}) {
            if (const auto group = FirstGroupWith(challenges, size, states)) {
                return group;
            }
        }
        return std::optional<int>();
    }();
    const int balance = game.currency().Value;
    const Localization& texts = *_contexts.app.localization().value;
    // The last group may be short: 23 challenges in groups of 10 end with start 20 and end 23,
    // labelled 21 to 23, with m = 3. The step must be above zero for the loop to advance.
    for (int start = 0; start < count; start += size) {
        const int end = std::min(count, start + size);
        int done = 0;
        bool touched = false;
        bool action = false;
        for (int i = start; i < end; ++i) {
            const GameEntity challenge = challenges[i];
            done += IsIn(challenge, {ChallengeState::Completed}) ? 1 : 0;
            touched = touched || !IsIn(challenge, {ChallengeState::Unavailable});
            // An available challenge counts only if the balance covers it: with a balance of 100,
            // a cost of 100 counts and 101 does not. Unlocked and failed ones count at any
            // balance.
            action =
                action || IsIn(challenge, {ChallengeState::Unlocked, ChallengeState::Failed}) ||
                (IsIn(challenge, {ChallengeState::Available}) && challenge.challengeCosts().Value <= balance);
        }
        const int m = end - start;
        // A group is locked while all its challenges are unavailable and done when all are
        // completed; 4 completed of 10 gives the unlocked row.
        const engine::Template& row = !touched ? *LockedElement : done == m ? *DoneElement : *UnlockedElement;
        engine::GameObject& object = row.Instantiate(&*Parent);
        object.RequireComponent<IGroupView>().SetData(
            *this, start,
            texts.ChallengeGroupVariantGroupLabel(std::to_string(start + 1), std::to_string(end)), done, m,
            action);
        _renderedGroups.emplace_back(object);
        // An empty target equals no start, so the extra element appears at most once, right after
        // the target's row. It joins _renderedGroups to be destroyed with the rows.
        if (target == start) {
            _renderedGroups.emplace_back(BuyElement->Instantiate(&*Parent));
        }
    }
    ScrollGroups->SetVerticalNormalizedPosition(Top);
}

void GroupChallengeUiView::ShowChallengePage() {
    _contexts.game.hasChallengeGroupUsedButton(false);
    ChallengeElement->SetActive(true);
    GroupElement->SetActive(false);
    // The lock of the hard tab belongs to the group page.
    HardLock->SetActive(false);
    ClearElements();
}

// Raising the generation comes with the destruction so that no older FillGroup can refill the page
// after it has been emptied.
void GroupChallengeUiView::ClearElements() {
    ++_generation;
    _focusTween.Kill();
    for (const auto& element : _renderedElements) {
        if (element) {
            element->Destroy();
        }
    }
    _renderedElements.clear();
}

engine::GameObject& GroupChallengeUiView::AddCell(GameEntity challenge, const engine::Template& cell) {
    engine::GameObject& object = cell.Instantiate(&*ParentElements);
    object.RequireComponent<ChallengeUiView>().Setup(_contexts, challenge);
    _renderedElements.emplace_back(object);
    return object;
}

void GroupChallengeUiView::SetGridMargins(float bottom) {
    ChallengeContentGrid->SetPadding({.Left = GridLeft, .Bottom = bottom, .Right = 0, .Top = GridTop});
}

// ShowChallengePage has to come before FillGroup: it clears the old cells and raises _generation,
// and the fill must be given the raised value or it would stop at its first check.
void GroupChallengeUiView::GenerateChallengeElements(int groupNum) {
    ScrollElemets->SetVerticalNormalizedPosition(Top);
    _activeGroup = groupNum;
    ShowChallengePage();
    FillGroup(groupNum, _generation);
}

engine::Task<> GroupChallengeUiView::FillGroup(int start, int generation) {
    const std::vector<GameEntity> challenges =
        ChallengesOf(_contexts.game, _contexts.game.currentChallengeDifficulty().Value);
    const int limit = std::min(static_cast<int>(challenges.size()),
                               start + _contexts.config.challenge().ChallengeDivisionSize());
    std::optional<int> focus;
    for (int i = start; i < limit; ++i) {
        const GameEntity challenge = challenges[i];
        const std::string& type = challenge.challengeType().Value;
        // Any type other than moves or time gets the cell with both limits, whereas the preview
        // list gives such a challenge no cell.
        const engine::Template& cell = type == ChallengeTypes::Moves  ? *ChallengeElementMoves
                                       : type == ChallengeTypes::Time ? *ChallengeElementTime
                                                                      : *ChallengeElementMovesAndTime;
        AddCell(challenge, cell);
        if (!focus &&
            IsIn(challenge, {ChallengeState::Available, ChallengeState::Failed, ChallengeState::Unlocked})) {
            // Kept relative to the group, since the scroll position below is a share of this
            // group's cells.
            focus = i - start;
        }
        // The pause follows the index in the whole list: a group that starts at 10 first pauses
        // after ten cells, when i is 19. The page may have been rebuilt meanwhile, so the
        // generation is compared before anything else is touched.
        if ((i + 1) % CellsPerFrame == 0) {
            co_await engine::NextFrame();
            if (generation != _generation) {
                co_return;
            }
        }
    }
    // Takes back the bottom margin that the preview list may have left on the shared grid.
    SetGridMargins(0);
    ScrollElemets->SetVerticalNormalizedPosition(Top);
    if (!focus || limit <= start) {
        co_return;
    }
    // Position 1 is the top, so the share of cells above the focus is subtracted: the fourth of 10
    // cells gives 1 - 0.3 + 0.01 = 0.71. The first gives 1.01, capped to 1, and needs no
    // scrolling.
    const float t =
        std::min(1.0F, 1 - static_cast<float>(*focus) / static_cast<float>(limit - start) + 0.01F);
    if (t < 0.99F) {
        engine::ScrollRect& scroll = *ScrollElemets;
        _focusTween =
            engine::tween::Property(scroll, &engine::ScrollRect::VerticalNormalizedPosition,
                                    &engine::ScrollRect::SetVerticalNormalizedPosition, t, FocusSeconds);
    }
}

// Adds its cells in one go, without pauses. It leaves _activeGroup alone; the callers of
// GenerateChallengeGroups have set it to -1, so the back button leaves the screen from here.
void GroupChallengeUiView::GenerateLowLevelElements() {
    ScrollElemets->SetVerticalNormalizedPosition(Top);
    ShowChallengePage();
    const std::vector<GameEntity> challenges =
        ChallengesOf(_contexts.game, _contexts.game.currentChallengeDifficulty().Value);
    const int count = std::min(PreviewCount(_contexts), static_cast<int>(challenges.size()));
    for (int i = 0; i < count; ++i) {
        const std::string& type = challenges[i].challengeType().Value;
        if (type == ChallengeTypes::Moves) {
            AddCell(challenges[i], *ChallengeElementMoves);
        } else if (type == ChallengeTypes::Time) {
            AddCell(challenges[i], *ChallengeElementTime);
        }
    }
    // Created after the cells so that it stands last in the list.
    engine::GameObject& fake = FakeElement->Instantiate(&*ParentElements);
    fake.RequireComponent<FakeChallengeView>().SetProgress(LevelService::GetCompletedChallengeAmount());
    SetGridMargins(PreviewBottomMargin);
    _renderedElements.emplace_back(fake);
    ScrollElemets->SetVerticalNormalizedPosition(Top);
}

void GroupChallengeUiView::OnBackButtonClicked(UiButtonBase& button) {
    if (_activeGroup != -1) {
        _activeGroup = -1;
        GenerateChallengeGroups(_contexts.game.currentChallengeDifficulty().Value);
        return;
    }
    // The entity is destroyed from the callback, not here, so the screen remains until the
    // interstitial call reports back.
    AdServiceUiButtonExtension::ShowInterstitial(button, "exit_challenge_screen",
                                                 {this, [this] { DestroyLinkedEntity(); }}, true);
}

void GroupChallengeUiView::Store(UiButtonBase&) {
    ViewGameContextExtension::CreateGamePopup(_contexts.game, "LifeStorePopupView", true);
}

} // namespace Tolvane
