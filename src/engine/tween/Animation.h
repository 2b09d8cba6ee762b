// What stands behind a tween handle: a clock with delay, loops and callbacks. Private to this folder.
#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine::tween {

/// A stretch of time that drives something. With nothing to drive it is a delayed call.
class Animation {
public:
    Animation(Owner owner, double duration);
    virtual ~Animation() = default;

    /// Neither finished nor killed, and its owner is still there.
    bool IsAlive() const;
    /// The length of all loops, without the delay; infinite for an endless one.
    double TotalDuration() const;

    /// Lets time pass; finishes at the end.
    void Advance(double seconds);
    /// Moves to a time without calling back; what is left of the delay is dropped.
    void Scrub(double time);
    void Complete();
    void Kill();

    /// Shows the state at a time counted from the end of the delay. A negative time lies before the start.
    void Seek(double time, bool notify);

    Owner Keeper;
    double Duration;
    double Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Ease NamedEase = Ease::Linear;
    EaseFunction CustomEase;
    bool IsPaused = false;
    bool IsUnscaled = false;
    /// Driven by a sequence instead of the player.
    bool IsNested = false;
    Action Started, Updated, Completed, Killed;

protected:
    /// Runs once, at the first instant after the delay: the moment to read start values.
    virtual void Begin() {}
    /// Shows one loop at a share of its change.
    virtual void Show(float /*share*/, bool /*notify*/) {}
    /// Goes back to the state before the loop, so that it can run again.
    virtual void Rewind() { Show(0, false); }

private:
    void ShowLoopAt(double time, bool notify);
    void Notify(const Action& action) const;

    double _elapsed = 0;
    double _loop = 0;
    bool _hasBegun = false;
    bool _isUnderWay = false;
    bool _isAtEnd = false;
    bool _isKilled = false;
};

/// Drives a value.
class ValueAnimation final : public Animation {
public:
    ValueAnimation(Owner owner, double duration, Starter starter);

private:
    void Begin() override;
    void Show(float share, bool notify) override;

    Starter _starter;
    Driver _driver;
};

/// Drives other animations, each from its own start time.
class SequenceAnimation final : public Animation {
public:
    explicit SequenceAnimation(Owner owner);

    void Insert(double start, std::shared_ptr<Animation> animation);
    /// Where the last insertion began.
    double LastStart() const { return _lastStart; }

private:
    struct Item {
        double Start;
        std::shared_ptr<Animation> Content;
    };

    void Show(float share, bool notify) override;
    void Rewind() override;

    std::vector<Item> _items; // By start time; equal ones in the order of insertion.
    double _lastStart = 0;
    double _time = 0;
};

} // namespace engine::tween
