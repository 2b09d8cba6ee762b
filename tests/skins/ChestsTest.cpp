// The skin chests: on which wins they open, and what each chest pays, once.
#include "levels/FlowTest.h"
#include "skins/SkinService.h"

namespace Tolvane {
namespace {

using namespace testing;

constexpr const char* ChestsPopup = "ChestsPopup";

// Sets up six equal levels, a fixed win reward and a small catalogue in which two pin skins come
// from chests. Tests then adjust the stored state before launching, and read results from
// receipts, owned skins and the game context.
class ChestsTest : public FlowTest {
protected:
    ChestsTest() {
        UseLevels({"TwoPins", "TwoPins", "TwoPins", "TwoPins", "TwoPins", "TwoPins"});
        UseFixedReward();
        // The chest levels are the 2nd, 4th, 6th... counted from 1, and their chests open a win later.
        UseChests(false);
        // Only pin skins come from chests here, whatever the shipped catalogue holds.
        Configure("Brevanor SkinsConfig", R"({
            "MarbleSkins": [{"Id": "BallDefault", "UnlockedByDefault": true, "UnlockType": "Money",
                             "Mesh": "Sphere", "DisabledColor": "#4c5162"}],
            "ThemeSkins": [{"Id": "ThemeDefault", "UnlockedByDefault": true, "UnlockType": "Money",
                            "BorderMaterial": "Wall", "BackgroundMaterial": "Sky",
                            "EnvironmentPrefab": "Skins/Meadow", "CupPrefab": "Cup Default"}],
            "TrailSkins": [{"Id": "TrailDefault", "UnlockedByDefault": true, "UnlockType": "Money",
                            "TrailColor": "Skins/Trail", "UseMaterialColor": true}],
            "PinSkins": [
            {"Id": "PinDefault", "UnlockedByDefault": true, "UnlockType": "Money", "Prefab": "Skins/Pin Body",
             "RingPrefab": "Skins/Pin Ring", "StickMaterial": "Pin"},
            {"Id": "PinGold", "UnlockType": "Chest", "UnlockOrder": 2, "Icon": "icons/star",
             "Prefab": "Skins/Pin Body", "RingPrefab": "Skins/Pin Ring", "StickMaterial": "Pin"},
            {"Id": "PinRuby", "UnlockType": "Chest", "UnlockOrder": 1, "Icon": "icons/heart-glyph",
             "Prefab": "Skins/Pin Body", "RingPrefab": "Skins/Pin Ring", "StickMaterial": "Pin"}]})");
    }

    // Tests may call it again before a launch to change the last setting while the chest levels
    // and the coin range stay the same.
    void UseChests(bool withoutSkins) const {
        Configure("Brevanor SkinConfig",
                  fmt::format(R"({{"ChestLevelStart": 2, "ChestLevelInterval": 2, "ChestMinCurrency": 10,
                                  "ChestMaxCurrency": 20, "ChestWithoutSkinsEnabled": {}}})",
                              withoutSkins));
    }

    /// Wins the level, and tells which popup followed.
    std::string WinAndSee() {
        Drive::Solve(*player);
        player->RunUntil([] { return Drive::IsShown(CompletePopup) || Drive::IsShown(ChestsPopup); }, 5);
        player->Wait(1);
        return Drive::IsShown(ChestsPopup) ? ChestsPopup : CompletePopup;
    }

    void Tap(const std::string& name) { Play(fmt::format("tap \"{}\"\nwait 1", name)); }

    static std::vector<std::string> Owned() {
        std::vector<std::string> ids;
        // Filtering by the chest type leaves out PinDefault, which is unlocked from the start.
        for (const auto& skin : SkinService::GetUnlockedSkins("Pin", SkinUnlockType::Chest)) {
            ids.push_back(skin->Id);
        }
        return ids;
    }
    static Lines ChestReceipts() {
        Lines chests;
        for (const std::string& line : Receipts()) {
            // Other receipts, such as the win's own reward, are no chest payments and would spoil
            // the counts.
            if (line.find("chest_") != std::string::npos) {
                chests.push_back(line);
            }
        }
        return chests;
    }
};

TEST_F(ChestsTest, TheWinAfterAChestLevelOpensTheChests) {
    LaunchToLevel();
    std::vector<std::string> popups;
    // Level 2 is the first chest level, so its chests open on the third win. Level 4 is the next,
    // and its chests would open on a fifth win, past the end of this loop.
    for (int level = 0; level < 4; ++level) {
        popups.push_back(WinAndSee());
        // The chests popup needs a chest opened before its continue button can be used; after a
        // plain win the script does nothing.
        Play(popups.back() == ChestsPopup ? "tap \"Content1\" \n wait 1 \n tap \"ContinueButton\" \n wait 1"
                                          : "wait 0");
        GoOn();
    }
    EXPECT_THAT(popups, ElementsAre(CompletePopup, CompletePopup, ChestsPopup, CompletePopup));
}

