/*
 * Turns each kind of wait into a condition that is asked once a frame. The public functions all
 * lead through WaitUntil to Waits, which keeps the condition with a task source and completes it
 * from Poll in the Routines phase.
 */
#include "engine/scene/Routines.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

#include <list>

namespace engine {

namespace {

/// Completes the waits whose condition has come true, in the order they began.
class Waits : public Tracked {
public:
    Waits() { Engine::At(Phase::Routines).Add({this, &Waits::Poll}); }

    Task<> Add(Owner owner, std::function<bool()> condition) {
        return _waits.emplace_back(Wait{owner, std::move(condition), Time::FrameCount()}).Done.GetTask();
    }

private:
    struct Wait {
        Owner Who;
        std::function<bool()> Condition;
        std::int64_t Frame;
        TaskCompletionSource<> Done;
    };

    void Poll() {
        // Waits are appended, so their frames only rise and the loop can stop at the first one
        // begun in this frame. That also puts off a wait begun during the pass.
        for (auto wait = _waits.begin(); wait != _waits.end() && wait->Frame < Time::FrameCount();) {
            wait = IsOver(*wait) ? _waits.erase(wait) : std::next(wait);
        }
    }

    static bool IsOver(const Wait& wait) {
        // Stays true for an owner that has died, so its wait is dropped without the condition
        // being asked.
        bool isOver = true;
        if (wait.Who.IsAlive()) {
            Guarded([&] { isOver = wait.Condition() && wait.Done.TrySetResult(); });
        }
        return isOver;
    }

    // A list, because a wait may be added while Poll holds an iterator, which a vector could
    // invalidate.
    std::list<Wait> _waits;
};

} // namespace

Task<> NextFrame() {
    return WaitUntil(Engine::Current(), [] { return true; });
}

Task<> WaitSeconds(double seconds) {
    // The end is fixed at the call; 0 seconds still waits for the next frame.
    return WaitUntil(Engine::Current(), [end = Time::Now() + seconds] { return Time::Now() >= end; });
}

Task<> WaitUnscaledSeconds(double seconds) {
    // The condition is never true, so only the time ends this wait.
    return detail::WaitUntilOrTimeOut([] { return false; }, seconds);
}

Task<> WaitUntil(Owner owner, std::function<bool()> condition) {
    return Engine::Get<Waits>().Add(owner, std::move(condition));
}

Task<> detail::WaitUntilOrTimeOut(std::function<bool()> condition, double unscaledSeconds) {
    const double end = Time::UnscaledNow() + unscaledSeconds;
    return WaitUntil(Engine::Current(), [condition = std::move(condition), end] {
        return condition() || Time::UnscaledNow() >= end;
    });
}

} // namespace engine
