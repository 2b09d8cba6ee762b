/*
 * Boots and shuts down the whole game for a test, and carries state from one run to the next.
 * Configuration goes as JSON files into the temporary `assets` folder, which is among the asset
 * folders in `options`, so it has to be written before the launch that is to see it. Launch builds
 * `player` from `options`; Kill copies preferences and clock back into `options`, where the next
 * Launch picks them up. Play, TapAndWatch and the event readers work on the run in between.
 */
#include "journeys/GameTest.h"

#include "drive/Script.h"
#include "engine/assets/Resources.h"

#include <fmt/ranges.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

GameTest::GameTest() {
    options.Platform.FixedDevice.emplace();
    options.AssetFolders = {engine::Resources::ProgramFolder() / "test-assets", assets.Path()};
    // The idle world's reminder takes over the start of one level; its own tests switch it on.
    ConfigureForFixture("Brevanor Config", R"({"EnableIdleReminder": false})");
}

GameTest::~GameTest() = default;

// Does not remember `json`, so a later call starts again from the fixture's keys alone. After the
// constructor, `{"EnableHammer": true}` for "Brevanor Config" is written together with
// `"EnableIdleReminder": false`.
void GameTest::Configure(const std::string& record, std::string_view json) const {
    const auto fixture = _fixtureKeys.find(record);
    if (fixture == _fixtureKeys.end()) {
        assets.Write("config/" + record + ".json", json);
        return;
    }
    nlohmann::json keys = nlohmann::json::parse(fixture->second);
    // `update` merges the top level only: a nested object or a list in `json` replaces the
    // fixture's whole.
    keys.update(nlohmann::json::parse(json));
    assets.Write("config/" + record + ".json", keys.dump());
}

// Rewrites the file from the fixture's keys alone, which drops what an earlier Configure wrote for
// the same record.
void GameTest::ConfigureForFixture(const std::string& record, std::string_view json) {
    nlohmann::json keys = nlohmann::json::object();
    if (const auto fixture = _fixtureKeys.find(record); fixture != _fixtureKeys.end()) {
        keys = nlohmann::json::parse(fixture->second);
    }
    keys.update(nlohmann::json::parse(json));
    _fixtureKeys[record] = keys.dump();
    assets.Write("config/" + record + ".json", keys.dump());
}

void GameTest::TurnLevelRewardsOff() {
    ConfigureForFixture(
        "Brevanor Config",
        R"({"EnableGiftBox": false, "EnableStarLevel": false, "EnableStarLevelTrackerFailPopup": false,
        "EnableHammer": false, "EnableGumballMachine": false})");
    HoldShippedProgressSkinsBack();
}

// Writes the five lists out in full, because merging a record replaces a list rather than changing
// single entries in it.
void GameTest::HoldShippedProgressSkinsBack() {
    nlohmann::json skins = nlohmann::json::parse(Shipped("config/Brevanor SkinsConfig.json"));
    for (const char* list : {"MarbleSkins", "PinSkins", "ThemeSkins", "TrailSkins", "WallSkins"}) {
        for (nlohmann::json& skin : skins.at(list)) {
            if (skin.value("UnlockType", "") == "Progress") {
                skin["UnlockType"] = "Disabled";
            }
        }
    }
    ConfigureForFixture("Brevanor SkinsConfig", skins.dump());
}

// A file that cannot be opened gives an empty string, on which a caller's JSON parse then throws.
std::string GameTest::Shipped(const std::string& file) {
    std::ifstream shipped(engine::Resources::ProgramFolder() / "assets" / file);
    return {std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>()};
}

void GameTest::Launch() {
    player.emplace(options);
}

void GameTest::LaunchToMenu() {
    Launch();
    player->Until("Brevanor MainMenu");
    player->Gone("SplashScreen");
}

void GameTest::LaunchToLevel() {
    LaunchToMenu();
    player->Tap("Brevanor MainMenu/PlayButton");
    player->Gone("Brevanor MainMenu");
}

void GameTest::Quit() {
    player->Quit();
    Kill();
}

// Both reads need the run that `reset` ends. `stored` is a reference into `options`, so this
// assignment alone hands the preferences to the next Launch, and StartTime lets its clock go on
// from here.
void GameTest::Kill() {
    stored = Prefs().All();
    options.StartTime = player->UtcNow();
    player.reset();
}

std::string GameTest::Play(const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream output;
    Tolvane::Drive::Script(*player, output).Run(lines);
    return output.str();
}

// Only sideways movement counts. A swing to +12, then -8, then back to rest gives Widest 12 and
// End 0; End keeps its sign.
GameTest::Swing GameTest::TapAndWatch(std::string_view name, std::string_view shaken) {
    constexpr int Frames = 30;
    engine::GameObject* tapped = Tolvane::Drive::FindShown(name);
    engine::GameObject* watched = shaken.empty() ? tapped : Tolvane::Drive::FindShown(shaken);
    if (!tapped || !watched) {
        ADD_FAILURE() << "nothing shown as " << name << " or " << shaken;
        return {};
    }
    // Measured before the tap, as the tap may already move the object.
    const float rest = Tolvane::Drive::WindowRect(*watched).Center().x;
    player->TapAt(Tolvane::Drive::WindowRect(*tapped).Center());
    Swing swing;
    for (int frame = 0; frame < Frames; ++frame) {
        player->Frame();
        swing.End = Tolvane::Drive::WindowRect(*watched).Center().x - rest;
        swing.Widest = std::max(swing.Widest, std::abs(swing.End));
    }
    return swing;
}

std::vector<platform::EventRecord> GameTest::Events(std::string_view service, std::string_view name) {
    std::vector<platform::EventRecord> events;
    for (const platform::EventRecord& record : platform::Platform::Events().Recent()) {
        // Records that carry a PropertyValue are left out, even where service and name match.
        if (record.Service == service && record.Name == name && !record.PropertyValue) {
            events.push_back(record);
        }
    }
    return events;
}

// One line for each event, in the order of Events: level 1 won, asked for "level" and "result",
// reads "1 complete". A parameter that an event lacks makes `at` throw.
std::vector<std::string> GameTest::Reported(std::string_view service, std::string_view name,
                                            std::initializer_list<const char*> parameters) {
    const auto toText = [](const auto& value) { return fmt::format("{}", value); };
    std::vector<std::string> lines;
    for (const platform::EventRecord& event : Events(service, name)) {
        std::vector<std::string> values;
        for (const char* parameter : parameters) {
            values.push_back(std::visit(toText, event.Params.at(parameter)));
        }
        lines.push_back(fmt::to_string(fmt::join(values, " ")));
    }
    return lines;
}
