// The scenarios on the game as it ships, with a data folder on the disk.
#include "bench/Meter.h"
#include "bench/Scenarios.h"
#include "drive/LevelSession.h"
#include "drive/Puzzle.h"
#include "drive/Sight.h"
#include "drive/WayOn.h"
#include "engine/core/Error.h"
#include "engine/render/Renderer.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <thread>

namespace Tolvane::Bench {

namespace {

using Drive::Driver;

constexpr int Starts = 3;
constexpr int WarmLevels = 20;
constexpr int AllLevels = 200;
/// Drawing every frame of 200 levels would take a quarter of an hour.
constexpr int CampaignFrameRate = 30;
constexpr int FramesPerDrawing = 100;
constexpr int MostStepsBetweenLevels = 200;
constexpr float SecondsPerStep = 0.25F;

double TimeOneStart() {
    const std::string command = fmt::format("/proc/{}/exe {} 2>/dev/null", getpid(), StartOption);
    const double start = WallMilliseconds();
    std::FILE* const output = popen(command.c_str(), "r");
    const bool hasShownMenu = output && std::fgetc(output) != EOF;
    const double end = WallMilliseconds();
    if (!output || pclose(output) != 0 || !hasShownMenu) {
        throw engine::Error("The game did not reach its menu; {} shows why", StartOption);
    }
    return end - start;
}

/// The longest frame from the moment a level is asked for until the next can be played.
double TimeLevelChange(Driver& player) {
    const FrameMeter meter(player);
    const engine::Tracked watch;
    std::size_t framesInOldLevel = 0;
    player.BeforeFrame.Add({&watch, [&] { framesInOldLevel += Drive::HasEnded() ? 1 : 0; }});
    GoOnToNextLevel(player);
    // The last of those is the frame in which the change begins.
    const auto change = std::span(meter.Frames()).subspan(framesInOldLevel - 1);
    return std::ranges::max(change, {}, &FrameCost::Cpu).Cpu;
}

} // namespace

Drive::DriverOptions NewPlayer(const Drive::ScratchFolder& dataFolder) {
    Drive::DriverOptions options;
    options.Platform.DataDirectory = dataFolder.Path();
    options.Platform.FixedDevice.emplace();
    return options;
}

const char* FindWayOnOrPrize() {
    if (const char* const way = Drive::FindWayOn()) {
        return way;
    }
    constexpr std::array Prizes{"ChestsPopup/Content0", "CollectButton", "PuzzlePopup/ContinueButton",
                                "IdleReminderIntroPopup/CancelButton"};
    const auto prize = std::ranges::find_if(Prizes, Drive::FindTappable);
    return prize != Prizes.end() ? *prize : nullptr;
}

void GoOnToNextLevel(Driver& player, const char* (*findWay)()) {
    for (int step = 0; step < MostStepsBetweenLevels; ++step) {
        player.Wait(SecondsPerStep);
        if (const char* const way = findWay()) {
            player.Tap(way);
        } else if (!Drive::HasEnded() && Drive::FindTappable("PauseButton")) {
            return;
        }
    }
    throw engine::Error("The next level cannot be reached from here:\n{}", Drive::DescribeScene());
}

Figures MeasureStart() {
    std::vector<double> times(Starts);
    std::ranges::generate(times, TimeOneStart);
    return {{"start_to_menu_ms", Median(times)}};
}

void StartInRealTime() {
    const Drive::ScratchFolder dataFolder;
    Driver player(NewPlayer(dataFolder));
    const std::chrono::duration<float> frameTime(player.FrameSeconds());
    auto frameStart = std::chrono::steady_clock::now();
    player.AfterFrame.Add({&player, [&] {
                               player.Draw();
                               std::this_thread::sleep_until(frameStart + frameTime);
                               frameStart = std::chrono::steady_clock::now();
                           }});
    Drive::AwaitMenu(player);
    // The menu is shown once the GPU has drawn it.
    engine::Engine::Get<engine::Renderer>().WaitForGpu();
    fmt::print("The main menu is shown\n");
    std::fflush(stdout);
}

Figures MeasureCampaign() {
    const Drive::ScratchFolder dataFolder;
    Drive::DriverOptions options = NewPlayer(dataFolder);
    options.FramesPerSecond = CampaignFrameRate;
    Driver player(options);
    Drive::LeaveMenu(player);

    int frames = 0;
    int drawCalls = 0;
    double longestChange = 0;
    double warmMemory = 0;
    for (int level = 1; level <= AllLevels; ++level) {
        {
            // Nothing is drawn during the change, which is timed.
            const engine::Tracked playing;
            player.AfterFrame.Add(
                {&playing, [&] {
                     if (frames++ % FramesPerDrawing == 0) {
                         player.Draw();
                         drawCalls = std::max(drawCalls, engine::Engine::Get<engine::Renderer>().DrawCalls());
                     }
                 }});
            Drive::Solve(player);
            if (!player.RunUntil(Drive::HasEnded) || Contexts::sharedInstance().game.isLevelFailed()) {
                throw engine::Error("The hints did not win level {}", level);
            }
        }
        longestChange = std::max(longestChange, TimeLevelChange(player));
        warmMemory = level == WarmLevels ? ResidentMegabytes() : warmMemory;
    }
    const double memory = ResidentMegabytes();
    return {{"level_change_ms", longestChange},
            {"draw_calls", drawCalls},
            {"rss_mb", memory},
            {"rss_growth_percent", 100 * (memory / warmMemory - 1)}};
}

} // namespace Tolvane::Bench
