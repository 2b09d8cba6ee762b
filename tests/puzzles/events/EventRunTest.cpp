// The event levels as a player meets them, with their feature registered: from the menu's button through the
// run's levels to the ranks and their rewards.
#include "levels/FlowTest.h"
#include "levels/PlayRecord.h"
#include "model/config/EventLevelsConfig.h"
#include "puzzles/events/AbstractEventLevelProvider.h"
#include "puzzles/events/EventLevelsFeature.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {
namespace {

constexpr int Gold = 40;
constexpr int Silver = 80;
constexpr int Bronze = 120;

class EventRun : public FlowTest {
protected:
    EventRun() {
        options.Platform.DeveloperFeatures = {"events"};
        UseLevels(std::vector<std::string>(20, "TwoPins"), {}, {"TwoPins", "TwoPins", "TwoPins"});
        StoreProgress(11, 11);
        ConfigureEvent("");
    }

    /// The event's tuning, by default open on the driver's clock, with `more` keys.
    void ConfigureEvent(std::string_view more, std::string_view start = "2026-01-01,10:00",
                        std::string_view end = "2026-02-01,10:00") const {
        Configure("Brevanor EventLevelsConfig",
                  fmt::format(R"({{"MinLevelForEventLevels": 12, "GoldRequiredTimesInSeconds": {},
                      "SilverRequiredTimesInSeconds": {}, "BronzeRequiredTimesInSeconds": {},
                      "GoldFallbackCurrency": 300, "GoldRepeatCurrency": 100, "SilverFallbackCurrency": 200,
                      "SilverRepeatCurrency": 60, "BronzeFallBackCurrency": 100, "BronzeRepeatCurrency": 30,
                      "EventStartTime": "{}", "EventEndTime": "{}", "ShowInterstitial": false{}}})",
                              Gold, Silver, Bronze, start, end, more));
    }

    /// From the menu, opened over the level when it is not up, through every event level, idling `idle`
    /// seconds in the first, to the run's end.
    void Run(float idle) {
        if (!Drive::FindTappable("Brevanor MainMenu/PlayButton")) {
            Play(R"(tap "Brevanor GameUi/PauseButton"
                    until "Brevanor MainMenu")");
        }
        Play(R"(tap "EventLevels/Active"
                tap "StartButton")");
        player->Until("Brevanor EventLevelsGameUiTimeView");
        player->Wait(idle);
        for (int level = 0; level < 3; ++level) {
            player->RunUntil(
                [level] { return Game().currentLevel().Value == level && !Game().isLevelComplete(); });
            Drive::Solve(*player);
            player->RunUntil([] { return Game().isLevelComplete(); });
        }
        player->Until("EventLevelsCompletePopup");
        player->Wait(3);
    }

    void Collect() {
        Play(R"(tap "EventLevelsCompletePopup/ContinueButton"
                gone "EventLevelsCompletePopup")");
    }

    /// Which ranks' rewards are stored as handed out, as "0 1 2".
    static std::string Claimed() {
        std::string ranks;
        for (int rank = 0; rank < 3; ++rank) {
            if (Prefs().GetInt(fmt::format("Brevanor.EventLevels.Rewards.{}.Claimed", rank)) == 1) {
                ranks += (ranks.empty() ? "" : " ") + std::to_string(rank);
            }
        }
        return ranks;
    }

    static int Coins() { return Prefs().GetInt("Game.Currency"); }

    static int UnlockedSkins() {
        int count = 0;
        for (GameEntity skin : Game().GetGroup(GameMatcher::SkinId()).GetEntities()) {
            count += skin.isSkinUnlocked() ? 1 : 0;
        }
        return count;
    }
};

