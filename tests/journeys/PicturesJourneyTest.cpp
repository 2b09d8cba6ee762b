// The picture puzzles of the shipped game as a new player meets them: the pieces that levels give go to one
// picture until it is whole, so that the first picture is finished within the first hour of play.
#include "journeys/ShippedJourneyTest.h"
#include "levels/LevelService.h"
#include "model/values/PuzzlePack.h"

namespace Tolvane {
namespace {

/// Levels that a new player plays in about an hour.
constexpr int FirstHour = 60;

class PicturesJourneyTest : public ShippedJourneyTest {
protected:
    /// The first finished picture of the four packs (the museum's aside), or "none".
    static std::string FinishedPicture() {
        for (const GameEntity puzzle : Game().GetGroup(GameMatcher::PuzzleData())) {
            if (puzzle.puzzleIndex().PackIndex < 4 && puzzle.isPuzzleCompleted()) {
                return puzzle.puzzleData().Value->Name;
            }
        }
        return "none";
    }
};

TEST_F(PicturesJourneyTest, ANewPlayerFinishesTheFirstPictureWithinTheFirstHour) {
    LaunchToLevel();
    while (FinishedPicture() == "none" && LevelService::CompletedLevels() < FirstHour) {
        WinAndGoOn();
    }
    EXPECT_EQ(FinishedPicture(), "Beach") << "after " << LevelService::CompletedLevels() << " levels";
    EXPECT_LE(LevelService::CompletedLevels(), FirstHour);
}

} // namespace
} // namespace Tolvane
