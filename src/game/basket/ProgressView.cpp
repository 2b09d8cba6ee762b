/*
 * Turns the ball count into a percentage label and, once the count reaches its maximum, into a won
 * level. Awake creates the entity and links it, and Link registers the listeners and replays a
 * count that already stands. A full count, or a win reported from elsewhere, ends in Disable,
 * which runs its animation once per view. `_isFull` keeps the win and its sound from being
 * repeated.
 */
#include "game/basket/ProgressView.h"

#include "engine/audio/AudioClip.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "services/audio/AudioRequests.h"

#include <cmath>

namespace Tolvane::Brevanor {

ENGINE_COMPONENT(ProgressView);

namespace tween = engine::tween;

namespace {

constexpr float FullVolume = 0.7F;
constexpr float FadeInSeconds = 0.3F;
constexpr float SwellScale = 1.1F;
constexpr float SwellSeconds = 0.1F;
constexpr float ShrinkSeconds = 0.2F;
constexpr float CheckMarkSeconds = 0.7F;
constexpr float FadeOutSeconds = 0.5F;

// An empty goal reads as 100, which also avoids a division by zero. Rounding can reach 100 early:
// 199 of 200 is 99.5 and shows as 100%, so the win compares the counts instead.
long Percentage(int current, int max) {
    return max > 0 ? std::lrint(100.0 * current / max) : 100;
}

} // namespace

void ProgressView::Awake() {
    Link(_contexts, _contexts.game.CreateEntity());
}

void ProgressView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    ShowCheckMark(false);
    entity.AddBrevanorAnyMinRingCountListener(this);
    entity.AddAnyLevelCompleteListener(this);
    entity.AddAnyLevelFailedListener(this);
    entity.isCleanUpWithLevel(true);
    CanvasGroup->SetAlpha(1);
    // A new theme brings a new cup, perhaps after the win.
    _isFull = contexts.game.isLevelComplete();
    // This must follow the setting of `_isFull`, or a full count replayed after a win would play
    // the sound again.
    if (contexts.game.hasBrevanorMinRingCount()) {
        const MinRingCountComponent count = contexts.game.brevanorMinRingCount();
        OnBrevanorAnyMinRingCount(entity, count.Current, count.Max);
    }
}

void ProgressView::OnBrevanorAnyMinRingCount(GameEntity, int current, int max) {
    CountLabel->SetText(fmt::format("{}%", Percentage(current, max)));
    if (current < max) {
        return;
    }
    // Comes before the check below, so that a full count shows the check mark even when the level
    // is already won or lost.
    Disable();
    if (_contexts.game.isLevelFailed() || _isFull) {
        return;
    }
    _contexts.game.isLevelComplete(true);
    PooledAudioContextExtenstion::CreatePooledAudio(_contexts.audio, FullSound).AddVolume(FullVolume);
    _isFull = true;
}

void ProgressView::Disable() {
    if (std::exchange(_isDisabled, true)) {
        return;
    }
    tween::Fade(*CanvasGroup, 1, FadeInSeconds);
    // The swell ends at 0.1 s, where the check mark replaces the number. The inserted shrink runs
    // beside the pause, from 0.1 to 0.3 s, and the fade from 0.8 to 1.3 s.
    _disableAnimation =
        tween::Sequence(this)
            .Append(tween::Scale(CountIndicatorCanvasGroup, SwellScale, SwellSeconds))
            .AppendCallback([this] { ShowCheckMark(true); })
            .AppendInterval(CheckMarkSeconds)
            .Insert(SwellSeconds, tween::Scale(CountIndicatorCanvasGroup, 1.0F, ShrinkSeconds))
            .Append(tween::Fade(*CountIndicatorCanvasGroup, 0, FadeOutSeconds));
}

void ProgressView::OnAnyLevelFailed(GameEntity) {
    // Once disabled, the indicator already fades at the end of its own sequence.
    if (!_isDisabled) {
        _disableAnimation = tween::Fade(*CountIndicatorCanvasGroup, 0, FadeOutSeconds);
    }
}

void ProgressView::ShowCheckMark(bool isShown) {
    CheckMark->gameObject().SetActive(isShown);
    CountLabel->gameObject().SetActive(!isShown);
}

} // namespace Tolvane::Brevanor
