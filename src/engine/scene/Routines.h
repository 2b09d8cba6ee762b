// What a coroutine can wait for besides another task: `co_await WaitSeconds(2);`
// Each waits at least until the next frame and goes on after that frame's Update.
#pragma once

#include "engine/core/Task.h"

#include <functional>

namespace engine {

Task<> NextFrame();
/// In scaled time.
Task<> WaitSeconds(double seconds);
Task<> WaitUnscaledSeconds(double seconds);
/// Asks once a frame, for as long as the owner lives.
Task<> WaitUntil(Owner owner, std::function<bool()> condition);

namespace detail {
Task<> WaitUntilOrTimeOut(std::function<bool()> condition, double unscaledSeconds);
} // namespace detail

/// Whether the task completed, in success or failure, within the time. The task goes on either way.
template <class T>
Task<bool> CompletesWithin(Task<T> task, double unscaledSeconds) {
    if (!task.IsCompleted()) {
        const Task<> wait =
            detail::WaitUntilOrTimeOut([task] { return task.IsCompleted(); }, unscaledSeconds);
        co_await wait;
    }
    co_return task.IsCompleted();
}

} // namespace engine
