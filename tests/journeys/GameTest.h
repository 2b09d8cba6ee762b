// The fixture for tests that play the whole game.
#pragma once

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "support/EngineTest.h"

#include <map>
#include <optional>

/// Set up `options`, `assets` and `stored`, call Launch, and play through `player`. Assets are looked up in
/// `assets`, in tests/assets, then among the shipped ones.
///
/// A game may be launched again after Quit or Kill, and then finds what the last one stored. That is kept
/// in memory unless the test calls UseDataFolder.
class GameTest : public testing::Test, public engine::Tracked {
protected:
    GameTest();
    ~GameTest() override;

    /// Keeps preferences, the log and the events in real files, in `dataFolder`.
    void UseDataFolder() { options.Platform.DataDirectory = dataFolder.Path(); }
    /// Changes keys of a shipped record: `Configure("App Config", R"({"UseReachability": true})")`.
    /// A second call for the same record replaces the first, but not the fixture's keys below.
    void Configure(const std::string& record, std::string_view json) const;
    /// Keys that a fixture changes for all its tests, and that a test's own Configure changes again only
    /// where it names them: a feature that would stand in the way of what the fixture is about. A second
    /// call for the same record adds its keys to the first's. Every fixture starts with the idle reminder
    /// switched off.
    void ConfigureForFixture(const std::string& record, std::string_view json);
    /// Keeps picture puzzles and the weekend museum, which take over a win's popups, out of a fixture's way.
    void TurnPicturePuzzlesOff() {
        ConfigureForFixture("Brevanor Config",
                            R"({"PuzzleFeatureEnabled": false, "EnableWeekendMuseum": false})");
    }
    /// Keeps the rewards that take over a win's popup out of a fixture's way: the gift box, star levels and
    /// the shipped progress skins. Hammers and the gumball machine, which change prices and the skin
    /// screen's pages, go with them.
    void TurnLevelRewardsOff();
    /// Holds the shipped catalogue's progress skins back, for a fixture that brings its own or none.
    void HoldShippedProgressSkinsBack();

    /// A shipped asset file as it stands, such as "config/Brevanor SkinsConfig.json", to give again or
    /// change.
    static std::string Shipped(const std::string& file);

    /// Boots the game, but runs no frame yet.
    void Launch();
    /// Boots the game and runs until the main menu is shown.
    void LaunchToMenu();
    /// The same, then leaves the menu for the level behind it.
    void LaunchToLevel();
    void Quit();
    void Kill();

    /// Runs commands of the scripted player's language, and returns what they print.
    std::string Play(const std::string& script);

    /// Taps the middle of the shown object `name`, whether or not it takes taps, and watches `shaken` (or the
    /// same object) for half a second: how far it swung from where it stood, in window pixels, and how far
    /// from there it ended.
    struct Swing {
        float Widest = 0;
        float End = 0;
    };
    Swing TapAndWatch(std::string_view name, std::string_view shaken = {});

    /// What the stand-in for a service was handed in this run: its events of that name.
    static std::vector<platform::EventRecord> Events(std::string_view service, std::string_view name);
    /// Some parameters of each of those events, as "value value ...", a text without its quotes.
    static std::vector<std::string> Reported(std::string_view service, std::string_view name,
                                             std::initializer_list<const char*> parameters);
    static platform::Preferences& Prefs() { return platform::Platform::Prefs(); }

    LogWatch log;
    TemporaryFolder assets;
    TemporaryFolder dataFolder;
    Tolvane::Drive::DriverOptions options;
    /// What the next launch finds stored, and after Quit or Kill what the last one left.
    platform::PreferenceValues& stored = options.Platform.InitialPreferences;
    std::optional<Tolvane::Drive::Driver> player;

private:
    std::map<std::string, std::string, std::less<>> _fixtureKeys;
};
