// The idle world on screen, played through real taps: opening and leaving it, the camera, the areas and
// their badges, and building from the panel.
#include "drive/Sight.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Error.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "idle/IdleService.h"
#include "idle/areas/IdleAreaView.h"
#include "idle/build/IdleBuildUiView.h"
#include "idle/structures/IdleBuildingView.h"
#include "levels/FlowTest.h"
#include "model/config/IdleConfig.h"

namespace Tolvane {
namespace {

using namespace testing;

// Tests that open the world on their own wait for OpenButton or tap it; the others go through
// OpenWorld.
constexpr const char* OpenButton = "Brevanor MainMenu/IdleWorldButton/Button";
// Object names count from one while the entities' indexes count from zero, so this area is (0, 0)
// in the model and its "Building 1" is (0, 0, 0).
constexpr const char* FirstArea = "Islands/Island-1/Area 1";
// The row is found by its place in the panel and not by its area, so what it buys depends on the
// area that is selected when it is tapped. A test therefore taps an area first.
constexpr const char* FirstBuy = "IdleBuildUi/Panel/Items/Content/IdleBuildingUi/Buy";
constexpr const char* DecorationBuy = "IdleBuildUi/Panel/Items/Content/IdleDecorationUi/Buy";

/// The shipped world, far enough into the game for it to open.
class IdleViewsTest : public FlowTest {
protected:
    // These are starting values for the next launch. A test that needs another progress or balance
    // overwrites them before it launches, since a running game has already read them.
    IdleViewsTest() {
        StoreProgress(6, 6);
        stored["Game.Currency"] = std::int64_t{500};
    }

    // Waits until the first area is on screen and then one second more, so that what moves at the
    // opening has come to rest. A test that looks at the first frame must not use it, and after a
    // Quit it can be called again for a fresh launch.
    void OpenWorld() {
        LaunchToMenu();
        Play(fmt::format("tap \"{}\"", OpenButton));
        player->Until(FirstArea);
        Play("wait 1");
    }
    // The default wait lets a tap's animations finish. Tests pass a shorter one to look at a state
    // that soon passes, such as a toast or a flight, and a longer one to let a whole flight go by.
    void Tap(std::string_view name, float wait = 1.2F) {
        Play(fmt::format("tap \"{}\"\nwait {}", name, wait));
    }

