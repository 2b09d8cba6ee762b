// The buttons that lead to the challenges screen: the one on the level screen, and the give-up of a running
// challenge.
#include "ads/AdButtons.h"
#include "challenges/CurrentChallenge.h"
#include "challenges/popups/ChallengeEndPopupViews.h"
#include "engine/scene/ComponentRegistry.h"
#include "levels/LevelService.h"
#include "ui/animations/UiAnimation.h"
#include "ui/views/ListenerEntity.h"

namespace Tolvane {

/// Opens the normal tab of the screen, with a mark while a challenge can be unlocked.
class OpenChallengesButton final : public engine::Component,
                                   public IAnyChallengeAffordableListener,
                                   public IAnyChallengeAffordableRemovedListener {
public:
    void OpenChallenges() {
        if (LevelService::HasLevelEnded()) {
            return;
        }
        _contexts.game.ReplaceCurrentChallengeDifficulty(ChallengeDifficulty::Normal);
        OpenChallengesScreen(_contexts);
    }
    void OnAnyChallengeAffordable(GameEntity) override { UpdateNotification(); }
    void OnAnyChallengeAffordableRemoved(GameEntity) override { UpdateNotification(); }

    engine::Ref<UiButtonBase> Button;
    engine::Ref<UiAnimation> Notification;

    ENGINE_FIELDS_AFTER(Component, Button, Notification)

private:
    void Awake() override {
        const GameEntity listener = _listener.Create(_contexts);
        listener.AddAnyChallengeAffordableListener(this);
        listener.AddAnyChallengeAffordableRemovedListener(this);
    }
    void OnDestroy() override { _listener.Destroy(); }
    void OnEnable() override {
        Button->AddClickListener({this, &OpenChallengesButton::OpenChallenges});
        UpdateNotification();
    }
    void OnDisable() override { Button->RemoveClickListener({this, &OpenChallengesButton::OpenChallenges}); }
    void UpdateNotification() { Notification->Toggle(!_affordable.empty()); }

    Contexts& _contexts = Contexts::sharedInstance();
    ListenerEntity<GameEntity> _listener;
    Group<GameEntity> _affordable = _contexts.game.GetGroup(GameMatcher::ChallengeAffordable());
};

/// Gives the running challenge up: it counts as failed today, and the player is back on the normal level
/// with the challenges screen open, after an interstitial.
class ChallengeCancelButton final : public engine::Component {
public:
    void Restart(UiButtonBase& button) {
        Contexts& contexts = Contexts::sharedInstance();
        const GameEntity challenge = CurrentChallenge(contexts.game);
        if (challenge && challenge.challengeState().Value != ChallengeState::Completed) {
            RecordChallengeFailure(challenge);
        }
        AdServiceUiButtonExtension::ShowInterstitial(button, "challenge_give_up",
                                                     {this, [&contexts] { ReturnFromChallenge(contexts); }});
    }

    engine::Ref<UiButtonBase> Button;

    ENGINE_FIELDS_AFTER(Component, Button)

private:
    void OnEnable() override { Button->AddClickListener({this, &ChallengeCancelButton::Restart}); }
    void OnDisable() override { Button->RemoveClickListener({this, &ChallengeCancelButton::Restart}); }
};

ENGINE_COMPONENT(OpenChallengesButton);
ENGINE_COMPONENT(ChallengeCancelButton);

} // namespace Tolvane
