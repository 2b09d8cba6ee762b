// The gumball machine: the stored spin count, the price it makes and the prize a spin drops.
#include "economy/gumball/GumballMachineFeature.h"
#include "levels/FlowTest.h"
#include "puzzles/rewards/PuzzleService.h"

namespace Tolvane {
namespace {

using namespace testing;

/// Two coin skins, the later in order owned, and a progress skin that is no prize of the machine.
constexpr const char* Skins = R"({"PinSkins": [
    {"Id": "PinDefault", "UnlockedByDefault": true, "UnlockType": "Money", "Prefab": "Skins/Pin Body",
     "RingPrefab": "Skins/Pin Ring", "StickMaterial": "Pin"},
    {"Id": "PinLate", "UnlockType": "Money", "UnlockOrder": 5, "Icon": "icons/star",
     "Prefab": "Skins/Pin Body", "RingPrefab": "Skins/Pin Ring", "StickMaterial": "Pin"},
    {"Id": "PinOwned", "UnlockType": "Money", "UnlockOrder": 1, "Icon": "icons/star",
     "Prefab": "Skins/Pin Body", "RingPrefab": "Skins/Pin Ring", "StickMaterial": "Pin"},
    {"Id": "PinProgress", "UnlockType": "Progress", "UnlockOrder": 0, "Icon": "icons/star",
     "Prefab": "Skins/Pin Body", "RingPrefab": "Skins/Pin Ring", "StickMaterial": "Pin"}]})";

// Every case sets its config and stored values before it launches and ends with a Kill, so that
// the next launch reads the next case's values.
class GumballMachineTest : public FlowTest {
protected:
    GumballMachineTest() {
        UseLevels({"TwoPins", "TwoPins"});
        // Leaves PinLate as the only skin to win, since PinOwned is owned and PinProgress is not
        // unlocked by money. Cases that need another choice overwrite this list.
        stored["Brevanor.Skin.Unlocked"] = std::string("PinDefault, PinOwned");
        Configure("Brevanor SkinsConfig", Skins);
    }
};

TEST_F(GumballMachineTest, TheSpinCountIsKeptAcrossAKillAndMakesThePrice) {
    struct Case {
        bool firstFree;
        int spins;
        int price;
    };
    // The price is 100 + 50 * spins, and one step of 50 less when the first spin is set as free: 3
    // spins give 100 + 150 - 50 = 200. At 0 spins SpinPrice therefore still returns 50, not 0.
    for (const Case& test : {Case{true, 0, 50}, Case{true, 1, 100}, Case{true, 3, 200}, Case{false, 0, 100},
                             Case{false, 2, 200}}) {
        SCOPED_TRACE(fmt::format("free first {} spins {}", test.firstFree, test.spins));
        Configure("Brevanor Config", fmt::format(R"({{"GumballMachineCost": 100,
            "GumballMachineCostIncrease": 50, "IsFirstSpinFree": {}}})",
                                                 test.firstFree));
        // The spelling is part of the saved data. Under any other spelling the game would not find
        // the count.
        stored["GunballMachine.SpinIndex"] = std::int64_t{test.spins};
        LaunchToLevel();
        EXPECT_EQ(GumballMachine::SpinIndex(Game()), test.spins);
        EXPECT_EQ(GumballMachine::SpinPrice(Contexts::sharedInstance()), test.price);
        Game().ReplaceSpinIndex(test.spins + 1);
        // Gives the new count time to reach the preferences, because the Kill below must not be
        // what saves it.
        player->Wait(0.1F);
        EXPECT_EQ(Prefs().GetInt("GunballMachine.SpinIndex"), test.spins + 1);
        Kill();
        LaunchToLevel();
        EXPECT_EQ(GumballMachine::SpinIndex(Game()), test.spins + 1);
        // One more spin adds exactly one increase, in each of the cases.
        EXPECT_EQ(GumballMachine::SpinPrice(Contexts::sharedInstance()), test.price + 50);
        Kill();
    }
}

TEST_F(GumballMachineTest, APrizeIsDrawnByWeightAndFallsBackOnWhatIsLeft) {
    struct Case {
        std::string name;
        std::string weights;
        std::string unlocked;
        bool hammers;
        std::string prize;
    };
    LaunchToLevel();
    // This fixture has no picture puzzles, so the puzzle path ends in its fallback.
    ASSERT_FALSE(PuzzleService::GetRandomReward());
    // The expected strings hold the prize's type number, id and amount. The amounts run from 3 to
    // 4 in the config, yet 3 is expected every time, so the upper bound itself must not be drawn.
    const std::string puzzleOrHammers = "4 hammer 3";
    const std::string puzzleOrCoins = "1 coin 70";
    // This launch served only the check above. Each case needs a launch of its own to take up its
    // weights.
    Kill();
    // The weights stand in the order hammer, puzzle, skin. With hammers off their 100 counts for
    // nothing, which leaves all weights at 0, and then a skin is drawn, just as in the case with
    // all weights 0. A skin draw with no skin left goes on to the puzzle, from there to hammers,
    // and with hammers off to the 70 fallback coins. PinOwned comes before PinLate because its
    // order 1 is below 5.
    for (const Case& test : std::vector<Case>{
             {"hammers", "100, 0, 0", "PinDefault, PinOwned", true, "4 hammer 3"},
             {"hammers off lose their band", "100, 0, 0", "PinDefault, PinOwned", false, "3 PinLate 1"},
             {"hammers off give coins", "100, 0, 0", "PinDefault, PinOwned, PinLate", false, puzzleOrCoins},
             {"skin in unlock order", "0, 0, 100", "PinDefault", true, "3 PinOwned 1"},
             {"no skin left", "0, 0, 100", "PinDefault, PinOwned, PinLate", true, puzzleOrHammers},
             {"all weights 0", "0, 0, 0", "PinDefault, PinOwned", true, "3 PinLate 1"},
             {"puzzle", "0, 100, 0", "PinDefault, PinOwned", true, puzzleOrHammers},
         }) {
        SCOPED_TRACE(test.name);
        std::istringstream weights(test.weights);
        int hammer = 0;
        int puzzle = 0;
        int skin = 0;
        char comma = 0;
        // Reading into a char swallows each comma, and the stream skips the spaces by itself.
        weights >> hammer >> comma >> puzzle >> comma >> skin;
        Configure("Brevanor Config",
                  fmt::format(R"({{"EnableHammer": {}, "HammerAmountMin": 3, "HammerAmountMax": 4,
                     "GumballMachineFallbackCoins": 70, "GumballMachineHammerPercentage": {},
                     "GumballMachinePuzzlePercentageInt": {}, "GumballMachineSkinPercentage": {}}})",
                              test.hammers, hammer, puzzle, skin));
        stored["Brevanor.Skin.Unlocked"] = test.unlocked;
        LaunchToLevel();
        const GumballPrize prize = GumballMachine::ChoosePrize(Contexts::sharedInstance());
        // The type is compared as a number, so reordering the enum would break these strings
        // although the prizes stay the same.
        EXPECT_EQ(fmt::format("{} {} {}", static_cast<int>(prize.Type), prize.Id, prize.Amount), test.prize);
        Kill();
    }
}

} // namespace
} // namespace Tolvane