    /// An object anywhere, shown or not, by a path that may skip levels.
    static engine::GameObject& Object(std::string_view path) {
        // The search starts from the roots of the current scene at each call, so a reference kept
        // from before a Quit must be looked up again. A missing path throws with its name, which
        // ends the test with a readable message and not with a null dereference.
        engine::GameObject* const found = engine::FindAmong(engine::Scene::Current().Roots(), path);
        if (!found) {
            throw engine::Error("There is no {}", path);
        }
        return *found;
    }
    // Looked up afresh at each use, because a relaunch in the middle of a test builds new
    // entities.
    static GameEntity FirstBuilding() { return Game().GetEntityWithIdleBuilding(0, 0, 0); }
    static engine::Vec3 Camera() { return Object("World Camera").transform().Position(); }
    // Tells whether the build panel is up: 0 when it stands on the screen,
    // IdleBuildUiView::HiddenPivot when it is down. The panel object can be found in both states,
    // so its mere presence proves nothing.
    static float PanelPivot() { return Object("IdleBuildUi/Panel").rectTransform().Pivot().y; }
    // Reads the text even of a label that is hidden or faded out. A test that cares whether the
    // player sees it has to check the visibility or the alpha as well.
    static std::string Shown(std::string_view label) {
        return Object(label).RequireComponent<engine::Text>().GetText();
    }
};

TEST_F(IdleViewsTest, TheButtonShowsFromTheLevelBeforeTheWorldOpensAndOpensOnlyBeforeAPull) {
    // Two neighbouring counts pin the threshold: after three completed levels the button is off,
    // after four it is on. Each count needs its own launch, as the progress is read from the
    // store.
    for (const auto& [completed, isShown] : {std::pair{3, false}, std::pair{4, true}}) {
        StoreProgress(completed, completed);
        LaunchToMenu();
        EXPECT_EQ(Object("Brevanor MainMenu/IdleWorldButton").ActiveSelf(), isShown) << completed;
        Quit();
    }
    // Six levels are enough to open the world from a level, so the pull that follows is the one
    // thing left that can keep the world shut.
    StoreProgress(6, 6);
    LaunchToLevel();
    Play("pull 1\nwait 0.5");
    Tap("Brevanor GameUi/IdleWorldButton/Button");
    EXPECT_FALSE(Game().isIdleWorld()) << "a pin was pulled in this level";
}

TEST_F(IdleViewsTest, TheLevelsControlsStepAsideForTheWorldsAndComeBackAsTheyWere) {
    StoreProgress(6, 6);
    LaunchToLevel();
    // Remembered before the world opens, because the rule is that the button returns to its
    // earlier state, whichever that was. Expecting it simply to be shown would hide a control
    // being switched on by mistake.
    const bool wasSkinButtonShown = Object("Brevanor GameUi/SkinButton").ActiveSelf();
    Tap("Brevanor GameUi/IdleWorldButton/Button");
    player->Until("IdleUi/CloseButton");
    // Only the world's own balance and close button are left at the top.
    for (const char* control : {"PauseButton", "RestartButton", "LevelText", "Hammers", "ChallengesButton"}) {
        EXPECT_FALSE(Drive::IsShown(fmt::format("Brevanor GameUi/{}", control))) << control;
    }
    Tap("IdleUi/CloseButton");
    // The pause button was hidden by the world, so its return marks the moment when the level's
    // controls are back and can be compared.
    player->Until("Brevanor GameUi/PauseButton");
    EXPECT_EQ(Object("Brevanor GameUi/SkinButton").ActiveSelf(), wasSkinButtonShown)
        << "a button that was not open yet stays hidden";
    EXPECT_FALSE(Object("Brevanor MainMenu").ActiveSelf()) << "the menu that was left before stays closed";
}

// The world is entered from a second attempt here, because the hint and skip buttons belong to the
// bottom bar, apart from the controls at the top that the test above covers.
TEST_F(IdleViewsTest, TheHintAndSkipOfARetriedLevelStepAsideForTheWorldAndComeBackWithTheLevel) {
    StoreProgress(6, 6);
    LaunchToLevel();
    // From the second attempt on, the bottom bar sells a hint and a skip; the world opens before a pull.
    Play("tap \"RestartButton\" \n until \"SkipButton\" \n wait 1");
    Tap("Brevanor GameUi/IdleWorldButton/Button");
    player->Until("IdleUi/CloseButton");
    for (const char* button : {"HintButton", "SkipButton"}) {
        EXPECT_FALSE(Drive::IsShown(fmt::format("Brevanor BottomUi/{}", button))) << button;
    }
    Tap("IdleUi/CloseButton");
    player->Until("Brevanor GameUi/PauseButton");
    Play("wait 1");
    // Asks for a button that can be tapped and not merely one that is drawn, so a bar that came
    // back under something else would fail.
    EXPECT_TRUE(Drive::FindTappable("SkipButton")) << "the level's bar comes back with the level";
}

TEST_F(IdleViewsTest, TheMenusClaimButtonStandsClearOfTheOtherButtonsAtEverySize) {
    // The claim button needs something to claim: a building at level 3 earns while the clock is
    // moved on by an hour below.
    stored["Game.Idle.Building.0-0-0.Level"] = std::int64_t{3};
    // The shapes are 9:16, a much taller 3:7 and a wide 3:4. The first element has to name
    // std::pair, since the list's type is deduced from it and the bare braces after it are
    // converted to that type.
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {768, 1024}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        options.Width = width;
        options.Height = height;
        LaunchToMenu();
        // The first building has earned its coins by then.
        player->MoveClock(3600);
        const engine::Rect claim =
            Drive::WindowRect(player->Until("Brevanor MainMenu/IdleWorldButton/Claim"));
        // A rectangle equals its intersection with the window exactly when it lies wholly inside,
        // so this one comparison covers all four edges. The other tests here use the same check
        // for signs and markers.
        EXPECT_TRUE(claim.Intersection({{0, 0}, {float(width), float(height)}}) == claim) << "on the screen";
        // The loop below skips buttons that are not shown. Requiring this one makes sure that at
        // least one real comparison takes place at every size.
        ASSERT_TRUE(Drive::IsShown("Brevanor MainMenu/SettingsButton"));
        for (const char* other :
             {"IdleWorldButton/Button", "SettingsButton", "RateButton", "PlayButton", "ChallengeButton"}) {
            if (engine::GameObject* const shown =
                    Drive::FindShown(fmt::format("Brevanor MainMenu/{}", other))) {
                EXPECT_TRUE(claim.Intersection(Drive::WindowRect(*shown)).IsEmpty()) << other;
            }
        }
        Quit();
    }
}

// The world is opened twice in one launch, because a selection or a camera target left in the
// model would show itself on the second visit.
TEST_F(IdleViewsTest, ClosingTheWorldAnyWayLeavesNothingSelectedForTheNextVisit) {
    OpenWorld();
    EXPECT_THAT(All("Islands/Island-3"), SizeIs(1));
    EXPECT_FALSE(Object("Brevanor MainMenu").ActiveSelf()) << "the menu steps aside";
    Tap(FirstArea);
    ASSERT_TRUE(Game().hasIdleAreaSelected());
    EXPECT_EQ(PanelPivot(), 0);

    // Closed by the model, as a tear-down does, and not by the button, which deselects first.
    Game().CreateEntity().isIdleCloseWorld(true);
    player->Gone(FirstArea);
    Play("wait 0.5");
    EXPECT_FALSE(Game().hasIdleAreaSelected());
    // A target that outlived the world would pull the camera away as soon as the world opened
    // again.
    EXPECT_FALSE(Game().hasIdleCameraTargetPosition());
    EXPECT_TRUE(Object("Brevanor MainMenu").ActiveSelf());

    Tap(OpenButton);
    player->Until(FirstArea);
    Play("wait 1");
    // With no area selected the panel has to start below the screen; it was up when the world was
    // closed.
    EXPECT_EQ(PanelPivot(), IdleBuildUiView::HiddenPivot);
}

TEST_F(IdleViewsTest, TheBackKeyLeavesTheWorldOnceAsTheCloseButtonDoes) {
    OpenWorld();
    Tap(FirstArea);
    // The second press comes right behind the first, while the world is already closing. It must
    // neither close it a second time nor disturb the menu that comes back, and the selected area
    // has to be let go on the way.
    Play("back\nback");
    player->Gone(FirstArea);
    Play("wait 0.5");
    EXPECT_FALSE(Game().hasIdleAreaSelected());
    EXPECT_TRUE(Object("Brevanor MainMenu").ActiveSelf());
    EXPECT_FALSE(Game().isIdleWorld());
}

TEST_F(IdleViewsTest, TheFirstBuildingIsBoughtFromThePanelAndShownWhenTheFlightEnds) {
    OpenWorld();
    Tap(FirstArea);
    // The wait is short on purpose: the purchase is already in the model after a tenth of a
    // second, while the flight to the building is still under way.
    Tap(FirstBuy, 0.1F);
    EXPECT_EQ(FirstBuilding().idleStructureLevel().Value, 1);
    // The first level costs 20, so 500 coins become 480 at once and not when the flight ends.
    EXPECT_EQ(Game().currency().Value, 480);
    EXPECT_FALSE(Game().hasIdleAreaSelected()) << "the panel makes way for the flight";
    // Long enough for the flight, the building's appearance and the panel's return.
    Play("wait 5");
    EXPECT_THAT(Game().idleAreaSelected(), FieldsAre(0, 0)) << "and comes back to the same area";
    EXPECT_EQ(PanelPivot(), 0);
    EXPECT_EQ(Shown("IdleBuildUi/Panel/Items/Content/IdleBuildingUi/Level"), "Level 1 / 9");
    const auto& building = *Object("Islands/Island-1/Area 1/Building 1").GetComponent<IdleBuildingView>();
    ASSERT_NE(building.CurrentVisual(), nullptr);
    // The new visual grows into place, so a scale near 1 shows that the animation ran to its end
    // and did not leave the building small.
    EXPECT_NEAR(building.CurrentVisual()->transform().LocalScale().x, 1, 0.05F);

    // A level shown at the link is not flown to again.
    Quit();
    OpenWorld();
    // A camera target here would mean that the level bought before the quit was being presented
    // once more.
    EXPECT_FALSE(Game().hasIdleCameraTargetPosition());
}

TEST_F(IdleViewsTest, CollectAllShowsTheReadySumAndPaysItMultipliedAfterAVideo) {
    OpenWorld();
    const auto& button = Object("IdleUi/CollectAll").RequireComponent<engine::CanvasGroup>();
    EXPECT_EQ(button.Alpha(), 0) << "nothing is ready";
    Tap(FirstArea);
    // Six seconds cover the flight and the first building's short cooldown. The panel has come
    // back to the same area by then, which is why the next tap on that area closes it.
    Tap(FirstBuy, 6);
    Tap(FirstArea, 3);
    ASSERT_FALSE(Game().hasIdleAreaSelected())
        << "a second tap on the area lets it go, and the panel with it";
    const GameEntity area = Game().GetEntityWithIdleArea(0, 0);
    ASSERT_TRUE(area.isIdleAreaReadyToCollect()) << "the first building pays after a short wait";
    // Read before the payment, as the gain is what the button promises, and the expected sums
    // below are built from it and not from fixed numbers.
    const int income = area.idleAreaCurrencyGain().Value;
    EXPECT_EQ(button.Alpha(), 1);
    EXPECT_EQ(Shown("IdleUi/CollectAll/Button/Amount"), fmt::format("+{}", income));

    // Both videos are measured against this balance. The one that is closed early must leave it as
    // it is, and the button must stay usable for a second try.
    const int before = Game().currency().Value;
    Tap("IdleUi/CollectAll/Button", 0.5F);
    CloseVideo();
    EXPECT_EQ(Game().currency().Value, before) << "a video closed early pays nothing";
    Tap("IdleUi/CollectAll/Button", 0.5F);
    WatchVideo();
    Play("wait 2");
    // The video doubles the ready sum: an income of 10 on a balance of 480 would end at 500. The
    // area's readiness and the button then go together, so the sum cannot be collected again.
    EXPECT_EQ(Game().currency().Value, before + 2 * income);
    EXPECT_FALSE(area.isIdleAreaReadyToCollect());
    EXPECT_EQ(button.Alpha(), 0);
}

TEST_F(IdleViewsTest, ABuildingTheBalanceDoesNotCoverOnlySaysSo) {
    // Five coins against a price of 20. The value has to be stored before OpenWorld launches the
    // game.
    stored["Game.Currency"] = std::int64_t{5};
    OpenWorld();
    Tap(FirstArea);
    Tap(FirstBuy, 0.5F);
    EXPECT_EQ(FirstBuilding().idleStructureLevel().Value, 0);
    EXPECT_EQ(Game().currency().Value, 5);
    EXPECT_EQ(Shown("IdleBuildUi/Panel/Items/Content/IdleBuildingUi/Toast/Label"), "Not enough coins");
    // The label's text can be read even while the toast is transparent, so the alpha is what
    // proves that the player sees the message. The half second after the tap falls within the time
    // it is shown.
    EXPECT_GT(Object("IdleBuildUi/Panel/Items/Content/IdleBuildingUi/Toast")
                  .RequireComponent<engine::CanvasGroup>()
                  .Alpha(),
              0.5F);
}

TEST_F(IdleViewsTest, APadlockedRowShakesAtATapAndSellsNothing) {
    OpenWorld();
    // The harbour opens when the village's first building is finished.
    Tap("Islands/Island-1/Area 2");
    // Makes sure that the row really is padlocked, or a refused sale would say nothing about the
    // lock. Area 2 on screen is index 1 here.
    ASSERT_FALSE(Game().GetEntityWithIdleBuilding(0, 1, 0).isIdleStructureUnlockable());
    // The swing is followed over time: it has to move clearly to one side and come back to rest
    // near zero, so a row left askew fails as well as one that does not move.
    const Swing swing = TapAndWatch("IdleBuildUi/Panel/Items/Content/IdleBuildingUi/Lock");
    EXPECT_GT(swing.Widest, 3);
    EXPECT_NEAR(swing.End, 0, 0.5F);
    EXPECT_EQ(Game().GetEntityWithIdleBuilding(0, 1, 0).idleStructureLevel().Value, 0);
    // The full 500 coins would pay for a first level, so the padlock and not the price is what
    // stops the sale.
    EXPECT_EQ(Game().currency().Value, 500);
    EXPECT_THAT(Game().idleAreaSelected(), FieldsAre(0, 1)) << "the panel stays";
}

TEST_F(IdleViewsTest, AVideoPaysItsDecorationEvenWhenThePanelWasBuiltAgainMeanwhile) {
    OpenWorld();
    Tap(FirstArea);
    Tap(DecorationBuy, 0.5F);
    ASSERT_FALSE(All("RewardedPlaceholder").empty());
    // Selecting another area while the video plays replaces the panel's rows, so the row that was
    // tapped is no longer there when the reward arrives. The reward has to be tied to the
    // decoration and not to its row.
    Game().ReplaceIdleAreaSelected(0, 1);
    WatchVideo();
    Play("wait 1");
    // The decoration of the first area, where the video was started, and not the one of the area
    // that is selected now.
    const GameEntity decoration = Game().GetEntityWithIdleDecoration(0, 0, 0);
    EXPECT_EQ(decoration.idleStructureLevel().Value, 1);
}

TEST_F(IdleViewsTest, ADragMovesAlongTheRowAndAFrameOfNoTimeCannotLoseTheCamera) {
    OpenWorld();
    const engine::Vec3 start = Camera();
    // The finger goes 150 pixels to the left and the camera to the right, as if the ground were
    // being pulled along. The wait lets the glide after the release run out.
    Play("drag 400 500 250 500 0.3\nwait 2");
    EXPECT_GT(Camera().x, start.x + 1);
    EXPECT_NEAR(Camera().y, start.y, 0.01F) << "only x changes";

    // Scaled time stands still, as under a full-screen video, while the finger still moves.
    {
        // The inner block bounds the tracked object's life, so the time is frozen during the drag
        // and runs again for the wait after it.
        const engine::Tracked freezer;
        engine::Time::FreezeWhile(freezer);
        Play("drag 300 500 200 500 0.2");
    }
    Play("wait 1");
    // A speed worked out as distance over time has a frame length of zero to divide by here. An
    // infinite or NaN position would stay in the camera for good, as no later sum brings it back
    // to a number.
    EXPECT_TRUE(std::isfinite(Camera().x));
}

TEST_F(IdleViewsTest, ADragThatBeginsOnAnAreaPansTheWorldAndSelectsNothing) {
    OpenWorld();
    const engine::Vec3 start = Camera();
    const engine::Vec2 area = Drive::WindowRect(player->Until(FirstArea)).Min;
    // The format uses {1} twice, so the drag is level: it starts at the corner of the area's
    // rectangle and ends 150 pixels to its left. The same touch without the movement would select
    // the area.
    Play(fmt::format("drag {0} {1} {2} {1} 0.3\nwait 2", area.x, area.y, area.x - 150));
    EXPECT_GT(Camera().x, start.x + 1);
    EXPECT_FALSE(Game().hasIdleAreaSelected());
}

TEST_F(IdleViewsTest, TheIslandFillsTheRoomBetweenTheBarsAndAChosenAreaStandsWholeAboveThePanelAtEveryShape) {
    // Half the island's size in world units, measured from its middle: the beach is 36 across and
    // 27 deep.
    constexpr float HalfBeachAcross = 18;
    constexpr float HalfBeachAlong = 13.5F;
    // Zero means not measured yet. The first shape fills it in and the later ones are held to it,
    // so the 9:16 window has to stay first in the list.
    float nineBySixteen = 0;
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {768, 1024}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        options.Width = width;
        options.Height = height;
        OpenWorld();
        const engine::Vec3 middle = Object("Islands/Island-1").transform().Position();
        // Projects through the camera as it stands at the moment of the call. The same offset
        // therefore gives new window points after the tap and again after the drag.
        const auto onScreen = [&](engine::Vec3 offset) { return Drive::WindowPoint(middle + offset); };
        const float across = onScreen({HalfBeachAcross, 0, 0}).x - onScreen({-HalfBeachAcross, 0, 0}).x;
        // No window cuts the island's sides more than the 9:16 one, which comes first.
        const float share = across / float(width);
        // For the first window this compares the share with itself; the taller and the wider ones
        // may exceed it by one percent.
        nineBySixteen = nineBySixteen > 0 ? nineBySixteen : share;
        EXPECT_LE(share, nineBySixteen * 1.01F) << "a tall window cuts the island's sides";
        // The sea that shows beyond the far beach and before the near one, each up to the bars.
        const float far =
            onScreen({0, 0, HalfBeachAlong}).y - Drive::WindowRect(Object("IdleUi/CloseButton")).Max.y;
        const float near =
            Drive::WindowRect(player->Until("BannerSpace")).Min.y - onScreen({0, 0, -HalfBeachAlong}).y;
        EXPECT_GT(far, 0);
        // Integers keep the comparison exact, and the limit is 9:17, a little taller than 9:16.
        // For 540x1260 it is 11340 against 9180, a tall room; for 540x960 it is 8640 against 9180,
        // and 768x1024 is further below still.
        if (height * 9 > width * 17) {
            // A room taller than 9:16 has sea to spare: it lies beyond the island, towards the horizon.
            EXPECT_LT(near, 0.5F * far) << "open sea in front of the island in a tall room";
        } else {
            // The two gaps may differ by a quarter of their sum: 40 and 60 pixels pass with a
            // difference of 20 against 25, while 30 and 70 fail.
            EXPECT_NEAR(near, far, 0.25F * (near + far)) << "the island keeps to the middle of the room";
        }

        Tap(FirstArea, 2);
        const float panelTop = Drive::WindowRect(Object("IdleBuildUi/Panel")).Min.y;
        // A tall window leaves room to spare above the panel: the island fills it rather than standing on
        // the panel's edge under a band of open sea.
        const float barBottom = Drive::WindowRect(Object("IdleUi/CloseButton")).Max.y;
        // At most a quarter of the room between the bar and the panel may be sea above the far
        // beach.
        EXPECT_LT(onScreen({0, 0, HalfBeachAlong}).y - barBottom, 0.25F * (panelTop - barBottom))
            << "open sea above the island while an area is chosen";
        for (const char* structure : {"Building 1", "Building 2", "Decoration 1", "IslandUpgrade 1"}) {
            const engine::Vec2 shown =
                Drive::WindowPoint(Object(fmt::format("{}/{}", FirstArea, structure)).transform().Position());
            EXPECT_LT(shown.y, panelTop) << structure << " is under the panel";
            EXPECT_GT(shown.x, 0) << structure;
            EXPECT_LT(shown.x, float(width)) << structure;
        }
        // A drag lets go of the area; once the panel is down again, the island is back in the middle.
        Play(fmt::format("drag {0} 300 {1} 300 0.2\nwait 2", width / 2, width / 2 - 30));
        ASSERT_FALSE(Game().hasIdleAreaSelected());
        EXPECT_NEAR(onScreen({0, 0, HalfBeachAlong}).y -
                        Drive::WindowRect(Object("IdleUi/CloseButton")).Max.y,
                    far, 0.05F * float(height));
        // The next window size takes effect with a new launch.
        Quit();
    }
}

