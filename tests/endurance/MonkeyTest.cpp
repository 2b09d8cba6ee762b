// Random input, from many different starting points.
#include "drive/Monkey.h"
#include "endurance/EnduranceTest.h"
#include "model/Contexts.h"

namespace Tolvane {
namespace {

constexpr int EventsPerRound = 500;
constexpr int EventsPerBurst = 50;
constexpr float VisitChance = 0.3F;
/// Runs of 25 rounds missed one of the screens in 3 of 16 cases; runs of this length have not.
constexpr int RoundsThatFindEveryScreen = 100;

/// A balance of the player's that no sequence of events may take below nothing.
template <class Component>
void ExpectNotNegative(const char* name, bool (GameContext::*has)() const,
                       Component& (GameContext::*get)() const) {
    const GameContext& game = Contexts::sharedInstance().game;
    EXPECT_GE((game.*has)() ? (game.*get)().Value : 0, 0) << name;
}

void ExpectNoNegativeBalance() {
    ExpectNotNegative("coins", &GameContext::hasCurrency, &GameContext::currency);
    ExpectNotNegative("hammers", &GameContext::hasHammer, &GameContext::hammer);
    ExpectNotNegative("lives", &GameContext::hasLife, &GameContext::life);
    ExpectNotNegative("stars", &GameContext::hasStarAmount, &GameContext::starAmount);
    ExpectNotNegative("star levels", &GameContext::hasTotalStarLevels, &GameContext::totalStarLevels);
    ExpectNotNegative("island stars", &GameContext::hasIdleStar, &GameContext::idleStar);
    ExpectNotNegative("skipped puzzle levels", &GameContext::hasPuzzleSkippedLevelCount,
                      &GameContext::puzzleSkippedLevelCount);
}

class MonkeyTest : public EnduranceTest {
protected:
    /// A monkey seldom wins, so it has to start out where later popups, ads, consent views and features are.
    void ChooseAPlayer() {
        stored["Brevanor.CompletedLevels"] = stored["Brevanor.HighestLevel"] =
            std::int64_t{random.Range(0, AnyOf(std::array{1, 15, 60, 200}))};
        options.Platform.FixedDevice->Country = AnyOf(std::array{"BR", "DE", "US"});
        options.Platform.FixedDevice->Language = AnyOf(std::array{"English", "German", "Russian", "Turkish"});
        options.Height = AnyOf(std::array{720, 960, 1260});
        options.FramesPerSecond = AnyOf(std::array{15, 30, 60});
        Configure(
            "App Config",
            fmt::format(R"({{"FirstAdFreeSeconds": 0, "AdFreeSeconds": {}, "ConsentAlertShowBeforeAd": {}}})",
                        AnyOf(std::array{0, 90}), random.Chance(0.5F)));
    }

    void UseShippedLevels() { options.AssetFolders = {assets.Path()}; }

    /// Opens one of the feature screens when its button is there, and notes which were seen.
    void VisitAScreen() {
        const FeatureScreen& screen = AnyOf(FeatureScreens);
        if (Drive::FindTappable(screen.Button)) {
            player->Tap(screen.Button);
            player->Wait(1);
        }
        for (const FeatureScreen& each : FeatureScreens) {
            if (Drive::IsShown(each.View)) {
                seen.insert(each.View);
            }
        }
    }

    std::set<std::string> seen;
};

TEST_F(MonkeyTest, BreaksNothingAndLeavesAGameThatCanBeWon) {
    int rounds = 0;
    ForEachRound(2, [&](int round) {
        ++rounds;
        ChooseAPlayer();
        if (round % 4 == 1) {
            UseShippedLevels();
        }
        Launch();
        for (int events = 0; events < EventsPerRound; events += EventsPerBurst) {
            if (random.Chance(VisitChance)) {
                VisitAScreen();
            }
            Drive::RunMonkey(*player, random, EventsPerBurst);
            ExpectNoNegativeBalance();
            if (random.Chance(0.15F)) {
                WinALevel();
            }
        }
        WinALevel();
        ExpectNoNegativeBalance();
        Quit();
    });
    // The screens hide behind buttons that a long run must have found. A visit often finds its button covered
    // by a popup or not yet unlocked, so a few dozen rounds can miss a screen by chance alone.
    if (rounds >= RoundsThatFindEveryScreen) {
        for (const FeatureScreen& screen : FeatureScreens) {
            EXPECT_TRUE(seen.contains(screen.View)) << screen.View << " was never opened";
        }
    }
}

TEST_F(MonkeyTest, EachFeatureScreenOpensAndLeavesNoDeadEnd) {
    stored["Brevanor.CompletedLevels"] = stored["Brevanor.HighestLevel"] = std::int64_t{30};
    ForEachRound(1, [&](int) {
        for (const FeatureScreen& screen : FeatureScreens) {
            SCOPED_TRACE(screen.View);
            UseShippedLevels();
            Launch();
            ReachALevel();
            player->Tap(screen.Button);
            ASSERT_TRUE(player->RunUntil([&] { return Drive::IsShown(screen.View); }))
                << Drive::DescribeScene();
            Drive::RunMonkey(*player, random, EventsPerBurst);
            ExpectNoNegativeBalance();
            WinALevel();
            Quit();
        }
    });
}

} // namespace
} // namespace Tolvane
