// The main menu's offer of the one challenge to play next, which unlocks, starts or retries it in a tap.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "ui/views/UnityView.h"
#include "ui/widgets/Labels.h"

#include <optional>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Tolvane {

/// Dressed by the state of the challenge it offers: locked with the level to reach, available with its cost,
/// unlocked with its reward, or failed with the way to retry.
class ChallengeGroupButtonView final : public UnityView,
                                       public IAnyCurrentChallengeDifficultyListener,
                                       public IAnyCurrencyListener,
                                       public engine::IPointerClickHandler,
                                       public engine::IPointerUpHandler,
                                       public engine::IPointerDownHandler {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    /// The button outlives its entity's destruction: it is the button that goes first.
    void OnDestroyed(GameEntity) override {}
    void OnAnyCurrentChallengeDifficulty(GameEntity entity, ChallengeDifficulty value) override;
    void OnAnyCurrency(GameEntity entity, int value) override;
    void OnPointerClick(const engine::PointerEvent& eventData) override;
    void OnPointerUp(const engine::PointerEvent& eventData) override;
    void OnPointerDown(const engine::PointerEvent& eventData) override;

    /// Chooses the challenge of `difficulty` to offer, and dresses the button for it.
    void SetupButton(ChallengeDifficulty difficulty);
    void Reset();
    void SetupUnavailable();
    void SetupAvailable();
    void SetupUnlocked();
    void SetupFailed();

    /// Hidden at every dressing; may be absent.
    engine::Ref<engine::GameObject> Parent;
    engine::Color ButtonActive;
    engine::Color ButtonActiveClick;
    engine::Color ButtonInactive;
    engine::Ref<engine::Image> Button;
    engine::Asset<engine::Sprite> Normal;
    engine::Asset<engine::Sprite> Failed;
    engine::Ref<engine::Image> Frame;
    engine::Ref<UiLabel> LevelLabel;
    engine::Ref<UiLabel> FailedLabel;
    engine::Ref<UiLabel> NewChallengeLabel;
    engine::Ref<UiLabel> Reach;
    /// The reward, and the cost.
    engine::Ref<UiLabel> CoinCostLabel;
    engine::Ref<UiLabel> CoinCostLabelOnButton;
    engine::Ref<engine::GameObject> PlayButton;
    engine::Ref<engine::GameObject> CoinParent;
    engine::Ref<engine::GameObject> CoinParentOnButton;
    engine::Ref<engine::GameObject> Locked;
    engine::Ref<engine::GameObject> Unlocked;
    engine::Ref<engine::GameObject> Smiley;
    engine::Ref<engine::GameObject> RetryParent;
    engine::Ref<engine::GameObject> RetryRewardedVideo;
    engine::Ref<engine::GameObject> RetryForFree;

    ENGINE_FIELDS_AFTER(UnityView, Parent, ButtonActive, ButtonActiveClick, ButtonInactive, Button, Normal,
                        Failed, Frame, LevelLabel, FailedLabel, NewChallengeLabel, Reach, CoinCostLabel,
                        CoinCostLabelOnButton, PlayButton, CoinParent, CoinParentOnButton, Locked, Unlocked,
                        Smiley, RetryParent, RetryRewardedVideo, RetryForFree)

private:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    ChallengeDifficulty Difficulty() const { return _contexts.game.currentChallengeDifficulty().Value; }
    /// The offered challenge can be pressed: it is open, or the coins cover it.
    bool IsPressable() const;

    std::optional<GameEntity> _activeChallenge;
    int _found = 0;
    /// Where the designer put the title, above the line that says what became of the challenge.
    std::optional<engine::Vec2> _titlePlace;
    bool _isInitialised = false;
};

} // namespace Tolvane
