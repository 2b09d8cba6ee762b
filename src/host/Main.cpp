// The game's program: a window, and the loop that feeds it frames.
#include "app/startup/StartupFailure.h"
#include "engine/audio/Audio.h"
#include "engine/core/Error.h"
#include "engine/core/Guarded.h"
#include "engine/render/Renderer.h"
#include "host/GameRun.h"
#include "host/HostOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>

namespace {

using engine::Engine;
using Seconds = std::chrono::duration<float>;
using std::chrono::steady_clock;

constexpr float BackgroundSleepSeconds = 1;

void Run(const Tolvane::RunOptions& options, platform::Window& window) {
    Tolvane::GameRun run(options);
    // The output is chosen before the first scene boots, so sounds from its very start already go
    // to the device.
    Engine::Get<engine::Audio>().SetOutput(engine::AudioOutput::Device);
    run.Boot();

    steady_clock::time_point lastFrame = steady_clock::now();
    while (!run.IsQuitRequested()) {
        // Empties the queue before the frame, so that the frame sees all the input that has
        // arrived.
        while (const std::optional<platform::WindowEvent> event = window.Poll()) {
            run.Handle(*event);
        }
        const steady_clock::time_point now = steady_clock::now();
        // The exchange also runs on paused turns. The first frame after a resume therefore gets
        // the time since the last wake-up, not the whole stay in the background.
        const Seconds elapsed = now - std::exchange(lastFrame, now);
        if (run.IsPaused()) {
            window.WaitForEvent(BackgroundSleepSeconds);
            continue;
        }
        run.RunFrame(elapsed.count());
        engine::Guarded([] { Engine::Get<engine::Renderer>().Draw(); });
        window.Swap();
        // Comes after the swap, so that this work does not hold back the picture just drawn.
        engine::Guarded([] { Engine::Get<engine::Renderer>().WarmUpAside(); });
        Tolvane::GameRun::KeepPace(now);
    }
    // A failed start leaves the loop like any quit, and is told apart only here. Throwing takes
    // the message to Play, which shows it, and skips the orderly Quit.
    if (const std::optional<std::string>& failure = Tolvane::StartupFailure::Message()) {
        throw engine::Error("Cannot start: {}", *failure);
    }
    run.Quit();
}

/// The exit code.
int Play(Tolvane::RunOptions options) {
    // Opened outside the try block, so that the handler can still show its error on it. If opening
    // it fails, the exception goes on to main's handler, which has only standard error.
    platform::Window window({.Width = options.Width, .Height = options.Height});
    // The real size replaces the requested one, which may be 0 by 0, before GameRun sets the
    // screen from it.
    options.Width = window.Width();
    options.Height = window.Height();
    try {
        Run(options, window);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brevanor: {}\n", error.what());
        // A player who started the game from the desktop sees no standard error.
        window.ShowError("Brevanor cannot start", error.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) try {
    // Without --size the window chooses one that fits the desktop.
    Tolvane::RunOptions options{.Platform = {.OpensBrowser = true}, .Width = 0, .Height = 0};
    CLI::App commandLine("A physics puzzle: bring every ball home in colour.", "brevanor");
    Tolvane::AddHostOptions(commandLine, options);
    // The macro returns from main by itself on a parse error, and also after --help or --version,
    // so no window opens then.
    CLI11_PARSE(commandLine, argc, argv);

    return Play(std::move(options));
} catch (const std::exception& error) {
    fmt::print(stderr, "brevanor: {}\n", error.what());
    return 1;
}
