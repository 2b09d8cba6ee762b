// The rewards of the shipped game as a player meets them: over the first dozen levels the gift bar and its
// first two gifts, the skin chests, the first hammer level and the star levels, with a kill on the way; past
// the switch a star-level cycle of five through its gift and rest; and every prize of the gumball machine by
// every way to pay. The game is quit or killed at every step of the last two.
#include "engine/core/Clock.h"
#include "journeys/ShippedJourneyTest.h"
#include "levels/LevelService.h"
#include "levels/stars/StarLevelNotificationSystems.h"
#include "levels/stars/StarLevelRules.h"
#include "rewards/gumball/GumballMachineFeature.h"

namespace Tolvane {
namespace {

using namespace testing;

using RewardsJourneyTest = ShippedJourneyTest;

TEST_F(RewardsJourneyTest, TheFirstLevelsLeadThroughTwoGiftsTheChestsAHammerLevelAndTheStarLevels) {
    LaunchToLevel();
    // The bar fills to the first gift, which is free and the smiley, whatever else the player owns.
    while (!Drive::IsShown("GiftBoxPopUp")) {
        ASSERT_LT(LevelService::CompletedLevels(), 6) << "the bar fills in a few levels";
        WinAndGoOn({}, "GiftBoxPopUp");
    }
    EXPECT_FALSE(Drive::IsShown("LoseGiftButton"));
    player->Wait(2);
    player->Tap("GetGiftFreeButton");
    player->Wait(4);
    EXPECT_TRUE(Game().GetEntityWithSkinId("BallSmiley").isSkinUnlocked());
    EXPECT_EQ(Game().GetEntityWithSkinSelected("Placeable").skinSelected().Id, "BallSmiley");

    // Killed before the gift popup closes, the gift is neither lost nor offered again.
    player->Wait(0.5F);
    Kill();
    EXPECT_EQ(std::get<std::int64_t>(stored.at("GiftBox.Index")), 1);
    EXPECT_EQ(std::get<std::int64_t>(stored.at("GiftBox.Progress")), 0);
    LaunchToLevel();
    EXPECT_TRUE(Game().GetEntityWithSkinId("BallSmiley").isSkinUnlocked());
    EXPECT_FALSE(Drive::IsShown("GiftBoxPopUp"));

    // The second asks for a video.
    bool watched = false;
    while (Game().giftIndex().Value < 2) {
        ASSERT_LT(LevelService::CompletedLevels(), 12) << "the second gift comes within the first dozen";
        WinAndGoOn([this, &watched] {
            if (watched || !Drive::IsShown("GiftBoxPopUp")) {
                return false;
            }
            // The offer's buttons come in after the box: a video, or letting the gift go.
            if (Drive::FindTappable("GetGiftButton") && Drive::FindTappable("LoseGiftButton")) {
                watched = true;
                player->Tap("GetGiftButton");
            }
            return true;
        });
    }
    EXPECT_TRUE(watched);

    // The chests come with the win of level 10, every ninth level, so that they never meet a level that
    // carries a picture piece; hammers come with level 12, which also begins the star levels.
    while (LevelService::CompletedLevels() < 9) {
        WinAndGoOn();
    }
    met.clear();
    bool opened = false;
    WinAndGoOn([this, &opened] {
        if (!opened && Drive::FindTappable("ChestsPopup/Content0")) {
            opened = true;
            player->Tap("ChestsPopup/Content0");
            return true;
        }
        return false;
    });
    EXPECT_TRUE(opened);
    EXPECT_THAT(met, Contains("ChestsPopup"));
    WinAndGoOn();
    const int hammers = Game().hammer().Value;
    met.clear();
    WinAndGoOn();
    EXPECT_GT(Game().hammer().Value, hammers);
    EXPECT_TRUE(Game().isStarLevelActivated());
    WinAndGoOn();
    EXPECT_THAT(met, Contains("Brevanor LevelCompleteStarLevelGiftPopup"));
    EXPECT_THAT(met, Not(Contains("Brevanor LevelCompletePopup")));
    EXPECT_EQ(Game().starLevelIndex().MaxValue, 4);
}

/// Whether the game is quit or killed at each step of a journey.
enum class End { Quit, Kill };

std::string EndName(const TestParamInfo<End>& info) {
    return info.param == End::Quit ? "Quit" : "Kill";
}

/// A star-level cycle of 5, past the switch, through its star level, the gift, its reminders and its rest.
/// The game ends at every step and is started again; the journey goes on from where the player finds it.
class StarCycleJourneyTest : public RewardsJourneyTest, public WithParamInterface<End> {
protected:
    StarCycleJourneyTest() {
        // The gift pays coins, so that its payment can be counted across the ends.
        Configure("Brevanor Config", R"({"StarLevelCoinsPercentage": 100, "StarLevelPuzzlePercentage": 0,
            "StarLevelSkinPercentage": 0})");
        // Past the switch of level 50, at the start of a cycle, with three stars of the gift's four.
        stored["Brevanor.CompletedLevels"] = std::int64_t{51};
        stored["Brevanor.HighestLevel"] = std::int64_t{51};
        stored["Game.StarLevelIndex"] = std::int64_t{0};
        stored["Game.StarLevelMaxIndex"] = std::int64_t{5};
        stored["Game.StarLevel.StarAmount"] = std::int64_t{3};
        stored["Game.StarLevel.StarAmountMax"] = std::int64_t{4};
        stored["GiftBox.Index"] = std::int64_t{3};
    }

