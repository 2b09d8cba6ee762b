// Picture pieces from the gift box and the star gift: offered at the reveal and placed once by the puzzle
// popup, which then leads back to where the gift stood.
#include "puzzles/PicturePuzzleTest.h"

#include <cstdio>

namespace Tolvane {
namespace {

using namespace testing;

// Follows a picture piece from an opened gift through the puzzle popup into the stored puzzle
// state. Config and stored values are set before Start, because they decide which gift comes and
// what it holds. The tests then read three traces that must agree: the gift's setup or unlock
// report, the state of the puzzle, and what is stored after a Quit or a Kill. The last test takes
// its piece from the level instead, and checks which popup follows a finished pack.
class GiftPiecesTest : public PicturePuzzleTest {
protected:
    GiftPiecesTest() {
        // No piece lies in the cup: the pieces here come from the gifts.
        config["PieceCollectStart"] = 1000;
    }

    static constexpr const char* Popup = "PuzzlePopup";

    // The pause after the tap lets its effect begin before the next line of the test runs.
    void Tap(const std::string& name) { Play(fmt::format("tap \"{}\"\nwait 0.2", name)); }
    /// Starts the game, wins its level and opens the gift that follows by video, up to its reveal.
    void WinAndOpenTheGift() {
        Start();
        player->Tap("Brevanor MainMenu/PlayButton");
        Drive::Solve(*player);
        player->Until("GiftBoxPopUp");
        // The popup is there before its button is used, hence the pause. The longer one after the
        // video lasts until the reveal.
        player->Wait(2);
        Tap("GetGiftButton");
        WatchVideo();
        player->Wait(4);
    }
    // Each entry joins the three fields with spaces, such as "3-0 gift_box rewarded", where 3 is
    // the pack and 0 the puzzle.
    static std::vector<std::string> Unlocks() {
        return Reported("firebase", "puzzle_unlock", {"name", "unlock_location", "unlock_method"});
    }
};

TEST_F(GiftPiecesTest, TheSecondGiftIsAPiecePlacedOnceThatAQuitOrAKillNeitherLosesNorGivesAgain) {
    // A win brings at least 50, which together with the stored 50 fills the gift, so a single
    // level is enough to reach it.
    config.update({{"EnableGiftBox", true}, {"GiftBoxMinProgress", 50}, {"GiftBoxMaxProgress", 51}});
    stored["GiftBox.Index"] = std::int64_t{1};
    stored["GiftBox.Progress"] = std::int64_t{50};
    WinAndOpenTheGift();
    const GiftBoxSetupComponent first = Game().giftBoxSetup();
    ASSERT_EQ(first.RewardType, GiftBoxRewardType::Puzzle);
    // Pack 3, puzzle 0 and piece 2 would give "3_0_2".
    EXPECT_EQ(first.RewardId, fmt::format("{}_{}_{}", first.PuzzleIndexData.PackIndex,
                                          first.PuzzleIndexData.PuzzleIndex, first.PuzzlePiece));
    // The piece is ready but not placed yet, which is the moment that the quit below has to hit.
    ASSERT_TRUE(Game().isPuzzlePieceReady());
    // Quit on the revealed piece, before the puzzle popup has placed it: the gift is offered again.
    Quit();
    // The index has not moved on and the progress is still full, so the gift counts as not yet
    // given.
    EXPECT_EQ(std::get<std::int64_t>(stored.at("GiftBox.Index")), 1);
    EXPECT_EQ(std::get<std::int64_t>(stored.at("GiftBox.Progress")), 100);
    WinAndOpenTheGift();
    // Read anew, as the gift offered again need not hold the same piece as the first. The copy
    // also outlives the Kill below, after which it is compared again.
    const GiftBoxSetupComponent setup = Game().giftBoxSetup();
    ASSERT_EQ(setup.RewardType, GiftBoxRewardType::Puzzle);
    const auto [pack, puzzle] = setup.PuzzleIndexData;
    Tap("GiftBoxPopUp/BoxButton");
    player->Until(Popup);
    EXPECT_EQ(State(pack, puzzle), std::vector<int>{setup.PuzzlePiece});
    EXPECT_THAT(Unlocks(), ElementsAre(fmt::format("{}-{} gift_box rewarded", pack, puzzle)));
    player->Wait(0.5F);
    // The popup is still open here, so the piece and the gift's progress must have been saved when
    // the piece was placed, not when the popup closes.
    Kill();
    EXPECT_EQ(std::get<std::string>(stored.at(StateKey(pack, puzzle))),
              fmt::format(R"({{"items":[{}]}})", setup.PuzzlePiece));
    EXPECT_EQ(std::get<std::int64_t>(stored.at("GiftBox.Index")), 2);
    EXPECT_EQ(std::get<std::int64_t>(stored.at("GiftBox.Progress")), 0);

    Start();
    player->Tap("Brevanor MainMenu/PlayButton");
    Drive::Solve(*player);
    // The progress began again at 0, so this win does not fill the next gift and the ordinary gift
    // popup comes instead of the gift box.
    player->Until("Brevanor LevelCompleteGiftPopup");
    player->Wait(3);
    EXPECT_FALSE(Drive::IsShown("GiftBoxPopUp"));
    EXPECT_EQ(State(pack, puzzle), std::vector<int>{setup.PuzzlePiece});
}

TEST_F(GiftPiecesTest, AStarGiftOfAPieceIsPlacedAndLeadsBackToTheLevelWithoutAnEndPopup) {
    // Only the puzzle share is above 0, so the star gift can hold nothing but a piece.
    config.update({{"EnableStarLevel", true},
                   {"StarLevelMinLevel", 1},
                   {"StarLevelSwitch", 100},
                   {"EnableStarLevelCooldown", true},
                   {"StarLevelCoinsPercentage", 0},
                   {"StarLevelPuzzlePercentage", 1},
                   {"StarLevelSkinPercentage", 0}});
    stored["Game.StarLevelIndex"] = std::int64_t{1};
    stored["Game.StarLevelMaxIndex"] = std::int64_t{4};
    // A ready gift, stored without a rest time, is still ready.
    stored["Game.StarLevel.GiftStatus"] = std::int64_t{1};
    Start();
    player->Tap("Brevanor MainMenu/PlayButton");
    player->Wait(1);
    Tap("Gift/Ready/OpenButton");
    player->Until("StarLevelGiftPopUp");
    player->Wait(2.2F);
    Tap("StarLevelGiftPopUp/GetGiftButton");
    player->Until(Popup);
    const std::vector<std::string> unlocks = Unlocks();
    // Must hold before front() is called below, which needs at least one entry.
    ASSERT_THAT(unlocks, ElementsAre(EndsWith(" boss_chest rewarded")));
    int pack = 0;
    int puzzle = 0;
    // The test does not choose the picture, so its numbers are read from the report: "3-0
    // boss_chest rewarded" gives pack 3 and puzzle 0.
    ASSERT_EQ(std::sscanf(unlocks.front().c_str(), "%d-%d", &pack, &puzzle), 2);
    EXPECT_THAT(State(pack, puzzle), SizeIs(1));
    EXPECT_EQ(Game().starLevelGiftStatus().Value, StarLevelGiftStatus::Cooldown);

    Tap("PuzzlePopup/ContinueButton");
    player->Gone(Popup);
    player->Wait(2);
    Tap("StarLevelGiftPopUp/BoxButton");
    player->Gone("StarLevelGiftPopUp");
    player->Wait(1);
    // The gift was opened in the middle of a level that nobody has won, so no end popup may show
    // and no level may count as completed.
    for (const char* end : {CompletePopup, "Brevanor LevelCompleteGiftPopup",
                            "Brevanor LevelCompleteSkinPopup", "Brevanor LevelCompleteStarLevelGiftPopup"}) {
        EXPECT_FALSE(Drive::IsShown(end)) << end;
    }
    EXPECT_EQ(LevelService::CompletedLevels(), 0);
    const std::vector<int> pieces = State(pack, puzzle);
    Kill();
    Start();
    EXPECT_EQ(State(pack, puzzle), pieces);
}

TEST_F(GiftPiecesTest, AFinishedPackLeadsOnToTheGiftPopupOnlyWhileTheGiftBoxIsOn) {
    for (const bool giftBox : {true, false}) {
        SCOPED_TRACE(giftBox ? "gift box on" : "gift box off");
        // Overrides the constructor's 1000, so that here the level itself yields a piece.
        config["PieceCollectStart"] = 1;
        config["PuzzleUnlockSequence"] = "3-0";
        config["EnableGiftBox"] = giftBox;
        // Pieces 0, 1 and 3 are there already, so the one piece won in this level finishes the
        // picture and, with it, the pack.
        stored[StateKey(3, 0)] = R"({"items":[0,1,3]})";
        Start();
        player->Tap("Brevanor MainMenu/PlayButton");
        Drive::Solve(*player);
        player->Until(Popup);
        player->Tap("PuzzlePopup/ContinueButton");
        player->Until("PuzzleCollectionCompletePopup");
        player->Wait(3);
        player->Tap("PuzzleCollectionCompletePopup/ContinueButton");
        player->Until(giftBox ? "Brevanor LevelCompleteGiftPopup" : CompletePopup);
        EXPECT_FALSE(Drive::IsShown(giftBox ? CompletePopup : "Brevanor LevelCompleteGiftPopup"));
        Kill();
        // Without this, the second round would start with the level won and the pack finished in
        // the first.
        stored.clear();
    }
}

} // namespace
} // namespace Tolvane
