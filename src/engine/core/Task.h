// Work that finishes in a later frame.
#pragma once

#include "engine/core/Coroutine.h"

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

template <class T>
class Task;

namespace detail {

/// The outcome of a task, shared by whoever produces it and whoever waits for it.
class TaskOutcome {
public:
    TaskOutcome() = default;
    TaskOutcome(const TaskOutcome&) = delete;
    TaskOutcome& operator=(const TaskOutcome&) = delete;
    /// Reports a failure that nobody looked at.
    ~TaskOutcome();

    bool IsCompleted() const { return _isCompleted; }
    bool IsFaulted() const { return bool(_failure); }
    /// Marks the task as done and resumes those who wait.
    void Complete(std::exception_ptr failure = nullptr);
    void AddWaiter(Coroutine& waiter) { _waiters.emplace_back(waiter); }
    /// Throws the task's failure, or an Error if it has not finished.
    void RequireSuccess();

    Ref<Coroutine> Producer;

private:
    std::vector<Ref<Coroutine>> _waiters;
    std::exception_ptr _failure;
    bool _isCompleted = false;
    bool _isFailureSeen = false;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState : TaskOutcome {
    std::optional<Stored<T>> Value;
};

template <class T>
class PromiseBase : public Coroutine {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept {
        _state->Complete(_failure);
        return {};
    }
    void unhandled_exception() { _failure = std::current_exception(); }

protected:
    using Coroutine::Coroutine;

    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
    std::exception_ptr _failure;
};

template <class T>
struct Returning : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T value) { this->_state->Value = std::move(value); }
};

template <>
struct Returning<void> : PromiseBase<void> {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

} // namespace detail

/// The result of a coroutine or of a TaskCompletionSource. A coroutine starts when it is called, runs on
/// the main thread and goes on whether or not its Task is kept; `co_await` gives its result or rethrows its
/// exception, and an exception that nobody awaits is reported as unhandled.
///
/// A coroutine that is a member of a Tracked class, or whose first parameter is one, ends silently with that
/// owner; any other lasts until the run ends. Take what a coroutine needs by value, and do not write one as
/// a capturing lambda. GCC 12 mishandles lambdas and braced lists made inside a co_await expression: give
/// them, or the task, a name first.
template <class T = void>
class Task {
public:
    // The language looks for this name. NOLINTNEXTLINE(readability-identifier-naming)
    struct promise_type : detail::Returning<T> {
        template <class... Parameters>
        promise_type(const Parameters&... parameters)
            : detail::Returning<T>(Coroutine::OwnerAmong(parameters...)) {}

        Task get_return_object() {
            this->Attach(std::coroutine_handle<promise_type>::from_promise(*this));
            this->_state->Producer = this;
            return Task(this->_state);
        }
    };

    /// No task: not running, and never completed.
    Task() = default;

    bool IsCompleted() const { return _state && _state->IsCompleted(); }
    bool IsFaulted() const { return _state && _state->IsFaulted(); }
    /// Whether this is a coroutine that will still go on.
    bool IsRunning() const { return _state && _state->Producer && !_state->Producer->IsAbandoned(); }

    /// Ends the coroutine at its present or next co_await. The task never completes.
    void Stop() const {
        if (IsRunning()) {
            _state->Producer->Stop();
        }
    }

    /// The value of a completed task; throws what the task threw.
    T Result() const {
        State().RequireSuccess();
        if constexpr (!std::is_void_v<T>) {
            return *_state->Value;
        }
    }

    bool await_ready() const { return IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        State().AddWaiter(waiter.promise());
    }
    T await_resume() const { return Result(); }

private:
    template <class>
    friend class TaskCompletionSource;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    detail::TaskOutcome& State() const {
        if (!_state) {
            detail::ThrowBadRef(typeid(Task*), false, nullptr);
        }
        return *_state;
    }

    std::shared_ptr<detail::TaskState<T>> _state;
};

/// Completes a Task by hand, for an answer that comes from a view or an SDK. Copies share the one task.
/// The first answer counts, and those who wait go on inside the call that gives it.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    /// Returns false if the task was already completed.
    bool TrySetResult(detail::Stored<T> value = {}) const {
        if (_state->IsCompleted()) {
            return false;
        }
        _state->Value = std::move(value);
        return Finish(nullptr);
    }

    template <class Exception>
    bool TrySetException(const Exception& exception) const {
        return !_state->IsCompleted() && Finish(std::make_exception_ptr(exception));
    }

private:
    bool Finish(std::exception_ptr failure) const {
        // A waiter may destroy this source.
        const auto state = _state;
        state->Complete(std::move(failure));
        return true;
    }

    std::shared_ptr<detail::TaskState<T>> _state = std::make_shared<detail::TaskState<T>>();
};

} // namespace engine
