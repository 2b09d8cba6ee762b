// A piece in the cup, picked up by winning the level, and claimed in the puzzle popup; a finished puzzle pays
// its coins and a finished pack its skin.
#include "engine/canvas/Image.h"
#include "levels/LevelService.h"
#include "levels/PlayRecord.h"
#include "puzzles/PicturePuzzleTest.h"
#include "puzzles/rewards/PuzzleService.h"
#include "ui/views/ViewGameContextExtension.h"

#include <array>
#include <cmath>

namespace Tolvane {
namespace {

using namespace testing;

class PuzzlePopupTest : public PicturePuzzleTest {
protected:
    static constexpr const char* Popup = "PuzzlePopup";

    PuzzlePopupTest() {
        config["PuzzleUnlockSequence"] = "3-0";
        config["PuzzleUnlockCoinReward"] = 40;
    }

    static std::vector<GameEntity> Pickups() {
        return Game().GetGroup(GameMatcher::BrevanorPuzzlePiece()).GetEntities();
    }
    static std::vector<std::string> Unlocks() {
        return Reported(
            "firebase", "puzzle_unlock",
            {"type", "name", "puzzle_pieces", "puzzle_collected", "unlock_location", "unlock_method"});
    }
    /// Wins the level in play and goes on from the puzzle popup.
    void WinAndClaim() {
        Drive::Solve(*player);
        player->Until(Popup);
        player->Tap("PuzzlePopup/ContinueButton");
        player->Gone(Popup);
    }
};

TEST_F(PuzzlePopupTest, APieceLiesInTheCupAndTheWinClaimsItOnce) {
    Start();
    ASSERT_THAT(Pickups(), SizeIs(1));
    const GameEntity pickup = Pickups().front();
    const engine::Vec2 basket = Level().Basket;
    EXPECT_EQ(pickup.position3().Value, engine::Vec3(basket.x, basket.y, 0));
    EXPECT_EQ(The("Brevanor PuzzlePiece").transform().Position(), engine::Vec3(basket.x, basket.y - 1.5F, 8));
    const int piece = Game().puzzlePieceReward().Piece;

    player->Tap("Brevanor MainMenu/PlayButton");
    Drive::Solve(*player);
    player->Until(Popup);
    EXPECT_TRUE(pickup.isBrevanorCollected());
    EXPECT_EQ(State(3, 0), std::vector<int>{piece});
    EXPECT_THAT(Unlocks(), ElementsAre("Pack 3 3-0 4 1 level_complete free"));
    EXPECT_EQ(Game().lastClaimedPuzzle().Value, (PuzzleIndexData{3, 0}));

    // An ad that suspends the popup and a kill after it neither lose the piece nor claim it again.
    Game().ReplacePuzzlePieceReward(PuzzleIndexData{3, 0}, piece);
    player->Pause();
    player->Resume();
    player->Wait(1);
    Kill();
    EXPECT_EQ(std::get<std::string>(stored[StateKey(3, 0)]), fmt::format(R"({{"items":[{}]}})", piece));
    Start();
    EXPECT_EQ(State(3, 0), std::vector<int>{piece});
}

TEST_F(PuzzlePopupTest, APieceWhoseViewIsGoneIsStillClaimedAndFliesFromNowhere) {
    Start();
    player->Tap("Brevanor MainMenu/PlayButton");
    player->Wait(1);
    The("Brevanor PuzzlePiece").Destroy();
    player->Frame();
    ASSERT_TRUE(Pickups().front().hasView());
    WinAndClaim();
    EXPECT_THAT(State(3, 0), SizeIs(1));
}

TEST_F(PuzzlePopupTest,
       ALevelStartedBehindTheIdleWorldKeepsItsObjectsWhenTheWorldClosesAndIsWonWithItsPiece) {
    StoreProgress(4, 4);
    Start();
    player->Tap("Brevanor MainMenu/PlayButton");
    player->Tap("Brevanor GameUi/IdleWorldButton/Button");
    player->Until("Islands/Island-1");
    // As a skip bought over the world once did.
    LevelService::StartNextLevel();
    player->Wait(1);
    player->Tap("IdleUi/CloseButton");
    player->Until("Brevanor GameUi/PauseButton");
    const auto levelViews =
        Game()
            .GetGroup(GameMatcher::AllOf(GameMatcher::CleanUpWithLevel(), GameMatcher::View()))
            .GetEntities();
    ASSERT_THAT(Pickups(), SizeIs(1));
    for (const GameEntity entity : levelViews) {
        EXPECT_TRUE(entity.view().Value) << entity.asset().Value << " went with the world";
    }
    WinAndClaim();
    EXPECT_THAT(State(3, 0), SizeIs(1));
}

TEST_F(PuzzlePopupTest, ContinueLeadsToTheLevelCompletePopupItStoodInFor) {
    Start();
    player->Tap("Brevanor MainMenu/PlayButton");
    WinAndClaim();
    player->Until(CompletePopup);
    GoOn();
    EXPECT_EQ(LevelService::CompletedLevels(), 1);
}

TEST_F(PuzzlePopupTest, ABoxPieceOfferedOverTheWinsPopupLeavesTheWinItsWayOn) {
    // The gumball machine, reached while the won level's piece is shown, sets the box flag for its own piece.
    Start();
    player->Tap("Brevanor MainMenu/PlayButton");
    Drive::Solve(*player);
    player->Until(Popup);
    player->Wait(1);
    const std::vector<int> won = State(3, 0);
    ASSERT_TRUE(PuzzleService::OfferBoxPiece("minigame_gumball", "free"));
    const PuzzlePieceRewardComponent box = Game().puzzlePieceReward();
    ViewGameContextExtension::CreateGamePopup(Game(), Popup, true);
    for (int popup = 0; popup < 2; ++popup) {
        player->Tap("PuzzlePopup/ContinueButton");
        player->Wait(1);
    }
    player->Gone(Popup);
    EXPECT_THAT(won, SizeIs(1));
    EXPECT_THAT(State(box.Value.PackIndex, box.Value.PuzzleIndex), Contains(box.Piece))
        << "the box's piece too";
    player->Until(CompletePopup);
    GoOn();
    EXPECT_EQ(LevelService::CompletedLevels(), 1);
}

TEST_F(PuzzlePopupTest, OnlyANormalLevelCarriesAPiece) {
    Start();
    ASSERT_THAT(Pickups(), SizeIs(1));
    // A challenge of either kind is built with the offer still pending.
    Game().ReplaceLevelType(LevelTypes::Challenge);
    Game().ReplaceCurrentLevel(0);
    player->Frame();
    Game().ReplaceLevelType(LevelTypes::Normal);
    Game().ReplaceChallengeRemainingMoves(5);
    player->Frame();
    EXPECT_THAT(Pickups(), SizeIs(1));
}

TEST_F(PuzzlePopupTest, TheLastPieceOfAPackPaysItsCoinsAndItsSkin) {
    Configure("Brevanor SkinsConfig", Shipped("config/Brevanor SkinsConfig.json"));
    rewardSkins[3] = "ThemePopcorn";
    stored[StateKey(3, 0)] = R"({"items":[0,1,3]})";
    Start();
    const int coins = Game().currency().Value;
    player->Tap("Brevanor MainMenu/PlayButton");
    Drive::Solve(*player);
    player->Until(Popup);
    player->Frame();
    EXPECT_TRUE(Puzzle(3, 0).isPuzzleCompleted());
    EXPECT_EQ(State(3, 0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(Drive::IsShown("PuzzlePopup/OpenButton")) << "no piece is left to offer";
    player->Tap("PuzzlePopup/ContinueButton");
    player->Until("PuzzleCollectionCompletePopup");
    EXPECT_EQ(Game().currency().Value, coins + 40) << "paid once, at the latest when the popup went";
    EXPECT_EQ(Game().GetEntityWithSkinId("puzzle-skin-3"), GameEntity())
        << "the fixture's packs give no skin";
}

TEST_F(PuzzlePopupTest, APieceThatIsOwnedAlreadyIsNeitherAddedNorTracked) {
    stored[StateKey(3, 0)] = R"({"items":[0,1,2,3]})";
    Start();
    // A reward box that hands over a piece of a full puzzle.
    Game().ReplacePuzzlePieceReward(PuzzleIndexData{3, 0}, 2);
    Game().ReplacePuzzlePieceUnlockTracking("gift_box", "rewarded");
    Game().isPuzzlePieceReady(true);
    Game().isPuzzleSkipLevelComplete(true);
    const int coins = Game().currency().Value;
    ViewGameContextExtension::CreateGamePopup(Game(), Popup);
    player->Until(Popup);
    player->Wait(3);
    EXPECT_EQ(State(3, 0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_THAT(Unlocks(), IsEmpty());
    player->Tap("PuzzlePopup/ContinueButton");
    player->Gone(Popup);
    player->Wait(1);
    EXPECT_FALSE(Drive::IsShown(CompletePopup)) << "a box piece leads to no level-complete popup";
    EXPECT_EQ(Game().currency().Value, coins);
}

TEST_F(PuzzlePopupTest, AVideoAddsOneMorePieceOfTheSamePuzzle) {
    config["PuzzleUnlockSequence"] = "1-0";
    Start();
    player->Tap("Brevanor MainMenu/PlayButton");
    Drive::Solve(*player);
    player->Until(Popup);
    // Pressed after Continue has come in, which goes again while the second piece flies in.
    player->Wait(5);
    ASSERT_TRUE(Drive::IsShown("PuzzlePopup/ContinueButton"));
    player->Tap("PuzzlePopup/OpenButton");
    WatchVideo();
    player->Wait(0.5);
    EXPECT_FALSE(Drive::IsShown("PuzzlePopup/ContinueButton")) << "no blank button while the piece flies in";
    player->Wait(4);
    EXPECT_THAT(State(1, 0), SizeIs(2));
    EXPECT_THAT(Unlocks(),
                ElementsAre("Pack 1 1-0 9 1 level_complete free", "Pack 1 1-0 9 2 level_complete reward"));
    EXPECT_FALSE(Drive::IsShown("PuzzlePopup/OpenButton")) << "one more piece at most";
    player->Tap("PuzzlePopup/ContinueButton");
    player->Until(CompletePopup);
}

TEST_F(PuzzlePopupTest, AKillBeforeThePackPopupStillGivesThePacksSkin) {
    Configure("Brevanor SkinsConfig", Shipped("config/Brevanor SkinsConfig.json"));
    rewardSkins[3] = "ThemePopcorn";
    stored[StateKey(3, 0)] = R"({"items":[0,1,3]})";
    Start();
    const std::string theme = Game().GetEntityWithSkinSelected("Theme").skinSelected().Id;
    ASSERT_FALSE(Game().GetEntityWithSkinId("ThemePopcorn").isSkinUnlocked());
    player->Tap("Brevanor MainMenu/PlayButton");
    Drive::Solve(*player);
    player->Until(Popup);
    player->Frame();
    Kill();

    Start();
    EXPECT_TRUE(Puzzle(3, 0).isPuzzleCompleted());
    EXPECT_TRUE(Game().GetEntityWithSkinId("ThemePopcorn").isSkinUnlocked()) << "unlocked at the next start";
    EXPECT_EQ(Game().GetEntityWithSkinSelected("Theme").skinSelected().Id, theme)
        << "but not chosen for the player";
    Kill();
    Start();
    EXPECT_TRUE(Game().GetEntityWithSkinId("ThemePopcorn").isSkinUnlocked()) << "and kept";
}

TEST_F(PuzzlePopupTest, TheCardHoldsTheRowsThatItShowsUnderThePictureWithoutAnEmptyBand) {
    // Four-piece pictures of the shipped size, a puzzle of its own for each case; pack 4 is the museum's,
    // which offers no second piece.
    pattern = "puzzles/pieces/beach-four-pattern";
    const struct {
        const char* What;
        bool IsViewed;
        PuzzleIndexData Puzzle;
        const char* State;
        std::vector<std::string> Rows;
    } cases[] = {
        {"a piece with more to win", false, {0, 0}, R"({"items":[]})", {"OpenButton", "ContinueButton"}},
        {"the last piece", false, {0, 1}, R"({"items":[0,1,3]})", {"RewardCanvas", "ContinueButton"}},
        {"a museum piece", false, {4, 0}, R"({"items":[]})", {"ContinueButton"}},
        // Viewed, the coins are what finishing pays, which their caption says; a won sum needs none.
        {"viewing a puzzle to finish",
         true,
         {0, 2},
         R"({"items":[0]})",
         {"RewardCanvas/Caption", "RewardCanvas"}},
        {"viewing a finished puzzle", true, {0, 3}, R"({"items":[0,1,2,3]})", {}},
    };
    for (const auto& [what, isViewed, puzzle, state, rows] : cases) {
        SCOPED_TRACE(what);
        stored[StateKey(puzzle.PackIndex, puzzle.PuzzleIndex)] = state;
        Start();
        if (isViewed) {
            ViewGameContextExtension::CreateGamePopup(Game(), Popup).ReplaceSelectedPuzzle(puzzle);
        } else {
            // As a reward box hands over the piece that completes the state, or the first.
            Game().ReplacePuzzlePieceReward(puzzle, what == std::string_view("the last piece") ? 2 : 0);
            Game().ReplacePuzzlePieceUnlockTracking("gift_box", "rewarded");
            Game().isPuzzleSkipLevelComplete(true);
            ViewGameContextExtension::CreateGamePopup(Game(), Popup);
        }
        player->Until(Popup);
        player->Wait(6);
        const engine::Rect picture = Drive::WindowRect(player->Until("PuzzlePopup/Picture/PatternParent"));
        ASSERT_GT(picture.Height(), 0);
        // What stands under the picture, down to the card's edge, each close to the one above it.
        const float most = 0.15F * picture.Height();
        float above = picture.Max.y;
        for (const std::string& row : rows) {
            engine::GameObject* const shown = Drive::FindShown("PuzzlePopup/" + row);
            ASSERT_NE(shown, nullptr) << row;
            const engine::Rect rect = Drive::WindowRect(*shown);
            EXPECT_GE(rect.Min.y, above) << row << " overlaps what is above it";
            EXPECT_LE(rect.Min.y, above + most) << row << " leaves a band above it";
            above = rect.Max.y;
        }
        for (const char* row : {"OpenButton", "RewardCanvas", "RewardCanvas/Caption", "ContinueButton"}) {
            EXPECT_EQ(Drive::IsShown(fmt::format("PuzzlePopup/{}", row)), std::ranges::count(rows, row) == 1)
                << row;
        }
        const float cardEdge = Drive::WindowRect(player->Until("PuzzlePopup/Card")).Max.y;
        EXPECT_GE(cardEdge, above);
        EXPECT_LE(cardEdge, above + most) << "an empty band at the card's foot";
        Kill();
    }
}

TEST_F(PuzzlePopupTest, AFinishedMuseumPicturesGoldFrameMeetsTheBoardsRoundedCornersWithNoSkyBetween) {
    // The shipped museum pictures are framed in gold over a sky, which showed as a sliver at the corners
    // where the frame was rounded more than the board that cuts it.
    pattern = "puzzles/pieces/rainbow-pattern";
    picture = "puzzles/pictures/rainbow";
    stored[StateKey(4, 0)] = R"({"items":[0,1,2,3]})";
    Start();
    ViewGameContextExtension::CreateGamePopup(Game(), Popup).ReplaceSelectedPuzzle(PuzzleIndexData{4, 0});
    player->Until(Popup);
    // Past the shine of a finished picture.
    player->Wait(4);
    const engine::Rect board = Drive::WindowRect(player->Until("PuzzlePopup/Picture/PatternParent/Mask"));
    const engine::Picture frame = player->Pixels();
    // Along each corner's diagonal, from the board's edge to well inside the frame: the sky is bluer than
    // it is red, the gold, the card and the board's shadow are not.
    constexpr int FrameDepth = 12;
    int sky = 0;
    for (const auto [x, y, dx, dy] :
         {std::array{std::ceil(board.Min.x), std::ceil(board.Min.y), 1.0F, 1.0F},
          {std::floor(board.Max.x) - 1, std::ceil(board.Min.y), -1.0F, 1.0F},
          {std::ceil(board.Min.x), std::floor(board.Max.y) - 1, 1.0F, -1.0F},
          {std::floor(board.Max.x) - 1, std::floor(board.Max.y) - 1, -1.0F, -1.0F}}) {
        for (int step = 0; step < FrameDepth; ++step) {
            const auto at = static_cast<std::size_t>(
                (static_cast<int>(y + dy * step) * frame.Width + static_cast<int>(x + dx * step)) * 4);
            sky += int(frame.Pixels.at(at + 2) > frame.Pixels.at(at) + 10);
        }
    }
    EXPECT_EQ(sky, 0) << "sky between the frame and the board's corners";
}

// --- The browsers ---

class PuzzleScreensTest : public PuzzlePopupTest {
protected:
    /// The tiles that a finger could press, each a button of that name.
    static std::size_t Tappable(std::string_view name) {
        return std::ranges::count_if(Drive::AllTappable(),
                                     [name](engine::GameObject* object) { return object->Name() == name; });
    }
};

TEST_F(PuzzleScreensTest, TheNewBrowserOpensAPackAndAPuzzleToView) {
    config["EnableNewPuzzleUi"] = true;
    stored[StateKey(0, 1)] = R"({"items":[0,1,2,3]})";
    for (const bool museum : {false, true}) {
        config["EnableWeekendMuseum"] = museum;
        packs[4] = {4};
        Start();
        player->Tap("Brevanor MainMenu/PlayButton");
        player->Tap("PuzzleButton");
        player->Until("AllPuzzlesScreen");
        player->Wait(1);
        EXPECT_EQ(Tappable("Button"), museum ? 5U : 4U) << "the museum's pack only while it is on";
        Kill();
    }
    Start();
    player->Tap("Brevanor MainMenu/PlayButton");
    player->Tap("PuzzleButton");
    player->Tap("AllPuzzlesScreen/Button");
    player->Until("PuzzlesCollectionScreen");
    player->Wait(1);
    EXPECT_EQ(Drive::TextOf("PuzzlesCollectionScreen/Title"), "Pack 0");
    player->Wait(1);
    EXPECT_EQ(Tappable("SinglePuzzleUi"), 4U);
    // The finished puzzle 0-1 shows whole, with its name, and only its close button works.
    player->Tap("PuzzlesCollectionScreen/SinglePuzzleUi");
    player->Until("PuzzlePopup");
    player->Wait(1);
    EXPECT_EQ(Drive::TextOf("PuzzlePopup/PuzzleTitle"), "0-0");
    EXPECT_FALSE(Drive::FindTappable("PuzzlePopup/ContinueButton"));
    player->Tap("PuzzlePopup/CloseButton");
    player->Gone("PuzzlePopup");
    EXPECT_THAT(Unlocks(), IsEmpty()) << "viewing claims nothing";
    // The back key closes a viewed picture as its close button does, and only the picture.
    player->Tap("PuzzlesCollectionScreen/SinglePuzzleUi");
    player->Until("PuzzlePopup");
    player->Wait(1);
    player->Back();
    player->Gone("PuzzlePopup");
    EXPECT_TRUE(Drive::IsShown("PuzzlesCollectionScreen"));
    player->Back();
    player->Gone("PuzzlesCollectionScreen");
    player->Back();
    player->Gone("AllPuzzlesScreen");
}

TEST_F(PuzzleScreensTest, TheOldBrowserShowsEachPackAsARowOfTiles) {
    pattern = "puzzles/pieces/beach-four-pattern";
    stored[StateKey(0, 1)] = R"({"items":[0,1,2,3]})";
    Start();
    player->Tap("Brevanor MainMenu/PlayButton");
    player->Tap("PuzzleButton");
    player->Until("PuzzlesScreen");
    player->Wait(1);
    EXPECT_GE(Tappable("PuzzleUi"), 4U);
    // The first pack's pictures stand apart within its card, and the finished one shows whole.
    engine::GameObject& pack = player->Until("PuzzlesScreen/PuzzleUiView");
    const engine::Rect card = Drive::WindowRect(*pack.Find("Back"));
    std::vector<engine::Rect> pictures;
    for (const engine::Transform* tile : pack.Find("Tiles")->transform().Children()) {
        pictures.push_back(Drive::WindowRect(*tile->gameObject().Find("PatternParent")));
        EXPECT_TRUE(card.Contains(pictures.back().Min) && card.Contains(pictures.back().Max));
        for (std::size_t other = 0; other + 1 < pictures.size(); ++other) {
            EXPECT_TRUE(pictures[other].Intersection(pictures.back()).IsEmpty()) << pictures.size() - 1;
        }
    }
    ASSERT_THAT(pictures, SizeIs(4));
    EXPECT_TRUE(pack.Find("Tiles")
                    ->transform()
                    .Children()[1]
                    ->gameObject()
                    .Find("CompleteImage")
                    ->GetComponent<engine::Image>()
                    ->Enabled());
    player->Tap("PuzzlesScreen/PuzzleUi");
    player->Until("PuzzlePopup");
    player->Wait(1);
    EXPECT_TRUE(Drive::FindTappable("PuzzlePopup/CloseButton"));
}

TEST_F(PuzzleScreensTest, TheButtonHidesWhileThePuzzlesAreOff) {
    config["PuzzleFeatureEnabled"] = false;
    Start();
    player->Tap("Brevanor MainMenu/PlayButton");
    player->Wait(1);
    EXPECT_FALSE(Drive::IsShown("PuzzleButton"));
}

} // namespace
} // namespace Tolvane
