// The base of the small loops that draw the eye to a widget.
#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace Tolvane {

/// Runs while it is switched on and its object is active. Disabling the object also switches it off.
class UiAnimation : public engine::Component {
public:
    bool Active() const { return _active; }
    void Play() { Toggle(true); }
    void Stop() { Toggle(false); }
    void Toggle(bool active);

protected:
    void OnEnable() override { Toggle(_active); }
    void OnDisable() override { Toggle(false); }

    /// Before the first start or stop.
    virtual void Initialize() {}
    virtual void StartAnimation() = 0;
    virtual void StopAnimation() = 0;

private:
    bool _initialized = false;
    bool _active = false;
    bool _playing = false;
};

namespace UiAnimationExtensions {

using Animations = std::span<const engine::Ref<UiAnimation>>;

void Toggle(Animations animations, bool animate);

inline void Play(Animations animations) {
    Toggle(animations, true);
}

inline void Stop(Animations animations) {
    Toggle(animations, false);
}

} // namespace UiAnimationExtensions
} // namespace Tolvane