TEST_F(IdleViewsTest, TheLevelsSkyWaitsBehindTheWorldAndIsNotPaintedUnderItsSea) {
    OpenWorld();
    engine::GameObject& sky = Object("Brevanor Background");
    auto& renderer = engine::Engine::Get<engine::Renderer>();
    player->Draw();
    // The count with the sky object active. If the same frame without it needs as many draw calls,
    // the sky added none while the sea covered it.
    const int calls = renderer.DrawCalls();
    sky.SetActive(false);
    player->Draw();
    EXPECT_EQ(renderer.DrawCalls(), calls);
}

TEST_F(IdleViewsTest, TheSignAfterTheLastOpenIslandIsWholeAtTheEndOfTheRowAtEveryShape) {
    // A player who has seen two islands open meets the level sign of the third; one who has seen all three
    // meets the coming-soon sign.
    for (const auto& [completed, openIslands] : {std::pair{30, 2}, {60, 3}}) {
        StoreProgress(completed, completed);
        for (int island = 0; island < openIslands; ++island) {
            // Both keys are needed: the island is open, and its opening has been seen, so the
            // camera is not sent off to present it during the visit.
            stored[fmt::format("Game.Idle.Island.{}.Unlocked", island)] = std::int64_t{1};
            stored[fmt::format("Game.Idle.Island.{}.UnlockSeen", island)] = std::int64_t{1};
        }
        for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {768, 1024}}) {
            SCOPED_TRACE(testing::Message() << completed << " levels at " << width << "x" << height);
            options.Width = width;
            options.Height = height;
            OpenWorld();
            // Flung as far along the row as it goes, then let go until the camera has settled.
            for (int fling = 0; fling < 8; ++fling) {
                // Nearly the whole width at each fling, from 500 to 40 in a window of 540, and
                // eight of them so that the camera ends against the limit of the row.
                Play(fmt::format("drag {0} 600 40 600 0.3\nwait 1", width - 40));
            }
            Play("wait 3");
            const engine::Rect board =
                Drive::WindowRect(player->Until(fmt::format("Islands/Island-{}/Sign/Board", openIslands)));
            EXPECT_TRUE(board.Intersection({{0, 0}, {float(width), float(height)}}) == board)
                << "the sign is cut by the window's edge";
            Quit();
        }
    }
}

