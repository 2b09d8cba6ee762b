// A challenge's cell on the challenges screen: its number, cost, reward, best score and state, and the
// buttons that unlock, play, replay and retry it.
#pragma once

#include "engine/tween/Tween.h"
#include "model/values/ChallengeTypes.h"
#include "ui/widgets/Buttons.h"

#include <optional>
#include <utility>

namespace engine {
class Image;
}

namespace Tolvane {

/// The widgets of a cell, and which of them each state shows.
class ChallengeUi : public engine::Component {
public:
    /// The objects that show in one state, and the colour of the cell's tinted images then.
    struct StateConfig {
        ChallengeState State = ChallengeState::Unavailable;
        engine::Color Color;
        std::vector<engine::Ref<engine::GameObject>> Objects;

        ENGINE_FIELDS(State, Color, Objects)
    };

    /// Hides what every state shows, then shows what `state` shows, in its colour.
    void SetState(ChallengeState state);

    std::vector<StateConfig> StateConfigs;
    std::vector<engine::Ref<engine::Image>> ColoredImages;
    std::vector<engine::Ref<UiLabel>> RewardAmount;
    engine::Ref<UiLabel> ChallengeLevelLabel;
    engine::Ref<UiLabel> ReplayRewardAmountLabel;
    engine::Ref<UiLabel> ScoreLabel;
    engine::Ref<UiLabel> HardScoreLabel;
    engine::Ref<UiLabel> UnlockCostsLabel;
    engine::Ref<UiLabel> UnavailableLabel;
    engine::Ref<UiButton> UnlockButton;
    engine::Ref<UiButton> PlayButton;
    engine::Ref<UiButton> PlayAgainButton;
    engine::Ref<UiButton> FreeRetryButton;
    engine::Ref<UiButton> RetryButton;
    /// Shown when a retry costs a life, and when it costs a video.
    std::vector<engine::Ref<engine::GameObject>> LifeIcons;
    std::vector<engine::Ref<engine::GameObject>> AdIcons;

    ENGINE_FIELDS_AFTER(Component, StateConfigs, ColoredImages, RewardAmount, ChallengeLevelLabel,
                        ReplayRewardAmountLabel, ScoreLabel, HardScoreLabel, UnlockCostsLabel,
                        UnavailableLabel, UnlockButton, PlayButton, PlayAgainButton, FreeRetryButton,
                        RetryButton, LifeIcons, AdIcons)
};

/// The cell of one challenge, which follows its state, scores and affordability while it shows it. The kind
/// of limit decides how a best score reads.
class ChallengeUiView : public engine::Component,
                        public IChallengeScoreListener,
                        public IHardChallengeScoreListener,
                        public IChallengeAffordableListener,
                        public IChallengeAffordableRemovedListener,
                        public IChallengeStateListener,
                        public IChallengeRewardClaimedListener,
                        public IChallengeRewardClaimedRemovedListener {
public:
    static constexpr int PulsedChallenges = 2;
    static constexpr float PulseSeconds = 0.8F;

    /// Shows `entity` in place of whatever the cell showed.
    void Setup(Contexts& contexts, GameEntity entity);
    void SetData(Contexts& contexts, GameEntity entity);
    void ClearData();
    void UpdateScore();
    void UpdateUnlockInteractable();

    void OnChallengeScore(GameEntity entity, int value) override;
    void OnHardChallengeScore(GameEntity entity, int moves, int time) override;
    void OnChallengeAffordable(GameEntity entity) override;
    void OnChallengeAffordableRemoved(GameEntity entity) override;
    virtual void SetupCompetitive(GameEntity entity);
    void OnChallengeState(GameEntity entity, ecs::In<ChallengeState> value) override;
    void OnChallengeRewardClaimed(GameEntity entity) override;
    void OnChallengeRewardClaimedRemoved(GameEntity entity) override;
    virtual std::string FormatScoreText(int score) const = 0;
    virtual std::pair<std::string, std::string> FormatScoreText(int moves, int time) const = 0;
    virtual void PlayAgainButtonClicked();
    virtual void PlayButtonClicked(LevelUnlockType unlockType);
    virtual void RetryButtonClicked(bool isFree);
    virtual void UnlockButtonClicked();

    engine::Ref<Tolvane::ChallengeUi> ChallengeUi;

    ENGINE_FIELDS_AFTER(Component, ChallengeUi)

protected:
    /// A time as minutes and seconds; whole hours are dropped.
    static std::string FormatTime(int seconds);

private:
    void Awake() override;
    void OnDestroy() override;
    int Level() const;

    Contexts* _contexts = nullptr;
    std::optional<GameEntity> _entity;
    engine::tween::Tween _pulseTween;
};

/// A challenge against a move limit.
class ChallengeUiViewMoves : public ChallengeUiView {
public:
    std::string FormatScoreText(int score) const override;
    std::pair<std::string, std::string> FormatScoreText(int moves, int time) const override;
};

/// A challenge against the clock.
class ChallengeUiViewTime : public ChallengeUiView {
public:
    std::string FormatScoreText(int score) const override;
    std::pair<std::string, std::string> FormatScoreText(int moves, int time) const override;
};

/// A challenge against both.
class ChallengeUiViewMovesAndTime : public ChallengeUiView {
public:
    std::string FormatScoreText(int score) const override;
    std::pair<std::string, std::string> FormatScoreText(int moves, int time) const override;
};

} // namespace Tolvane
