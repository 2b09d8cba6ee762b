// Static state that starts afresh for every run of the game.
#pragma once

#include <memory>
#include <utility>

namespace engine {

namespace detail {
void ResetAtEndOfRun(void* state, void (*reset)(void*));
} // namespace detail

/// Destroys every PerRun value. The Engine does this as it goes; a test without an Engine does it itself.
void EndRun();

/// Tests and tools boot the game many times in one process, so it has no plain mutable statics. A
/// `static PerRun<T>` is made on first use and destroyed when the run ends, the latest made first.
template <class T>
class PerRun {
public:
    constexpr PerRun() : _make([] { return std::make_unique<T>(); }) {}
    /// For a first value other than `T()`: `PerRun<int> budget([] { return std::make_unique<int>(2); })`.
    constexpr explicit PerRun(std::unique_ptr<T> (*make)()) : _make(make) {}

    /// A process that exits in the middle of a run, as when its display goes away, still ends the run: the
    /// statics go in the order in which they were first reached, which is not the order of their values.
    ~PerRun() { EndRun(); }

    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T* operator->() { return &**this; }
    T& operator*() {
        if (!_value) {
            _value = _make();
            detail::ResetAtEndOfRun(this, [](void* self) { static_cast<PerRun*>(self)->_value.reset(); });
        }
        return *_value;
    }

    /// The value if it has been made and is not being destroyed, else null.
    T* IfMade() const { return _value.get(); }

private:
    std::unique_ptr<T> (*_make)();
    std::unique_ptr<T> _value;
};

} // namespace engine