TEST_F(IdleViewsTest, EveryAreasMarkerStandsWholeInTheWindowWhenTheWorldOpensAtEveryShape) {
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {768, 1024}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        options.Width = width;
        options.Height = height;
        OpenWorld();
        const engine::Rect window{{0, 0}, {float(width), float(height)}};
        // The view is taken as it is at the opening, without a drag, because the markers are what
        // invites the first tap.
        for (int area = 1; area <= 4; ++area) {
            const engine::Rect marker =
                Drive::WindowRect(Object(fmt::format("Islands/Island-1/Area {}/Marker/Badge", area)));
            EXPECT_TRUE(marker.Intersection(window) == marker) << "the marker of area " << area << " is cut";
        }
        Quit();
    }
}

TEST_F(IdleViewsTest, AfterAnIslandOpensTheCameraRestsWhereThePlayerBuildsNextAtEveryShape) {
    struct Case {
        int completed;     // levels that open this many islands
        int openBefore;    // islands opened and seen before this visit
        int builtToTheTop; // islands whose every building is at its top
        const char* area;  // where the player can build next
    };
    // The second case, for example, has one island seen and built to its top, and 30 levels open
    // the second. The camera shows that island and should stay, as nothing is left to build on the
    // first. In the first case it has to travel back.
    const std::vector<Case> cases{{30, 1, 0, "Islands/Island-1/Area 1"},
                                  {30, 1, 1, "Islands/Island-2/Area 1"},
                                  {60, 2, 1, "Islands/Island-2/Area 1"},
                                  {60, 2, 2, "Islands/Island-3/Area 1"}};
    for (const Case& test : cases) {
        for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {768, 1024}}) {
            SCOPED_TRACE(testing::Message() << test.area << " after " << test.completed << " levels at "
                                            << width << "x" << height);
            // Each round starts with nothing but its own case's islands. This also drops the
            // fixture's 500 coins, which is no matter here since nothing is bought.
            stored.clear();
            StoreProgress(test.completed, test.completed);
            for (int island = 0; island < test.openBefore; ++island) {
                stored[fmt::format("Game.Idle.Island.{}.Unlocked", island)] = std::int64_t{1};
                stored[fmt::format("Game.Idle.Island.{}.UnlockSeen", island)] = std::int64_t{1};
            }
            options.Width = width;
            options.Height = height;
            LaunchToMenu();
            for (const GameEntity building : Game().GetEntities(GameMatcher::IdleBuilding())) {
                // A count compared with a zero-based index: 0 raises no island, 1 raises the first
                // alone. Each building goes to its own top level, as the tops may differ.
                if (building.idleBuilding().IslandIndex < test.builtToTheTop) {
                    building.ReplaceIdleStructureLevel(building.idleStructureMaxLevel().Value);
                }
            }
            Play(fmt::format("wait 0.2\ntap \"{}\"", OpenButton));
            // The number of islands seen before is also the zero-based index of the one that opens
            // now.
            const GameEntity island = Game().GetEntityWithIdleIsland(test.openBefore);
            // Waits for the model to mark the island as seen and not for a fixed time, since the
            // camera's way there depends on the case.
            ASSERT_TRUE(player->RunUntil([island] { return island.isIdleIslandUnlockSeen(); }));
            // The camera has been shown the new island's sign and is let go.
            Play("wait 2");
            const engine::Vec2 area = Drive::WindowPoint(Object(test.area).transform().Position());
            // The middle four fifths of the width and, below, the middle three fifths of the
            // height. For 540x960 that is 54 to 486 and 192 to 768.
            EXPECT_THAT(area.x, AllOf(Gt(0.1F * float(width)), Lt(0.9F * float(width))))
                << "the camera rests away from the area where the player builds";
            EXPECT_THAT(area.y, AllOf(Gt(0.2F * float(height)), Lt(0.8F * float(height))));
            const engine::Rect marker = Drive::WindowRect(Object(fmt::format("{}/Marker/Badge", test.area)));
            EXPECT_TRUE(marker.Intersection({{0, 0}, {float(width), float(height)}}) == marker)
                << "the marker of the area is cut";
            Quit();
        }
    }
}

