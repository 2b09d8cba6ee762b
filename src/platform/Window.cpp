// The window and its events, on SDL.
#include "platform/Window.h"

#include "engine/core/Error.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {
namespace {

using Kind = WindowEvent::Kind;

constexpr SDL_Point DefaultSize{540, 960};
constexpr SDL_Point MinimumSize{180, 320};
constexpr int TallestHeight = 1920;
constexpr float ShareOfDesktop = 0.9f;

/// A software rasteriser frees and allocates megabytes each frame. Left to itself, glibc hands them back
/// to the kernel every time, which triples the cost of a frame.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int Megabyte = 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, 256 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);
#endif
}

/// What is freed stays with the arena it came from, and glibc gives each new thread an arena of its own
/// while there are fewer than eight per core. The threads that paint pictures and those of the rasteriser
/// so left 22 arenas after 50 levels, holding 130 MB of which 15 MB were in use. With two, the second still
/// held 13 to 19 MB of which under 1 MB was in use: giving memory back trims only the first arena's end,
/// and the raised trim threshold keeps the others' ends for good, so that arena grew with the largest
/// pictures painted at once. One arena serves all threads, and no frame was measurably slower. The limit
/// binds only arenas made after it is set: set as the window opened, it left six, made by threads that
/// started before, so it is set as the program loads.
bool ShareOneArena() {
#ifdef __GLIBC__
    constexpr int Arenas = 1;
    mallopt(M_ARENA_MAX, Arenas);
#endif
    return true;
}

[[maybe_unused]] const bool areArenasShared = ShareOneArena();

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

SDL_Point ChooseSize(const WindowOptions& options) {
    if (options.Width > 0 && options.Height > 0) {
        return {options.Width, options.Height};
    }
    SDL_Rect desktop;
    if (options.Offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return DefaultSize;
    }
    const int height =
        std::min({static_cast<int>(desktop.h * ShareOfDesktop), desktop.w * 16 / 9, TallestHeight});
    return {height / 16 * 9, height / 16 * 16};
}

SDL_Window* Open(const WindowOptions& options, int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    const SDL_Point size = ChooseSize(options);
    const Uint32 style =
        options.Offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_OPENGL | style);
    if (window) {
        return window;
    }
    if (samples > 0) {
        return Open(options, 0);
    }
    throw engine::Error("Cannot open a window: {}", SDL_GetError());
}

SDL_Point DrawableSize(SDL_Window* window) {
    SDL_Point size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

/// A message box does not wrap its text, and a long one would be wider than the screen.
constexpr std::size_t MessageColumns = 72;

std::string Wrapped(const std::string& text) {
    std::string wrapped;
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::string::npos;
    for (const char letter : text) {
        wrapped += letter;
        if (letter == '\n') {
            lineStart = wrapped.size();
            lastSpace = std::string::npos;
        } else if (letter == ' ') {
            lastSpace = wrapped.size() - 1;
        } else if (wrapped.size() - lineStart > MessageColumns && lastSpace != std::string::npos) {
            wrapped[lastSpace] = '\n';
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
        }
    }
    return wrapped;
}

WindowEvent KeyEvent(Kind kind, const SDL_KeyboardEvent& key) {
    const bool isEnter = key.keysym.sym == SDLK_KP_ENTER;
    return {.Type = kind,
            .Text = SDL_GetKeyName(isEnter ? SDLK_RETURN : key.keysym.sym),
            .IsRepeat = key.repeat != 0};
}

} // namespace

Window::Video::Video(bool offscreen) {
    KeepFreedMemory();
    // Without a display SDL would quietly fall back to a window that nobody can see.
    const bool isChosen = IsSet("SDL_VIDEODRIVER");
    if (!offscreen && !isChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        throw engine::Error("Cannot open a window: there is no display");
    }

    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!isChosen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw engine::Error("Cannot open a window: there is no usable display ({})", SDL_GetError());
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : _video(options.Offscreen), _window(Open(options, options.Samples), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext), _isOffscreen(options.Offscreen) {
    if (!_context) {
        throw engine::Error("Cannot draw: OpenGL ES 3.0 is not available ({})", SDL_GetError());
    }
    if (!options.Offscreen) {
        SDL_SetWindowMinimumSize(_window.get(), MinimumSize.x, MinimumSize.y);
        SDL_GL_SetSwapInterval(1);
    }
}

int Window::Width() const {
    return DrawableSize(_window.get()).x;
}

int Window::Height() const {
    return DrawableSize(_window.get()).y;
}

std::optional<WindowEvent> Window::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        std::optional<WindowEvent> result;
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const Kind kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp;
                result = PointerEvent(kind, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            return PointerEvent(Kind::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            return WindowEvent{.Type = Kind::Wheel, .Y = event.wheel.preciseY};
        case SDL_KEYDOWN:
            return KeyEvent(Kind::KeyDown, event.key);
        case SDL_KEYUP:
            return KeyEvent(Kind::KeyUp, event.key);
        case SDL_TEXTINPUT:
            return WindowEvent{.Type = Kind::Text, .Text = event.text.text};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                result = {Kind::Resize, static_cast<float>(Width()), static_cast<float>(Height())};
            } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                result = SetPaused(true);
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                       event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                       event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                result = SetPaused(false);
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            result = SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
            break;
        case SDL_APP_LOWMEMORY:
            return WindowEvent{Kind::LowMemory};
        case SDL_QUIT:
            return WindowEvent{Kind::Quit};
        default:
            break;
        }
        if (result) {
            return result;
        }
    }
    return std::nullopt;
}

void Window::WaitForEvent(float seconds) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::ShowError(const std::string& title, const std::string& message) const {
    if (!_isOffscreen) {
        // Without a message box, as on an X server that has no fonts for it, standard error must do.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(message).c_str(),
                                 _window.get());
    }
}

WindowEvent Window::PointerEvent(Kind kind, int x, int y) const {
    // On a dense display the mouse moves in points, which are larger than pixels.
    int widthInPoints = 0;
    SDL_GetWindowSize(_window.get(), &widthInPoints, nullptr);
    const float scale = static_cast<float>(Width()) / static_cast<float>(std::max(widthInPoints, 1));
    return {kind, static_cast<float>(x) * scale, static_cast<float>(y) * scale};
}

std::optional<WindowEvent> Window::SetPaused(bool paused) {
    if (paused == _paused) {
        return std::nullopt;
    }
    _paused = paused;
    return WindowEvent{paused ? Kind::Pause : Kind::Resume};
}

} // namespace platform
