// The idle world as it ships: a player who has built every island to the top flies over it, and opens and
// closes the world again and again.
#include "bench/BareSpheres.h"
#include "bench/Meter.h"
#include "bench/Scenarios.h"
#include "drive/LevelSession.h"
#include "drive/Sight.h"
#include "engine/core/Error.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"
#include "model/Contexts.h"

#include <algorithm>

namespace Tolvane::Bench {

namespace {

using Drive::Driver;

/// Far enough for every shipped island to be open.
constexpr int LevelsWon = 60;
constexpr int DrawnFrames = 300;
constexpr int Rounds = 100;
constexpr int WarmRounds = 10;
constexpr float SecondsOpen = 1;

} // namespace

void BuildEverything(Driver& player) {
    GameContext& game = Contexts::sharedInstance().game;
    // A maxed building opens the next area's structures a frame or two later.
    constexpr int QuietFramesAtTheEnd = 10;
    for (int quiet = 0; quiet < QuietFramesAtTheEnd; ++quiet) {
        for (const GameEntity structure : game.GetEntities(GameMatcher::IdleStructureLevel())) {
            if (structure.isIdleStructureUpgradable() && structure.isIdleStructureUnlockable() &&
                !structure.isIdleStructureLocked()) {
                structure.doIdleStructureUpgrade(true);
                quiet = -1;
            }
        }
        player.Frame();
    }
    for (const GameEntity island : game.GetEntities(GameMatcher::IdleIsland())) {
        if (!island.isIdleIslandUnlocked()) {
            throw engine::Error("Island {} is still closed after {} levels",
                                island.idleIsland().IslandIndex + 1, game.completedLevels().Value);
        }
    }
}

void StartGoldRush(Driver& player) {
    player.Tap("IdleGoldRushIntroPopup/StartButton");
    player.Tap("RewardedPlaceholder/ContinueButton");
    player.Gone("IdleGoldRushIntroPopup");
}

void OpenWorld(Driver& player) {
    player.Tap("Brevanor GameUi/IdleWorldButton/Button");
    player.Until("Islands/Island-1/Area 1");
    player.Wait(SecondsOpen);
}

void CloseWorld(Driver& player) {
    player.Tap("IdleUi/CloseButton");
    player.Gone("Islands/Island-1/Area 1");
    ReturnToLevel(player);
}

Figures MeasureWorld() {
    const Drive::ScratchFolder dataFolder;
    Driver player(NewPlayer(dataFolder));
    // The start is drawn, so that the renderer warms up where a player's window does; the building up is not.
    ShownFrames shown(player);
    Drive::AwaitMenu(player);
    shown.DrawEvery(0);
    GameContext& game = Contexts::sharedInstance().game;
    game.ReplaceCompletedLevels(LevelsWon);
    game.ReplaceHighestLevel(LevelsWon);
    Drive::LeaveMenu(player);
    BuildEverything(player);
    // A player who comes back has seen the islands open: the flights to their signs are not what is measured,
    // and the camera starts over the last island, where they built last.
    for (const GameEntity island : game.GetEntities(GameMatcher::IdleIsland())) {
        island.isIdleIslandUnlockSeen(true);
    }
    OpenWorld(player);
    StartGoldRush(player);
    // The first drawing makes the GPU's copies of everything, the puzzle's too; that is the world's opening.
    shown.DrawEvery(1);
    player.Wait(SecondsOpen);
    shown.Take();

    const engine::Renderer& renderer = engine::Engine::Get<engine::Renderer>();
    const Vec2 screen = engine::Screen::Size();
    BareSpheres bare(int(screen.x), int(screen.y), FairSubdivisions(UsualBallPixels));
    std::vector<double> bareTimes;
    int drawCalls = 0;
    {
        const engine::Tracked hooks;
        player.AfterFrame.Add({&hooks, [&] {
                                   drawCalls = std::max(drawCalls, renderer.DrawCalls());
                                   bareTimes.push_back(
                                       bare.Draw(HeapOfSpheres(screen), PixelProjection(screen)));
                               }});
        // Across the last island and back, with the coasting after each fling.
        player.Drag({450, 500}, {90, 500}, 0.3F);
        player.Wait(1.5F);
        player.Drag({90, 500}, {450, 520}, 0.3F);
        player.Wait(1.5F);
        // Chosen as its tap would, since a bubble of the rush may stand over it.
        game.ReplaceIdleAreaSelected(static_cast<int>(game.GetEntities(GameMatcher::IdleIsland()).size()) - 1,
                                     1);
        player.Wait(2);
        while (bareTimes.size() < DrawnFrames) {
            player.Frame();
        }
    }
    const std::vector<FrameCost> frames = shown.Take();
    shown.DrawEvery(0);
    CloseWorld(player);

    // The first rounds fill the caches; growth after them is what would leak.
    double warmMemory = 0;
    for (int round = 1; round <= Rounds; ++round) {
        OpenWorld(player);
        CloseWorld(player);
        warmMemory = round == WarmRounds ? ResidentMegabytes() : warmMemory;
    }
    const double memory = ResidentMegabytes();
    const double median = MedianWall(frames);
    return {{"idle_world_frame_ms", median},
            {"idle_world_frame_cpu_ms", MedianCpu(frames)},
            {"bare_world_frame_ms", Median(bareTimes)},
            {"idle_world_over_bare", median / Median(bareTimes)},
            {"world_frame_worst_ms", Worst(frames).Wall},
            {"idle_world_draw_calls", drawCalls},
            {"world_reopen_growth_percent", 100 * (memory / warmMemory - 1)}};
}

} // namespace Tolvane::Bench
