// The gumball machine: the stored spin count, the price it makes and the prize a spin drops.
#include "levels/FlowTest.h"
#include "model/config/SkinConfig.h"
#include "puzzles/rewards/PuzzleService.h"
#include "rewards/gumball/GumballMachineFeature.h"
#include "ui/views/ViewGameContextExtension.h"

#include <nlohmann/json.hpp>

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

// Tests the machine at two depths: some call GumballSpins directly for price and prize, others
// open the prize popup or spin on the skin screen. With the fixture's own setup PinLate is the one
// pin left to win; Own("PinDefault") makes PinOwned winnable too, and it then comes first.
// Settings and saved values are written before a launch, and a Kill or Quit followed by another
// launch shows what was kept.
class GumballMachineTest : public FlowTest {
protected:
    GumballMachineTest() {
        UseLevels({"TwoPins", "TwoPins"});
        // No picture pieces to win here: their prize falls back, as the draws below expect.
        ConfigureForFixture(
            "Brevanor Config",
            R"({"PuzzleFeatureEnabled": false, "EnableWeekendMuseum": false, "PuzzlePacks": []})");
        Own("PinDefault, PinOwned");
        Configure("Brevanor SkinsConfig", Skins);
    }

    /// Owns the given pins and every coin skin of the other kinds, so that only the pins are left to win.
    void Own(const std::string& pins) {
        // The pins come from the caller and the rest from the shipped catalogue, so a coin skin
        // added there to another kind counts as owned without a change here.
        std::string owned = pins;
        const nlohmann::json catalogue = nlohmann::json::parse(Shipped("config/Brevanor SkinsConfig.json"));
        for (const auto& [kind, skins] : catalogue.items()) {
            // Pins are left out because the caller lists them, and an entry that is not an array
            // holds no skins to go through.
            if (kind == "PinSkins" || !skins.is_array()) {
                continue;
            }
            for (const auto& skin : skins) {
                // value() throws on anything but an object, so the type is tested first. A skin
                // without an UnlockType yields the default and is passed over.
                if (skin.is_object() && skin.value("UnlockType", "") == "Money") {
                    owned += ", " + skin.value("Id", "");
                }
            }
        }
        // Replaces the whole list instead of adding to it. Calling Own("PinDefault") after the
        // constructor therefore takes PinOwned away again.
        stored["Brevanor.Skin.Unlocked"] = owned;
    }

    /// Every coin skin owned and no puzzles: a spin drops hammers, or coins while hammers are off.
    void UseNoPrizesLeft(bool hammers) {
        // With the three pins owned no skin can drop. The tests then count on 3 hammers, since the
        // upper bound of 4 is not drawn, on 6 with the multiplier of 2 after a video, or on 70
        // coins with hammers off.
        Own("PinDefault, PinOwned, PinLate");
        Configure("Brevanor Config",
                  fmt::format(R"({{"EnableHammer": {}, "HammerAmountMin": 3, "HammerAmountMax": 4,
                     "HammerMultiplier": 2, "GumballMachineFallbackCoins": 70,
                     "GumballMachineHammerPercentage": 100}})",
                              hammers));
    }

    /// Opens the prize popup of a spin paid as `spinType` and waits for its reveal.
    void OpenPrize(const std::string& spinType = "free") {
        // The way of paying is set before the popup exists. The popup is made directly, without
        // the machine and its spin.
        Game().ReplaceSpinType(spinType);
        ViewGameContextExtension::CreateGamePopup(Game(), Prize);
        player->Until(Prize);
        player->Wait(2.5F);
    }
    void Tap(const std::string& name) { Play(fmt::format("tap \"{}\"\nwait 0.2", name)); }

    /// The skin screen open on the machine, whose first spin is free and drops a pin.
    void OpenMachineWithAFreeSkinSpin() {
        StoreProgress(3, 3);
        // PinOwned has unlock order 1 and PinLate 5, so the free spin drops PinOwned.
        Own("PinDefault");
        Configure("Brevanor Config", R"({"EnableGumballMachine": true, "IsFirstSpinFree": true,
            "IsRewardVideoForSpin": false, "GumballMachineSkinPercentage": 100})");
        LaunchToLevel();
        Play("tap \"SkinButton\" \n until \"Brevanor SkinScreen/Body/PageContainer\" \n wait 1");
    }

    static constexpr const char* Prize = "GumballMachinePopUp";
};

