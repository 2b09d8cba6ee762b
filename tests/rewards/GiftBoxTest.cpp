// The gift box: the bar over the levels, the choice of the gift, and the gift popup's payment, once.
#include "drive/WayOn.h"
#include "levels/FlowTest.h"
#include "skins/SkinService.h"

namespace Tolvane {
namespace {

using namespace testing;

// Wins levels until the gift box opens and follows the gift from the bar over its choice to its
// payment. A win adds to the stored progress; at 100 the gift popup opens over the level-complete
// popup, and opening or declining the gift empties the bar, while only opening moves the index on.
// The index decides how a gift is chosen, so tests store an index and a progress before the launch
// to begin at a certain gift. Fixed ranges make bar steps and amounts exact.
constexpr const char* GiftPopup = "Brevanor LevelCompleteGiftPopup";
constexpr const char* GiftBox = "GiftBoxPopUp";

/// Two progress skins, of which the second in order is owned.
constexpr const char* Skins = R"({"PinSkins": [
    {"Id": "PinDefault", "UnlockedByDefault": true, "UnlockType": "Money", "Prefab": "Skins/Pin Body",
     "RingPrefab": "Skins/Pin Ring", "StickMaterial": "Pin"},
    {"Id": "PinLate", "UnlockType": "Progress", "UnlockOrder": 5, "Icon": "icons/star",
     "Prefab": "Skins/Pin Body", "RingPrefab": "Skins/Pin Ring", "StickMaterial": "Pin"},
    {"Id": "PinOwned", "UnlockType": "Progress", "UnlockOrder": 1, "Icon": "icons/star",
     "Prefab": "Skins/Pin Body", "RingPrefab": "Skins/Pin Ring", "StickMaterial": "Pin"},
    {"Id": "PinEarly", "UnlockType": "Progress", "UnlockOrder": 2, "ProgressIconOverride": "icons/gift",
     "Prefab": "Skins/Pin Body", "RingPrefab": "Skins/Pin Ring", "StickMaterial": "Pin"}]})";

class GiftBoxTest : public FlowTest {
protected:
    GiftBoxTest() {
        UseLevels({"TwoPins", "TwoPins", "TwoPins", "TwoPins"});
        UseFixedReward();
        // No picture pieces to give: the puzzle path falls back, as the gifts below expect. Pieces from
        // gifts have tests of their own.
        ConfigureForFixture("Brevanor Config", R"({"PuzzlePacks": []})");
        stored["Brevanor.Skin.Unlocked"] = std::string("PinDefault, PinOwned");
    }

    // Each range is one wide and its upper end is not drawn, so a win adds 50 to the bar, coins
    // are 40 and hammers 3. The extra text goes in before the closing brace and must begin with a
    // comma; a key repeated there replaces the one above, which the inverted range and the first
    // hammers rely on.
    void UseGifts(const std::string& extra = "") const {
        Configure("Brevanor Config", R"({"EnableGiftBox": true, "GiftBoxMinProgress": 50,
            "GiftBoxMaxProgress": 51, "GiftBoxMinCoinGet": 40, "GiftBoxMaxCoinGet": 41, "HammerAmountMin": 3,
            "HammerAmountMax": 4, "HammerMultiplier": 2, "EnableFirstProgressionSkinFree": true,
            "EnableProgressionSkinFree": false)" +
                                         extra + "}");
    }

    void WinToBar() {
        Drive::Solve(*player);
        player->Until(GiftPopup);
    }
    // The stored progress must be high enough for this win to fill the bar, or the gift popup does
    // not come.
    void WinToGift() {
        WinToBar();
        player->Until(GiftBox);
        player->Wait(2);
    }
    void Tap(const std::string& name) { Play(fmt::format("tap \"{}\"\nwait 0.2", name)); }
    /// Opens the gift and waits for its reveal.
    void Reveal(const char* button) {
        Tap(button);
        // Any button but the free one is taken to be this one, which leads to a video that has to
        // be watched before the box opens.
        if (std::string_view(button) == "GetGiftButton") {
            WatchVideo();
        }
        player->Wait(5);
    }

    static std::string Chosen() {
        const GiftBoxSetupComponent& setup = Game().giftBoxSetup();
        // "3 PinEarly 1" is a skin, its id and the amount. Type 1 is coins and 4 is hammers;
        // hammers have no id, hence the two spaces in "4  3".
        return fmt::format("{} {} {}", static_cast<int>(setup.RewardType), setup.RewardId,
                           setup.RewardAmount);
    }
    static std::string Stored() {
        // -1 shows a key that is not stored, which sets it apart from a real 0.
        return fmt::format("{} {}", Prefs().GetInt("GiftBox.Index", -1),
                           Prefs().GetInt("GiftBox.Progress", -1));
    }
    static Lines Gifts() {
        // Where a gift reports no type and no id, both come out empty, so a line such as "  0
        // decline" begins with two spaces.
        return Reported("firebase", "gift_box", {"reward_type", "reward_id", "amount", "result"});
    }
};