    /// The cycle, the stars and the gift as the player sees them, and what they own.
    static std::string Star() {
        static constexpr std::array Status{"active", "ready", "resting"};
        const GameContext& game = Game();
        return fmt::format("cycle {}/{}{}, stars {}/{}, gift {}", game.starLevelIndex().Value,
                           game.starLevelIndex().MaxValue, game.isPlayingStarLevel() ? " star level" : "",
                           game.starAmount().Value, game.starAmount().MaxValue,
                           Status.at(static_cast<std::size_t>(game.starLevelGiftStatus().Value)));
    }
    /// The balances with what is promised to them, such as a won level's coins and hammers.
    static std::string Wealth() {
        int coins = Game().currency().Value;
        int hammers = Game().hammer().Value;
        for (const GameEntity gain : Game().GetEntities(GameMatcher::CollectableCurrency())) {
            coins += gain.isDestroyed() || gain.isCurrencyCollected() ? 0 : gain.currencyAmount().Value;
        }
        for (const GameEntity gain : Game().GetEntities(GameMatcher::CollectableHammer())) {
            hammers += gain.isDestroyed() || gain.isHammerCollected() ? 0 : gain.hammerAmount().Value;
        }
        return fmt::format("{} coins {} hammers", coins, hammers);
    }
    static std::vector<std::string> Reminders(std::string_view what) {
        return Reported("notifications", what, {"id"});
    }

    /// Ends the game as the test says and starts it again at the level after the last one won.
    void EndAndStartAgain() {
        GetParam() == End::Quit ? Quit() : Kill();
        LaunchToLevel();
        player->RunUntil(IsAtAFreshLevel);
    }
    /// Wins the level and waits on whatever its win shows first.
    void WinAndStay() {
        Drive::Solve(*player);
        player->RunUntil([] { return Game().isLevelComplete(); });
        player->Wait(3);
    }
};

TEST_P(StarCycleJourneyTest, ACycleOfFiveThroughItsGiftRestAndRemindersLosesNothingAndPaysNothingTwice) {
    LaunchToLevel();
    ASSERT_EQ(Star(), "cycle 0/5, stars 3/4, gift active");

    // Each level before the star level moves the cycle on, ended on its win's popup or not.
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(fmt::format("level {} of the cycle", level));
        WinAndStay();
        if (Drive::IsShown("Brevanor LevelCompleteStarLevelGiftPopup")) {
            EXPECT_TRUE(Drive::IsShown("CycleMarks/Five"));
            EXPECT_FALSE(Drive::IsShown("CycleMarks/Four"));
        }
        const std::string wealth = Wealth();
        EndAndStartAgain();
        EXPECT_EQ(Star(), fmt::format("cycle {}/5{}, stars 3/4, gift active", level,
                                      level == 4 ? " star level" : ""));
        EXPECT_EQ(Wealth(), wealth);
        EXPECT_EQ(LevelService::CompletedLevels(), 51 + level);
    }
    EXPECT_TRUE(Drive::IsShown("StarBar"));

    // The star level, ended in play, is the star level again.
    player->Wait(1);
    EndAndStartAgain();
    EXPECT_EQ(Star(), "cycle 4/5 star level, stars 3/4, gift active");

    // Its win brings the fourth star, which the next start turns into the gift.
    WinAndStay();
    const std::string wealth = Wealth();
    EndAndStartAgain();
    player->Wait(2);
    EXPECT_EQ(Star(), "cycle 0/5, stars 0/4, gift ready");
    EXPECT_EQ(Wealth(), wealth);

