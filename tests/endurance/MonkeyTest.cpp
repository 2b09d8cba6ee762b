// Random input, from many different starting points.
#include "drive/Monkey.h"
#include "endurance/EnduranceTest.h"
#include "model/Contexts.h"

namespace Tolvane {
namespace {

constexpr int EventsPerRound = 500;
constexpr int EventsPerBurst = 50;

class MonkeyTest : public EnduranceTest {
protected:
    /// A monkey seldom wins, so it has to start out where later popups, ads and consent views are.
    void ChooseAPlayer() {
        stored["Brevanor.CompletedLevels"] = stored["Brevanor.HighestLevel"] =
            std::int64_t{random.Range(0, AnyOf(std::array{1, 15, 200}))};
        options.Platform.FixedDevice->Country = AnyOf(std::array{"BR", "DE", "US"});
        options.Platform.FixedDevice->Language = AnyOf(std::array{"English", "German", "Russian"});
        options.Height = AnyOf(std::array{720, 960, 1260});
        options.FramesPerSecond = AnyOf(std::array{15, 30, 60});
        Configure(
            "App Config",
            fmt::format(R"({{"FirstAdFreeSeconds": 0, "AdFreeSeconds": {}, "ConsentAlertShowBeforeAd": {}}})",
                        AnyOf(std::array{0, 90}), random.Chance(0.5F)));
    }

    void UseShippedLevels() { options.AssetFolders = {assets.Path()}; }
};

TEST_F(MonkeyTest, BreaksNothingAndLeavesAGameThatCanBeWon) {
    ForEachRound(2, [this](int round) {
        ChooseAPlayer();
        if (round % 4 == 1) {
            UseShippedLevels();
        }
        Launch();
        const GameContext& game = Contexts::sharedInstance().game;
        for (int events = 0; events < EventsPerRound; events += EventsPerBurst) {
            Drive::RunMonkey(*player, random, EventsPerBurst);
            EXPECT_GE(game.hasCurrency() ? game.currency().Value : 0, 0);
            EXPECT_GE(game.hasHammer() ? game.hammer().Value : 0, 0);
            if (random.Chance(0.15F)) {
                WinALevel();
            }
        }
        WinALevel();
        Quit();
    });
}

} // namespace
} // namespace Tolvane
