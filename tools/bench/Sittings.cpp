// The scenarios on the game as it ships, with a data folder on the disk.
#include "bench/BareSpheres.h"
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
#include <chrono>
#include <cstdio>
#include <iterator>
#include <string>

namespace Tolvane::Bench {

namespace {

using Drive::Driver;

constexpr int Starts = 3;
constexpr int WarmLevels = 20;
constexpr int AllLevels = 200;
/// Drawing every frame of 200 levels would take the best part of an hour: a level is drawn one frame in so
/// many, and the way from one level to the next whole for one level in so many, the first among them.
constexpr int CampaignFrameRate = 30;
constexpr int FramesPerDrawing = 100;
constexpr int LevelsPerDrawnChange = 10;
constexpr int MostStepsBetweenLevels = 200;
constexpr float SecondsPerStep = 0.25F;

/// What the child prints once it has shown its first screen, before the milliseconds of CPU it took.
constexpr std::string_view ShownLine = "Shown, after the CPU milliseconds ";

struct StartCost {
    double Wall = 0;
    double Cpu = 0;
};

StartCost TimeOneStart(std::string_view option) {
    const std::string command = fmt::format("/proc/{}/exe {} 2>/dev/null", getpid(), option);
    const double start = WallMilliseconds();
    std::FILE* const output = popen(command.c_str(), "r");
    std::array<char, 256> line{};
    const bool hasShown = output && std::fgets(line.data(), line.size(), output) != nullptr;
    const double end = WallMilliseconds();
    const std::string_view shown(line.data());
    if (!output || pclose(output) != 0 || !hasShown || !shown.starts_with(ShownLine)) {
        throw engine::Error("The start did not show its first screen; {} shows why", option);
    }
    return {end - start, std::stod(std::string(shown.substr(ShownLine.size())))};
}

void ReportShown() {
    fmt::print("{}{:.1f}\n", ShownLine, CpuMilliseconds());
    std::fflush(stdout);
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
    std::vector<double> starts;
    std::vector<double> cpu;
    std::vector<double> bareStarts;
    // In turns, so that both meet the same load.
    for (int start = 0; start < Starts; ++start) {
        const StartCost game = TimeOneStart(StartOption);
        starts.push_back(game.Wall);
        cpu.push_back(game.Cpu);
        bareStarts.push_back(TimeOneStart(BareStartOption).Wall);
    }
    const double bare = Median(bareStarts);
    return {{"start_to_menu_ms", Median(starts)},
            {"start_cpu_ms", Median(cpu)},
            {"bare_start_ms", bare},
            {"start_over_bare", Median(starts) / bare}};
}

void StartInRealTime() {
    const Drive::ScratchFolder dataFolder;
    Driver player(NewPlayer(dataFolder));
    engine::Engine::Get<engine::Renderer>().isWarmUpAside(false);
    auto frameStart = std::chrono::steady_clock::now();
    player.BeforeFrame.Add({&player, [&] { frameStart = std::chrono::steady_clock::now(); }});
    player.AfterFrame.Add({&player, [&] {
                               player.Draw();
                               GameRun::KeepPace(frameStart);
                           }});
    Drive::AwaitMenu(player);
    // The menu is shown once the GPU has drawn it.
    engine::Engine::Get<engine::Renderer>().WaitForGpu();
    ReportShown();
}

void StartBareInRealTime() {
    const RunOptions size;
    platform::Window window({.Width = size.Width, .Height = size.Height, .Offscreen = true});
    const Vec2 screen(size.Width, size.Height);
    BareSpheres bare(size.Width, size.Height, FairSubdivisions(UsualBallPixels));
    bare.Draw(HeapOfSpheres(screen), PixelProjection(screen));
    bare.Show();
    window.Swap();
    glFinish();
    ReportShown();
}

Figures MeasureCampaign() {
    const Drive::ScratchFolder dataFolder;
    Drive::DriverOptions options = NewPlayer(dataFolder);
    options.FramesPerSecond = CampaignFrameRate;
    Driver player(options);
    // Every frame of the start is drawn, so that the renderer warms up where a player's window does.
    ShownFrames shown(player);
    Drive::LeaveMenu(player);

    int drawCalls = 0;
    const engine::Tracked hooks;
    player.AfterFrame.Add({&hooks, [&] {
                               drawCalls =
                                   std::max(drawCalls, engine::Engine::Get<engine::Renderer>().DrawCalls());
                           }});
    std::vector<FrameCost> levelFrames;
    std::vector<double> worstOfEachChange;
    FrameCost worstChange;
    double mostCpu = 0;
    double warmMemory = 0;
    for (int level = 1; level <= AllLevels; ++level) {
        shown.DrawEvery(FramesPerDrawing);
        shown.Take();
        Drive::Solve(player);
        if (!player.RunUntil(Drive::HasEnded) || Contexts::sharedInstance().game.isLevelFailed()) {
            throw engine::Error("The hints did not win level {}", level);
        }
        std::ranges::copy(shown.Take(), std::back_inserter(levelFrames));
        // From the win's last frame, through its popups, to the first frame in which the next can be played.
        const bool isDrawn = level % LevelsPerDrawnChange == 1;
        shown.DrawEvery(isDrawn ? 1 : 0);
        const FrameMeter meter(player);
        GoOnToNextLevel(player);
        mostCpu = std::max(mostCpu, std::ranges::max(meter.Frames(), {}, &FrameCost::Cpu).Cpu);
        if (isDrawn) {
            const FrameCost worst = Worst(shown.Take());
            worstOfEachChange.push_back(worst.Wall);
            worstChange = Slower(worstChange, worst);
        }
        warmMemory = level == WarmLevels ? ResidentMegabytes() : warmMemory;
    }
    const double memory = ResidentMegabytes();
    const double levelFrame = MedianWall(levelFrames);
    return {{"level_change_ms", worstChange.Wall},
            {"level_change_cpu_ms", mostCpu},
            {"level_frame_ms", levelFrame},
            {"level_change_over_frame", Median(worstOfEachChange) / levelFrame},
            {"level_change_worst_over_frame", worstChange.Wall / levelFrame},
            {"draw_calls", drawCalls},
            {"rss_mb", memory},
            {"rss_growth_percent", 100 * (memory / warmMemory - 1)}};
}

} // namespace Tolvane::Bench
