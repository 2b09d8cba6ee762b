/*
 * Turns each request into window events and whole frames. The game advances in one place, Frame,
 * which moves the simulated clock and calls the hooks around the game's own part; waits, taps and
 * drags are all built on it. An exception that the game lets through reaches a handler that only
 * stores its message, and ThrowIfTheGameDid raises it once booting, an event, a frame or quitting
 * has returned.
 */
#include "drive/Driver.h"

#include "drive/Sight.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Guarded.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"

#include <cmath>
#include <utility>

namespace Tolvane::Drive {

using engine::Error;
using engine::Vec2;
using Event = platform::WindowEvent::Kind;

namespace {

constexpr float TapPatience = 10;

// Rounds to the nearest frame: at 60 frames a second 0.25 s gives 15 frames, and 0.005 s gives
// none.
int FramesIn(float seconds, float frameSeconds) {
    return engine::SaturateToInt(std::round(seconds / frameSeconds));
}

} // namespace

Driver::Driver(const DriverOptions& options)
    : _frameSeconds(1.0F / static_cast<float>(options.FramesPerSecond)), _utcNow(options.StartTime),
      _run(options) {
    // The first message is kept, since later ones may only follow from it. The handler, the seed
    // and the clock are all set before Boot, so they hold for the booting too.
    engine::UnhandledErrors().Add(
        {this, [this](const std::string& message) { _unhandledError = _unhandledError.value_or(message); }});
    engine::Random::FixFreshSeeds(options.Seed);
    engine::Clock::Simulate(_utcNow);
    _run.Boot(options.Scene);
    ThrowIfTheGameDid();
}

void Driver::Frame() {
    // A real server needs real time, so while a request is out the game runs no faster than life.
    if (platform::Http& web = platform::Platform::Web(); web.IsBusy()) {
        web.Wait(_frameSeconds);
    }
    MoveClock(_frameSeconds);
    ++_framesSinceEcho;
    BeforeFrame();
    _run.RunFrame(_frameSeconds);
    AfterFrame();
    ThrowIfTheGameDid();
}

void Driver::Wait(float seconds) {
    for (int frames = FramesIn(seconds, _frameSeconds); frames > 0; --frames) {
        Frame();
    }
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frame, and zero seconds still tests it once.
    for (int frames = FramesIn(seconds, _frameSeconds); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        Frame();
    }
    return true;
}

engine::GameObject& Driver::Until(std::string_view name, float seconds) {
    if (!RunUntil([name] { return IsShown(name); }, seconds)) {
        throw Error("'{}' was not shown within {} s", name, seconds);
    }
    // No frame has run since the condition held, so the object is still there to be found.
    return *FindShown(name);
}

void Driver::Gone(std::string_view name, float seconds) {
    // An object that was never shown counts as gone at once.
    if (!RunUntil([name] { return !IsShown(name); }, seconds)) {
        throw Error("'{}' was still shown after {} s", name, seconds);
    }
}

void Driver::Tap(std::string_view name) {
    if (!RunUntil([name] { return FindTappable(name) != nullptr; }, TapPatience)) {
        throw Error("'{}' {} within {} s", name, IsShown(name) ? "took no tap" : "was not shown",
                    TapPatience);
    }
    TapAt(WindowRect(*FindTappable(name)).Center());
}

void Driver::TapAt(Vec2 point) {
    // Echoed before the events, so the two frames of the tap count towards the next `wait` line.
    Echo("tap-at {:.0f} {:.0f}", point.x, point.y);
    SendPointer(Event::PointerDown, point);
    SendPointer(Event::PointerUp, point);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Echo("drag {:.0f} {:.0f} {:.0f} {:.0f} {}", from.x, from.y, to.x, to.y, seconds);
    SendPointer(Event::PointerDown, from);
    // At least one move, so that even a drag of no length in time reaches its end. At 60 frames a
    // second 0.3 s makes 18 moves, 20 frames with the press and the release.
    const int moves = std::max(1, FramesIn(seconds, _frameSeconds));
    for (int move = 1; move <= moves; ++move) {
        SendPointer(Event::PointerMove,
                    engine::Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    }
    SendPointer(Event::PointerUp, to);
}

void Driver::Type(std::string text) {
    Send({.Type = Event::Text, .Text = std::move(text)});
    Frame();
}

void Driver::Press(std::string_view key) {
    Send({.Type = Event::KeyDown, .Text = std::string(key)});
    Frame();
    // No frame follows the release; the next one to run comes after it.
    Send({.Type = Event::KeyUp, .Text = std::string(key)});
}

void Driver::Back() {
    Echo("back");
    Send({.Type = Event::KeyDown, .Text = "Escape"});
    Frame();
    Send({.Type = Event::KeyUp, .Text = "Escape"});
}

void Driver::Pause() {
    Send({Event::Pause});
}

void Driver::Resume() {
    Send({Event::Resume});
}

void Driver::MoveClock(double seconds) {
    _utcNow = _utcNow.AddSeconds(seconds);
    engine::Clock::Simulate(_utcNow);
}

void Driver::Quit() {
    _run.Quit();
    ThrowIfTheGameDid();
}

void Driver::Send(const platform::WindowEvent& event) {
    _run.Handle(event);
    ThrowIfTheGameDid();
}

void Driver::Draw() {
    engine::Renderer& renderer = DrawnFrame();
    _window->Swap();
    renderer.WarmUpAside();
}

engine::Picture Driver::Pixels() {
    return DrawnFrame().ReadPixels();
}

engine::Renderer& Driver::DrawnFrame() {
    // A run that never draws opens no window. The size is taken at the first drawing and kept.
    if (!_window) {
        const glm::ivec2 size = engine::Screen::Size();
        _window.emplace(platform::WindowOptions{.Width = size.x, .Height = size.y, .Offscreen = true});
    }
    engine::Renderer& renderer = engine::Engine::Get<engine::Renderer>();
    renderer.Draw();
    return renderer;
}

void Driver::Shot(const std::filesystem::path& file) {
    Pixels().SavePng(file);
}

template <class... Args>
void Driver::Echo(fmt::format_string<Args...> line, Args&&... args) {
    if (!_echo) {
        return;
    }
    // Thirty frames at 60 a second give "wait 0.500"; inputs with no frame between them get no
    // such line.
    if (_framesSinceEcho > 0) {
        *_echo << fmt::format("wait {:.3f}\n", static_cast<float>(_framesSinceEcho) * _frameSeconds);
    }
    *_echo << fmt::format(line, std::forward<Args>(args)...) << '\n' << std::flush;
    _framesSinceEcho = 0;
}

void Driver::SendPointer(Event kind, Vec2 point) {
    Send({kind, point.x, point.y});
    Frame();
}

void Driver::ThrowIfTheGameDid() {
    // Taking the message out clears it, so one error is thrown once and a caller that catches it
    // can go on.
    if (const std::optional<std::string> message = std::exchange(_unhandledError, std::nullopt)) {
        throw Error("An exception reached the frame loop: {}", *message);
    }
}

} // namespace Tolvane::Drive
