// The puzzle as a module that is activated and torn down.
#include "app/games/GameSwitcherService.h"
#include "game/PuzzleTest.h"

using namespace Tolvane;

namespace {

using GameModuleTest = PuzzleTest;

TEST_F(GameModuleTest, ASecondActivationInMidPourStartsAfreshBehindTheMenuWithTheSameProvider) {
    LaunchToLevel();
    // Kept for comparison: the provider must survive the switch, while the balls, the tutorial
    // view and the pour do not.
    const auto provider = Game().levelProvider().Value;
    PullAndSettle({1});
    Play("pull 2");
    ASSERT_TRUE(player->RunUntil([] { return Count().first > 0; }));

    // The game switches to itself in mid-pour, so anything that the teardown forgets would show up
    // twice below.
    GameSwitcherService::Instance().SwitchGame("Brevanor");
    Play("until \"Brevanor MainMenu\"\nwait 1");
    EXPECT_TRUE(Game().isGamePause());
    EXPECT_EQ(Game().levelProvider().Value, provider);
    EXPECT_EQ(All("Brevanor Ball").size(), 4U);
    EXPECT_EQ(All("Brevanor TutorialView").size(), 1U);
    EXPECT_THAT(All("Fake Ball"), testing::IsEmpty());

    // Solving the level shows that the second activation can be played and not just displayed.
    Play("tap PlayButton\nsolve");
    EXPECT_EQ(Outcome(), "won");
}

} // namespace