TEST_F(ChestsTest, TheFirstChestIsFreeEveryOtherTakesAVideoAndTheBestOneGivesTheFirstChestSkin) {
    StoreProgress(2, 2);
    // Leaves both chest skins locked, so there is one to be won.
    stored["Brevanor.Skin.Unlocked"] = std::string("PinDefault");
    LaunchToLevel();
    // Set by hand, which spares the test from winning a chest level first.
    Game().isChestReady(true);
    ASSERT_EQ(WinAndSee(), ChestsPopup);
    EXPECT_FALSE(Drive::IsShown("ChestsPopup/ContinueButton") && Drive::FindTappable("ContinueButton"));
    const int before = Game().currency().Value;

    Tap("Content0");
    EXPECT_NE(Drive::FindTappable("ContinueButton"), nullptr);
    // A plain tap opens no second chest, and the opened one offers no video.
    Tap("Content1");
    EXPECT_FALSE(Drive::IsShown("Content0/RewardedButton"));
    // A chest pays either coins or a skin, so the sum of both counts the opened chests whichever
    // it was.
    const int opened = static_cast<int>(ChestReceipts().size() + Owned().size());
    EXPECT_EQ(opened, 1);

    // A video closed early leaves the chest shut and its button usable.
    Tap("Content1/RewardedButton");
    CloseVideo();
    EXPECT_EQ(ChestReceipts().size() + Owned().size(), 1U);
    // Together with the free one, these two videos open all three chests.
    for (const char* chest : {"Content1", "Content2"}) {
        Tap(fmt::format("{}/RewardedButton", chest));
        WatchVideo();
    }
    player->Wait(2);
    // PinRuby has unlock order 1 and PinGold 2, so the order decides and not the place in the
    // catalogue, where PinGold comes first. One skin leaves two chests to pay coins.
    EXPECT_THAT(Owned(), ElementsAre("PinRuby"));
    EXPECT_EQ(Game().GetEntityWithSkinSelected("Pin").skinSelected().Id, "PinRuby");
    const Lines receipts = ChestReceipts();
    ASSERT_EQ(receipts.size(), 2U);
    int coins = 0;
    for (const std::string& line : receipts) {
        // std::stoi reads the leading number and ignores the text after it, so a receipt has to
        // start with its amount.
        const int amount = std::stoi(line);
        // The upper bound is exclusive: 10 and 19 are valid amounts, 20 is not.
        EXPECT_THAT(amount, AllOf(Ge(10), Lt(20))) << line;
        coins += amount;
    }
    EXPECT_EQ(Game().currency().Value, before + coins);

    // Killed now, nothing is lost and no chest opens again; the win's own reward, which its level-complete
    // popup was to pay, comes with the next start.
    Kill();
    LaunchToLevel();
    // The 25 is the fixed reward of the win, which had not yet been paid when the game was killed.
    EXPECT_EQ(Game().currency().Value, before + coins + 25);
    EXPECT_THAT(Owned(), ElementsAre("PinRuby"));
    EXPECT_EQ(WinAndSee(), CompletePopup);
}

TEST_F(ChestsTest, ChestsAreDueOnlyWhileAChestSkinIsLockedUnlessTheyMayComeWithout) {
    struct Case {
        bool withoutSkins;
        std::string unlocked;
        bool due;
    };
    // With every chest skin owned, chests are due only if they may come without skins. In the last
    // case PinRuby is still locked, which is enough by itself.
    for (const Case& test :
         {Case{false, "PinDefault, PinGold, PinRuby", false},
          Case{true, "PinDefault, PinGold, PinRuby", true}, Case{false, "PinDefault, PinGold", true}}) {
        UseChests(test.withoutSkins);
        // Starts on the second level, the first chest level, so that one win is enough to make
        // chests due.
        StoreProgress(1, 1);
        stored["Brevanor.Skin.Unlocked"] = test.unlocked;
        LaunchToLevel();
        WinAndSee();
        // The flag is checked instead of the popup, because the chests themselves would open a win
        // later.
        EXPECT_EQ(Game().isChestReady(), test.due) << test.withoutSkins << " " << test.unlocked;
        Quit();
    }
}

} // namespace
} // namespace Tolvane