TEST_F(IdleViewsTest, TheWorldOpensOverTheAreaWhereThePlayerBuildsNextFromItsFirstFrame) {
    StoreProgress(30, 30);
    // Both islands have been seen, so no presentation moves the camera. The first island is built
    // to its top below, which leaves the second one's first area as the next place to build.
    for (int island = 0; island < 2; ++island) {
        stored[fmt::format("Game.Idle.Island.{}.Unlocked", island)] = std::int64_t{1};
        stored[fmt::format("Game.Idle.Island.{}.UnlockSeen", island)] = std::int64_t{1};
    }
    LaunchToMenu();
    for (const GameEntity building : Game().GetEntities(GameMatcher::IdleBuilding())) {
        if (building.idleBuilding().IslandIndex == 0) {
            building.ReplaceIdleStructureLevel(building.idleStructureMaxLevel().Value);
        }
    }
    // OpenWorld is not used, as its extra second would let a camera that starts elsewhere glide
    // into place unnoticed.
    Play(fmt::format("wait 0.2\ntap \"{}\"", OpenButton));
    player->Until(FirstArea);
    const float width = 540;
    const auto seen = [] {
        return Drive::WindowPoint(Object("Islands/Island-2/Area 1").transform().Position());
    };
    EXPECT_THAT(seen().x, AllOf(Gt(0.1F * width), Lt(0.9F * width))) << "the first frame shows another place";
    const engine::Vec3 first = Camera();
    Play("wait 2");
    // Half a unit allows for settling, but not for a journey from one island to the next.
    EXPECT_NEAR(Camera().x, first.x, 0.5F) << "the camera moved on after the world opened";
}

