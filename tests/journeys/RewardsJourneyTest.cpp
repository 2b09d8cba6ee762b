// The rewards of the shipped game as a new player meets them over the first dozen levels: the gift bar and
// its first two gifts, the skin chests, the first hammer level and the star levels, with a kill on the way.
#include "drive/WayOn.h"
#include "game/PuzzleTest.h"
#include "levels/LevelService.h"
#include "ui/modals/ModalService.h"

#include <functional>

namespace Tolvane {
namespace {

using namespace testing;

class RewardsJourneyTest : public PuzzleTest {
protected:
    RewardsJourneyTest() { UseLevels(std::vector<std::string>(16, "TwoPins")); }

    static bool IsAtAFreshLevel() {
        return Game().hasBrevanorGlobalLevelData() && !Game().isLevelComplete() && !Game().isLevelFailed() &&
               Game().GetGroup(GameMatcher::BrevanorStickComplete()).empty() &&
               !ModalService::Instance().HasAnyModalUi() && Drive::FindTappable("PauseButton");
    }

    /// Wins the level in play and goes on as a player would until the next one is in play, or until `stop`
    /// shows, noting each popup met on the way. `choose` may take a step of its own first, and says whether
    /// it did.
    void WinAndGoOn(const std::function<bool()>& choose = {}, const char* stop = nullptr) {
        Drive::Solve(*player);
        player->RunUntil([] { return Game().isLevelComplete(); });
        for (int step = 0; step < MostSteps; ++step) {
            player->Wait(SecondsPerStep);
            for (const char* popup : Popups) {
                if (Drive::IsShown(popup) && (met.empty() || met.back() != popup)) {
                    met.emplace_back(popup);
                }
            }
            if (IsAtAFreshLevel() || (stop && Drive::IsShown(stop))) {
                return;
            }
            if (choose && choose()) {
                continue;
            }
            if (Drive::IsShown("RewardedPlaceholder")) {
                player->Tap("RewardedPlaceholder/ContinueButton");
            } else if (const char* const way = Drive::FindWayOn()) {
                player->Tap(way);
            }
        }
        FAIL() << "No level follows this one:\n" << Drive::DescribeScene();
    }

    static constexpr int MostSteps = 120;
    static constexpr float SecondsPerStep = 0.5F;
    static constexpr std::array Popups{"Brevanor LevelCompleteGiftPopup",
                                       "Brevanor LevelCompleteStarLevelGiftPopup",
                                       "GiftBoxPopUp",
                                       "ChestsPopup",
                                       "PuzzlePopup",
                                       "Brevanor LevelCompletePopup",
                                       "Brevanor LevelCompleteSkinPopup"};
    std::vector<std::string> met;
};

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

} // namespace
} // namespace Tolvane