TEST_F(GumballMachineTest, TheSpinCountIsKeptAcrossAKillAndMakesThePrice) {
    struct Case {
        bool firstFree;
        int spins;
        int price;
    };
    // The price is the cost plus one increase per spin made, with one spin less counted when the
    // first is free. Free first and 3 spins: 100 + 50 * (3 - 1) = 200. Free first and none: 100 -
    // 50 = 50. Not free and 2 spins: 100 + 50 * 2 = 200.
    for (const Case& test : {Case{true, 0, 50}, Case{true, 1, 100}, Case{true, 3, 200}, Case{false, 0, 100},
                             Case{false, 2, 200}}) {
        SCOPED_TRACE(fmt::format("free first {} spins {}", test.firstFree, test.spins));
        Configure("Brevanor Config", fmt::format(R"({{"GumballMachineCost": 100,
            "GumballMachineCostIncrease": 50, "IsFirstSpinFree": {}}})",
                                                 test.firstFree));
        stored["GunballMachine.SpinIndex"] = std::int64_t{test.spins};
        LaunchToLevel();
        EXPECT_EQ(GumballSpins::SpinIndex(Game()), test.spins);
        EXPECT_EQ(GumballSpins::SpinPrice(Contexts::sharedInstance()), test.price);
        // Changing the component is enough to have the count saved shortly after, and the kill
        // that follows shows that no orderly quit is needed for it.
        Game().ReplaceSpinIndex(test.spins + 1);
        player->Wait(0.1F);
        EXPECT_EQ(Prefs().GetInt("GunballMachine.SpinIndex"), test.spins + 1);
        Kill();
        LaunchToLevel();
        EXPECT_EQ(GumballSpins::SpinIndex(Game()), test.spins + 1);
        // One more spin adds one increase, whichever row it started from.
        EXPECT_EQ(GumballSpins::SpinPrice(Contexts::sharedInstance()), test.price + 50);
        Kill();
    }
}

TEST_F(GumballMachineTest, NoPriceIsBelowZeroBeforeTheFreeFirstSpin) {
    Configure("Brevanor Config",
              R"({"GumballMachineCost": 0, "GumballMachineCostIncrease": 50, "IsFirstSpinFree": true})");
    LaunchToLevel();
    // The sum would be 0 + 50 * (0 - 1) = -50, and the price stops at 0 instead. After one spin it
    // is 0 by itself, after two it is 50.
    EXPECT_EQ(GumballSpins::SpinPrice(Contexts::sharedInstance()), 0);
    Game().ReplaceSpinIndex(1);
    EXPECT_EQ(GumballSpins::SpinPrice(Contexts::sharedInstance()), 0);
    Game().ReplaceSpinIndex(2);
    EXPECT_EQ(GumballSpins::SpinPrice(Contexts::sharedInstance()), 50);
}