TEST_F(IdleViewsTest, InChestModeTheStripCountsStarsTowardTheNextChestAndStartsAgainAfterIt) {
    Configure("Idle Config", R"({"UseChestSystem": true})");
    OpenWorld();
    // Taken from the service, so that the test follows the configured requirements. The argument
    // is the number of chests already claimed.
    const int first = IdleService::GetRequiredStarForChest(0);
    Game().ReplaceIdleStar(first + 5);
    Play("wait 1");
    // With five stars too many the bar stops at the requirement: a need of 100 reads 100/100 and
    // not 105/100.
    EXPECT_EQ(Shown("IdleGiftProgressUi/Bar/Label"), fmt::format("{0}/{0}", first))
        << "shown up to the chest";
    EXPECT_EQ(Shown("IdleGiftProgressUi/Star/Level"), "1");

    // A claim takes the chest's stars and counts it in one frame.
    Game().ReplaceIdleStar(5);
    Game().ReplaceIdleClaimedBoxCount(1);
    Play("wait 1");
    EXPECT_EQ(Shown("IdleGiftProgressUi/Bar/Label"),
              fmt::format("5/{}", IdleService::GetRequiredStarForChest(1)));
    EXPECT_EQ(Shown("IdleGiftProgressUi/Star/Level"), "2");
}

