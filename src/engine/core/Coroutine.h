// The life of a suspended coroutine. Game code sees only Task.h.
#pragma once

#include "engine/core/Ref.h"

#include <concepts>
#include <coroutine>

namespace engine {

/// The part of every task's promise that ties it to an owner. All coroutines of a run are listed, so that
/// one that is never resumed is still destroyed: with its owner, or when the run ends.
class Coroutine : public Tracked {
public:
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;

    /// Goes on from the last co_await, unless the coroutine was stopped or its owner is gone.
    void Resume();
    void Stop() { _isStopped = true; }
    bool IsAbandoned() const { return _isStopped || (_owner.IsSet() && !_owner.IsAlive()); }

    /// Destroys the frames of abandoned coroutines. Called between frames, when none is running.
    static void DestroyAbandoned();
    static void DestroyAll();

protected:
    explicit Coroutine(Owner owner);
    ~Coroutine() override;

    void Attach(std::coroutine_handle<> frame) { _frame = frame; }

    /// The owner is the object of a member function, or the first parameter of any other.
    static Owner OwnerAmong() { return {}; }
    template <class First, class... Rest>
    static Owner OwnerAmong(const First& first, const Rest&...) {
        if constexpr (std::convertible_to<const First&, Owner>) {
            return first;
        } else {
            return {};
        }
    }

private:
    Owner _owner;
    std::coroutine_handle<> _frame;
    bool _isStopped = false;
};

} // namespace engine
