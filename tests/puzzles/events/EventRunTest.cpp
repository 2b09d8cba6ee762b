// The event levels as a player meets them, with their feature registered: from the menu's button through the
// run's levels to the ranks and their rewards.
#include "levels/FlowTest.h"
#include "levels/PlayRecord.h"
#include "model/config/EventLevelsConfig.h"
#include "puzzles/events/EventLevelsFeature.h"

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

    /// The event's tuning, open on the driver's clock, with `more` keys.
    void ConfigureEvent(std::string_view more) const {
        Configure("Brevanor EventLevelsConfig",
                  fmt::format(R"({{"MinLevelForEventLevels": 12, "GoldRequiredTimesInSeconds": {},
                      "SilverRequiredTimesInSeconds": {}, "BronzeRequiredTimesInSeconds": {},
                      "GoldFallbackCurrency": 300, "GoldRepeatCurrency": 100, "SilverFallbackCurrency": 200,
                      "SilverRepeatCurrency": 60, "BronzeFallBackCurrency": 100, "BronzeRepeatCurrency": 30,
                      "EventStartTime": "2026-01-01,10:00", "EventEndTime": "2026-02-01,10:00",
                      "ShowInterstitial": false{}}})",
                              Gold, Silver, Bronze, more));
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

} // namespace
} // namespace Tolvane
