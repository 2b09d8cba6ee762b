// The idle world as it ships: a player who has built every island to the top flies over it, and opens and
// closes the world again and again.
#include "bench/Meter.h"
#include "bench/Scenarios.h"
#include "drive/LevelSession.h"
#include "drive/Sight.h"
#include "engine/core/Error.h"
#include "engine/render/Renderer.h"
#include "model/Contexts.h"

#include <algorithm>

namespace Tolvane::Bench {

namespace {

using Drive::Driver;

/// Far enough for every shipped island to be open.
constexpr int LevelsWon = 60;
constexpr int DrawnFrames = 300;
/// More than the drawn frames that the driver's warm-up takes its steps in.
constexpr int FramesOfTheWarmUp = 30;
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
    Drive::AwaitMenu(player);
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
    // The first drawing makes the GPU's copies of everything, the puzzle's too; that is the start's cost. A
    // player who opens the world has also seen the driver's warm-up go by in the first frames of the game,
    // which the bench did not draw: it draws those frames now, or the warm-up would fall among the measured.
    for (int frame = 0; frame < FramesOfTheWarmUp; ++frame) {
        player.Frame();
        player.Draw();
    }
    engine::Engine::Get<engine::Renderer>().WaitForGpu();

    const engine::Renderer& renderer = engine::Engine::Get<engine::Renderer>();
    std::vector<double> times;
    int drawCalls = 0;
    double start = 0;
    {
        const engine::Tracked drawing;
        player.BeforeFrame.Add({&drawing, [&] { start = WallMilliseconds(); }});
        player.AfterFrame.Add({&drawing, [&] {
                                   player.Draw();
                                   engine::Engine::Get<engine::Renderer>().WaitForGpu();
                                   times.push_back(WallMilliseconds() - start);
                                   drawCalls = std::max(drawCalls, renderer.DrawCalls());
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
        while (times.size() < DrawnFrames) {
            player.Frame();
        }
    }
    CloseWorld(player);

    // The first rounds fill the caches; growth after them is what would leak.
    double warmMemory = 0;
    for (int round = 1; round <= Rounds; ++round) {
        OpenWorld(player);
        CloseWorld(player);
        warmMemory = round == WarmRounds ? ResidentMegabytes() : warmMemory;
    }
    const double memory = ResidentMegabytes();
    return {{"idle_world_frame_ms", Median(times)},
            {"world_frame_worst_ms", *std::ranges::max_element(times)},
            {"idle_world_draw_calls", drawCalls},
            {"world_reopen_growth_percent", 100 * (memory / warmMemory - 1)}};
}

} // namespace Tolvane::Bench
