/*
 * Translates window events into engine input, screen sizes and pauses, and passes frames on to the
 * engine and the platform. A caller constructs the run, boots a scene, then alternates Handle and
 * RunFrame until a quit is requested, and calls Quit last. Pausing arrives as an event and from
 * then on turns RunFrame into a no-op. Both pausing and quitting end with a platform sync, after
 * the engine has been told.
 */
#include "host/GameRun.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/core/Guarded.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

#include <array>
#include <thread>
#include <utility>

namespace Tolvane {

using engine::Engine;
using engine::Input;
using engine::Key;
using engine::Screen;
using platform::WindowEvent;

namespace {

constexpr std::array<std::pair<std::string_view, Key>, 12> KeysByName{{
    {"Escape", Key::Escape},
    {"Return", Key::Enter},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Home", Key::Home},
    {"End", Key::End},
    {"F1", Key::F1},
    {"G", Key::G},
    {"O", Key::O},
    {"Y", Key::Y},
}};

// Looks the event's text up by exact name; a key that is not in the table is dropped without a
// word.
void PressKey(const WindowEvent& event) {
    for (const auto& [name, key] : KeysByName) {
        // Holding the back key must not close one screen after another, nor a key open one popup after
        // another.
        const bool opensOnce = key == Key::Escape || key >= Key::F1;
        // The comparison with F1 rests on the order of the Key enumerators: F1 and whatever is
        // declared after it ignore repeats, while a held Backspace that sorts before it goes on
        // deleting. Moving a key across F1 changes how it repeats.
        if (name == event.Text && !(event.IsRepeat && opensOnce)) {
            Input::Current().KeyDown(key);
        }
    }
}

/// A display that paces the frames itself should get the last word, so the loop wakes a little early.
constexpr std::chrono::duration<float> PacingSlack{0.001F};

} // namespace

void GameRun::KeepPace(std::chrono::steady_clock::time_point frameStart) {
    if (engine::Time::IsPaced()) {
        using Seconds = std::chrono::duration<float>;
        const Seconds spent = std::chrono::steady_clock::now() - frameStart;
        const auto rate = static_cast<float>(engine::Time::TargetFrameRate());
        // At 60 frames a second with 5 ms spent, this sleeps 16.7 - 1 - 5 = 10.7 ms. A frame that
        // overran gives a negative duration, for which sleep_for returns at once.
        std::this_thread::sleep_for(Seconds(1.0F / rate) - PacingSlack - spent);
    }
}

GameRun::GameRun(const RunOptions& options) : _platform(options.Platform) {
    for (const std::filesystem::path& folder : options.AssetFolders) {
        engine::Resources::Current().AddFolder(folder);
    }
    Screen::SetSize({options.Width, options.Height});
}

void GameRun::Boot(std::string_view scene) {
    engine::Instantiate(scene);
}

void GameRun::Handle(const WindowEvent& event) {
    using enum WindowEvent::Kind;
    // The window counts rows from the top, the engine from the bottom.
    const engine::Vec2 point(event.X, Screen::Height() - event.Y);
    switch (event.Type) {
    case PointerDown:
        return Input::Current().PointerDown(point);
    case PointerMove:
        return Input::Current().PointerMove(point);
    case PointerUp:
        return Input::Current().PointerUp(point);
    case Wheel:
        // For the wheel, Y carries the amount scrolled and not a row, so the place comes from the
        // last known pointer position and the flipped point goes unused.
        return Input::Current().Wheel(Input::PointerPosition(), event.Y);
    case KeyDown:
        return PressKey(event);
    case KeyUp:
        return;
    case Text:
        return Input::Current().TypeText(event.Text);
    case Resize:
        return engine::Guarded([&event] { Screen::SetSize({event.X, event.Y}); });
    case Pause:
    case Resume:
        return SetPaused(event.Type == Pause);
    case LowMemory:
        return engine::Guarded(Engine::LowMemory());
    case Quit:
        // Only asks for the end. The loop that owns the run sees the request and calls Quit
        // itself.
        return _engine.RequestQuit();
    }
}

void GameRun::RunFrame(float seconds) {
    if (IsPaused()) {
        return;
    }
    _engine.RunFrame(seconds);
    _platform.EndFrame();
}

void GameRun::Quit() {
    _engine.Quit();
    // The sync follows the engine's quit, so that what is written while quitting is included.
    _platform.Sync();
}

void GameRun::SetPaused(bool isPaused) {
    Engine::Get<engine::Audio>().SetPaused(isPaused);
    _engine.SetPaused(isPaused);
    if (isPaused) {
        // The release of a finger or button may never arrive once the game is in the background,
        // so the press is cancelled here rather than left hanging until the resume.
        Input::Current().PointerCancel();
        // A phone may kill the game at any moment from here on.
        _platform.Sync();
    }
}

} // namespace Tolvane
