// The idle world as it ships: a player who has built up the first island flies over it, and opens and
// closes the world again and again.
#include "bench/Meter.h"
#include "bench/Scenarios.h"
#include "drive/LevelSession.h"
#include "drive/Puzzle.h"
#include "drive/Sight.h"
#include "drive/WayOn.h"
#include "engine/core/Error.h"
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Tolvane::Bench {

namespace {

using Drive::Driver;

/// The world opens a level before `MinLevelForIdleWorld`.
constexpr int LevelsBeforeTheWorld = 4;
constexpr int Coins = 100000;
constexpr int BuildingRounds = 4;
constexpr int DrawnFrames = 300;
constexpr int Rounds = 100;
constexpr int WarmRounds = 10;
constexpr float SecondsOpen = 1;

void WinLevels(Driver& player, int count) {
    for (int level = 0; level < count; ++level) {
        Drive::Solve(player);
        if (!player.RunUntil(Drive::HasEnded)) {
            throw engine::Error("The hints did not win level {}", level + 1);
        }
        for (int step = 0; step < 200; ++step) {
            player.Wait(0.25F);
            if (const char* const way = Drive::FindWayOn()) {
                player.Tap(way);
            } else if (!Drive::HasEnded() && Drive::FindTappable("PauseButton")) {
                break;
            }
        }
    }
}

/// Every building of the first island, a few levels up, as the build panel would buy them.
void BuildFirstIsland(Driver& player) {
    GameContext& game = Contexts::sharedInstance().game;
    game.ReplaceCurrency(Coins);
    player.Frame();
    for (int round = 0; round < BuildingRounds; ++round) {
        for (const GameEntity building : game.GetEntities(GameMatcher::IdleBuilding())) {
            if (building.idleBuilding().IslandIndex == 0 && building.isIdleStructureUnlockable()) {
                building.doIdleBuyStructureUpgrade(true);
            }
        }
        player.Frame();
    }
}

void Open(Driver& player) {
    player.Tap("Brevanor GameUi/IdleWorldButton/Button");
    player.Until("Islands/Island-1/Area 1");
    player.Wait(SecondsOpen);
}

void Close(Driver& player) {
    player.Tap("IdleUi/CloseButton");
    player.Gone("Islands/Island-1/Area 1");
    for (int step = 0; step < 20 && !Drive::FindTappable("PauseButton"); ++step) {
        player.Wait(0.25F);
        if (Drive::FindTappable("InterstitialPlaceholder/ContinueButton")) {
            player.Tap("InterstitialPlaceholder/ContinueButton");
        }
    }
}

} // namespace

Figures MeasureWorld() {
    const Drive::ScratchFolder dataFolder;
    Drive::DriverOptions options;
    options.Platform.DataDirectory = dataFolder.Path();
    options.Platform.FixedDevice.emplace();
    Driver player(options);
    Drive::LeaveMenu(player);
    WinLevels(player, LevelsBeforeTheWorld);
    BuildFirstIsland(player);
    Open(player);
    // The first drawing makes the GPU's copies of everything, the puzzle's too; that is the start's cost.
    player.Draw();
    glFinish();

    const engine::Renderer& renderer = engine::Engine::Get<engine::Renderer>();
    std::vector<double> times;
    int drawCalls = 0;
    double start = 0;
    {
        const engine::Tracked drawing;
        player.BeforeFrame.Add({&drawing, [&] { start = WallMilliseconds(); }});
        player.AfterFrame.Add({&drawing, [&] {
                                   player.Draw();
                                   glFinish();
                                   times.push_back(WallMilliseconds() - start);
                                   drawCalls = std::max(drawCalls, renderer.DrawCalls());
                               }});
        // Across the first island and back, with the coasting after each fling.
        player.Drag({450, 500}, {90, 500}, 0.3F);
        player.Wait(1.5F);
        player.Drag({90, 500}, {450, 520}, 0.3F);
        player.Wait(1.5F);
        player.Tap("Islands/Island-1/Area 2");
        player.Wait(2);
        while (times.size() < DrawnFrames) {
            player.Frame();
        }
    }
    Close(player);

    // The first rounds fill the caches; growth after them is what would leak.
    double warmMemory = 0;
    for (int round = 1; round <= Rounds; ++round) {
        Open(player);
        Close(player);
        warmMemory = round == WarmRounds ? ResidentMegabytes() : warmMemory;
    }
    const double memory = ResidentMegabytes();
    return {{"world_frame_ms", Median(times)},
            {"world_frame_worst_ms", *std::ranges::max_element(times)},
            {"world_draw_calls", drawCalls},
            {"world_rss_growth_percent", 100 * (memory / warmMemory - 1)}};
}

} // namespace Tolvane::Bench
