// The hand that shows the way.
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Screen.h"
#include "game/PuzzleTest.h"

#include <algorithm>

using namespace Tolvane;

namespace {

class TutorialTest : public PuzzleTest {
protected:
    /// The number of the hint line that is shown, or -1.
    static int ShownLine() {
        for (int line = 0; Game().hasBrevanorTutorialDrag() && line < std::ssize(Level().TutorialData);
             ++line) {
            if (Game().brevanorTutorialDrag().Value[0] ==
                engine::Vec2(Level().TutorialData[line].Points[0])) {
                return line;
            }
        }
        EXPECT_FALSE(Game().hasBrevanorTutorialDrag());
        return -1;
    }

    static engine::GameObject& Hand() { return *The("Brevanor TutorialView").Find("Hand"); }

    /// How many pixels of the hand's picture lie beyond a side of the screen, while it is seen.
    static float PixelsOffScreen() {
        const auto& hand = Hand().RequireComponent<engine::SpriteRenderer>();
        // A hand that is inactive or fully transparent cannot be cut off; one that is still fading
        // counts in full.
        if (!Hand().ActiveInHierarchy() || hand.GetColor().a == 0) {
            return 0;
        }
        const auto& camera = The("Brevanor Camera").RequireComponent<engine::Camera>();
        const engine::Transform& transform = Hand().transform();
        const float width = hand.CurrentSprite()->Size().x / hand.PixelsPerUnit * transform.LocalScale().x;
        const engine::Vec3 pivot = transform.Position();
        // Pivot.x is a fraction of the width: with a pivot of 0.25 and a width of 2, the left side
        // lies 0.5 before the position.
        const float left = pivot.x - hand.Pivot.x * width;
        const float sides[] = {camera.WorldToScreenPoint({left, pivot.y, pivot.z}).x,
                               camera.WorldToScreenPoint({left + width, pivot.y, pivot.z}).x};
        // A negative scale makes the width negative and swaps the sides, so they are sorted here.
        // minmax returns references, which is why the values sit in an array: temporaries would be
        // gone by the next line.
        const auto [low, high] = std::minmax(sides[0], sides[1]);
        // On a screen 540 wide, sides at -6 and 80 give 6; with both sides inside, the two
        // differences are not positive and the result is 0.
        return std::max({-low, high - engine::Screen::Width(), 0.0F});
    }
};

TEST_F(TutorialTest, TheHandDragsAlongEachLineInTurnUntilAWrongPinIsPulled) {
    Open("TwoPins");
    const std::vector<engine::Vec3> line = Level().TutorialData[0].Points;
    const auto isSeenAt = [](engine::Vec3 point) {
        return std::abs(Hand().transform().LocalPosition().x - point.x) < 0.05F &&
               Hand().GetComponent<engine::SpriteRenderer>()->GetColor().a > 0.5F;
    };
    // Going through both ends twice proves that the drag repeats, as each wait goes on from where
    // the last one ended.
    for (const engine::Vec3 point : {line[0], line[1], line[0], line[1]}) {
        EXPECT_TRUE(player->RunUntil([&] { return isSeenAt(point); }, 3));
    }
    Play("pull 1");
    EXPECT_EQ(ShownLine(), 1);
    Play("pull 2\nwait 0.2");
    EXPECT_EQ(ShownLine(), -1);
    EXPECT_FALSE(Hand().ActiveSelf());

    StartLevel(0);
    EXPECT_EQ(ShownLine(), 0);
    // Here the second pin goes first, and pulling the right one afterwards does not bring the hand
    // back.
    Play("pull 2\npull 1");
    EXPECT_EQ(ShownLine(), -1);
}

TEST_F(TutorialTest, TheHandStaysWholeOnTheScreenWhereItsPinIsNearTheSide) {
    // Both lines of this level drag from a ring at the side of the view outwards.
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {768, 1024}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        // The size has to be set before Open, and the Quit at the end of the loop lets the next
        // size begin with a fresh launch.
        options.Width = width;
        options.Height = height;
        Open("Long");
        for (const int line : {0, 1}) {
            ASSERT_EQ(ShownLine(), line);
            float worst = 0;
            // The condition can never hold, because worst starts at 0 and only grows. That makes
            // the wait last its full 4 seconds, taking a measurement at each check, so its result
            // is ignored.
            player->RunUntil([&] { return (worst = std::max(worst, PixelsOffScreen())) < 0; }, 4);
            EXPECT_EQ(worst, 0) << "line " << line;
            Play("pull " + std::to_string(line + 1));
        }
        Quit();
    }
}

TEST_F(TutorialTest, ALevelWithoutLinesDoesNotKeepThoseOfTheLastOne) {
    UseLevels({"TwoPins", "BombOverCup"});
    LaunchToLevel();
    ASSERT_EQ(ShownLine(), 0);
    StartLevel(1);
    // ShownLine could only return -1 for a level without lines, so the drag itself is checked.
    EXPECT_FALSE(Game().hasBrevanorTutorialDrag());
}

TEST_F(TutorialTest, AfterTheTutorialOnlyATakenHintShowsTheHand) {
    LaunchToLevel();
    StartLevel(2);
    EXPECT_EQ(Prefs().GetInt("Brevanor.TutorialComplete", 0), 0);
    StartLevel(3);
    StartLevel(4);
    EXPECT_EQ(ShownLine(), -1);
    EXPECT_EQ(Prefs().GetInt("Brevanor.TutorialComplete", 0), 1);
    // The event is sent once, although more than one level has been started since the tutorial
    // began.
    EXPECT_EQ(Events("firebase", "tutorial_complete").size(), 1U);

    Game().ReplaceLevelHint(4);
    StartLevel(4);
    EXPECT_EQ(ShownLine(), 0);
}

} // namespace