/// A fast run reaches every rank: a skin of each rank's type the first time, and each rank's repeat coins
/// the next. A slow one reaches only silver and bronze, and the normal level follows either.
TEST_F(EventRun, TheRanksHandOutASkinOnceAndThenTheirCoins) {
    Configure("Brevanor SkinsConfig", Shipped("config/Brevanor SkinsConfig.json"));
    Configure("Brevanor EventLevelsRewardConfig",
              R"({"Rewards": [{"Type": {"Value": "Theme"}}, {"Type": {"Value": "Theme"}},
                              {"Type": {"Value": "Trail"}}]})");
    LaunchToMenu();
    const int skins = UnlockedSkins();
    const int coins = Coins();

    Run(0);
    EXPECT_EQ(Game().eventLevelsRank().Value, 0);
    EXPECT_LE(Game().eventLevelsTimer().Value, static_cast<float>(Gold));
    EXPECT_EQ(Claimed(), "0 1 2");
    EXPECT_EQ(UnlockedSkins(), skins + 3) << "two ranks of one type give two different skins";
    EXPECT_EQ(Coins(), coins) << "a first claim with skins to give pays no coins";
    Collect();
    EXPECT_TRUE(IsNormalLevel(Game()));
    EXPECT_FALSE(Game().hasEventLevelsTimer());
    EXPECT_FALSE(Game().hasEventLevelsRank());

    Run(Gold + 5);
    EXPECT_EQ(Game().eventLevelsRank().Value, 1);
    EXPECT_EQ(Coins(), coins + 60 + 30) << "silver and bronze pay their repeat coins";
    EXPECT_EQ(UnlockedSkins(), skins + 3);
    Collect();
    EXPECT_EQ(Coins(), coins + 90) << "going on pays nothing more";
}

/// Without a skin that may be given, the first claim pays the fallback coins, and they survive a kill at
/// once.
TEST_F(EventRun, AFirstClaimWithoutSkinsPaysItsFallbackCoinsThatAKillKeeps) {
    ConfigureEvent(R"(, "ForbiddenSkinUnlockTypesForRewards": ["Disabled", "Money", "Level", "Instagram",
        "Progress", "Buy", "Chest", "Rewarded", "RewardedRandom", "Time", "Goal", "Puzzle", "GumballMachine",
        "SuperMysteryBox"])");
    LaunchToMenu();
    const int skins = UnlockedSkins();
    const int coins = Coins();
    Run(Silver + 5);
    EXPECT_EQ(Game().eventLevelsRank().Value, 2);
    EXPECT_EQ(Claimed(), "2");
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(UnlockedSkins(), skins);
    Kill();
    LaunchToMenu();
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Claimed(), "2");
    EXPECT_TRUE(IsNormalLevel(Game()));
}

/// A lost level goes on for a video with the clock running on; giving up leads back to the event's screen
/// over the normal level.
TEST_F(EventRun, ALostLevelRetriesForAVideoOnTheSameClockOrGivesUp) {
    LaunchToMenu();
    Play(R"(tap "EventLevels/Active"
            tap "StartButton")");
    player->Until("Brevanor EventLevelsGameUiTimeView");
    Drive::Solve(*player);
    player->RunUntil([] { return Game().currentLevel().Value == 1 && !Game().isLevelComplete(); });
    player->Wait(1);
    Drive::Pull(*player, 2);
    player->Until("EventLevelsFailPopup");
    const float time = Game().eventLevelsTimer().Value;
    player->Wait(2);
    EXPECT_EQ(Game().eventLevelsTimer().Value, time) << "the clock stands while the level is lost";

    Play(R"(tap "EventLevelsFailPopup/RetryButton")");
    WatchVideo();
    player->RunUntil([] { return !Game().isLevelFailed(); });
    player->Wait(1);
    EXPECT_EQ(Game().currentLevel().Value, 1);
    EXPECT_TRUE(IsLevelType(Game(), LevelTypes::Event));
    EXPECT_GT(Game().eventLevelsTimer().Value, time) << "and runs on from where it stood";
    EXPECT_THAT(Prefs().GetString("Brevanor.Level.Event.1.MetaData", ""),
                testing::HasSubstr("\"Retries\":2"));

    Drive::Pull(*player, 2);
    player->Until("EventLevelsFailPopup");
    Play(R"(tap "EventLevelsFailPopup/ContinueButton")");
    player->Until("EventLevels Screen");
    EXPECT_TRUE(IsNormalLevel(Game()));
    EXPECT_EQ(Claimed(), "");
    EXPECT_THAT(Reported("firebase", "level_start", {"progression"}), testing::Contains("Event"));
}

