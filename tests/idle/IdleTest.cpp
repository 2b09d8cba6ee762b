// The fixture for tests of the idle world's model, in the running game.
#include "idle/IdleTest.h"

#include <nlohmann/json.hpp>

namespace Tolvane {

// Sets up a small idle world for the tests and launches the game on it. The constructor keeps the
// world's JSON in _world, configures it and writes bare templates for the scene and screens that
// the world loads. ConfigureIdle patches a copy of that JSON, and LaunchWith stores a balance and
// starts the game, so changes to the configuration belong before it.
IdleTest::IdleTest() {
    // Building 0 of the first area has seven levels, so that its prices show the balanced rule.
    _world = R"({
        "IdleIslands": [
            {"UnlockType": "Level", "UnlockAmountRequired": 1, "Areas": [
                {"Buildings": [{"Levels": [{}, {}, {}, {}, {}, {}, {}]}, {"Levels": [{}, {}, {}]}],
                 "Decorations": [{"Levels": [{}, {}, {}]}], "IslandUpgrades": [{"Levels": [{}, {}]}]},
                {"Buildings": [{"Levels": [{}, {}, {}]}], "Decorations": [{"Levels": [{}, {}]}],
                 "IslandUpgrades": []}]},
            {"UnlockType": "Level", "UnlockAmountRequired": 10, "Areas": [
                {"Buildings": [{"Levels": [{}, {}, {}]}], "Decorations": [], "IslandUpgrades": []}]}],
        "EnableIdleExpBalancing": true, "NewBaseValue": 10, "BaseValue": 10, "Difficulty": 1.5,
        "AreaMultiplier": [1, 1.5], "IslandMultiplier": [1, 2], "BuildingExp": [10, 20], "DecorationExp": 5,
        "LevelMultiplierStart": [{"Multiplier": [1, 3]}, {"Multiplier": [1, 3]}],
        "NewLevelMultiplierStart": [{"Multiplier": [4, 6]}, {"Multiplier": [8, 10]}],
        "NewIdleFirstLevelConfig": [{"Multiplier": [20, 50]}, {"Multiplier": [200, 300]}],
        "NewIdlePriceFactor1": [1.5, 1.4], "NewIdlePriceFactor2": [2, 5],
        "IdleCooldownInSeconds": [60, 120], "NewIdleCooldownInSeconds": [60, 120, 300, 600, 1200, 1800, 3600],
        "ExperienceStart": 100, "ExperienceMultiplier": 1.5, "ExperienceBase": [],
        "EnableIdleMultipliers": true, "IdleTimerIncomeMultiplier": 1.5, "MinLevelForIdleMultipliers": 1,
        "Day0UpgradeRequirement": 3, "UseChestSystem": false})";
    Configure("Idle Config", _world);
    assets.Write("templates/Idle World Scene.xml", "<Object/>");
    assets.Write("templates/IdleBoxPopUp.xml", R"(<Rect extends="Ui/Popup"><ModalUiPopup/></Rect>)");
    // A view component on an empty rectangle is enough here, as the model tests read entities and
    // not the screens.
    for (const char* name : {"IdleUi", "IdleBuildUi", "IdleLevelUi", "IdleGiftProgressUi"}) {
        assets.Write(fmt::format("templates/{}.xml", name), "<Rect><UnityView/></Rect>");
    }
}

void IdleTest::ConfigureIdle(std::string_view changes) {
    nlohmann::json world = nlohmann::json::parse(_world);
    // A merge patch replaces whole arrays and keeps keys it does not name, while a null removes
    // its key. Changing one entry of BuildingExp therefore means giving the full list.
    world.merge_patch(nlohmann::json::parse(changes));
    Configure("Idle Config", world.dump());
}

void IdleTest::LaunchWith(int coins) {
    // Replaces a balance stored earlier, so a test that checks what survived a restart has to call
    // LaunchToLevel itself.
    stored["Game.Currency"] = std::int64_t{coins};
    LaunchToLevel();
}

} // namespace Tolvane
