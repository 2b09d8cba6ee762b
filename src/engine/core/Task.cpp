/*
 * Settles a task's outcome, wakes its waiters and hands a failure to whoever reads the result. A
 * failure still unread when the outcome is destroyed is reported instead.
 */
#include "engine/core/Task.h"

#include "engine/core/Error.h"
#include "engine/core/Guarded.h"

namespace engine::detail {

TaskOutcome::~TaskOutcome() {
    if (_failure && !_isFailureSeen) {
        ReportUnhandled(_failure);
    }
}

void TaskOutcome::Complete(std::exception_ptr failure) {
    // The outcome is settled before the loop, since a resumed waiter reads it at once.
    _isCompleted = true;
    _failure = std::move(failure);
    Producer = nullptr;
    for (const Ref<Coroutine>& waiter : std::exchange(_waiters, {})) {
        if (waiter) {
            waiter->Resume();
        }
    }
}

void TaskOutcome::RequireSuccess() {
    if (!_isCompleted) {
        throw Error("The result of a task was read before the task had completed");
    }
    if (_failure) {
        _isFailureSeen = true;
        std::rethrow_exception(_failure);
    }
}

} // namespace engine::detail