/// The start button counts down to the start, or while the event is open to its end: days and hours while
/// more than two hours are left, and then a clock that ticks every second. An event that cannot open shows
/// nothing.
TEST_F(EventRun, TheButtonCountsDownToTheStartOrTheEnd) {
    struct Case {
        const char* start;
        const char* end;
        int completed;
        const char* shown; // the button's object shown, or "" for none
        const char* text;  // a pattern; a clock's seconds must tick
    };
    // The driver's clock stands a few seconds past 2026-01-05 12:00 once the menu is up.
    const std::vector<Case> cases = {
        {"2026-01-06,12:30", "2026-02-01,10:00", 11, "Inactive", "In 1d 0h"},
        {"2026-01-05,14:01", "2026-02-01,10:00", 11, "Inactive", "In 0d 2h"},
        {"2026-01-05,13:59", "2026-02-01,10:00", 11, "Inactive", "In 01:58:[0-5][0-9]"},
        {"2026-01-01,10:00", "2026-01-05,13:30", 11, "Active", "01:29:[0-5][0-9] left"},
        {"2026-01-01,10:00", "2026-01-05,13:30", 10, "", ""},
        {"2026-01-01,10:00", "next week", 11, "", ""},
        {"2025-12-01,10:00", "2026-01-01,10:00", 11, "", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} to {} after {} levels", test.start, test.end, test.completed));
        ConfigureEvent("", test.start, test.end);
        StoreProgress(test.completed, test.completed);
        LaunchToMenu();
        for (const char* button : {"Active", "Inactive"}) {
            EXPECT_EQ(Drive::FindTappable(fmt::format("EventLevels/{}", button)) != nullptr,
                      std::string_view(test.shown) == button)
                << button;
        }
        if (*test.shown != 0) {
            const std::string label = fmt::format("EventLevels/{}/Countdown", test.shown);
            const std::string before = Drive::TextOf(label);
            EXPECT_THAT(before, testing::MatchesRegex(test.text));
            player->Wait(1);
            const bool isClock = std::string_view(test.text).find(':') != std::string_view::npos;
            EXPECT_EQ(Drive::TextOf(label) != before, isClock) << "only a clock ticks";
        }
        Quit();
    }
    EXPECT_THAT(log.Lines(engine::LogLevel::Error),
                testing::Contains(testing::HasSubstr("EventEndTime is 'next week'")));
}

/// Before the start the event's screen counts down where the start button will stand, and the button comes
/// once the start has come.
TEST_F(EventRun, BeforeItsStartTheScreenCountsDownInPlaceOfTheStartButton) {
    ConfigureEvent("", "2026-01-05,13:59");
    LaunchToMenu();
    Play(R"(tap "EventLevels/Inactive"
            until "EventLevels Screen"
            wait 1)");
    EXPECT_THAT(Drive::TextOf("EventLevels Screen/Timer/Label"),
                testing::MatchesRegex("Starts in 01:58:[0-5][0-9]"));
    EXPECT_FALSE(Drive::IsShown("EventLevels Screen/StartButton"));
    player->MoveClock(2 * 60 * 60);
    player->Wait(1.5);
    EXPECT_TRUE(Drive::FindTappable("EventLevels Screen/StartButton"));
    EXPECT_FALSE(Drive::IsShown("EventLevels Screen/Timer"));
}

