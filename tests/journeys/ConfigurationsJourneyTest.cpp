// The modes that exclude each other, each played in the shipped game with only its own switch changed by an
// override record: the progress-skin popup in place of the gift box, direct purchase with its random cells in
// place of the gumball machine, and the idle world's chests in place of its level bar; and the shipped level
// bar, priced in hammers. The gift box, the machine and star levels as shipped have their journeys in
// RewardsJourneyTest.
#include "journeys/ShippedJourneyTest.h"
#include "levels/LevelService.h"

namespace Tolvane {
namespace {

using namespace testing;

constexpr const char* SkinPopup = "Brevanor LevelCompleteSkinPopup";
constexpr const char* FirstArea = "Islands/Island-1/Area 1";
constexpr const char* FirstBuy = "IdleBuildUi/Panel/Items/Content/IdleBuildingUi/Buy";

class ConfigurationsJourneyTest : public ShippedJourneyTest {
protected:
    static GameEntity Skin(const std::string& id) { return Game().GetEntityWithSkinId(id); }
    /// Far enough into the game for the world, with hammers to build it.
    void StoreAWorldToBuild() {
        stored["Brevanor.CompletedLevels"] = std::int64_t{6};
        stored["Brevanor.HighestLevel"] = std::int64_t{6};
        stored["Game.Hammer"] = std::int64_t{20};
    }
    void OpenTheWorldFromTheLevel() {
        player->Tap("Brevanor GameUi/IdleWorldButton/Button");
        player->Until(FirstArea);
        player->Wait(1);
    }
};

TEST_F(ConfigurationsJourneyTest, WithoutTheGiftBoxTheLevelsFillTheProgressSkinPopupInstead) {
    Configure("Brevanor Config", R"({"EnableGiftBox": false})");
    LaunchToLevel();
    // The first progress skin in order is free; the next asks for a video, which the player watches.
    const auto takeTheSkin = [this] {
        for (const char* button : {"GetSkinFreeButton", "GetSkinButton"}) {
            if (Drive::FindTappable(button)) {
                player->Tap(button);
                return true;
            }
        }
        return false;
    };
    while (!Skin("PinCandyCane").isSkinUnlocked()) {
        ASSERT_LT(LevelService::CompletedLevels(), 14) << "two progress skins come within a dozen levels";
        WinAndGoOn(takeTheSkin);
    }
    EXPECT_TRUE(Skin("BallSmiley").isSkinUnlocked());
    EXPECT_EQ(Game().GetEntityWithSkinSelected("Pin").skinSelected().Id, "PinCandyCane");
    EXPECT_THAT(met, Contains(SkinPopup));
    for (const char* gift :
         {"GiftBoxPopUp", "Brevanor LevelCompleteGiftPopup", "Brevanor LevelCompleteStarLevelGiftPopup"}) {
        EXPECT_THAT(met, Not(Contains(gift)));
    }

    // The skins and the bar outlast a kill.
    const int progress = Game().skinProgress().Value;
    Kill();
    LaunchToLevel();
    EXPECT_TRUE(Skin("BallSmiley").isSkinUnlocked());
    EXPECT_TRUE(Skin("PinCandyCane").isSkinUnlocked());
    EXPECT_EQ(Game().skinProgress().Value, progress);
}

TEST_F(ConfigurationsJourneyTest, WithoutTheMachineTheSkinScreenSellsRandomSkinsForCoinsAndForAVideo) {
    Configure("Brevanor Config", R"({"EnableGumballMachine": false})");
    stored["Brevanor.CompletedLevels"] = std::int64_t{3};
    stored["Brevanor.HighestLevel"] = std::int64_t{3};
    stored["Game.Currency"] = std::int64_t{3000};
    const auto openTheScreen = [this] {
        LaunchToLevel();
        player->Tap("SkinButton");
        player->Until("Brevanor SkinScreen/Body/PageContainer");
        player->Wait(1);
    };
    openTheScreen();
    EXPECT_FALSE(Drive::IsShown("FreeSpinButton"));

    // A random cell for a video: the only ball of its kind, after the highlight's hops, across a kill.
    player->Tap("UnlockRandomRewardedButton");
    player->Tap("RewardedPlaceholder/ContinueButton");
    player->Wait(1);
    Kill();
    openTheScreen();
    player->Wait(3);
    EXPECT_TRUE(Skin("BallCross").isSkinUnlocked());

    // A random cell for coins: the lowest coin ball in order, paid once across a kill.
    const int coins = Game().currency().Value;
    const int price = std::stoi(Drive::TextOf("UnlockRandomMoneyButton/Cost"));
    player->Tap("UnlockRandomMoneyButton");
    player->Wait(3.5F);
    EXPECT_TRUE(Skin("BallTennis").isSkinUnlocked());
    EXPECT_EQ(Game().currency().Value, coins - price);
    Kill();
    openTheScreen();
    EXPECT_TRUE(Skin("BallTennis").isSkinUnlocked());
    EXPECT_TRUE(Skin("BallCross").isSkinUnlocked());
    EXPECT_EQ(Game().currency().Value, coins - price);
}

TEST_F(ConfigurationsJourneyTest, TheShippedWorldIsBuiltWithHammersAndFillsItsLevelBar) {
    StoreAWorldToBuild();
    LaunchToLevel();
    OpenTheWorldFromTheLevel();
    const int coins = Game().currency().Value;
    const int experience = Game().idleExperience().Value;
    Play(fmt::format("tap \"{}\" \n wait 1.2 \n tap \"{}\" \n wait 5", FirstArea, FirstBuy));
    EXPECT_EQ(Game().GetEntityWithIdleBuilding(0, 0, 0).idleStructureLevel().Value, 1);
    EXPECT_LT(Game().hammer().Value, 20);
    EXPECT_EQ(Game().currency().Value, coins);
    EXPECT_GT(Game().idleExperience().Value, experience);
    const int hammers = Game().hammer().Value;
    Kill();
    LaunchToLevel();
    EXPECT_EQ(Game().GetEntityWithIdleBuilding(0, 0, 0).idleStructureLevel().Value, 1);
    EXPECT_EQ(Game().hammer().Value, hammers);
}

TEST_F(ConfigurationsJourneyTest, InChestModeTheWorldsAreasPayStarsThatOpenAChest) {
    Configure("Idle Config", R"({"UseChestSystem": true})");
    StoreAWorldToBuild();
    LaunchToLevel();
    OpenTheWorldFromTheLevel();
    Play(fmt::format("tap \"{}\" \n wait 1.2 \n tap \"{}\" \n wait 5 \n tap \"{}\" \n wait 1", FirstArea,
                     FirstBuy, FirstArea));
    const GameEntity area = Game().GetEntityWithIdleArea(0, 0);
    ASSERT_TRUE(player->RunUntil([area] { return area.isIdleAreaReadyToCollect(); }, 120));
    const int coins = Game().currency().Value;
    const int stars = Game().idleStar().Value;
    Play(fmt::format("tap \"{}/Badge\" \n wait 2", FirstArea));
    EXPECT_GT(Game().idleStar().Value, stars);
    EXPECT_EQ(Game().currency().Value, coins) << "the areas pay stars in place of coins";

    // Stars enough open a chest, which pays once across a kill.
    Kill();
    stored["Idle.Stars"] = std::int64_t{100};
    LaunchToLevel();
    OpenTheWorldFromTheLevel();
    player->Until("IdleBoxPopUp");
    player->Wait(2);
    player->Tap("GetGiftButton");
    ASSERT_TRUE(player->RunUntil([] { return Game().idleClaimedBoxCount().Value == 1; }));
    player->Wait(4);
    Kill();
    EXPECT_EQ(std::get<std::int64_t>(stored.at("Idle.Stars")), 0);
    EXPECT_EQ(std::get<std::int64_t>(stored.at("Idle.BoxCount")), 1);
    LaunchToLevel();
    OpenTheWorldFromTheLevel();
    player->Wait(2);
    EXPECT_FALSE(Drive::IsShown("IdleBoxPopUp"));
}

} // namespace
} // namespace Tolvane
