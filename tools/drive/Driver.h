// Plays the real game off screen, on a simulated clock, as fast as it can.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "host/GameRun.h"

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <ostream>

namespace engine {
class GameObject;
class Renderer;
} // namespace engine

namespace Tolvane::Drive {

struct DriverOptions : RunOptions {
    std::uint64_t Seed = 1;
    engine::DateTime StartTime{2026, 1, 5, 12, 0, 0};
    int FramesPerSecond = 60;
    std::string Scene{GameRun::FirstScene};
};

/// It acts only through the events that a window would send. Points are pixels from the top left, and an
/// object is given by its name or by a path that may skip levels. An operation that cannot be done throws,
/// and so does the frame in which the game let an exception through.
/// Destroying the driver without Quit is like killing the game.
class Driver : public engine::Tracked {
public:
    static constexpr float DefaultPatience = 30;

    /// Boots the game, but runs no frame yet.
    explicit Driver(const DriverOptions& options);

    /// Raised just before and just after the game's part of each frame, for whoever measures or draws it.
    engine::Signal<> BeforeFrame;
    engine::Signal<> AfterFrame;

    void Frame();
    void Wait(float seconds);
    /// Runs frames until the condition holds, and tells whether it did in time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = DefaultPatience);
    /// Runs until the object is shown.
    engine::GameObject& Until(std::string_view name, float seconds = DefaultPatience);
    void Gone(std::string_view name, float seconds = DefaultPatience);

    /// Waits until a finger could press the object, then presses its centre.
    void Tap(std::string_view name);
    void TapAt(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
    void Type(std::string text);
    void Back();
    /// Presses a key by its window name, such as "F1", for one frame.
    void Press(std::string_view key);

    void Pause();
    void Resume();
    /// Moves the wall clock, either way, without any frame passing.
    void MoveClock(double seconds);
    void Quit();
    /// Passes on any event, without running a frame.
    void Send(const platform::WindowEvent& event);
    /// From now on writes each tap, drag and back as a script line in window pixels, after a `wait` for the
    /// frames since the last one, so that another player, such as one on a real window, can repeat the run.
    void EchoInputTo(std::ostream& lines) { _echo = &lines; }

    /// Draws and presents a frame, which the first time opens an off-screen window, and lets the renderer
    /// warm up until the next, as the game's window does.
    void Draw();
    /// Draws a frame and reads back what the window shows.
    engine::Picture Pixels();
    void Shot(const std::filesystem::path& file);

    engine::DateTime UtcNow() const { return _utcNow; }
    float FrameSeconds() const { return _frameSeconds; }

private:
    engine::Renderer& DrawnFrame();
    void SendPointer(platform::WindowEvent::Kind kind, engine::Vec2 point);
    void ThrowIfTheGameDid();
    template <class... Args>
    void Echo(fmt::format_string<Args...> line, Args&&... args);

    float _frameSeconds;
    engine::DateTime _utcNow;
    std::optional<std::string> _unhandledError;
    std::ostream* _echo = nullptr;
    int _framesSinceEcho = 0;
    /// Declared before the run, because what was drawn needs its context to the last.
    std::optional<platform::Window> _window;
    GameRun _run;
};

} // namespace Tolvane::Drive