/// Requests start the last one asked for, from 0; the clock starts again only at the first level; a normal
/// level takes the clock, the rank and the clock's display away; and a level beyond the list is refused.
TEST_F(EventRun, EachFrameStartsItsLastRequestAndOnlyTheFirstLevelSetsTheClockGoing) {
    LaunchToLevel();
    const auto request = [](int level) { Game().CreateEntity().AddStartEventLevels(level); };
    request(1);
    request(-2);
    player->Wait(1);
    EXPECT_EQ(Game().currentLevel().Value, 0);
    EXPECT_TRUE(Game().GetGroup(GameMatcher::StartEventLevels()).empty()) << "both requests are gone";
    EXPECT_NEAR(Game().eventLevelsTimer().Value, 1, 0.1);

    request(2);
    player->Wait(1);
    EXPECT_EQ(Game().currentLevel().Value, 2);
    EXPECT_NEAR(Game().eventLevelsTimer().Value, 2, 0.1) << "a later level keeps the run's time";
    EXPECT_THAT(Reported("firebase", "level_start", {"progression", "level_id", "level"}),
                testing::IsSupersetOf({"Event 1 13", "Event 3 53"}))
        << "each is reported under its normal level's number";

    request(0);
    player->Wait(0.5);
    EXPECT_NEAR(Game().eventLevelsTimer().Value, 0.5, 0.1) << "the first level starts the clock again";

    request(3);
    player->Wait(0.5);
    EXPECT_TRUE(IsNormalLevel(Game())) << "there are three event levels";
    EXPECT_FALSE(Game().hasEventLevelsTimer());
    EXPECT_FALSE(Game().hasEventLevelsRank());
    EXPECT_FALSE(Game().isEventLevelsTimerView());
    EXPECT_FALSE(Drive::IsShown("Brevanor EventLevelsGameUiTimeView"));
    EXPECT_FALSE(Drive::IsShown("Brevanor EventLevelsGameUi"));
}

/// A provider of the event levels' own: every level but the last leads on behind the fade, through an
/// interstitial when the event asks for one; the last and a lost one open the run's popups, and a normal
/// level ends as every level does.
class SampleEventLevelProvider final : public AbstractEventLevelProvider {
public:
    using AbstractEventLevelProvider::AbstractEventLevelProvider;

    void Initialize() override {}
    void CreateLevel(int level) override { built.push_back(fmt::format("level {}", level)); }
    void CreateEventLevel(int level) override { built.push_back(fmt::format("event {}", level)); }

    std::vector<std::string> built;
};

TEST_F(EventRun, TheEventProvidersBaseLeadsFromLevelToLevelAndEndsTheRun) {
    for (const bool interstitial : {false, true}) {
        SCOPED_TRACE(interstitial ? "with interstitials" : "without");
        ConfigureEvent(interstitial ? R"(, "ShowInterstitial": true)" : "");
        LaunchToLevel();
        auto provider = std::make_shared<SampleEventLevelProvider>(Contexts::sharedInstance());
        Game().ReplaceLevelProvider(provider);
        const auto end = [](bool isWon) {
            if (isWon) {
                Game().isLevelComplete(true);
            } else {
                Game().isLevelFailed(true);
            }
        };
        Game().CreateEntity().AddStartEventLevels(0);
        player->Wait(0.5);
        end(true);
        player->Until("EventLevelsFadeScreen");
        player->RunUntil([&provider] { return provider->built.size() == 2; });
        end(false);
        player->Until("EventLevelsFailPopup");
        Play(R"(tap "EventLevelsFailPopup/RetryButton")");
        WatchVideo();
        player->RunUntil([&provider] { return provider->built.size() == 3; });
        player->Wait(0.5);
        Game().CreateEntity().AddStartEventLevels(2);
        player->Wait(0.5);
        end(true);
        player->Until("EventLevelsCompletePopup");
        EXPECT_THAT(provider->built, testing::ElementsAre("event 0", "event 1", "event 1", "event 2"));
        Play(R"(wait 2
                tap "EventLevelsCompletePopup/ContinueButton"
                gone "EventLevelsCompletePopup")");
        player->Wait(0.5);
        end(true);
        player->Until("Brevanor LevelCompletePopup");
        Quit();
    }
}

} // namespace
} // namespace Tolvane