    // A gift left unopened is recalled two minutes after the player leaves.
    player->Wait(61);
    EXPECT_THAT(Reminders("schedule"), Contains(std::to_string(StarLevelReminders::UnOpenedGiftId)));
    EndAndStartAgain();
    EXPECT_EQ(Star(), "cycle 0/5, stars 0/4, gift ready");

    // Opened, it pays once and rests, and its return is announced for the end of the rest.
    const int coins = Game().currency().Value;
    player->Tap("Gift/Ready/OpenButton");
    player->Until("StarLevelGiftPopUp");
    player->Wait(2.2F);
    player->Tap("StarLevelGiftPopUp/GetGiftButton");
    player->Wait(4);
    const int paid = Game().currency().Value - coins;
    EXPECT_GE(paid, 150);
    EXPECT_LE(paid, 300);
    EXPECT_EQ(Star(), "cycle 0/5, stars 0/4, gift resting");
    // Its return is announced for the end of the rest, two hours after the reveal.
    const std::string restEnds =
        engine::Clock::ToUtc(Game().starLevelCdStarTime().Value.AddHours(StarLevelRules::CooldownHours))
            .ToString();
    EXPECT_THAT(Reported("notifications", "schedule", {"id", "due_utc"}),
                Contains(fmt::format("{} {}", StarLevelReminders::GiftAvailableId, restEnds)));
    EXPECT_THAT(Reminders("cancel"), Contains(std::to_string(StarLevelReminders::UnOpenedGiftId)));
    EndAndStartAgain();
    EXPECT_EQ(Star(), "cycle 0/5, stars 0/4, gift resting");
    EXPECT_EQ(Game().currency().Value, coins + paid);
    EXPECT_FALSE(Drive::IsShown("StarLevelGiftPopUp"));

    // A level won during the rest moves the cycle on; the rest goes on across the end.
    WinAndStay();
    EndAndStartAgain();
    EXPECT_EQ(Star(), "cycle 1/5, stars 0/4, gift resting");

    // Once the two hours are over the gift collects stars again, and stays so.
    player->MoveClock(2 * 3600 + 60);
    player->Wait(2);
    EXPECT_EQ(Star(), "cycle 1/5, stars 0/4, gift active");
    EndAndStartAgain();
    EXPECT_EQ(Star(), "cycle 1/5, stars 0/4, gift active");
}

INSTANTIATE_TEST_SUITE_P(Ends, StarCycleJourneyTest, Values(End::Quit, End::Kill), EndName);

/// A spin of the gumball machine, from the skin screen of a level: each kind of prize by each way to pay,
/// with the game ended while the machine spins, with the prize shown, and after it is collected.
class GumballJourneyTest : public RewardsJourneyTest, public WithParamInterface<End> {
protected:
    struct Holdings {
        int coins = 0;
        int hammers = 0;
        int skins = 0;
        int pieces = 0;
        int spins = 0;

        bool operator==(const Holdings&) const = default;
        friend void PrintTo(const Holdings& held, std::ostream* out) {
            *out << fmt::format("{} coins, {} hammers, {} skins, {} pieces, {} spins", held.coins,
                                held.hammers, held.skins, held.pieces, held.spins);
        }
    };

    static Holdings Held() {
        Holdings held{Game().currency().Value, Game().hammer().Value, 0, 0, GumballSpins::SpinIndex(Game())};
        for (const GameEntity skin : Game().GetEntities(GameMatcher::SkinId())) {
            held.skins += skin.isSkinUnlocked() ? 1 : 0;
        }
        for (const GameEntity puzzle : Game().GetEntities(GameMatcher::PuzzleState())) {
            held.pieces += static_cast<int>(puzzle.puzzleState().Value.size());
        }
        return held;
    }

    /// Starts at a level and takes whatever the start owes: a piece's puzzle popup and, once the machine is
    /// shown, a prize still to be revealed.
    void StartAndOpenTheMachine() {
        LaunchToMenu();
        player->Wait(1);
        PlaceAnOwedPiece();
        player->Tap("Brevanor MainMenu/PlayButton");
        player->Gone("Brevanor MainMenu");
        player->Wait(1);
        Play("tap \"SkinButton\" \n until \"Brevanor SkinScreen/Body/PageContainer\" \n wait 1");
        if (Drive::IsShown(Prize)) {
            player->Wait(2.5F);
            Collect();
        }
    }
    /// Collects the prize shown, and places a piece it gave.
    void Collect() {
        player->Tap(Drive::FindTappable("CollectHammerButton") ? "CollectHammerButton" : "CollectButton");
        player->Wait(1);
        PlaceAnOwedPiece();
        player->Wait(1.5F);
    }
    /// Lets the puzzle popup that places a piece go on.
    void PlaceAnOwedPiece() {
        if (Drive::IsShown("PuzzlePopup")) {
            player->Wait(1);
            player->Tap("PuzzlePopup/ContinueButton");
            player->Gone("PuzzlePopup");
        }
    }

