// Hands work from other threads to the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Tolvane {

class Dispatcher {
public:
    explicit Dispatcher(std::thread::id thread) : _thread(thread) {}

    /// May be called from any thread. On the dispatcher's own, the action runs at once.
    void Queue(std::function<void()> action);

    /// Runs the queued actions in order. One that throws is reported and does not stop the others.
    void Run();

private:
    const std::thread::id _thread;
    std::mutex _lock;
    std::vector<std::function<void()>> _actions;
};

} // namespace Tolvane
