/*
 * Fills one challenge cell from its entity and keeps it current. Setup detaches the cell from its
 * old entity, then SetData registers it on the new one and draws the whole cell once. After that
 * the entity's events refresh the state, the score or the unlock button through the same helpers
 * that SetData uses. Clicks go the other way: they read the stored entity and hand the work to
 * ChallengeStart or set a flag on the entity. The three subclasses supply the wording of a best
 * score.
 */
#include "challenges/screen/ChallengeUiView.h"

#include "challenges/CurrentChallenge.h"
#include "challenges/start/ChallengeStart.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "model/config/ChallengeConfig.h"
#include "services/localization/Localization.h"

#include <fmt/format.h>

namespace Tolvane {

namespace tween = engine::tween;

ENGINE_COMPONENT(ChallengeUi);
ENGINE_COMPONENT(ChallengeUiViewMoves);
ENGINE_COMPONENT(ChallengeUiViewTime);
ENGINE_COMPONENT(ChallengeUiViewMovesAndTime);

namespace {

const Localization& Texts() {
    return *Contexts::sharedInstance().app.localization().value;
}

} // namespace

// Hiding takes a pass of its own because two states may list the same object: in a single loop a
// later config would hide what the matching one had just shown. A state without a config leaves
// every listed object hidden and the colours as they were.
void ChallengeUi::SetState(ChallengeState state) {
    for (const StateConfig& config : StateConfigs) {
        for (const auto& object : config.Objects) {
            object->SetActive(false);
        }
    }
    for (const StateConfig& config : StateConfigs) {
        if (config.State != state) {
            continue;
        }
        for (const auto& object : config.Objects) {
            object->SetActive(true);
        }
        for (const auto& image : ColoredImages) {
            image->SetColor(config.Color);
        }
    }
}

// --- The cell ---

void ChallengeUiView::Awake() {
    // The handlers read the entity at click time, so they are added once and still fit after Setup
    // gives the cell another entity. A click needs an entity to be set, because Level dereferences
    // it.
    ChallengeUi->PlayButton->AddClickListener({this, [this] { PlayButtonClicked(LevelUnlockType::Coin); }});
    ChallengeUi->PlayAgainButton->AddClickListener({this, [this] { PlayAgainButtonClicked(); }});
    ChallengeUi->RetryButton->AddClickListener({this, [this] { RetryButtonClicked(false); }});
    ChallengeUi->FreeRetryButton->AddClickListener({this, [this] { RetryButtonClicked(true); }});
    ChallengeUi->UnlockButton->AddClickListener({this, [this] { UnlockButtonClicked(); }});
}

// ClearData must run here too, or the entity would keep a destroyed cell among its listeners.
void ChallengeUiView::OnDestroy() {
    _pulseTween.Kill();
    ClearData();
}

void ChallengeUiView::Setup(Contexts& contexts, GameEntity entity) {
    ClearData();
    SetData(contexts, entity);
}

// Expects a cell that holds no entity, which Setup ensures by calling ClearData first. Each
// listener added here needs its counterpart there.
void ChallengeUiView::SetData(Contexts& contexts, GameEntity entity) {
    _contexts = &contexts;
    _entity = entity;
    entity.AddChallengeStateListener(this);
    entity.AddChallengeRewardClaimedListener(this);
    entity.AddChallengeRewardClaimedRemovedListener(this);
    entity.AddChallengeAffordableListener(this);
    entity.AddChallengeAffordableRemovedListener(this);
    entity.AddChallengeScoreListener(this);
    entity.AddHardChallengeScoreListener(this);

    const IChallengeConfig& config = contexts.config.challenge();
    for (const auto& icon : ChallengeUi->LifeIcons) {
        icon->SetActive(config.LivesEnabled());
    }
    for (const auto& icon : ChallengeUi->AdIcons) {
        icon->SetActive(!config.LivesEnabled());
    }

    const int level = Level();
    const int reward = entity.challengeReward().Value;
    ChallengeUi->UnlockCostsLabel->SetText(std::to_string(entity.challengeCosts().Value));
    ChallengeUi->ChallengeLevelLabel->SetText(std::to_string(level + 1));
    // Levels count from 0 and are shown from 1. A hard challenge names its own number here, any
    // other the value of its challengeUnlockLevel.
    ChallengeUi->UnavailableLabel->SetText(
        entity.challengeLevel().Difficulty == ChallengeDifficulty::Hard
            ? Texts().ChallengeScreenHardButtonUnavailable(std::to_string(level + 1))
            : Texts().ChallengeScreenButtonUnavailable(std::to_string(entity.challengeUnlockLevel().Value)));
    // Once the reward is claimed, the replay label shows half of it, rounded down: 25 becomes 12.
    ChallengeUi->ReplayRewardAmountLabel->SetText(
        std::to_string(entity.isChallengeRewardClaimed() ? reward / 2 : reward));
    for (const auto& label : ChallengeUi->RewardAmount) {
        label->SetText(std::to_string(reward));
    }

    ChallengeUi->SetState(entity.challengeState().Value);
    UpdateUnlockInteractable();
    UpdateScore();
    SetupCompetitive(entity);

    const bool isFree = IsFreeRetryDue(contexts, entity);
    ChallengeUi->RetryButton->gameObject().SetActive(!isFree);
    ChallengeUi->FreeRetryButton->gameObject().SetActive(isFree);
}

// Does nothing without an entity, so it can run before the first SetData or twice in a row. The
// entity is forgotten last, after its listeners are off.
void ChallengeUiView::ClearData() {
    if (!_entity) {
        return;
    }
    const GameEntity entity = *_entity;
    entity.RemoveChallengeStateListener(this);
    entity.RemoveChallengeRewardClaimedListener(this);
    entity.RemoveChallengeRewardClaimedRemovedListener(this);
    entity.RemoveChallengeAffordableListener(this);
    entity.RemoveChallengeAffordableRemovedListener(this);
    entity.RemoveChallengeScoreListener(this);
    entity.RemoveHardChallengeScoreListener(this);
    _entity.reset();
}

int ChallengeUiView::Level() const {
    return _entity->challengeLevel().Value;
}

// Runs at setup and whenever the affordable flag comes or goes. The pulse is for normal levels 0
// and 1, and the IsActive test keeps a repeated call from stacking a second tween on the button.
void ChallengeUiView::UpdateUnlockInteractable() {
    const GameEntity entity = *_entity;
    const bool isAffordable = entity.isChallengeAffordable();
    // Disabled, not only deaf: a tap on an unlock that the coins do not cover says no.
    ChallengeUi->UnlockButton->GetUiElement().SetIsEnabled(isAffordable);
    // The first challenges beckon the new player.
    if (isAffordable && Level() < PulsedChallenges &&
        entity.challengeLevel().Difficulty == ChallengeDifficulty::Normal && !_pulseTween.IsActive()) {
        constexpr engine::Vec3 Pulse{1.05F, 1.07F, 1};
        _pulseTween = tween::Scale(*ChallengeUi->UnlockButton, Pulse, PulseSeconds)
                          .WithLoops(-1, tween::LoopType::Yoyo);
    }
}

// The hard score is written second, so when the entity has both it replaces the plain one in
// ScoreLabel: moves go there, the time to HardScoreLabel.
void ChallengeUiView::UpdateScore() {
    const GameEntity entity = *_entity;
    if (entity.hasChallengeScore()) {
        ChallengeUi->ScoreLabel->SetText(FormatScoreText(entity.challengeScore().Value));
    }
    if (entity.hasHardChallengeScore()) {
        const auto [moves, time] =
            FormatScoreText(entity.hardChallengeScore().Moves, entity.hardChallengeScore().Time);
        ChallengeUi->ScoreLabel->SetText(moves);
        ChallengeUi->HardScoreLabel->SetText(time);
    }
}

void ChallengeUiView::OnChallengeScore(GameEntity, int) {
    UpdateScore();
}

void ChallengeUiView::OnHardChallengeScore(GameEntity, int, int) {
    UpdateScore();
}

void ChallengeUiView::OnChallengeAffordable(GameEntity) {
    UpdateUnlockInteractable();
}

void ChallengeUiView::OnChallengeAffordableRemoved(GameEntity) {
    UpdateUnlockInteractable();
}

void ChallengeUiView::SetupCompetitive(GameEntity) {}

void ChallengeUiView::OnChallengeState(GameEntity, ecs::In<ChallengeState> value) {
    ChallengeUi->SetState(value);
}

void ChallengeUiView::OnChallengeRewardClaimed(GameEntity) {}

void ChallengeUiView::OnChallengeRewardClaimedRemoved(GameEntity) {}

// Only raises a flag on the entity; the cell changes its look when OnChallengeState brings a new
// state.
void ChallengeUiView::UnlockButtonClicked() {
    _entity->isChallengeUnlock(true);
}

void ChallengeUiView::PlayButtonClicked(LevelUnlockType unlockType) {
    ChallengeStart::BehindFade(*_contexts, this, Level(), unlockType);
}

void ChallengeUiView::PlayAgainButtonClicked() {
    ChallengeStart::PlayAgain(*_contexts, this, Level());
}

void ChallengeUiView::RetryButtonClicked(bool isFree) {
    ChallengeStart::Retry(*_contexts, this, Level(), isFree);
}

// For example, 3725 seconds are 62 whole minutes and 5 seconds; 62 % 60 leaves 2, so the text is
// "02:05".
std::string ChallengeUiView::FormatTime(int seconds) {
    constexpr int SecondsPerMinute = 60;
    constexpr int MinutesPerHour = 60;
    return fmt::format("{:02}:{:02}", seconds / SecondsPerMinute % MinutesPerHour,
                       seconds % SecondsPerMinute);
}

// --- The kinds of limit ---

std::string ChallengeUiViewMoves::FormatScoreText(int score) const {
    return Texts().ChallengeScreenCompletedScoreMoves(std::to_string(score));
}

std::pair<std::string, std::string> ChallengeUiViewMoves::FormatScoreText(int, int) const {
    return {};
}

std::string ChallengeUiViewTime::FormatScoreText(int score) const {
    return Texts().ChallengeScreenCompletedScoreTime(FormatTime(score));
}

std::pair<std::string, std::string> ChallengeUiViewTime::FormatScoreText(int, int) const {
    return {};
}

std::string ChallengeUiViewMovesAndTime::FormatScoreText(int score) const {
    return Texts().ChallengeScreenCompletedScoreMoves(std::to_string(score));
}

// UpdateScore unpacks the pair by position, so moves must stay first and time second.
std::pair<std::string, std::string> ChallengeUiViewMovesAndTime::FormatScoreText(int moves, int time) const {
    return {Texts().ChallengeScreenCompletedScoreMoves(std::to_string(moves)),
            Texts().ChallengeScreenCompletedScoreTime(FormatTime(time))};
}

} // namespace Tolvane
