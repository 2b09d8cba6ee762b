// Clean-up, confetti and the end popups.
#include "levels/AbstractDefaultLevelProvider.h"

#include "app/time/TimeService.h"
#include "engine/render/Camera.h"
#include "model/config/BrevanorConfig.h"
#include "model/config/LevelConfig.h"
#include "services/audio/AudioRequests.h"
#include "ui/effects/GameContextEffectsExtension.h"
#include "ui/views/IView.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

using engine::tween::DelayedCall;

namespace {

constexpr float ConfettiVolume = 0.3F;

} // namespace

// The group of entities flagged CleanUpWithLevel is fetched once here and kept for the provider's
// lifetime. CleanUp walks it, so an entity that lacks the flag outlives its level.
AbstractDefaultLevelProvider::AbstractDefaultLevelProvider(Contexts& contexts)
    : _contexts(contexts), _gameEntities(contexts.game.GetGroup(GameMatcher::CleanUpWithLevel())) {}

void AbstractDefaultLevelProvider::CleanUp() {
    // LevelService::CleanUp clears these same four flags before it calls this method, so on that
    // path the second clearing changes nothing. A direct call needs it.
    _contexts.game.isLevelReused(false);
    _contexts.game.isLevelComplete(false);
    _contexts.game.isLevelFailed(false);
    _contexts.game.isLevelLostByRule(false);
    // A callback still waiting here belongs to the level that is going; left alone, it would open
    // its popup or throw its confetti over the next one.
    StopTimers();
    for (const GameEntity entity : _gameEntities) {
        // Entities are only marked here. The mark is not what the group matches on, so it leaves
        // the membership alone while the loop walks it.
        entity.isDestroyed(true);
    }
}

void AbstractDefaultLevelProvider::OnLevelStart(int) {
    StopTimers();
    _contexts.game.ReplaceLevelStartTimestamp(TimeService::Instance().UtcNow());
}

void AbstractDefaultLevelProvider::OnLevelComplete(int) {
    PlayLevelCompleteParticles();
    // The confetti and the popup wait on separate tweens, so scheduling one does not cancel the
    // other. False means that nothing will take the popup's place, which keeps the popups that
    // open at once in the choice.
    OpenWinPopup(false);
}

void AbstractDefaultLevelProvider::OnLevelFailed(int) {
    // The order decides when several cases hold: with a star level activated and both settings on,
    // the star popup opens and the hint popup does not. Only the last name depends on the running
    // game.
    if (_contexts.game.isStarLevelActivated() &&
        _contexts.config.brevanor().EnableStarLevelTrackerFailPopup()) {
        OpenDefaultFailPopup("Brevanor LevelFailStarLevelGiftPopup");
    } else if (_contexts.config.level().EnableHintAndSkipFailPopup()) {
        OpenDefaultFailPopup("Brevanor LevelFailHintPopup");
    } else {
        OpenDefaultFailPopup(GameName() + " LevelFailPopup");
    }
}

GameEntity AbstractDefaultLevelProvider::CreateGameEntity() {
    const GameEntity entity = _contexts.game.CreateEntity();
    entity.isCleanUpWithLevel(true);
    return entity;
}

void AbstractDefaultLevelProvider::PlayLevelCompleteParticles() {
    // Killing the earlier call first means that a repeated win restarts the wait instead of
    // playing the confetti twice.
    _delayedParticles.Kill();
    _delayedParticles = DelayedCall(this, _contexts.config.level().WinParticlesDelay(), [this] {
        GameContextEffectsExtension::CreateEffect(_contexts.game, "LevelCompleteParticles", {}, {},
                                                  _contexts.game.camera().Value->GetComponent<IView>());
        _contexts.app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Medium);
        GameAudioContextExtenstion::CreateGameAudio(_contexts.audio,
                                                    _contexts.config.level().LevelCompleteConfettiSfx())
            .AddVolume(ConfettiVolume);
    });
}

void AbstractDefaultLevelProvider::OpenDefaultCompletePopup(const std::string& popup) {
    _levelEndTween.Kill();
    // The name is captured by value because the parameter may refer to a temporary, as with the
    // string from WinPopups::Plain, which is gone before the delay ends. The delay is read when
    // the call is scheduled; LevelCompleteSystem::Initialize puts its component in place.
    _levelEndTween = DelayedCall(this, _contexts.game.levelCompletePopupDelay().Value, [this, popup] {
        _contexts.app.CreateEntity().AddTapticNotificationFeedback(NotificationFeedback::Success);
        GameAudioContextExtenstion::CreateGameAudio(_contexts.audio,
                                                    _contexts.config.level().LevelCompleteSfx());
        ViewGameContextExtension::CreateGamePopup(_contexts.game, popup, true);
    });
}

void AbstractDefaultLevelProvider::OpenDefaultFailPopup(const std::string& popup) {
    // Wins and losses share this tween, so a fail popup scheduled after a win popup replaces it,
    // and the other way round.
    _levelEndTween.Kill();
    _levelEndTween = DelayedCall(this, _contexts.config.level().FailAnimationDuration(), [this, popup] {
        _contexts.app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Medium);
        GameAudioContextExtenstion::CreateGameAudio(_contexts.audio,
                                                    _contexts.config.level().LevelFailedSfx());
        ViewGameContextExtension::CreateGamePopup(_contexts.game, popup, true);
    });
}

void AbstractDefaultLevelProvider::OpenWinPopup(bool isReplacedLater) {
    const std::optional<WinPopup> popup = _winPopups.Choose(isReplacedLater);
    if (!popup) {
        OpenDefaultCompletePopup(WinPopups::Plain(_contexts));
    } else if (popup->OpensAtOnce) {
        // This path uses no tween, so StopTimers has nothing to hold back: the popup is created
        // within this call.
        ViewGameContextExtension::CreateGamePopup(_contexts.game, popup->PopupName(), true);
    } else {
        OpenDefaultCompletePopup(popup->PopupName());
    }
}

std::string AbstractDefaultLevelProvider::WinPopupAfterItsStandIn() const {
    // The choice is made afresh, so each Applies is asked about the state at the time of this call
    // and not at the moment of the win.
    const std::optional<WinPopup> popup = _winPopups.Choose(true);
    return popup ? popup->PopupName() : WinPopups::Plain(_contexts);
}

std::string AbstractDefaultLevelProvider::GameName() const {
    return _contexts.app.activeGameEntity().game().GameName;
}

void AbstractDefaultLevelProvider::StopTimers() {
    _delayedParticles.Kill();
    _levelEndTween.Kill();
}

} // namespace Tolvane
