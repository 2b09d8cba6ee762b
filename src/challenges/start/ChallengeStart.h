// How a challenge is entered from the challenges screen: behind a fade, for coins, a life, a video or free.
#pragma once

#include "model/values/LevelUnlockType.h"
#include "ui/views/UnityView.h"

namespace engine {
class Image;
}

namespace Tolvane {

/// A full-screen veil that comes up, asks for the challenge while the screen is covered, and goes.
class ChallengeFadeView : public UnityView {
public:
    static constexpr float FadeSeconds = 0.3F;
    static constexpr float HoldSeconds = 0.05F;

    /// Puts up a veil, which counts as showing from this moment on, before its view is linked.
    static void Show(GameContext& game);
    /// Whether a veil is up or still going; starts wait for it to go.
    static bool IsShowing() { return _showing > 0; }

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;

    engine::Ref<engine::Image> Image;

    ENGINE_FIELDS_AFTER(UnityView, Image)

private:
    static inline int _showing = 0;
};

namespace ChallengeStart {

/// Every start checks first that no veil is up, so that a second tap, a life or a video are never spent on
/// a start that is dropped. The request waits with `owner`, the button's view. Returns whether the start
/// goes ahead.
bool BehindFade(Contexts& contexts, engine::Owner owner, int level, LevelUnlockType unlockType);
/// With lives, a replay costs one, or opens the store without any; without lives, a video.
void PlayAgain(Contexts& contexts, engine::Owner owner, int level);
/// With lives, a retry costs one, or opens the store without any; without lives it is free when `isFree`,
/// else for a video.
void RetryFailed(Contexts& contexts, engine::Owner owner, int level, bool isFree);
/// Counts a restart, then retries.
void Retry(Contexts& contexts, engine::Owner owner, int level, bool isFree);

} // namespace ChallengeStart
} // namespace Tolvane
