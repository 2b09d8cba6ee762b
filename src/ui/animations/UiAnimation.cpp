// When a widget's animation really runs.
#include "ui/animations/UiAnimation.h"

#include <utility>

namespace Tolvane {

void UiAnimation::Toggle(bool active) {
    _active = active;
    // The first call goes on to start or stop even if _playing already equals active, so a widget
    // that begins switched off is still put into its stopped state.
    if (!std::exchange(_initialized, true)) {
        Initialize();
    } else if (_playing == active) {
        return;
    }
    // On an inactive object the wish is kept in _active and the animation is stopped; OnEnable
    // then toggles again with that wish.
    _playing = active && gameObject().ActiveInHierarchy();
    if (_playing) {
        StartAnimation();
    } else {
        StopAnimation();
    }
}

void UiAnimationExtensions::Toggle(Animations animations, bool animate) {
    for (const auto& animation : animations) {
        animation->Toggle(animate);
    }
}

} // namespace Tolvane
