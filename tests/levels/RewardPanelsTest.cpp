// The three panels that pay for a level.
#include "levels/FlowTest.h"
#include "levels/levelend/BonusCurrencyView.h"
#include "levels/levelend/NewBonusCurrencyView.h"
#include "ui/views/ViewGameContextExtension.h"

#include <set>

namespace Tolvane {
namespace {

using namespace testing;

// The tests follow a payment through three places: the balance the running game holds, Saved(),
// which ends in the stored coins, and Receipts(), which lists what was reported. The stored coins
// may run ahead of the other two, so several tests check all three before and after the popup
// closes.
class RewardPanelsTest : public FlowTest {
protected:
    RewardPanelsTest() { UseFixedReward(); }

    /// Wins a level whose popup holds that panel and leaves it to the test.
    template <class Panel>
    Panel& WinWith(const std::string& panel) {
        // The panel takes the place of the popup's Card and is named Panel whichever kind it is,
        // so that the tests find it under one name. The file is written before the launch, and so
        // before the win that opens the popup.
        assets.Write("templates/Brevanor LevelCompletePopup.xml", fmt::format(R"(
            <Rect extends="Levels/CompletePopup">
              <Override path="ContinueButton" position="0 -700"/>
              <Override path="Card"><Rect name="Panel" extends="Rewards/{}" position="0 -260"/></Override>
            </Rect>)",
                                                                              panel));
        LaunchToLevel();
        Win();
        return player->Until("Panel").RequireComponent<Panel>();
    }

    void OpenChoice() {
        auto& panel = WinWith<NewBonusCurrencyView>("NewBonusCurrency");
        // Nothing else sets this panel up, so the test hands over the contexts and the callback
        // that a choice ends in. The callback notes the name of the button that was pressed.
        panel.Setup(Contexts::sharedInstance(), {this, [this](UiButtonBase& button) {
                                                     continued.push_back(button.gameObject().Name());
                                                 }});
        panel.ShowAnimation();
    }

    // Lays another popup over the reward and takes it away again. A panel that pays when it is
    // hidden or shown again, and not when it closes, would leave a receipt too early or a second
    // one.
    void CoverAndUncover() {
        ViewGameContextExtension::CreateGamePopup(Game(), "NoAdsPopup");
        Play("wait 1 \n tap \"NoAdsPopup/OkButton\" \n wait 1");
    }

    // One entry for each call of the callback, so a double tap that continued twice would show up
    // as a repeated name. A second OpenChoice in the same test adds to the list and does not clear
    // it.
    Lines continued;
};

TEST_F(RewardPanelsTest, BeingCoveredOrAnUnfinishedVideoPaysNothingAndClosingPaysOnce) {
    LaunchToLevel();
    Win();
    Play("tap \"BonusButton\" \n until \"RewardedPlaceholder\"");
    // Set while the first video is still open, so that the taps in the loop find no video and
    // bring up NoAdsPopup. Two attempts show that the button still answers after a failure.
    SetAds(platform::SdkMode::Fails);
    CloseVideo();
    for (int attempt = 0; attempt < 2; ++attempt) {
        Play("tap \"BonusButton\" \n wait 1 \n tap \"NoAdsPopup/OkButton\" \n wait 1");
    }
    EXPECT_THAT(Receipts(), IsEmpty());
    EXPECT_EQ(Game().currency().Value, 0);
    // Stored as if the player had gone on, so that a kill now loses nothing.
    EXPECT_EQ(Saved(), "1 1 25");
    // Closing moves the 25 coins into the receipts but must not store them a second time, which
    // would read 50.
    GoOn();
    EXPECT_EQ(Saved(), "1 1 25");
    EXPECT_THAT(Receipts(), ElementsAre("25 25 lvl_0 SoftCurrency"));
}

// A win that ends on its popup has its coins stored, and the next start reports them, once.
TEST_F(RewardPanelsTest, AWinEndedOnItsPopupIsReportedOnceByTheNextStart) {
    // Both rounds begin from this copy. Without it the second round would start with the coins and
    // the progress of the first, and its numbers would differ.
    const platform::PreferenceValues start = stored;
    for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(isKilled ? "killed" : "quit");
        stored = start;
        LaunchToLevel();
        Win();
        Play("until \"BonusButton\" \n wait 1");
        EXPECT_THAT(Receipts(), IsEmpty());
        isKilled ? Kill() : Quit();

        LaunchToLevel();
        EXPECT_EQ(Game().currency().Value, 25);
        EXPECT_THAT(Receipts(), ElementsAre("25 25 lvl_0 SoftCurrency"));
        // The kill follows the report directly, so the third launch stays silent only if the
        // second has already stored that the coins were reported.
        Kill();
        LaunchToLevel();
        EXPECT_THAT(Receipts(), IsEmpty());
        Quit();
    }
}

TEST_F(RewardPanelsTest, AVideoPaysTheMultipliedAmountInPlaceOfTheBase) {
    LaunchToLevel();
    Win();
    player->Until("BonusButton");
    EXPECT_FALSE(Drive::IsShown("CurrencyUiView"));
    // The second tap must neither open another video nor pay again.
    DoubleTap("BonusButton");
    WatchVideo();
    player->Wait(2);
    // The fixed reward of 25 is tripled to 75 and replaces the base; paying both would show 100.
    EXPECT_EQ(Drive::TextOf("CurrencyUiView"), "75");
    EXPECT_FALSE(Drive::IsShown("BonusButton"));
    CoverAndUncover();
    GoOn();
    EXPECT_EQ(Saved(), "1 1 75");
    EXPECT_THAT(Receipts(), ElementsAre("25 75 lvl_0 SoftCurrency"));

    // The next win offers the plain 25 again, so neither the multiplied amount nor the paid state
    // of the panel carries over.
    Win();
    player->Until("BonusButton");
    EXPECT_EQ(Drive::TextOf("BonusCurrency"), "+25");
    EXPECT_FALSE(Drive::IsShown("CurrencyUiView"));
}