TEST_F(GumballMachineTest, APrizeIsDrawnByWeightAndFallsBackOnWhatIsLeft) {
    struct Case {
        std::string name;
        // Three numbers in the order hammer, puzzle, skin.
        std::string weights;
        std::string unlocked;
        bool hammers;
        // The kind's number, the id and the amount, as in "4 hammer 3", "3 PinLate 1" or "1 coin
        // 70".
        std::string prize;
    };
    LaunchToLevel();
    // This fixture has no picture puzzles, so the puzzle path ends in its fallback.
    ASSERT_FALSE(PuzzleService::GetRandomReward());
    const std::string puzzleOrHammers = "4 hammer 3";
    const std::string puzzleOrCoins = "1 coin 70";
    Kill();
    // A hammer weight with hammers off does not count, so the draw goes to a skin and, with no
    // skin left, to coins. Missing skins and missing puzzles fall back on hammers while those are
    // on. With all weights at 0 a skin is given. Of two free skins the lower unlock order wins;
    // PinProgress has the lowest, 0, but is not bought with coins and so does not drop.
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
        // Extraction skips blanks and `comma` takes the separators, so "0, 100, 0" gives 0, 100
        // and 0.
        weights >> hammer >> comma >> puzzle >> comma >> skin;
        Configure("Brevanor Config",
                  fmt::format(R"({{"EnableHammer": {}, "HammerAmountMin": 3, "HammerAmountMax": 4,
                     "GumballMachineFallbackCoins": 70, "GumballMachineHammerPercentage": {},
                     "GumballMachinePuzzlePercentageInt": {}, "GumballMachineSkinPercentage": {}}})",
                              test.hammers, hammer, puzzle, skin));
        // Has to follow the constructor's setup and precede the launch: it overwrites the owned
        // list left by the case before.
        Own(test.unlocked);
        LaunchToLevel();
        const GumballPrize prize = GumballSpins::ChoosePrize(Contexts::sharedInstance());
        EXPECT_EQ(fmt::format("{} {} {}", static_cast<int>(prize.Type), prize.Id, prize.Amount), test.prize);
        Kill();
    }
}

TEST_F(GumballMachineTest, ARevealedPrizeOfCoinsOrHammersIsPaidOnceWhetherCollectedQuitOrKilled) {
    struct Case {
        bool hammers;
        std::string end;
        // 70 coins, 3 hammers, or 3 * 2 = 6 hammers when the bonus video is watched.
        int gain;
    };
    for (const Case& test :
         {Case{false, "collect", 70}, Case{false, "quit", 70}, Case{false, "kill", 70},
          Case{true, "collect", 3}, Case{true, "quit", 3}, Case{true, "kill", 3}, Case{true, "bonus", 6}}) {
        SCOPED_TRACE(fmt::format("hammers {} {}", test.hammers, test.end));
        UseNoPrizesLeft(test.hammers);
        LaunchToMenu();
        // Looks the value up in the running game at each call, so the same function serves before
        // and after the relaunch.
        const auto balance = [&test] {
            return test.hammers ? Game().hammer().Value : Game().currency().Value;
        };
        // Saved balances carry over from one case to the next, so the starting point is read anew
        // for each.
        const int before = balance();
        OpenPrize();
        if (test.end == "collect") {
            Tap(test.hammers ? "CollectHammerButton" : "CollectButton");
        } else if (test.end == "bonus") {
            Tap("CollectBonusHammerButton");
            WatchVideo();
        }
        // Both ends come with the prize revealed but no button tapped. The amount must already be
        // secured by then, as the next launch checks.
        if (test.end == "quit") {
            Quit();
        } else if (test.end == "kill") {
            Kill();
        } else {
            player->Wait(2.5F);
            EXPECT_FALSE(Drive::IsShown(Prize));
            EXPECT_EQ(balance(), before + test.gain);
            // Only the plain collect reports the receipt.
            const Lines receipts = Receipts();
            ASSERT_EQ(receipts.size(), test.end == "collect" ? 1U : 0U);
            if (!receipts.empty()) {
                // A receipt starts with its amount and a space, so 3 cannot be mistaken for 30.
                EXPECT_THAT(receipts.front(), StartsWith(std::to_string(test.gain) + " "));
            }
            Kill();
        }
        LaunchToMenu();
        // Catches both mistakes at once: a prize lost with the session, and one paid a second time
        // at the start.
        EXPECT_EQ(balance(), before + test.gain);
        EXPECT_FALSE(Drive::IsShown(Prize));
        Kill();
    }
}

