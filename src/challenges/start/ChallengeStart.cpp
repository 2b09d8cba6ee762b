/*
 * Turns a tap on a start or retry button into a StartChallenge entity, paid for with a life, a
 * rewarded video or nothing. PlayAgain and RetryFailed choose the payment from the config, and the
 * paths meet in BehindFade, which puts up the veil and creates the entity once the veil has had
 * time to cover the screen. The static count in ChallengeFadeView links the two halves: Show
 * raises it, the end of the closing sequence lowers it, and until then further starts return
 * early.
 */
#include "challenges/start/ChallengeStart.h"

#include "ads/AdService.h"
#include "analytics/TrackingService.h"
#include "engine/canvas/Image.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "levels/LevelService.h"
#include "model/config/ChallengeConfig.h"
#include "ui/modals/ModalService.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {

namespace tween = engine::tween;

ENGINE_COMPONENT(ChallengeFadeView);

void ChallengeFadeView::Show(GameContext& game) {
    ++_showing;
    ViewGameContextExtension::CreateGameCanvasView(game, "ChallengeFadeScreen", false);
}

// Fades in from alpha 0, and at full cover the veil destroys its own entity, so that OnDestroyed
// carries on with the way out. Unscaled time keeps the veil moving while the game's time stands
// still.
void ChallengeFadeView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    Image->SetColor(Image->GetColor().WithAlpha(0));
    tween::Fade(*Image, 1, FadeSeconds).Unscaled().OnComplete([this] { DestroyLinkedEntity(); });
}

void ChallengeFadeView::OnDestroyed(GameEntity entity) {
    // Read now, because the callback below runs about 0.35 s later (0.05 hold plus 0.3 fade), when
    // the entity may no longer be there to ask.
    const bool isPooled = entity.isPooled();
    tween::Sequence(this)
        .AppendInterval(HoldSeconds)
        .Append(tween::Fade(*Image, 0, FadeSeconds))
        .AppendCallback([this, isPooled] {
            // Lowered only when the veil has faded out, so starts are refused for about 0.65 s in
            // all: 0.3 in, 0.05 hold, 0.3 out.
            --_showing;
            Cleanup(isPooled);
        })
        .Unscaled();
}

namespace ChallengeStart {
namespace {

constexpr char LifeStore[] = "LifeStorePopupView";

/// Spends a life and starts, or offers more lives when there are none.
void StartForALife(Contexts& contexts, engine::Owner owner, int level) {
    GameContext& game = contexts.game;
    if (game.life().Value <= 0) {
        ViewGameContextExtension::CreateGamePopup(game, LifeStore, true);
        return;
    }
    // The life is taken before BehindFade is called, and its result is not looked at. This relies
    // on both callers having checked IsShowing first; a new caller must do the same.
    game.ReplaceLife(game.life().Value - 1);
    BehindFade(contexts, owner, level, LevelUnlockType::Life);
}

void StartAfterVideo(Contexts& contexts, engine::Owner owner, const std::string& trigger, int level) {
    AdService::Instance().ShowRewardedVideo(trigger,
                                            {owner,
                                             [&contexts, owner, level](bool isWatched) {
                                                 // A video that was not watched to its reward starts
                                                 // nothing and leaves the screen as it is.
                                                 if (isWatched) {
                                                     BehindFade(contexts, owner, level,
                                                                LevelUnlockType::Rewarded);
                                                 }
                                             }},
                                            {});
}

} // namespace

bool BehindFade(Contexts& contexts, engine::Owner owner, int level, LevelUnlockType unlockType) {
    if (ChallengeFadeView::IsShowing()) {
        return false;
    }
    GameContext& game = contexts.game;
    ChallengeFadeView::Show(game);
    // The delay equals the fade-in and is unscaled like it, so the screens close when the veil is
    // opaque. Changing one without the other would let the player see the switch.
    tween::DelayedCall(owner, ChallengeFadeView::FadeSeconds, [&game, level, unlockType] {
        game.CreateEntity().AddStartChallenge(level, unlockType);
        ModalService::Instance().CloseAllScreens();
    }).Unscaled();
    return true;
}

void PlayAgain(Contexts& contexts, engine::Owner owner, int level) {
    if (ChallengeFadeView::IsShowing()) {
        return;
    }
    if (contexts.config.challenge().LivesEnabled()) {
        StartForALife(contexts, owner, level);
    } else {
        StartAfterVideo(contexts, owner, "challenge_play_again", level);
    }
}

void Retry(Contexts& contexts, engine::Owner owner, int level, bool isFree) {
    // RetryFailed checks this too, but only after the tracking call; without the check here, a tap
    // under the veil would count as a restart.
    if (ChallengeFadeView::IsShowing()) {
        return;
    }
    TrackingService::Instance().TrackChallengeLevelRestart(LevelService::CurrentLevel(),
                                                           contexts.game.currentLevelMetaData().Data);
    RetryFailed(contexts, owner, level, isFree);
}

void RetryFailed(Contexts& contexts, engine::Owner owner, int level, bool isFree) {
    if (ChallengeFadeView::IsShowing()) {
        return;
    }
    // Lives come before `isFree`: with lives enabled, a retry marked free still takes a life, say
    // from 3 to 2.
    if (contexts.config.challenge().LivesEnabled()) {
        StartForALife(contexts, owner, level);
    } else if (isFree) {
        BehindFade(contexts, owner, level, LevelUnlockType::FreeRetry);
    } else {
        StartAfterVideo(contexts, owner, "challenge_retry", level);
    }
}

} // namespace ChallengeStart
} // namespace Tolvane