// With start level 1 and interval 2, the first and third wins pay hammers and the second pays
// coins. The backward ranges 40 to 10 and 4 to 2 yield 40 and 4, so the hammers add up to 10 + 4 =
// 14 and the coins stay at 40.
TEST_F(RewardPanelsTest, HammerLevelsPayTheFirstTimeAmountOnceAndBackwardRangesTheirMinimum) {
    Configure("Brevanor CurrencyConfig",
              R"({"CurrencyFromLevelCompleteMin": 40, "CurrencyFromLevelCompleteMax": 10})");
    Configure("Brevanor Config",
              R"({"EnableHammer": true, "HammerRewardStartLevel": 1, "HammerRewardLevelInterval": 2,
                  "HammerAmountFirstTime": 10, "HammerAmountMin": 4, "HammerAmountMax": 2})");
    LaunchToLevel();
    Win();
    player->Until("BonusButton");
    Quit();

    LaunchToLevel();
    // Counts from 1 because the first level was already won before the quit.
    for (int level = 1; level < 3; ++level) {
        Win();
        GoOn();
    }
    // The first-time hammers, which the quit paid, are reported by the next start.
    EXPECT_THAT(Receipts(),
                ElementsAre("10 10 lvl_0 hammer", "40 40 lvl_1 SoftCurrency", "4 14 lvl_2 hammer"));
    EXPECT_EQ(Saved(), "3 3 40");
    EXPECT_EQ(Prefs().GetInt("Game.Hammer"), 14);
}

TEST_F(RewardPanelsTest, TheCoinMaximumCanBeDrawn) {
    Configure("Brevanor CurrencyConfig",
              R"({"CurrencyFromLevelCompleteMin": 1, "CurrencyFromLevelCompleteMax": 2})");
    LaunchToLevel();
    std::set<int> amounts;
    // If both amounts are equally likely, twelve draws miss one of them about once in 2048 runs.
    // The level is completed by its flag and given one frame, which is enough for the amount to be
    // drawn without opening a popup.
    for (int level = 0; level < 12; ++level) {
        StartLevel(level);
        Game().isLevelComplete(true);
        player->Frame();
        amounts.insert(Game().levelEndCurrency().Value);
    }
    EXPECT_THAT(amounts, ElementsAre(1, 2));
}

// This panel takes no callback, and its receipt carries quest_completed where the other panels
// give the level.
TEST_F(RewardPanelsTest, ThePanelWithoutAnOfferPaysOnceWhenItsPopupCloses) {
    WinWith<CustomBonusCurrencyView>("CustomBonusCurrency").Setup(Contexts::sharedInstance());
    CoverAndUncover();
    EXPECT_EQ(Drive::TextOf("Panel"), "+25");
    EXPECT_THAT(Receipts(), IsEmpty());
    EXPECT_EQ(Game().currency().Value, 0);
    // Stored as if the player had gone on, so that a kill now loses nothing.
    EXPECT_EQ(Saved(), "1 1 25");
    GoOn();
    EXPECT_EQ(Saved(), "1 1 25");
    EXPECT_THAT(Receipts(), ElementsAre("25 25 quest_completed SoftCurrency"));
}

TEST_F(RewardPanelsTest, TheChoiceStaysOpenAfterAnUnfinishedVideoAndContinuesOnce) {
    OpenChoice();
    player->Tap("GetBonusRewardButton");
    CloseVideo();
    player->Wait(3);
    EXPECT_THAT(continued, IsEmpty());
    EXPECT_THAT(Receipts(), IsEmpty());
    EXPECT_EQ(Game().currency().Value, 0);
    // Stored as if the player had gone on, so that a kill now loses nothing.
    EXPECT_EQ(Saved(), "1 1 25");

    // The unfinished video must leave the offer usable. The stored 25 then becomes 75, not 100,
    // since the video replaces the base.
    DoubleTap("GetBonusRewardButton");
    WatchVideo();
    player->Wait(4);
    EXPECT_THAT(continued, ElementsAre("GetBonusRewardButton"));
    EXPECT_THAT(Receipts(), ElementsAre("25 75 lvl_0 SoftCurrency"));
    EXPECT_EQ(Saved(), "1 1 75");
}

TEST_F(RewardPanelsTest, ThePlainChoiceComesLateAndPaysTheBaseOnce) {
    OpenChoice();
    player->Wait(1.2F);
    // The plain button is held back at first; the double tap on the next line still has to reach
    // it once it can be tapped.
    EXPECT_FALSE(Drive::FindTappable("GetRewardButton"));
    DoubleTap("GetRewardButton");
    player->Wait(4);
    EXPECT_THAT(continued, ElementsAre("GetRewardButton"));
    Quit();

    // A different amount for the second win tells the two payments apart: 25 + 5 = 30.
    Configure("Brevanor CurrencyConfig",
              R"({"CurrencyFromLevelCompleteMin": 5, "CurrencyFromLevelCompleteMax": 5})");
    OpenChoice();
    DoubleTap("NewContinueButton");
    player->Wait(4);
    EXPECT_THAT(continued, ElementsAre("GetRewardButton", "NewContinueButton"));
    EXPECT_EQ(Saved(), "2 2 30");
}

} // namespace
} // namespace Tolvane
