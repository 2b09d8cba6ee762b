// The handle of a running animation, and the three ways to start one.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine::tween {

class Animation;
class Curve;

enum class LoopType { Restart, Yoyo };
/// A loop count: for ever.
inline constexpr int Endless = -1;

using Action = std::function<void()>;
/// Gives the share of the change that is made at `time` of `duration`.
using EaseFunction = std::function<float(float time, float duration)>;
/// Shows a value at a share of its change: 0 at the start, 1 at the end, beyond either when an ease
/// overshoots.
using Driver = std::function<void(float share)>;
/// Reads the start values when a tween begins to move, and returns what drives them.
using Starter = std::function<Driver()>;

/// A handle of a tween, sequence or delayed call.
///
/// A tween plays by itself from the next tween update until it completes, is killed or its owner is
/// destroyed; in the last case nothing is called back. On an empty handle, or one whose tween is over, every
/// operation does nothing, so `_tween.Kill()` needs no check.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Animation> animation) : _animation(std::move(animation)) {}

    Tween WithEase(Ease ease) const;
    Tween WithEase(const Curve& curve) const;
    Tween WithEase(EaseFunction ease) const;
    Tween WithDelay(float seconds) const;
    Tween WithLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time, whatever the time scale.
    Tween Unscaled() const;

    /// Callbacks add up, and run in the order they were given.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;
    /// Runs when the tween is killed, and after it has completed.
    Tween OnKill(Action action) const;

    // Sequences only. A step is set up (ease, delay, loops) before it is added, and the sequence then drives
    // it.
    /// Adds a step at the end.
    Tween Append(const Tween& step) const;
    /// Adds a step that starts together with the one added last.
    Tween Join(const Tween& step) const;
    Tween Insert(float atSeconds, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;
    Tween InsertCallback(float atSeconds, Action action) const;

    Tween Play() const;
    Tween Pause() const;
    /// Shows the state at a time after the delay, without calling back, and pauses there or plays on from it.
    Tween GoTo(float seconds, bool thenPlay = false) const;
    /// Jumps to the end and runs the callbacks on the way. An endless loop has no end and goes on.
    void Complete() const;
    /// Stops where it stands.
    void Kill() const;
    void CompleteAndKill() const;

    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds of all loops, without the delay.
    float Duration() const;

private:
    std::shared_ptr<Animation> Lock() const;
    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<Animation> _animation;
};

/// The general tween, over which the typed ones of Tweens.h are made.
Tween Start(Owner owner, float seconds, Starter starter);
/// An empty timeline. Its steps keep their own eases; an ease of its own bends its time.
Tween Sequence(Owner owner);
/// Calls `action` after some scaled time, or real time with `.Unscaled()`; never from within this call.
Tween DelayedCall(Owner owner, float seconds, Action action);

} // namespace engine::tween

namespace engine {
using tween::LoopType;
using tween::Tween;
} // namespace engine
