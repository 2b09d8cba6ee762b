// The desktop window, or an invisible stand-in for it, with the OpenGL ES 3.0 context that draws into it.
#pragma once

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace platform {

/// Something the player or the desktop did.
struct WindowEvent {
    enum class Kind {
        PointerDown, ///< X and Y are pixels from the top left.
        PointerMove,
        PointerUp,
        Wheel,   ///< Y is the number of notches, positive away from the player.
        KeyDown, ///< Text is the key's name: "Escape", "Backspace", "Return", "A".
        KeyUp,
        Text,   ///< Text is what was typed, in UTF-8.
        Resize, ///< X and Y are the new size in pixels.
        Pause,
        Resume,
        LowMemory,
        Quit,
    };

    Kind Type;
    float X = 0;
    float Y = 0;
    std::string Text;
    bool IsRepeat = false; ///< The key is being held down.
};

struct WindowOptions {
    std::string Title = "Brevanor";
    /// Without a size, a visible window is the tallest 9:16 that fits the desktop and an offscreen one
    /// 540x960.
    int Width = 0;
    int Height = 0;
    /// Needs no display, shows nothing and reports no input.
    bool Offscreen = false;
    /// Samples per pixel of the window's own framebuffer, where the driver has them.
    int Samples = 0;
};

/// While a window exists its context is current on the thread that made it. One at a time.
class Window {
public:
    /// Throws an error of one line when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowOptions& options = {});

    /// The size of the framebuffer in pixels.
    int Width() const;
    int Height() const;

    /// The next event, or nothing once all have been read.
    std::optional<WindowEvent> Poll();

    /// Sleeps until an event is waiting or the time is up, so that a paused game costs nothing.
    void WaitForEvent(float seconds);

    /// Shows what was drawn, in step with the display where the driver can.
    void Swap();

    /// Tells the player why the game cannot go on, in a box that waits until they close it. An offscreen
    /// window shows nothing.
    void ShowError(const std::string& title, const std::string& message) const;

private:
    /// Keeps the video subsystem alive for longer than the window and its context.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    WindowEvent PointerEvent(WindowEvent::Kind kind, int x, int y) const;
    std::optional<WindowEvent> SetPaused(bool paused);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _isOffscreen;
    bool _paused = false;
};

} // namespace platform
