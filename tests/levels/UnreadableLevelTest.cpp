// A level whose file cannot be read: the player is told, and keeps everything.
#include "levels/FlowTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Tolvane {
namespace {

using namespace testing;

constexpr const char* Popup = "LevelUnreadablePopup";
// The file behind the entry "Damaged" in the list of levels below. It stands third, so two
// completed levels lead to it and the player knows it as Level 3.
constexpr const char* DamagedFile = "BrevanorLevels/Fixtures/Damaged.json";

class UnreadableLevelTest : public FlowTest {
protected:
    UnreadableLevelTest() {
        UseLevels({"TwoPins", "TwoPins", "Damaged", "TwoPins"});
        UseFixedReward();
    }

    /// The sound level's text, or what `damage` makes of it.
    std::string LevelText(const std::function<void(nlohmann::json&)>& damage = {}) const {
        // Parsed afresh from the sound TwoPins file on each call, so one damage cannot leak into
        // the next. The result is always well-formed JSON; a text that is not has to be cut by the
        // caller.
        nlohmann::json level = nlohmann::json::parse(
            std::ifstream(options.AssetFolders.front() / "BrevanorLevels/Fixtures/TwoPins.json"));
        if (damage) {
            damage(level);
        }
        return level.dump();
    }

    /// Closes the popup and leaves the menu, which tries the level again.
    void BackToMenuAndPlay() {
        // The path names the popup, so this fails if the popup is not open.
        player->Tap(std::string(Popup) + "/MenuButton");
        player->Until("Brevanor MainMenu");
        player->Tap("Brevanor MainMenu/PlayButton");
        player->Wait(1);
    }
};

// The loop below unpacks the fields by position, so their order matters.
struct Damage {
    const char* Name;
    std::string Text;
    /// What the log must say of the file.
    const char* Blamed;
};

TEST_F(UnreadableLevelTest, TheMenuSaysWhichLevelCannotBeReadAndPlaysItOnceItIsMended) {
    const Damage damages[] = {
        {"cut short", LevelText().substr(0, 100), "is not valid JSON"},
        {"pin without points",
         LevelText([](nlohmann::json& level) { level["Sticks"][0] = nlohmann::json::object(); }),
         "Sticks[0].Points: a line needs two points"},
        {"wrong type", LevelText([](nlohmann::json& level) { level["Border"] = 5; }),
         "Border: expected a list"},
        {"far away", LevelText([](nlohmann::json& level) { level["Balls"][1]["Position"]["x"] = 1e30; }),
         "Balls[1].Position.x: 1e+30 is not between"},
        {"huge ball", LevelText([](nlohmann::json& level) { level["Balls"][0]["Radius"] = 1e9; }),
         "Balls[0].Radius: 1000000000 is not between"},
        {"too many balls", LevelText([](nlohmann::json& level) {
             // The sound level has four balls, and 5000 copies of the first make 5004, just past
             // the limit.
             nlohmann::json& balls = level["Balls"];
             balls.insert(balls.end(), 5000, balls.front());
         }),
         "Balls: 5004 entries are more than the 5000"},
    };
    for (const auto& [name, text, blamed] : damages) {
        SCOPED_TRACE(name);
        assets.Write(DamagedFile, text);
        // Two levels done make the damaged third one the next to play.
        StoreProgress(2, 2);
        stored["Game.Currency"] = std::int64_t{50};
        LaunchToMenu();
        player->Until(Popup);
        // The player reads the number of the level but no file name or path; those belong in the
        // log, which is checked next.
        EXPECT_THAT(Drive::TextOf(std::string(Popup) + "/Copy"),
                    AllOf(HasSubstr("Level 3 "), Not(HasSubstr("Damaged")), Not(HasSubstr("/"))));
        EXPECT_THAT(log.Lines(engine::LogLevel::Error),
                    Contains(AllOf(HasSubstr("Level 3"), HasSubstr(DamagedFile), HasSubstr(blamed))));

        BackToMenuAndPlay();
        EXPECT_TRUE(Drive::IsShown(Popup)) << "the level is tried again, and is still damaged";
        // A refused level must not leave level data behind, or a later attempt would meet the
        // remains.
        EXPECT_THAT(Game().GetGroup(GameMatcher::BrevanorLevelData()).GetEntities(), IsEmpty());
        EXPECT_EQ(Saved(), "2 2 50");

        // Mended while the game runs: pressing play must read the file again and not repeat an
        // earlier refusal.
        assets.Write(DamagedFile, LevelText());
        BackToMenuAndPlay();
        EXPECT_FALSE(Drive::IsShown(Popup));
        EXPECT_EQ(Drive::TextOf("LevelText"), "Level 3");
        Win();
        GoOn();
        // The win adds 25 to the 50 coins that the refusals left alone.
        EXPECT_EQ(Saved(), "3 3 75");
        Quit();
        stored.clear();
    }
}

TEST_F(UnreadableLevelTest, ALevelThatCannotBeReadAfterAWinKeepsTheCoinsAndThePlaceOfTheLevel) {
    // The value still fits a 32-bit float, so a check for infinity alone would let it through.
    assets.Write(DamagedFile,
                 LevelText([](nlohmann::json& level) { level["Sticks"][0]["Points"][1]["y"] = -3e38; }));
    StoreProgress(1, 1);
    LaunchToLevel();
    Win();
    GoOn();
    player->Until(Popup);
    // Going on after the second level fails to open the third, yet the win is already stored with
    // its 25 coins.
    EXPECT_EQ(Saved(), "2 2 25");
    EXPECT_THAT(Reported("firebase", "level_end", {"level", "result"}), ElementsAre("2 complete"));
    EXPECT_THAT(Reported("firebase", "level_start", {"level"}), ElementsAre("2")) << "level 3 never started";
    Kill();

    // After a kill the same popup must come back, with the coins and the place read from the
    // store.
    LaunchToMenu();
    player->Until(Popup);
    EXPECT_EQ(Prefs().GetInt("Game.Currency"), 25);
    EXPECT_EQ(Prefs().GetInt("Brevanor.HighestLevel"), 2);
}

// Covers both directions, since a game that kept the result of the early read would pass one and
// fail the other: it would build a level that is now damaged, or refuse one that is now sound.
TEST_F(UnreadableLevelTest, TheNextLevelIsBuiltFromItsFileAsItIsWhenThePlayerGoesOn) {
    // The next file is read during the win, before its popup opens; a change after that still counts.
    const std::string damaged = LevelText([](nlohmann::json& level) { level["Border"] = 5; });
    struct Change {
        const char* Name;
        std::string Before;
        std::string After;
        bool IsRefused;
    };
    const Change changes[] = {{"damaged after the win", LevelText(), damaged, true},
                              {"mended after the win", damaged, LevelText(), false}};
    for (const auto& [name, before, after, isRefused] : changes) {
        SCOPED_TRACE(name);
        assets.Write(DamagedFile, before);
        StoreProgress(1, 1);
        LaunchToLevel();
        Win();
        // Falls between the early read during the win and the moment the level is built.
        assets.Write(DamagedFile, after);
        GoOn();
        EXPECT_EQ(Drive::IsShown(Popup), isRefused);
        if (!isRefused) {
            EXPECT_EQ(Drive::TextOf("LevelText"), "Level 3");
        }
        Quit();
        // The next round must start from its own progress and not from what this one stored.
        stored.clear();
    }
}

} // namespace
} // namespace Tolvane
