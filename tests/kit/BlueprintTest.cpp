// The drawing kit: pouring, numbering, the flaws that it finds, and the running order.
#include "levels/kit/Blueprint.h"
#include "engine/core/Error.h"
#include "levels/kit/LevelSet.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

namespace Tolvane::Workshop {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A jar with coloured balls on a pin at y = 0, after a change.
Layout Jar(const std::function<void(Blueprint&)>& change, int seed = 1) {
    // The vessel is given as its right half: walls at x = 8 from y = -8 up to 10, narrowing to a
    // neck at x = 3. Pin 1 at y = 0 closes the chamber above it. Many of the numbers in the tests
    // below are measured from these.
    Blueprint level;
    level.Vessel({{3, -30}, {3, -13}, {8, -8}, {8, 10}});
    level.CupBelow({0, -30});
    level.PinAcross(1, {0, 0}, Right);
    level.Fill(Coloured, {0, 6}, 30);
    // The change comes after the jar's own pin and fill but before Finish, so a test can add
    // things to a jar whose balls were asked for already, or turn the whole drawing with Flip.
    change(level);
    Random random(seed);
    return level.Finish(random);
}

// The bomb is added after the fill was asked for, yet the balls must leave room for it. So a fill
// cannot be settled at the call; it has to take account of what is drawn later.
TEST(Blueprint, PoursFromTheBottomOfAChamberAndAroundWhatIsInIt) {
    const Layout layout = Jar([](Blueprint& level) { level.Bomb({3, 2.1F}); });

    EXPECT_THAT(FindFlaws(layout), testing::IsEmpty());
    // Going around the bomb must not cost a ball: all 30 that Jar asks for are there. The loop
    // below would also pass on an empty list, so the count is asserted first.
    ASSERT_EQ(layout.Balls.size(), 30U);
    for (const BallLayout& ball : layout.Balls) {
        // The fill point is at y = 6, yet the centres must lie between 1 and 4.5: the heap stands
        // on the pin at y = 0 and does not gather round the point. The limit of 7 in x keeps it
        // clear of the walls at 8.
        EXPECT_GT(ball.Centre.y, 1);
        EXPECT_LT(ball.Centre.y, 4.5);
        EXPECT_LT(std::abs(ball.Centre.x), 7);
    }
}

// Grey balls carry a colour in the layout too, while IsColoured is false. Six seeds are tried,
// since the seed given to Finish is what differs from run to run.
TEST(Blueprint, PaintsEachGreyBatchTheColourOfTheBallsThatMeetIt) {
    for (int seed = 1; seed <= 6; ++seed) {
        const Layout layout = Jar(
            [](Blueprint& level) {
                // This pin makes a second chamber between y = -6 and 0 for the 24 grey balls. The
                // lone ball at y = -20 lies in the neck below both pins.
                level.PinAcross(2, {0, -6}, Left);
                level.Fill(Grey, {0, -3}, 24);
                level.Ball(Grey, {0, -20});
            },
            seed);
        // An array has an order, which std::set needs for its elements. Alpha is left out of the
        // comparison.
        const auto rgb = [](const BallLayout& ball) {
            return std::array{ball.Colour.r, ball.Colour.g, ball.Colour.b};
        };
        std::set<std::array<float, 3>> greyColours;
        // Starting from infinity, the first coloured ball sets the value. The bottom colours need
        // a second loop, because the lowest height is known only after the first.
        float lowestColoured = INFINITY;
        for (const BallLayout& ball : layout.Balls) {
            if (ball.IsColoured) {
                lowestColoured = std::min(lowestColoured, ball.Centre.y);
            } else {
                greyColours.insert(rgb(ball));
            }
        }
        std::set<std::array<float, 3>> bottomColours;
        for (const BallLayout& ball : layout.Balls) {
            // The bottom of the heap is taken as the balls whose centres lie less than one radius
            // above the lowest centre.
            if (ball.IsColoured && ball.Centre.y < lowestColoured + BallRadius) {
                bottomColours.insert(rgb(ball));
            }
        }
        // The pool on the lower pin meets the bottom of the coloured heap, and the lone ball meets the pool.
        ASSERT_EQ(greyColours.size(), 1U) << seed;
        // Reading the first element relies on the assertion above, which stops the test if the set
        // is empty.
        EXPECT_TRUE(bottomColours.contains(*greyColours.begin())) << seed;
    }
}

// The pin that stays is drawn before pin 2 but gets the number after it: the steps of the solution
// take 1 and 2, and it takes 3.
TEST(Blueprint, NumbersTheSolutionFirstAndHintsOnlyAtThat) {
    const std::string file = ToJson(Jar([](Blueprint& level) {
        level.PinAcross(Stays, {0, -9}, Right);
        level.PinAcross(2, {0, -5}, Left);
        level.Flip();
    }));

    // Flip swaps the sides. Pin 2 was drawn to the left, so it now runs from the wall at x = -8
    // across to the other wall and 2.5 past it, to 10.5.
    EXPECT_THAT(file, HasSubstr(R"({"Id":2,"Points":[{"x":-8,"y":-5},{"x":10.5,"y":-5}]},{"Id":3,)"));
    // The list closes after two entries, so pin 3 has no hint. Each hint is 4 long and points away
    // from the jar: pin 1 was drawn to the right and, once flipped, leaves by the left from -11.7
    // to -15.7.
    EXPECT_THAT(file, HasSubstr(R"("TutorialData":[{"Points":[{"x":-11.7,"y":0},{"x":-15.7,"y":0}]},)"
                                R"({"Points":[{"x":11.7,"y":-5},{"x":15.7,"y":-5}]}],)"));
}

// These throw while the level is being drawn or finished, unlike the flaws of the next test, which
// come back as a list for a layout that could be made.
TEST(Blueprint, RefusesWhatCannotBeDrawn) {
    // At y = -4 the point lies below pin 1, and nothing closes the neck beneath it.
    EXPECT_THAT([] { Jar([](Blueprint& level) {
                         level.Fill(Grey, {0, -4}, 10);
                     }); },
                ThrowsMessage<engine::Error>(HasSubstr("leaks")));
    // The chamber above pin 1 is 16 wide and its walls end at y = 10. It already has to hold the
    // jar's own 30 balls.
    EXPECT_THAT([] { Jar([](Blueprint& level) {
                         level.Fill(Grey, {0, 7}, 200);
                     }); },
                ThrowsMessage<engine::Error>(HasSubstr("of 200 balls fit")));
    // The walls end at y = 10, so a pin at y = 20 meets none on either side.
    EXPECT_THAT([] { Jar([](Blueprint& level) {
                         level.PinAcross(2, {0, 20}, Left);
                     }); },
                ThrowsMessage<engine::Error>(HasSubstr("lacks a wall")));
}

TEST(Blueprint, FindsFlaws) {
    const std::pair<std::string, std::function<void(Blueprint&)>> cases[] = {
        {"overlaps a wall or a pin",
         [](Blueprint& level) {
             // Centred 1 below the line of pin 1, the bomb reaches into the pin.
             level.Bomb({0, -1});
         }},
        {"could mean another pin",
         [](Blueprint& level) {
             // Both pins leave on the right and lie 2 apart in height, too close for a tap to tell
             // them apart.
             level.PinAcross(2, {0, -2}, Right);
         }},
        {"pin 2 is numbered as step 3",
         [](Blueprint& level) {
             // Step 2 is left out, so the pin drawn as step 3 is the second one and gets number 2.
             level.PinAcross(3, {0, -5}, Left);
         }},
        {"(11.7, 0.0) overlaps a wall",
         [](Blueprint& level) {
             // The point (11.7, 0) is where pin 1's hint begins, as in the numbering test but not
             // mirrored. The wall at x = 12 passes just beside it.
             level.Wall({{12, -5}, {12, 5}});
         }},
    };
    for (const auto& [flaw, change] : cases) {
        // Contains lets a drawing have other flaws beside the one named.
        EXPECT_THAT(FindFlaws(Jar(change)), Contains(HasSubstr(flaw)));
    }
}

TEST(RunningOrder, NamesLevelsByPositionAndABadLineByItsNumber) {
    std::istringstream good("# Easy\nRain 2 7\n\nTwins 0 1 # a remark\n");
    EXPECT_THAT(ReadRunningOrder(good), testing::ElementsAre(testing::FieldsAre("Level001", "Rain", 2, 7),
                                                             testing::FieldsAre("Level002", "Twins", 0, 1)));

    // The second line lacks its last number.
    std::istringstream bad("Rain 2 7\nTwins 0\n");
    EXPECT_THAT([&] { ReadRunningOrder(bad); }, ThrowsMessage<engine::Error>(HasSubstr("Line 2")));
}

// First, Recoloured and Again differ only in their last number, so they share walls and pins. The
// message for Again names Recoloured as well, so a level that was left out is still compared with
// later ones.
TEST(LevelSet, LeavesOutALevelThatRepeatsTheWallsAndPinsOfAnotherAndNamesEach) {
    const std::filesystem::path assets = std::filesystem::temp_directory_path() / "brevanor-level-set-test";
    const std::vector<Recipe> recipes{{"First", "Keepsake", 0, 1},
                                      {"Other", "Keepsake", 1, 1},
                                      {"Recoloured", "Keepsake", 0, 2},
                                      {"Again", "Keepsake", 0, 3}};
    EXPECT_THAT(
        WriteLevels(recipes, assets),
        testing::ElementsAre("Recoloured has the walls and pins of First (100 % of the walls, 100 % of "
                             "the pins)",
                             "Again has the walls and pins of First (100 % of the walls, 100 % of the "
                             "pins), Recoloured (100 % of the walls, 100 % of the pins)"));
    EXPECT_TRUE(std::filesystem::exists(assets / "BrevanorLevels/Other.json"));
    EXPECT_FALSE(std::filesystem::exists(assets / "BrevanorLevels/Recoloured.json"));
    // The checks above are EXPECTs, which let the test run on, so the folder is cleared even after
    // one of them fails.
    std::filesystem::remove_all(assets);
}

} // namespace
} // namespace Tolvane::Workshop
