// One run of the game, from the first scene to the quit, whoever supplies its frames and its input.
#pragma once

#include "engine/scene/Engine.h"
#include "platform/Platform.h"
#include "platform/Window.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace Tolvane {

struct RunOptions {
    platform::PlatformOptions Platform;
    /// Searched before the shipped assets, the last one first.
    std::vector<std::filesystem::path> AssetFolders;
    int Width = 540;
    int Height = 960;
};

/// Joins the platform to the engine. The window's loop and the scripted player both drive the game through
/// this class and nothing else. Destroying it without Quit is like being killed.
class GameRun {
public:
    static constexpr std::string_view FirstScene = "Boot Scene";

    explicit GameRun(const RunOptions& options);

    void Boot(std::string_view scene = FirstScene);
    void Handle(const platform::WindowEvent& event);
    /// Does nothing while the game is in the background.
    void RunFrame(float seconds);
    void Quit();

    /// Sleeps through what is left of a frame that began then, for displays that are faster than the game
    /// wants to be.
    static void KeepPace(std::chrono::steady_clock::time_point frameStart);

    bool IsPaused() const { return _engine.IsPaused(); }
    bool IsQuitRequested() const { return _engine.IsQuitRequested(); }

private:
    void SetPaused(bool isPaused);

    platform::Platform _platform;
    engine::Engine _engine;
};

} // namespace Tolvane
