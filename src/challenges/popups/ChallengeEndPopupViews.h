// The popups that end a challenge: its reward after a win, and a revive or the way back after a loss.
#pragma once

#include "engine/canvas/CanvasElement.h"
#include "levels/views/LevelEndPopupView.h"
#include "ui/widgets/RewardBadge.h"

namespace Tolvane {

/// Leaves the challenge for the player's normal level, with the challenges screen open over it.
void ReturnFromChallenge(Contexts& contexts, bool isScreenPooled = false);

/// The badge of a challenge's reward, which grows in with a hop when the reward is revealed.
class ChallengeRewardUiView : public RewardBadge {};

/// Pays the challenge's coins with a pop of its reward, in full the first time and halved after.
class ChallengeCompletePopupView : public LevelEndPopupView {
public:
    /// The reward that a repeated win pays is the first one divided by this.
    static constexpr int RepeatWinDivisor = 2;

    /// The badge of the reward, from which its coins fly.
    engine::Ref<ChallengeRewardUiView> Reward;

    ENGINE_FIELDS_AFTER(LevelEndPopupView, Reward)

private:
    const char* TitlesKey() const override;
    void ExtendEntrance(const engine::Tween& entrance) override;
    void Continue(UiButtonBase& button) override;

    int Amount() const;
    void Pay();
};

/// Offers more moves or seconds for a video, or the way back to the normal road.
class ChallengeFailPopupView : public LevelEndPopupView {
public:
    static constexpr int ReviveMoves = 3;
    static constexpr float ReviveSeconds = 15;

    void AddListeners() override;
    void RemoveListeners() override;

    engine::Ref<UiButton> RetryButton;

    ENGINE_FIELDS_AFTER(LevelEndPopupView, RetryButton)

protected:
    void Link(Contexts& contexts, GameEntity entity) override;
    /// Plays on after a watched video.
    virtual void Revive();
    void TrackRetryAndClose();
    void Continue(UiButtonBase& button) override;
    /// Whether the challenges screen that the way back opens is pooled.
    virtual bool IsScreenPooled() const { return false; }

private:
    void ExtendEntrance(const engine::Tween& entrance) override;
    void Retry(UiButtonBase& button);

    /// The retry button stands below its place from the start of an entrance until it has risen.
    bool _isRetryLowered = false;
};

/// Offers the challenge again from its start for a video, in place of more moves or seconds.
class CustomChallengeFailPopup final : public ChallengeFailPopupView {
    void Link(Contexts& contexts, GameEntity entity) override;
    void Revive() override;
    bool IsScreenPooled() const override { return true; }
};

} // namespace Tolvane