    /// The receipts of prizes that this run reported.
    static int PrizesReported() {
        return static_cast<int>(
            std::ranges::count(Reported("firebase", "currency_receive", {"location"}), "minigame_gumball"));
    }

    static constexpr const char* Prize = "GumballMachinePopUp";
};

TEST_P(GumballJourneyTest, EachPrizeByEachWayToPayIsPaidOnceWhereverTheGameEnds) {
    struct Kind {
        const char* name;
        const char* weights;
        Holdings gain;
    };
    struct Payment {
        const char* name;
        const char* button;
        int spinsBefore;
        bool video;
    };
    const Kind prizes[]{
        {"coin skin", R"("GumballMachineSkinPercentage": 100)", {.skins = 1}},
        {"hammers", R"("GumballMachineHammerPercentage": 100)", {.hammers = 3}},
        {"piece", R"("GumballMachinePuzzlePercentageInt": 100)", {.pieces = 1}},
    };
    const Payment payments[]{{"free", "FreeSpinButton", 0, false},
                             {"coins", "SpendMoneyToSpinButton", 1, false},
                             {"video", "RvToSpin", 1, true}};
    enum class Step { Spinning, Shown, Collected };
    for (const Kind& prize : prizes) {
        for (const Payment& payment : payments) {
            for (const Step step : {Step::Spinning, Step::Shown, Step::Collected}) {
                SCOPED_TRACE(
                    fmt::format("{} for {}, ended {}", prize.name, payment.name,
                                std::array{"spinning", "with the prize shown", "after the collect"}.at(
                                    static_cast<std::size_t>(step))));
                stored.clear();
                stored["Brevanor.CompletedLevels"] = std::int64_t{3};
                stored["Brevanor.HighestLevel"] = std::int64_t{3};
                stored["Game.Currency"] = std::int64_t{1000};
                stored["GunballMachine.SpinIndex"] = std::int64_t{payment.spinsBefore};
                // The prize is the one kind, and hammers come in a count that can be checked.
                Configure(
                    "Brevanor Config",
                    fmt::format(R"({{"GumballMachineSkinPercentage": 0, "GumballMachineHammerPercentage": 0,
                              "GumballMachinePuzzlePercentageInt": 0, {}, "HammerAmountMin": 3,
                              "HammerAmountMax": 3, "IsRewardVideoForSpin": {}}})",
                                prize.weights, payment.video));
                StartAndOpenTheMachine();
                Holdings expected = Held();
                expected.coins +=
                    prize.gain.coins - (payment.name == std::string("coins")
                                            ? GumballSpins::SpinPrice(Contexts::sharedInstance())
                                            : 0);
                expected.hammers += prize.gain.hammers;
                expected.skins += prize.gain.skins;
                expected.pieces += prize.gain.pieces;
                expected.spins += payment.video ? 0 : 1;

                player->Tap(payment.button);
                if (payment.video) {
                    player->Tap("RewardedPlaceholder/ContinueButton");
                }
                if (step == Step::Spinning) {
                    player->Wait(1);
                    ASSERT_FALSE(Drive::IsShown(Prize));
                } else {
                    player->Until(Prize);
                    player->Wait(2.5F);
                    if (step == Step::Collected) {
                        Collect();
                        EXPECT_EQ(Held(), expected);
                    }
                }
                int reported = PrizesReported();
                GetParam() == End::Quit ? Quit() : Kill();

                StartAndOpenTheMachine();
                EXPECT_EQ(Held(), expected);
                reported += PrizesReported();
                Kill();
                // Nothing is owed any more.
                StartAndOpenTheMachine();
                EXPECT_FALSE(Drive::IsShown(Prize));
                EXPECT_FALSE(Drive::IsShown("PuzzlePopup"));
                EXPECT_EQ(Held(), expected);
                reported += PrizesReported();
                // Hammers are reported once, at the latest by the next start; a skin or a piece as such.
                EXPECT_EQ(reported, prize.gain.hammers > 0 ? 1 : 0);
                Kill();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, GumballJourneyTest, Values(End::Quit, End::Kill), EndName);

} // namespace
} // namespace Tolvane