TEST_F(IdleViewsTest, ABuildingRepeatsItsVisualsFromTheFirstBuiltOneOnceItsLevelsPassThem) {
    std::vector<int> visuals;
    for (int level = 0; level <= 7; ++level) {
        visuals.push_back(IdleBuildingView::VisualIndex(level, 5));
    }
    // Index 0 belongs to the unbuilt level 0 and is left out of the cycle. With five visuals,
    // level 5 shows the fifth and level 6 goes back to 1, not to 0.
    EXPECT_THAT(visuals, ElementsAre(0, 1, 2, 3, 4, 5, 1, 2));
}

TEST_F(IdleViewsTest, AFinishedBuildingShowsInTheWorldTheLookThatItsRowPictures) {
    // The row's picture stops at the last look; the world must not go round to the first one there.
    stored["Game.Idle.Building.0-0-0.Level"] = std::int64_t{9};
    OpenWorld();
    Tap(FirstArea);
    // The stored level 9 has to be the top one, as the rule concerns finished buildings.
    ASSERT_EQ(FirstBuilding().idleStructureLevel().Value, FirstBuilding().idleStructureMaxLevel().Value);
    // The number of looks is also the number at the end of the last look's sprite and mesh names.
    // With eight looks, plain repetition would turn level 9 back to look 1, and the row and the
    // world would differ.
    const std::size_t looks = Contexts::sharedInstance().config.idle().BuildingMaterials().size();
    engine::Resources& resources = engine::Resources::Current();
    EXPECT_EQ(Object("IdleBuildUi/Panel/Items/Content/IdleBuildingUi/Center/Icon")
                  .RequireComponent<engine::Image>()
                  .GetSprite(),
              resources.Require<engine::Sprite>(fmt::format("Buildings-1/Building_1_1_1_{}", looks)));
    EXPECT_EQ(Object("Islands/Island-1/Area 1/Building 1/Details")
                  .RequireComponent<engine::MeshFilter>()
                  .SharedMesh(),
              resources.Require<engine::Mesh>(fmt::format("Buildings/Building_{}", looks)));
}

TEST_F(IdleViewsTest, TheCountdownShowsHoursMinutesAndSecondsButNoDays) {
    // Negative time is shown as zero and fractions are cut, not rounded. The last case is 25
    // hours, 1 minute and 2 seconds: the full day is dropped and the hours start again at 01.
    const std::vector<std::pair<double, std::string>> cases{
        {-5, "00:00:00"}, {59.9, "00:00:59"}, {3661, "01:01:01"}, {25 * 3600 + 62, "01:01:02"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(IdleAreaWorldUiView::FormatRemaining(seconds), text) << seconds;
    }
}

} // namespace
} // namespace Tolvane
