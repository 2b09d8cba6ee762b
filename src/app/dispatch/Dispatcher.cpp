/*
 * Collects actions from other threads under a lock, and runs them in order when the owning thread
 * calls Run.
 */
#include "app/dispatch/Dispatcher.h"

#include "engine/core/Guarded.h"

namespace Tolvane {

void Dispatcher::Queue(std::function<void()> action) {
    if (std::this_thread::get_id() == _thread) {
        action();
        return;
    }
    const std::lock_guard guard(_lock);
    _actions.push_back(std::move(action));
}

void Dispatcher::Run() {
    if (std::this_thread::get_id() != _thread) {
        return;
    }
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard guard(_lock);
        // Taking the whole batch lets the lock go before any action runs. Actions that arrive
        // meanwhile wait for the next Run.
        due.swap(_actions);
    }
    for (const auto& action : due) {
        engine::Guarded(action);
    }
}

} // namespace Tolvane