// One row of the table: the gift's index, settings added to UseGifts(), the owned skins, and the
// setup expected in the form of Chosen().
struct ChoiceCase {
    std::string name;
    int index;
    std::string config;
    std::string unlocked;
    std::string setup;

    // GoogleTest calls this to print the parameter, so a failure shows the case's name instead of
    // raw bytes.
    friend void PrintTo(const ChoiceCase& test, std::ostream* out) { *out << test.name; }
};

class GiftChoiceTest : public GiftBoxTest, public WithParamInterface<ChoiceCase> {};

TEST_P(GiftChoiceTest, FallsBackOnWhatIsStillToBeHad) {
    const ChoiceCase& test = GetParam();
    Configure("Brevanor SkinsConfig", Skins);
    UseGifts(", " + test.config);
    // Replaces the owned skins that the fixture's constructor has stored; it must come before the
    // launch.
    stored["Brevanor.Skin.Unlocked"] = test.unlocked;
    stored["GiftBox.Index"] = std::int64_t{test.index};
    LaunchToLevel();
    // Raising the flag asks for the choice of a gift without playing for it. The game clears it
    // once the choice is made.
    Game().isWinGiftBox(true);
    player->Wait(0.1F);
    EXPECT_FALSE(Game().isWinGiftBox());
    EXPECT_EQ(Chosen(), test.setup);
}

constexpr const char* AllOwned = "PinDefault, PinOwned, PinEarly, PinLate";
std::string Weights(int coins, int puzzle, int hammers, int skins) {
    return fmt::format(R"("GiftBoxCoinsPercentage": {}, "GiftBoxPuzzlePercentage": {},
        "GiftBoxHammerPercentage": {}, "GiftBoxSkinPercentage": {}, "EnableHammer": true)",
                       coins, puzzle, hammers, skins);
}

