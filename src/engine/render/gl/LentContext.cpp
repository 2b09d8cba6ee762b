#include "engine/render/gl/LentContext.h"

#include "engine/core/Error.h"

#include <SDL.h>

#include <string_view>

namespace engine::gl {
namespace {

void MakeCurrent(void* window, void* context) {
    if (SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window), context) != 0) {
        throw Error("The OpenGL context cannot be handed between threads: {}", SDL_GetError());
    }
}

/// The window layer keeps data for each thread that calls it, which it frees at the end of its own threads
/// only: a thread of ours frees it as its work ends, however that ends.
struct ThreadData {
    ThreadData() = default;
    ThreadData(const ThreadData&) = delete;
    ThreadData& operator=(const ThreadData&) = delete;
    ~ThreadData() { SDL_TLSCleanup(); }
};

} // namespace

LentContext::~LentContext() {
    try {
        TakeBack();
    } catch (const std::exception&) {
        // What the work met no longer matters to a renderer that goes; its context must only be back here.
    }
}

bool LentContext::CanLend() {
    TakeBack();
    _window = SDL_GL_GetCurrentWindow();
    _context = SDL_GL_GetCurrentContext();
    const char* const video = SDL_GetCurrentVideoDriver();
    return _window && _context && !_isRefused && !_isKeptHere && !(video && std::string_view(video) == "x11");
}

void LentContext::Lend(Work work) {
    if (!CanLend()) {
        std::stop_source here;
        here.request_stop();
        work(here.get_token());
        return;
    }
    // A context is current on one thread at a time; releasing it also sends on what was drawn.
    MakeCurrent(_window, nullptr);
    _worker = std::jthread([this, work = std::move(work)](const std::stop_token& stop) {
        const ThreadData threadData;
        try {
            MakeCurrent(_window, _context);
        } catch (...) {
            _isRefused = true;
            _failure = std::current_exception();
            return;
        }
        try {
            work(stop);
        } catch (...) {
            _failure = std::current_exception();
        }
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(_window), nullptr);
    });
}

void LentContext::TakeBack() {
    if (!_worker.joinable()) {
        return;
    }
    _worker.request_stop();
    _worker.join();
    MakeCurrent(_window, _context);
    if (_failure) {
        std::rethrow_exception(std::exchange(_failure, {}));
    }
}

} // namespace engine::gl
