// The popups that show a prize on a dark stage of their own, in every language: each label that they show is
// legible and stands out from the stage, the white "No, thanks" and "Collect" too; the star gift; and the
// machine's free spin.
#include "journeys/Legible.h"
#include "levels/FlowTest.h"
#include "model/values/RewardTypes.h"
#include "ui/views/ViewGameContextExtension.h"

namespace Tolvane {
namespace {

using PrizeScreensTest = FlowTest;

class PrizeScreensByLanguageTest : public PrizeScreensTest,
                                   public testing::WithParamInterface<std::string> {};

TEST_P(PrizeScreensByLanguageTest, TheGiftAndTheMachinesPrizeCanBeReadInEveryLanguage) {
    UseLevels({"TwoPins", "TwoPins"});
    // No pieces or skins to win: the gift and the machine give hammers, which bring both of their buttons.
    Configure("Brevanor Config", R"({"PuzzleFeatureEnabled": false, "PuzzlePacks": [], "EnableGiftBox": true,
        "GiftBoxMinProgress": 50, "GiftBoxMaxProgress": 51, "EnableHammer": true, "HammerAmountMin": 3,
        "HammerAmountMax": 4, "HammerMultiplier": 2, "EnableGumballMachine": true,
        "GumballMachineHammerPercentage": 100, "GumballMachineSkinPercentage": 0})");
    InEachShape(options, GetParam(), [&] {
        // The second gift is opened by a video, so that it can be passed up.
        stored["GiftBox.Index"] = std::int64_t{1};
        stored["GiftBox.Progress"] = std::int64_t{60};
        LaunchToLevel();
        Drive::Solve(*player);
        player->Until("LoseGiftButton");
        player->Wait(1.5F);
        ExpectReadable(*player, "GiftBoxPopUp");
        // The video button's words, beside its icon, keep to one line at their size.
        ExpectFullSize("GiftBoxPopUp/GetGiftButton/Label");
        Play("tap \"GetGiftButton\" \n wait 0.2");
        WatchVideo();
        player->Until("CollectHammerButton");
        player->Wait(2.5F);
        ExpectReadable(*player, "GiftBoxPopUp");
        Play("tap \"CollectHammerButton\" \n gone \"GiftBoxPopUp\"");

        Game().ReplaceSpinType("free");
        ViewGameContextExtension::CreateGamePopup(Game(), "GumballMachinePopUp");
        player->Until("CollectHammerButton");
        player->Wait(2.5F);
        ExpectReadable(*player, "GumballMachinePopUp");
        Kill();
    });
}

TEST_P(PrizeScreensByLanguageTest, TheStarGiftCanBeReadInEveryLanguageBeforeAndAfterItOpens) {
    UseLevels({"TwoPins", "TwoPins"});
    Configure("Brevanor Config", R"({"EnableStarLevel": true, "StarLevelMinLevel": 1, "StarLevelSwitch": 100,
        "StarLevelCoinsPercentage": 1, "StarLevelPuzzlePercentage": 0, "StarLevelSkinPercentage": 0,
        "StarLevelRewardCoinsMin": 50, "StarLevelRewardCoinsMax": 50})");
    InEachShape(options, GetParam(), [&] {
        // The star levels have filled the gift, which waits on the star bar.
        stored["Game.StarLevel.GiftStatus"] = std::int64_t{static_cast<int>(StarLevelGiftStatus::Ready)};
        LaunchToLevel();
        Play("tap \"Gift/Ready/OpenButton\" \n until \"StarLevelGiftPopUp\" \n wait 2.2");
        ExpectReadable(*player, "StarLevelGiftPopUp");
        ExpectCovered(*player, "CountLabel");
        ExpectFullSize("StarLevelGiftPopUp/GetGiftButton/Label");
        Play("tap \"StarLevelGiftPopUp/GetGiftButton\" \n until \"TapToContinue\" \n wait 3");
        ASSERT_TRUE(Drive::IsShown("StarLevelGiftPopUp/RewardText"));
        ExpectReadable(*player, "StarLevelGiftPopUp");
        ExpectCovered(*player, "CountLabel");
        Kill();
    });
}

TEST_P(PrizeScreensByLanguageTest, TheMachinesFirstSpinSaysThatItIsFreeInEveryLanguage) {
    Configure("Brevanor Config", R"({"EnableGumballMachine": true, "IsFirstSpinFree": true})");
    InEachShape(options, GetParam(), [&] {
        StoreProgress(3, 3);
        LaunchToLevel();
        Play("tap \"SkinButton\" \n until \"Brevanor SkinScreen/Body/PageContainer\" \n wait 1");
        ASSERT_TRUE(Drive::IsShown("FreeSpinButton/Price"));
        ExpectReadable(*player, "FreeSpinButton");
        Kill();
    });
}

TEST_P(PrizeScreensByLanguageTest, TheIslandsStarChestCanBeReadInEveryLanguage) {
    Configure("Idle Config", R"({"UseChestSystem": true, "IdleChestCoinPercentage": 100,
        "IdleChestPuzzlePiecePercentage": 0, "IdleChestWallSkinPercentage": 0})");
    InEachShape(options, GetParam(), [&] {
        StoreProgress(6, 6);
        stored["Idle.Stars"] = std::int64_t{100};
        stored.erase("Idle.BoxCount");
        LaunchToMenu();
        Play("tap \"Brevanor MainMenu/IdleWorldButton/Button\" \n until \"IdleBoxPopUp\" \n wait 2");
        ExpectReadable(*player, "IdleBoxPopUp");
        Play("tap \"GetGiftButton\" \n wait 4");
        ExpectReadable(*player, "IdleBoxPopUp");
        Kill();
    });
}

INSTANTIATE_TEST_SUITE_P(, PrizeScreensByLanguageTest, testing::ValuesIn(ShippedLanguages()), NameOfLanguage);

} // namespace
} // namespace Tolvane