// Index 0 and 1 are chosen by rule, and index 2 by weight. PinEarly is the next skin because
// PinOwned, at order 1, is already owned, and 2 comes before PinLate's 5. With negative weights
// and all skins owned, the choice goes to the piece path, finds no pieces, and ends at 3 hammers.
INSTANTIATE_TEST_SUITE_P(
    Cases, GiftChoiceTest,
    Values(
        // The first gift is the named skin, owned or not; else the next skin in order, else coins.
        ChoiceCase{"FirstIsNamedSkin", 0, R"("GiftBoxFirstSkin": "PinOwned")", "PinDefault, PinOwned",
                   "3 PinOwned 1"},
        ChoiceCase{"FirstUnknown", 0, R"("GiftBoxFirstSkin": "Nobody")", "PinDefault, PinOwned",
                   "3 PinEarly 1"},
        ChoiceCase{"FirstWithoutSkins", 0, R"("GiftBoxFirstSkin": "")", AllOwned, "1 coin 40"},
        // The second is a piece; with none to give, hammers, and without hammers, coins.
        ChoiceCase{"SecondHammers", 1, R"("EnableHammer": true)", AllOwned, "4  3"},
        ChoiceCase{"SecondCoins", 1, R"("EnableHammer": false)", AllOwned, "1 coin 40"},
        ChoiceCase{"DrawnCoins", 2, Weights(1, 0, 0, 0), AllOwned, "1 coin 40"},
        ChoiceCase{"DrawnHammers", 2, Weights(0, 0, 1, 0), AllOwned, "4  3"},
        ChoiceCase{"DrawnSkin", 2, Weights(0, 0, 0, 1), "PinDefault, PinOwned", "3 PinEarly 1"},
        // Weights that sum to nothing draw no band: the skin, or the piece path without one.
        ChoiceCase{"NoWeights", 2, Weights(0, 0, 0, 0), "PinDefault, PinOwned", "3 PinEarly 1"},
        ChoiceCase{"NegativeWeights", 2, Weights(-5, 0, 0, 0), AllOwned, "4  3"},
        // A remote range that is no range gives its minimum.
        ChoiceCase{"InvertedRange", 2,
                   Weights(1, 0, 0, 0) + R"(, "GiftBoxMinCoinGet": 70, "GiftBoxMaxCoinGet": 10)", AllOwned,
                   "1 coin 70"}),
    [](const TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST_F(GiftBoxTest, TheBarFillsToAFreeFirstGiftWhoseCoinsAreStoredWithTheReveal) {
    UseGifts();
    LaunchToLevel();
    WinToBar();
    player->Wait(3);
    // One win fills half the bar, 0 + 50, so the gift takes a second win.
    EXPECT_EQ(Stored(), "0 50");
    GoOn();

    WinToGift();
    EXPECT_EQ(Stored(), "0 100");
    // The first gift is free, and cannot be passed up.
    EXPECT_FALSE(Drive::IsShown("LoseGiftButton"));
    const int before = Game().currency().Value;
    Reveal("GetGiftFreeButton");
    // Coins are paid at the reveal, and the index and the emptied bar are stored with them, before
    // the popup is closed.
    EXPECT_EQ(Game().currency().Value, before + 40);
    EXPECT_EQ(Stored(), "1 0");

    // Killed before the gift closes, the game offers it no second time.
    Kill();
    LaunchToLevel();
    EXPECT_EQ(Stored(), "1 0");
    // 40 from the gift and 25 for the level won beneath it. The level's coins were not yet in the
    // count checked before the kill, and still are not lost.
    EXPECT_EQ(Game().currency().Value, before + 40 + 25);
    WinToBar();
    player->Wait(3);
    EXPECT_EQ(Stored(), "1 50");
    EXPECT_FALSE(Drive::IsShown(GiftBox));
}

TEST_F(GiftBoxTest, AnOpenedGiftClosesAtATapOnItsWordsTapToContinue) {
    UseGifts();
    LaunchToLevel();
    WinToBar();
    GoOn();
    WinToGift();
    Reveal("GetGiftFreeButton");
    ASSERT_TRUE(Drive::IsShown("TapToContinue"));
    // The tap goes to a point and not to a named button, so it reaches whatever takes a touch
    // where the words are.
    player->TapAt(Drive::WindowRect(*Drive::FindShown("TapToContinue")).Center());
    player->Wait(2);
    EXPECT_FALSE(Drive::IsShown(GiftBox));
}

TEST_F(GiftBoxTest, AGiftPassedUpEmptiesTheBarAndComesAgainAsTheSameGift) {
    UseGifts(R"(, "EnableHammer": true)");
    // Index 1 is past the free first gift, so this one can be declined. With 60 stored, one win is
    // enough: 60 + 50 = 110, and the bar ends at 100.
    stored["GiftBox.Index"] = std::int64_t{1};
    stored["GiftBox.Progress"] = std::int64_t{60};
    LaunchToLevel();
    WinToGift();
    EXPECT_FALSE(Drive::IsShown("GetGiftFreeButton"));
    player->Wait(2);
    Tap("LoseGiftButton");
    player->Wait(2);
    // The bar is emptied but the index stays 1, so the next full bar brings the second gift again.
    EXPECT_EQ(Stored(), "1 0");
    EXPECT_THAT(Gifts(), ElementsAre("  0 decline"));
    EXPECT_THAT(Drive::IsShown(GiftBox), false);
    // The level-complete popup below goes on as usual.
    GoOn();
    EXPECT_EQ(Prefs().GetInt("Brevanor.CompletedLevels"), 1);
}

TEST_F(GiftBoxTest, ATapOnTheBoxOfAGiftPassedUpAsksForNoVideo) {
    UseGifts();
    stored["GiftBox.Index"] = std::int64_t{1};
    stored["GiftBox.Progress"] = std::int64_t{60};
    LaunchToLevel();
    WinToGift();
    player->Wait(2);
    Tap("LoseGiftButton");
    // Tap() waits 0.2 s, so the box is pressed while the declined popup may still be closing. That
    // must neither start a video nor report a second result.
    Tap("BoxButton");
    EXPECT_FALSE(Drive::IsShown("RewardedPlaceholder"));
    player->Wait(2);
    EXPECT_FALSE(Drive::IsShown(GiftBox));
    EXPECT_EQ(Stored(), "1 0");
    EXPECT_THAT(Gifts(), ElementsAre("  0 decline"));
}

TEST_F(GiftBoxTest, HammersArePaidAtTheCloseAndAVideoClosedEarlyKeepsBothWaysOn) {
    UseGifts(R"(, "EnableHammer": true)");
    stored["GiftBox.Index"] = std::int64_t{1};
    stored["GiftBox.Progress"] = std::int64_t{60};
    LaunchToLevel();
    WinToGift();
    const int before = Game().hammer().Value;
    Reveal("GetGiftButton");
    // Unlike coins, hammers are not paid at the reveal: the count, the index and the full bar stay
    // as they were until the player collects.
    EXPECT_EQ(Game().hammer().Value, before);
    EXPECT_EQ(Stored(), "1 100");

    // The video's offer says what it gives, as the coins' does.
    EXPECT_EQ(Drive::TextOf("CollectBonusHammerButton/Label"), "Get ×2");
    Tap("CollectBonusHammerButton");
    CloseVideo();
    // Closing the video early pays nothing and must leave both the doubled and the plain offer
    // ready for another tap.
    EXPECT_NE(Drive::FindTappable("CollectBonusHammerButton"), nullptr);
    EXPECT_NE(Drive::FindTappable("CollectHammerButton"), nullptr);
    Tap("CollectBonusHammerButton");
    WatchVideo();
    player->Wait(2.5F);
    // 3 hammers doubled are 6, added in one payment and not on top of the plain 3.
    EXPECT_EQ(Game().hammer().Value, before + 6);
    EXPECT_EQ(Stored(), "2 0");
    EXPECT_THAT(Gifts(), ElementsAre("  6 open"));
    EXPECT_TRUE(Game().hasGiftBoxResult());
    GoOn();
    EXPECT_FALSE(Game().hasGiftBoxResult());
}

TEST_F(GiftBoxTest, OnlyTheShownCoinPanelIsSetUpSoTheFirstHammersArePaidWhereTheyAreSeen) {
    UseGifts(R"(, "EnableHammer": true, "EnableNewCurrencyReward": true, "HammerRewardStartLevel": 1,
                "HammerRewardLevelInterval": -1, "HammerAmountFirstTime": 10, "HammerAmountMin": 4,
                "HammerAmountMax": 5)");
    LaunchToLevel();
    WinToBar();
    EXPECT_FALSE(Drive::IsShown("CurrencyReward"));
    Play("tap \"GetRewardButton\" \n wait 1");
    // The exact list matters: a second receipt would mean that the panel that is not shown had
    // paid too. 10 is the first-time amount, not the 4 of the usual range.
    EXPECT_THAT(Receipts(), ElementsAre("10 10 lvl_0 hammer"));
    EXPECT_EQ(Game().hammer().Value, 10);
}

TEST_F(GiftBoxTest, TheWayOnFromTheChoiceOfAVideoOrThePlainRewardIsThePlainReward) {
    UseGifts(R"(, "EnableNewCurrencyReward": true)");
    // The multiplier is offered from level 1 on and at every level, so this first win shows the
    // video's button beside the plain one.
    Configure("Brevanor CurrencyConfig",
              R"({"CurrencyMultiplierLevelStart": 1, "CurrencyMultiplierLevelInterval": 1})");
    LaunchToLevel();
    WinToBar();
    ASSERT_TRUE(player->RunUntil([] { return Drive::FindTappable("GetRewardButton") != nullptr; }));
    ASSERT_TRUE(Drive::FindTappable("GetBonusRewardButton"));
    // Both buttons can be tapped by now, so the answer is a choice between them. The names are
    // compared as text, not as pointers.
    EXPECT_STREQ(Drive::FindWayOn(), "GetRewardButton");
}

} // namespace
} // namespace Tolvane
