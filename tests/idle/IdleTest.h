// The fixture for tests of the idle world's model, in the running game.
#pragma once

#include "levels/FlowTest.h"

namespace Tolvane {

/// The running game with a small world: two islands of two and one areas, priced as in docs/content.md's
/// worked example. The world's scene and screens are empty stand-ins.
class IdleTest : public FlowTest {
protected:
    IdleTest();

    /// The world's building, decoration, island upgrade or area at that place.
    static GameEntity Building(int island, int area, int index) {
        return Game().GetEntityWithIdleBuilding(island, area, index);
    }
    static GameEntity Decoration(int island, int area, int index) {
        return Game().GetEntityWithIdleDecoration(island, area, index);
    }
    static GameEntity Upgrade(int island, int area, int index) {
        return Game().GetEntityWithIdleIslandUpgrade(island, area, index);
    }
    static GameEntity Area(int island, int area) { return Game().GetEntityWithIdleArea(island, area); }
    static int LevelOf(GameEntity structure) { return structure.idleStructureLevel().Value; }

    /// Asks for the next level, as the build panel does, and runs a frame.
    void Buy(GameEntity structure) {
        structure.doIdleBuyStructureUpgrade(true);
        player->Frame();
    }
    /// Collects a ready area, as its badge does, and runs a frame.
    void Collect(GameEntity area) {
        ASSERT_TRUE(area.isIdleAreaReadyToCollect());
        area.doIdleAreaCollect(true);
        player->Frame();
    }
    void OpenWorld() {
        Game().CreateEntity().isIdleOpenWorld(true);
        player->Frame();
    }
    void CloseWorld() {
        Game().CreateEntity().isIdleCloseWorld(true);
        player->Frame();
    }
    /// Launches the game with that many coins, and leaves the menu.
    void LaunchWith(int coins);
    /// Changes keys of the small world's configuration; a second call starts again from the first.
    void ConfigureIdle(std::string_view changes);

private:
    std::string _world;
};

} // namespace Tolvane
