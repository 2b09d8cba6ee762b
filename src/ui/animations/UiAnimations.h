// The pulse, the bounce, the glint and the notification badge.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/animations/UiAnimation.h"

namespace Tolvane {

/// A loop on the object's scale, which eases back to rest when it stops.
class UiScaleAnimation : public UiAnimation {
private:
    virtual engine::Tween Loop(engine::Vec3 restingScale) = 0;

    void Initialize() override;
    void StartAnimation() override;
    void StopAnimation() override;

    engine::Vec3 _initialScale{1};
    engine::Tween _tween;
};

/// Dips a little and recovers slowly, like a heartbeat.
class UiPulse : public UiScaleAnimation {
    engine::Tween Loop(engine::Vec3 restingScale) override;
};

/// Swells and shrinks evenly.
class UiScaleBounce : public UiScaleAnimation {
    engine::Tween Loop(engine::Vec3 restingScale) override;
};

/// Sweeps a stripe across its parent, from the top left to the bottom right.
class UiGlint : public UiAnimation {
public:
    ENGINE_FIELDS_AFTER(Component, _glintStripe)

private:
    void StartAnimation() override;
    void StopAnimation() override;

    engine::Ref<engine::RectTransform> _glintStripe;
    engine::Tween _sequence;
};

/// A bubble that hops and wiggles, and is hidden while the animation is off.
class UiNotification : public UiAnimation {
public:
    ENGINE_FIELDS_AFTER(Component, _notificationBubble)

private:
    void Initialize() override;
    void StartAnimation() override;
    void StopAnimation() override;

    engine::Ref<engine::RectTransform> _notificationBubble;
    engine::Vec2 _startPos{0};
    engine::Tween _sequence;
};

} // namespace Tolvane