TEST_F(GumballMachineTest, ABonusHammerVideoThatFailsOrIsClosedEarlyOffersBothButtonsAgain) {
    UseNoPrizesLeft(true);
    LaunchToMenu();
    const int before = Game().hammer().Value;
    OpenPrize();
    Tap("CollectBonusHammerButton");
    // While the video is on, the plain collect must be out of reach, or the prize could be taken
    // twice.
    EXPECT_FALSE(Drive::IsShown("CollectHammerButton"));
    CloseVideo();
    player->Wait(1);
    // Being shown is not enough here: both buttons must take a tap again, or the player would be
    // stuck in the popup.
    EXPECT_NE(Drive::FindTappable("CollectBonusHammerButton"), nullptr);
    EXPECT_NE(Drive::FindTappable("CollectHammerButton"), nullptr);
    // With ads failing, the tap brings up a notice that has to be closed before the prize popup
    // can be used again.
    SetAds(platform::SdkMode::Fails);
    Play("tap \"CollectBonusHammerButton\" \n wait 1 \n tap \"NoAdsPopup/OkButton\" \n wait 1");
    EXPECT_NE(Drive::FindTappable("CollectBonusHammerButton"), nullptr);
    EXPECT_NE(Drive::FindTappable("CollectHammerButton"), nullptr);
    Tap("CollectHammerButton");
    player->Wait(2.5F);
    // Just the plain 3: neither of the two videos that came to nothing may add the bonus.
    EXPECT_EQ(Game().hammer().Value, before + 3);
}

TEST_F(GumballMachineTest, ACollectedPrizeClosesThoughAPopupComesOverItBeforeItHasGone) {
    // As the popup of a level that was won beneath it does: the prize must not come back when that closes.
    UseNoPrizesLeft(true);
    LaunchToMenu();
    const int before = Game().hammer().Value;
    OpenPrize();
    Tap("CollectHammerButton");
    // Comes right after the tap on collect, while the prize is still on its way out.
    const GameEntity cover = ViewGameContextExtension::CreateGamePopup(Game(), "NoAdsPopup");
    player->Wait(2.5F);
    cover.isDestroyed(true);
    player->Wait(1);
    // Asks the game's own state and not just the screen, since a prize that is merely covered
    // would be hidden too.
    EXPECT_FALSE(ViewGameContextExtension::IsOpen(Game(), Prize));
    EXPECT_EQ(Game().hammer().Value, before + 3);
}

TEST_F(GumballMachineTest, ASkinPrizeIsOwnedAndSelectedFromItsRevealInUnlockOrder) {
    Own("PinDefault");
    Configure("Brevanor Config", R"({"GumballMachineSkinPercentage": 100})");
    LaunchToMenu();
    OpenPrize("coins");
    // No button has been tapped yet. Ownership and selection come with the reveal, so the kill
    // below cannot lose the skin.
    EXPECT_TRUE(Game().GetEntityWithSkinId("PinOwned").isSkinUnlocked());
    EXPECT_EQ(Game().GetEntityWithSkinSelected("Pin").skinSelected().Id, "PinOwned");
    Kill();
    LaunchToMenu();
    EXPECT_TRUE(Game().GetEntityWithSkinId("PinOwned").isSkinUnlocked());
    // PinOwned is taken now, so the next in unlock order is PinLate.
    OpenPrize();
    EXPECT_TRUE(Game().GetEntityWithSkinId("PinLate").isSkinUnlocked());
    Tap("CollectButton");
    player->Wait(0.5F);
    EXPECT_FALSE(Drive::IsShown(Prize));
}

