/*
 * Gives puzzle tests their steps: write the list of levels, launch into one, pull pins until all
 * is at rest, and read the result. The list must be written before the launch, as Open does.
 */
#include "game/PuzzleTest.h"

#include "engine/scene/Scene.h"
#include "levels/LevelService.h"

#include <nlohmann/json.hpp>

using namespace Tolvane;

void PuzzleTest::UseLevels(const std::vector<std::string>& levels, const std::vector<std::string>& challenges,
                           const std::vector<std::string>& eventLevels) const {
    // Takes its list by value, so the prefix goes into a copy and the caller's names stay as they
    // are.
    const auto paths = [](std::vector<std::string> names) {
        for (std::string& name : names) {
            name.insert(0, "Fixtures/");
        }
        return names;
    };
    const nlohmann::json index{{"LevelNames", paths(levels)},
                               {"ChallengeLevelNames", paths(challenges)},
                               {"EventLevelNames", paths(eventLevels)}};
    assets.Write("BrevanorLevels/_names.json", index.dump());
}

void PuzzleTest::Open(const std::string& level) {
    UseLevels({level});
    LaunchToLevel();
}

void PuzzleTest::StartLevel(int number) {
    LevelService::StartLevel(number);
    player->Frame();
}

void PuzzleTest::PullAndSettle(std::initializer_list<int> pins) {
    for (const int pin : pins) {
        Drive::Pull(*player, pin);
        // A level that does not settle fails the test, but the remaining pins are still pulled.
        EXPECT_TRUE(Drive::Settle(*player));
    }
}

std::string PuzzleTest::Outcome() {
    if (Game().isLevelComplete()) {
        // Both flags can be set at once, and this answer makes that visible.
        return Game().isLevelFailed() ? "won and failed" : "won";
    }
    return Game().isLevelFailed() ? "failed" : "open";
}

std::pair<int, int> PuzzleTest::Count() {
    return {Game().brevanorMinRingCount().Current, Game().brevanorMinRingCount().Max};
}

std::vector<engine::GameObject*> PuzzleTest::All(std::string_view name) {
    std::vector<engine::GameObject*> objects;
    // Looks only at the roots of the scene; children of that name are not found.
    for (const engine::Transform* root : engine::Scene::Current().Roots()) {
        if (root->gameObject().Name() == name) {
            objects.push_back(&root->gameObject());
        }
    }
    return objects;
}
