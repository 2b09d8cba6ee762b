// Picture pieces from the gift box and the star gift: offered at the reveal and placed once by the puzzle
// popup, which then leads back to where the gift stood.
#include "puzzles/PicturePuzzleTest.h"

#include <cstdio>
#include <functional>

namespace Tolvane {
namespace {

using namespace testing;

// Drives the game by taps from a win or a star gift to the puzzle popup, then ends it with Quit or
// Kill and reads what was saved. Settings go into `config` and saved values into `stored` before
// the game starts. After the end `stored` holds what the game left behind, and the next start
// begins from that.
class GiftPiecesTest : public PicturePuzzleTest {
protected:
    GiftPiecesTest() {
        // No piece lies in the cup: the pieces here come from the gifts.
        config["PieceCollectStart"] = 1000;
    }

    static constexpr const char* Popup = "PuzzlePopup";

    // The name is put in quotes inside a play script, so it must not contain a double quote
    // itself. The short wait lets the game act on the tap before the next check.
    void Tap(const std::string& name) { Play(fmt::format("tap \"{}\"\nwait 0.2", name)); }
    /// Starts the game, wins its level and opens the gift that follows by video, up to its reveal.
    void WinAndOpenTheGift() {
        // Whatever a test sets in `config` or `stored` has to be there before this call, because
        // the game is started here.
        Start();
        player->Tap("Brevanor MainMenu/PlayButton");
        Drive::Solve(*player);
        player->Until("GiftBoxPopUp");
        player->Wait(2);
        Tap("GetGiftButton");
        WatchVideo();
        player->Wait(4);
    }
    /// Starts the game with a ready star gift of a piece and opens it, up to the tap on its button.
    void OpenAStarGiftOfAPiece() {
        // Coins and skins have a share of 0, so the piece is the one kind of reward left for the
        // star gift to draw.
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
    }
    // One string per unlock event, its three parameters joined by spaces, such as "0-1 boss_chest
    // rewarded" for pack 0, puzzle 1. The piece number is not part of it, so tests read that from
    // the puzzle's state.
    static std::vector<std::string> Unlocks() {
        return Reported("firebase", "puzzle_unlock", {"name", "unlock_location", "unlock_method"});
    }
};

TEST_F(GiftPiecesTest, TheSecondGiftIsAPiecePlacedOnceThatAQuitOrAKillNeitherLosesNorGivesAgain) {
    // The box is stored at 50 and a win adds at least 50, so a single level fills it to 100 and
    // brings the gift.
    config.update({{"EnableGiftBox", true}, {"GiftBoxMinProgress", 50}, {"GiftBoxMaxProgress", 51}});
    stored["GiftBox.Index"] = std::int64_t{1};
    stored["GiftBox.Progress"] = std::int64_t{50};
    WinAndOpenTheGift();
    const GiftBoxSetupComponent first = Game().giftBoxSetup();
    ASSERT_EQ(first.RewardType, GiftBoxRewardType::Puzzle);
    // The id joins pack, puzzle and piece by underscores: piece 2 of puzzle 1 in pack 0 is
    // "0_1_2".
    EXPECT_EQ(first.RewardId, fmt::format("{}_{}_{}", first.PuzzleIndexData.PackIndex,
                                          first.PuzzleIndexData.PuzzleIndex, first.PuzzlePiece));
    ASSERT_TRUE(Game().isPuzzlePieceReady());
    // Quit on the revealed piece, before the puzzle popup has placed it: the gift is offered again.
    Quit();
    // The index has not moved on and the progress is still full, which is what makes the next win
    // offer the gift again.
    EXPECT_EQ(std::get<std::int64_t>(stored.at("GiftBox.Index")), 1);
    EXPECT_EQ(std::get<std::int64_t>(stored.at("GiftBox.Progress")), 100);
    WinAndOpenTheGift();
    // Read afresh after the restart and not compared with `first`: the test does not ask for the
    // same piece to be drawn again.
    const GiftBoxSetupComponent setup = Game().giftBoxSetup();
    ASSERT_EQ(setup.RewardType, GiftBoxRewardType::Puzzle);
    const auto [pack, puzzle] = setup.PuzzleIndexData;
    // This tap spends the gift. The puzzle popup that follows places the piece, so the state is
    // checked only once that popup is there.
    Tap("GiftBoxPopUp/BoxButton");
    player->Until(Popup);
    EXPECT_EQ(State(pack, puzzle), std::vector<int>{setup.PuzzlePiece});
    EXPECT_THAT(Unlocks(), ElementsAre(fmt::format("{}-{} gift_box rewarded", pack, puzzle)));
    player->Wait(0.5F);
    Kill();
    // The doubled braces are escapes for fmt; for piece 2 the saved text is {"items":[2]}.
    EXPECT_EQ(std::get<std::string>(stored.at(StateKey(pack, puzzle))),
              fmt::format(R"({{"items":[{}]}})", setup.PuzzlePiece));
    EXPECT_EQ(std::get<std::int64_t>(stored.at("GiftBox.Index")), 2);
    EXPECT_EQ(std::get<std::int64_t>(stored.at("GiftBox.Progress")), 0);

    Start();
    player->Tap("Brevanor MainMenu/PlayButton");
    Drive::Solve(*player);
    // The box began again at 0 and one win brings it to about 50, so the level ends on its
    // ordinary gift popup and not on a full box.
    player->Until("Brevanor LevelCompleteGiftPopup");
    player->Wait(3);
    EXPECT_FALSE(Drive::IsShown("GiftBoxPopUp"));
    EXPECT_EQ(State(pack, puzzle), std::vector<int>{setup.PuzzlePiece});
}

TEST_F(GiftPiecesTest, AStarGiftOfAPieceIsPlacedAndLeadsBackToTheLevelWithoutAnEndPopup) {
    OpenAStarGiftOfAPiece();
    player->Until(Popup);
    const std::vector<std::string> unlocks = Unlocks();
    // The test does not know beforehand which puzzle the gift draws, so it takes pack and puzzle
    // from the reported event.
    ASSERT_THAT(unlocks, ElementsAre(EndsWith(" boss_chest rewarded")));
    int pack = 0;
    int puzzle = 0;
    // Reads the two leading numbers: "0-1 boss_chest rewarded" gives pack 0 and puzzle 1. Fewer
    // than two conversions would leave the later checks looking at the wrong puzzle.
    ASSERT_EQ(std::sscanf(unlocks.front().c_str(), "%d-%d", &pack, &puzzle), 2);
    EXPECT_THAT(State(pack, puzzle), SizeIs(1));
    EXPECT_EQ(Game().starLevelGiftStatus().Value, StarLevelGiftStatus::Cooldown);

    Tap("PuzzlePopup/ContinueButton");
    player->Gone(Popup);
    player->Wait(2);
    // The star gift's popup is still open once the puzzle popup has gone, and needs its own tap to
    // lead back to the level.
    Tap("StarLevelGiftPopUp/BoxButton");
    player->Gone("StarLevelGiftPopUp");
    player->Wait(1);
    for (const char* end : {CompletePopup, "Brevanor LevelCompleteGiftPopup",
                            "Brevanor LevelCompleteSkinPopup", "Brevanor LevelCompleteStarLevelGiftPopup"}) {
        EXPECT_FALSE(Drive::IsShown(end)) << end;
    }
    // Opening the star gift must not count as finishing the level beneath it.
    EXPECT_EQ(LevelService::CompletedLevels(), 0);
    // Taken before the kill, so that the state after the restart can be compared with it.
    const std::vector<int> pieces = State(pack, puzzle);
    Kill();
    Start();
    EXPECT_EQ(State(pack, puzzle), pieces);
}

TEST_F(GiftPiecesTest, APieceSpentButNotYetPlacedOutlastsAQuitOrAKillAndIsPlacedOnceAtTheNextStart) {
    // Each gift pays its piece and leaves it to the puzzle popup that follows a moment later; the game ends
    // in that moment.
    struct Case {
        const char* gift;
        const char* unlock;
        // Takes a started or unstarted fixture to the moment when the gift is spent and its piece
        // is still owed. It returns void because the ASSERT macros used in these functions need
        // that.
        std::function<void()> upToThePayment;
    };
    const auto openGiftBox = [this] {
        config.update({{"EnableGiftBox", true}, {"GiftBoxMinProgress", 50}, {"GiftBoxMaxProgress", 51}});
        stored["GiftBox.Index"] = std::int64_t{1};
        stored["GiftBox.Progress"] = std::int64_t{50};
        WinAndOpenTheGift();
        Tap("GiftBoxPopUp/BoxButton");
        ASSERT_EQ(Prefs().GetInt("GiftBox.Index"), 2) << "the gift is spent as the popup closes";
    };
    const auto openStarGift = [this] {
        OpenAStarGiftOfAPiece();
        // Stops as soon as the stored status changes. A fixed wait could run on into the puzzle
        // popup and miss the moment under test.
        ASSERT_TRUE(player->RunUntil([] { return Prefs().GetInt("Game.StarLevel.GiftStatus") == 2; }));
    };
    const auto spinForAPiece = [this] {
        config.update({{"EnableGumballMachine", true},
                       {"IsFirstSpinFree", true},
                       {"GumballMachineHammerPercentage", 0},
                       {"GumballMachinePuzzlePercentageInt", 100},
                       {"GumballMachineSkinPercentage", 0}});
        StoreProgress(3, 3);
        Start();
        Play("tap \"Brevanor MainMenu/PlayButton\" \n wait 1 \n tap \"SkinButton\"\n"
             "until \"Brevanor SkinScreen/Body/PageContainer\" \n wait 0.5");
        Tap("FreeSpinButton");
        // The component has to exist before its value can be read, hence the order of the two
        // conditions.
        ASSERT_TRUE(
            player->RunUntil([] { return Game().hasGiftPiece() && !Game().giftPiece().Value.empty(); }));
        player->Wait(1);
    };
    for (const Case& test : {Case{"gift box", "gift_box rewarded", openGiftBox},
                             Case{"star gift", "boss_chest rewarded", openStarGift},
                             Case{"gumball prize", "minigame_gumball free", spinForAPiece}}) {
        for (const bool kill : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", test.gift, kill ? "killed" : "quit"));
            test.upToThePayment();
            ASSERT_FALSE(Drive::IsShown(Popup)) << "the game ends before the puzzle popup places the piece";
            ASSERT_TRUE(Game().isPuzzlePieceReady());
            // A copy, since the game it comes from ends two lines on and the checks of both later
            // starts still need pack, puzzle and piece.
            const PuzzlePieceRewardComponent owed = Game().puzzlePieceReward();
            const auto [pack, puzzle] = owed.Value;
            kill ? Kill() : Quit();
            // The record is the piece's id, a space, then where and how it was won. The space in
            // the prefix keeps piece 1 from matching piece 10.
            EXPECT_THAT(std::get<std::string>(stored.at("GiftBox.Piece")),
                        StartsWith(fmt::format("{}_{}_{} ", pack, puzzle, owed.Piece)));

            // No gift is opened in this start: the popup has to come from the stored record alone,
            // and the unlock must still report the gift it came from.
            LaunchToMenu();
            player->Until(Popup);
            player->Wait(0.5F);
            EXPECT_EQ(State(pack, puzzle), std::vector<int>{owed.Piece});
            EXPECT_THAT(Unlocks(), ElementsAre(fmt::format("{}-{} {}", pack, puzzle, test.unlock)));
            EXPECT_EQ(Prefs().GetString("GiftBox.Piece", "-"), "");
            Kill();

            LaunchToMenu();
            player->Wait(2);
            EXPECT_FALSE(Drive::IsShown(Popup)) << "a placed piece is not offered twice";
            EXPECT_EQ(State(pack, puzzle), std::vector<int>{owed.Piece});
            Kill();
            // Saved values would carry a placed piece into the next run. Settings in `config` are
            // not cleared, so those of an earlier gift stay in force.
            stored.clear();
        }
    }
}

TEST_F(GiftPiecesTest, AStoredGiftPieceWaitsWhileAnotherIsOnOfferAndADamagedOneIsDropped) {
    // Two pieces are owed at once: piece 1 of puzzle 0 from the chest and piece 2 of puzzle 1 from
    // a gift, both in pack 0. The chest's goes first, and the gift's record must stay untouched
    // until the following start.
    stored["Idle.ChestPiece"] = std::string("0_0_1");
    stored["GiftBox.Piece"] = std::string("0_1_2 boss_chest rewarded");
    Start();
    player->Until(Popup);
    player->Wait(0.5F);
    EXPECT_EQ(State(0, 0), std::vector<int>{1});
    EXPECT_EQ(Prefs().GetString("Idle.ChestPiece", "-"), "");
    EXPECT_EQ(Prefs().GetString("GiftBox.Piece", "-"), "0_1_2 boss_chest rewarded")
        << "kept for the next start";
    Kill();
    Start();
    player->Until(Popup);
    player->Wait(0.5F);
    EXPECT_EQ(State(0, 1), std::vector<int>{2});
    EXPECT_THAT(Unlocks(), ElementsAre("0-1 boss_chest rewarded"));
    EXPECT_EQ(Prefs().GetString("GiftBox.Piece", "-"), "");
    Kill();

    // In turn: a record short of its last word, one with a word too many, one with a letter stuck
    // to the piece number, and one that has the full shape of three numbers and two words but is
    // refused all the same.
    for (const char* rubbish : {"0_1_2 gift_box", "0_1_2 gift_box rewarded more", "0_1_2x", "7_0_1 a b"}) {
        SCOPED_TRACE(rubbish);
        stored["GiftBox.Piece"] = std::string(rubbish);
        Start();
        player->Wait(1);
        EXPECT_FALSE(Drive::IsShown(Popup));
        EXPECT_EQ(Prefs().GetString("GiftBox.Piece", "-"), "");
        // The warning has to quote the dropped text, so that a lost piece can be traced in the
        // log.
        EXPECT_THAT(log.Lines(engine::LogLevel::Warn), Contains(HasSubstr(rubbish)));
        Kill();
    }
}

TEST_F(GiftPiecesTest, AFinishedPackLeadsOnToTheGiftPopupOnlyWhileTheGiftBoxIsOn) {
    for (const bool giftBox : {true, false}) {
        SCOPED_TRACE(giftBox ? "gift box on" : "gift box off");
        // Undoes the fixture's 1000, because here the last piece has to be won in the level
        // itself.
        config["PieceCollectStart"] = 1;
        config["PuzzleUnlockSequence"] = "3-0";
        config["EnableGiftBox"] = giftBox;
        // Pieces 0, 1 and 3 are already there, so the one won in this level completes the picture
        // and with it the pack.
        stored[StateKey(3, 0)] = R"({"items":[0,1,3]})";
        Start();
        player->Tap("Brevanor MainMenu/PlayButton");
        Drive::Solve(*player);
        player->Until(Popup);
        player->Tap("PuzzlePopup/ContinueButton");
        player->Until("PuzzleCollectionCompletePopup");
        player->Wait(3);
        player->Tap("PuzzleCollectionCompletePopup/ContinueButton");
        // The same chain of popups ends in two different places: the gift popup with the box on,
        // the plain complete popup with it off. The check below rules out the other one.
        player->Until(giftBox ? "Brevanor LevelCompleteGiftPopup" : CompletePopup);
        EXPECT_FALSE(Drive::IsShown(giftBox ? CompletePopup : "Brevanor LevelCompleteGiftPopup"));
        Kill();
        stored.clear();
    }
}

} // namespace
} // namespace Tolvane