TEST_F(GumballMachineTest, TheSkinScreenSpinsForFreeThenForCoinsAndEachPrizeOutlastsAKill) {
    StoreProgress(3, 3);
    // Enough for the one paid spin at 100, with 150 left over.
    stored["Game.Currency"] = std::int64_t{250};
    Own("PinDefault");
    Configure("Brevanor Config", R"({"EnableGumballMachine": true, "GumballMachineCost": 100,
        "GumballMachineCostIncrease": 50, "IsFirstSpinFree": true, "IsRewardVideoForSpin": false,
        "EnableHammer": true, "HammerAmountMin": 3, "HammerAmountMax": 4, "GumballMachineSkinPercentage": 100})");
    const auto openMachine = [this] {
        LaunchToLevel();
        Play("tap \"SkinButton\" \n until \"Brevanor SkinScreen/Body/PageContainer\" \n wait 1");
    };
    openMachine();
    EXPECT_TRUE(Drive::IsShown("FreeSpinButton"));
    EXPECT_EQ(Drive::TextOf("FreeSpinButton/Price"), "Free") << "where the coin spin shows its price";
    EXPECT_FALSE(Drive::IsShown("SpendMoneyToSpinButton"));
    EXPECT_TRUE(Drive::IsShown("RvToGetMoneyButton"));
    EXPECT_FALSE(Drive::IsShown("RvToSpin"));
    Tap("FreeSpinButton");
    // The count goes up when the spin starts and not at the reveal, so ending the game in between
    // does not bring the free spin back.
    EXPECT_EQ(Prefs().GetInt("GunballMachine.SpinIndex"), 1);
    player->Until(Prize);
    player->Wait(2.5F);
    EXPECT_TRUE(Game().GetEntityWithSkinId("PinOwned").isSkinUnlocked());
    Kill();

    openMachine();
    EXPECT_TRUE(Game().GetEntityWithSkinId("PinOwned").isSkinUnlocked());
    EXPECT_FALSE(Drive::IsShown("FreeSpinButton"));
    // One spin is made and the first was free: 100 + 50 * (1 - 1) = 100.
    EXPECT_EQ(Drive::TextOf("SpendMoneyToSpinButton/Cost"), "100");
    Tap("SpendMoneyToSpinButton");
    EXPECT_EQ(Game().currency().Value, 150);
    EXPECT_EQ(Prefs().GetInt("GunballMachine.SpinIndex"), 2);
    player->Until(Prize);
    player->Wait(2.5F);
    EXPECT_TRUE(Game().GetEntityWithSkinId("PinLate").isSkinUnlocked());
    Tap("CollectButton");
    player->Wait(0.5F);
    // Every coin skin is owned and there are no puzzles: nothing is left to spin for.
    EXPECT_FALSE(Drive::IsShown("SpendMoneyToSpinButton"));
    EXPECT_FALSE(Drive::IsShown("FreeSpinButton"));
    Tap("RvToGetMoneyButton");
    WatchVideo();
    player->Wait(1);
    EXPECT_EQ(Game().currency().Value, 150 + Contexts::sharedInstance().config.skin().AdReward());
    Kill();
}

TEST_F(GumballMachineTest, ASkinWonBeforeItsPageWasFirstShownShowsThereOwnedAndSelected) {
    OpenMachineWithAFreeSkinSpin();
    Tap("FreeSpinButton");
    player->Until(Prize);
    player->Wait(2.5F);
    ASSERT_TRUE(Game().GetEntityWithSkinId("PinOwned").isSkinUnlocked());
    Tap("CollectButton");
    player->Wait(0.5F);

    // The pins' page is two on from the machine's, so nothing has shown it yet.
    const auto& tabs = player->Until("Body/Tabs/TabContainer").transform().Children();
    // The third tab is used below, so a shorter list has to stop the test here before it is
    // indexed.
    ASSERT_GE(tabs.size(), 3U);
    player->TapAt(Drive::WindowRect(tabs[2]->gameObject()).Center());
    player->Wait(1);
    // The tab was picked by position. The title makes sure it was the pins' page before its items
    // are checked.
    ASSERT_EQ(Drive::TextOf("Brevanor SkinScreen/Title"), "Pins");
    EXPECT_FALSE(Drive::IsShown("PinOwned/Lock"));
    EXPECT_TRUE(Drive::IsShown("PinOwned/Selected"));
    EXPECT_FALSE(Drive::IsShown("PinDefault/Selected"));
    EXPECT_TRUE(Drive::IsShown("PinLate/Lock"));
}

