// The per-frame tween update.
#include "engine/tween/TweenPlayer.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/tween/Animation.h"

namespace engine::tween {

TweenPlayer::TweenPlayer() {
    Engine::At(Phase::Tweens).Add({this, &TweenPlayer::Step});
}

void TweenPlayer::Step() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // Tweens that callbacks start lie beyond `count` and begin with the next frame.
    for (std::size_t i = 0, count = _animations.size(); i < count; ++i) {
        Animation& animation = *_animations[i];
        if (animation.IsNested || animation.IsPaused) {
            continue;
        }
        try {
            animation.Advance(animation.IsUnscaled ? unscaled : scaled);
        } catch (...) {
            ReportUnhandled(std::current_exception());
            animation.Keeper = {}; // It would only fail again every frame.
        }
    }
    std::erase_if(_animations,
                  [](const auto& animation) { return animation->IsNested || !animation->IsAlive(); });
}

} // namespace engine::tween
