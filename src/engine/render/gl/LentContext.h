// Work on another thread that holds the OpenGL context meanwhile.
#pragma once

#include <exception>
#include <functional>
#include <stop_token>
#include <thread>

namespace engine::gl {

/// The driver compiles a program on the thread that first draws with it, and between two frames the
/// game's thread has its own work to do. While the context is lent, nothing else may use it.
class LentContext {
public:
    using Work = std::function<void(std::stop_token)>;

    LentContext() = default;
    LentContext(const LentContext&) = delete;
    LentContext& operator=(const LentContext&) = delete;
    ~LentContext();

    /// Whether work can go to another thread. It cannot for a context that the window layer did not make or
    /// that another thread could not take once, nor on X11, whose library ends the game on a lost display
    /// from whichever thread meets it first: on the lent one, the game's thread would run on meanwhile.
    bool CanLend();
    /// Keeps the work on this thread from now on, as where the context cannot be lent, or lets it go again.
    void isKeptHere(bool isKept) { _isKeptHere = isKept; }
    /// Runs `work` on another thread that holds the context, which is told to stop when it is taken back.
    /// Where it cannot, the work is done here, told at once to stop.
    void Lend(Work work);
    /// Waits for the work, makes the context current on this thread again, and throws what the work threw.
    void TakeBack();

private:
    void* _window = nullptr;
    void* _context = nullptr;
    std::jthread _worker;
    std::exception_ptr _failure;
    bool _isRefused = false;
    bool _isKeptHere = false;
};

} // namespace engine::gl