TEST_F(GumballMachineTest, APrizeWaitsUnderAPopupThatCoversTheMachineAndShowsWhenTheMachineIsBack) {
    // A level won beneath the skin screen opens its popup over the machine: the prize, a piece perhaps,
    // would have opened over the win's own.
    OpenMachineWithAFreeSkinSpin();
    Tap("FreeSpinButton");
    // The cover comes while the machine is still spinning, and the wait after it gives the prize
    // time to open if nothing held it back.
    ViewGameContextExtension::CreateGamePopup(Game(), "Levels/CompletePopup");
    player->Wait(4);
    EXPECT_FALSE(ViewGameContextExtension::IsOpen(Game(), Prize));
    // The pending record holds how the spin was paid. It stays until the prize has been shown, so
    // a game that ends here still owes it.
    EXPECT_EQ(Prefs().GetString("GunballMachine.PendingSpin", "none"), "free") << "owed meanwhile";
    GoOn();
    player->Until(Prize);
    player->Wait(2.5F);
    EXPECT_TRUE(Game().GetEntityWithSkinId("PinOwned").isSkinUnlocked());
    Tap("CollectButton");
    player->Wait(1);
    EXPECT_FALSE(Drive::IsShown(Prize)) << "shown once";
    // The fallback "none" would show a key that is missing, so the record must have been written
    // over and not just be absent.
    EXPECT_EQ(Prefs().GetString("GunballMachine.PendingSpin", "none"), "");
}

TEST_F(GumballMachineTest, ADamagedSpinCountAtTheLargestNumberStaysThereAtTheNextSpin) {
    StoreProgress(3, 3);
    // Adding one to this value would overflow an int, which is undefined behaviour in C++, so the
    // count has to stop at the limit.
    constexpr int Largest = std::numeric_limits<int>::max();
    stored["GunballMachine.SpinIndex"] = std::int64_t{Largest};
    stored["Game.Currency"] = std::int64_t{Largest};
    Own("PinDefault");
    Configure("Brevanor Config", R"({"EnableGumballMachine": true, "IsRewardVideoForSpin": false})");
    LaunchToLevel();
    Play("tap \"SkinButton\" \n until \"Brevanor SkinScreen/Body/PageContainer\" \n wait 1");
    Tap("SpendMoneyToSpinButton");
    EXPECT_EQ(GumballSpins::SpinIndex(Game()), Largest);
    // The price grows with the count, so it too is worked out near the limit. An overflow there
    // could leave the balance negative.
    EXPECT_GE(Game().currency().Value, 0);
}

TEST_F(GumballMachineTest, ASpinCountBelowZeroStartsAtNothingAndIsNamed) {
    stored["GunballMachine.SpinIndex"] = std::int64_t{std::numeric_limits<int>::min()};
    Configure("Brevanor Config", R"({"EnableGumballMachine": true})");
    LaunchToMenu();
    EXPECT_EQ(GumballSpins::SpinIndex(Game()), 0);
    EXPECT_THAT(log.Lines(engine::LogLevel::Warn),
                Contains(HasSubstr("spin count GunballMachine.SpinIndex")));
}

