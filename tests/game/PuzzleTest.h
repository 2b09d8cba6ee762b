// The fixture for tests that play the puzzle on the small levels in tests/assets.
#pragma once

#include "drive/Puzzle.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/LevelData.h"
#include "journeys/GameTest.h"
#include "model/Contexts.h"

class PuzzleTest : public GameTest {
protected:
    /// Writes the index. The names are those of files in BrevanorLevels/Fixtures.
    void UseLevels(const std::vector<std::string>& levels, const std::vector<std::string>& challenges = {},
                   const std::vector<std::string>& eventLevels = {}) const;
    /// Launches the game with one level, and leaves the menu.
    void Open(const std::string& level);
    /// Starts a level by its number, from 0, as the game's buttons do.
    void StartLevel(int number);
    void PullAndSettle(std::initializer_list<int> pins);

    static Tolvane::GameContext& Game() { return Tolvane::Contexts::sharedInstance().game; }
    static const Tolvane::LevelDataContainer& Level() { return *Game().brevanorGlobalLevelData().Value; }
    /// "won", "failed", both or "open".
    static std::string Outcome();
    /// The balls counted and the balls to count.
    static std::pair<int, int> Count();

    /// The objects at the top of the scene that have the name, shown or not.
    static std::vector<engine::GameObject*> All(std::string_view name);
    static engine::GameObject& The(std::string_view name) { return *All(name).at(0); }
    static engine::Vec3 CameraPosition() { return The("Brevanor Camera").transform().Position(); }
};