// Follows a spin through three launches: it is paid and cut short, then shown when the machine
// opens again, then no longer owed. The cases mix the three ways of paying with two moments and
// both ways to end the game.
TEST_F(GumballMachineTest, ASpinCutShortBeforeItsRevealOwesItsPrizeOnceAndShowsItWithTheMachine) {
    struct Case {
        std::string paid;
        std::string moment;
        bool kill;
    };
    for (const Case& test : {Case{"coins", "spinning", true}, Case{"free", "spinning", false},
                             Case{"rewarded", "spinning", true}, Case{"coins", "prize shown", true},
                             Case{"free", "prize shown", false}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", test.paid, test.moment, test.kill ? "kill" : "quit"));
        StoreProgress(3, 3);
        stored["Game.Currency"] = std::int64_t{250};
        // The first spin is free at count 0. The others start at 1, where a paid spin costs 100 +
        // 50 * (1 - 1) = 100.
        stored["GunballMachine.SpinIndex"] = std::int64_t{test.paid == "free" ? 0 : 1};
        // Saved values are not cleared between the cases, so a record left by the one before would
        // open a prize at once.
        stored.erase("GunballMachine.PendingSpin");
        Own("PinDefault");
        Configure("Brevanor Config", fmt::format(R"({{"EnableGumballMachine": true, "GumballMachineCost": 100,
            "GumballMachineCostIncrease": 50, "IsFirstSpinFree": true, "IsRewardVideoForSpin": {},
            "GumballMachineSkinPercentage": 100}})",
                                                 test.paid == "rewarded"));
        const auto openMachine = [this] {
            LaunchToLevel();
            Play("tap \"SkinButton\" \n until \"Brevanor SkinScreen/Body/PageContainer\" \n wait 0.5");
        };
        openMachine();
        const int spins = GumballSpins::SpinIndex(Game());
        const int coins = Game().currency().Value;
        Tap(test.paid == "coins"  ? "SpendMoneyToSpinButton"
            : test.paid == "free" ? "FreeSpinButton"
                                  : "RvToSpin");
        if (test.paid == "rewarded") {
            WatchVideo();
        }
        // "prize shown" means the popup is up but its reveal has not run yet, the latest point at
        // which the skin is still owed.
        if (test.moment == "prize shown") {
            player->Until(Prize);
        } else {
            player->Wait(1);
            ASSERT_FALSE(Drive::IsShown(Prize));
        }
        test.kill ? Kill() : Quit();
        EXPECT_EQ(std::get<std::string>(stored.at("GunballMachine.PendingSpin")), test.paid);
        // The skin must not be saved as owned yet, or the next launch would draw the one after it
        // for the same spin.
        EXPECT_THAT(std::get<std::string>(stored.at("Brevanor.Skin.Unlocked")), Not(HasSubstr("PinOwned")));

        // The next start owes the prize, and the machine shows it as soon as it is shown itself.
        LaunchToLevel();
        EXPECT_FALSE(Drive::IsShown(Prize));
        // No spin button is tapped here: the prize has to open by itself as the machine comes into
        // view.
        Play("tap \"SkinButton\" \n until \"GumballMachinePopUp\" \n wait 2.5");
        EXPECT_TRUE(Game().GetEntityWithSkinId("PinOwned").isSkinUnlocked());
        EXPECT_EQ(Game().spinType().Value, test.paid);
        Tap("CollectButton");
        player->Wait(0.5F);
        EXPECT_EQ(Prefs().GetString("GunballMachine.PendingSpin", "none"), "");
        // A spin paid by video leaves the count, and so the price of the next one, as it was. Free
        // and coin spins raise it by one.
        EXPECT_EQ(GumballSpins::SpinIndex(Game()), test.paid == "rewarded" ? spins : spins + 1);
        // The balance was read before the spin, so a coin spin ends at 250 - 100 = 150. Showing
        // the owed prize must not charge again.
        EXPECT_EQ(Game().currency().Value, test.paid == "coins" ? coins - 100 : coins);
        Kill();

        // Once shown, it is owed no more.
        openMachine();
        player->Wait(1);
        EXPECT_FALSE(Drive::IsShown(Prize));
        // PinLate would be the next skin to drop, so its being locked shows that the same spin did
        // not pay out a second time.
        EXPECT_FALSE(Game().GetEntityWithSkinId("PinLate").isSkinUnlocked());
        Kill();
    }
}

} // namespace
} // namespace Tolvane
