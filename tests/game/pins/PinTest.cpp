// Pulling pins by tap and by drag, and what stops a pull.
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "game/PuzzleTest.h"

using namespace Tolvane;
using engine::Vec3;

namespace {

class PinTest : public PuzzleTest {
protected:
    /// Pin 1 lies along y = 7 and is pulled to the right.
    void DragFirstPin(Vec3 by, float seconds = 1) {
        // World points become window pixels with the camera as it stands now, so the drag is right
        // only while the camera stays put.
        const Vec3 grip(0, 7, 0);
        player->Drag(Drive::WindowPoint(grip), Drive::WindowPoint(grip + by), seconds);
    }

    /// The middle of a pin's ring, in window pixels. Both rings lie on the right, 10 units apart.
    static engine::Vec2 RingOf(int id) { return Drive::WindowPoint({12.15F, id == 1 ? 7 : -3, 0}); }
    /// Pixels of a canvas unit.
    static float CanvasUnit() {
        const engine::Vec2 screen = engine::Screen::Size();
        // The canvas of 1080 by 1920 is fitted into the window, so the tighter side decides: a
        // window of 540 by 1920 gives 0.5 pixels a unit.
        return std::min(screen.x / 1080, screen.y / 1920);
    }
    // A pin counts as pulled from the moment the pull is accepted, while it is still sliding away.
    static bool IsPulled(int id) {
        for (const GameEntity pin : Game().GetGroup(GameMatcher::BrevanorStickComplete()).GetEntities()) {
            if (pin.brevanorStickData().Value->Id == id) {
                return true;
            }
        }
        return false;
    }

    // The first pin lies level, so the x of its object is the distance it has been pulled.
    static float FirstPinOffset() { return The("Brevanor Stick").transform().Position().x; }
    static int PulledPins() {
        return Game().GetGroup(GameMatcher::BrevanorStickComplete()).GetEntities().size();
    }
};

TEST_F(PinTest, ATapSlidesThePinAwayAndTellsTheGame) {
    Open("TwoPins");
    Play("pull 1");
    EXPECT_EQ(PulledPins(), 1);
    EXPECT_EQ(Game().idleOpenButtonBlockers().Value.size(), 1U);
    // All four balls of the level are marked as moving by the pull, before they have had time to
    // fall, and the marks are gone once they rest.
    EXPECT_EQ(Game().GetGroup(GameMatcher::BrevanorMoving()).GetEntities().size(), 4U);
    Play("wait 0.5");
    // The slide ends 100 units out, and the object is then switched off.
    EXPECT_FLOAT_EQ(FirstPinOffset(), 100);
    EXPECT_FALSE(The("Brevanor Stick").ActiveSelf());

    Play("wait 5");
    EXPECT_THAT(Game().GetGroup(GameMatcher::BrevanorMoving()).GetEntities(), testing::IsEmpty());
    EXPECT_ERROR(Play("pull 1"), "No pin with the id 1");
}

TEST_F(PinTest, ADragMovesThePinOnlyOutwardsAndPullsItBeyondOneUnit) {
    Open("TwoPins");
    // Neither a drag across the pin nor one against its pull direction may move it.
    DragFirstPin({0, 6, 0});
    DragFirstPin({-6, 0, 0});
    EXPECT_NEAR(FirstPinOffset(), 0, 0.01F);

    // Mostly across, so that the drag has begun before it has come far along.
    DragFirstPin({0.9F, 12, 0});
    const float offset = FirstPinOffset();
    // Part of the 0.9 units is used up before the drag takes hold, so the offset is a range and
    // not an exact value.
    EXPECT_THAT(offset, testing::AllOf(testing::Gt(0.6F), testing::Lt(0.9F)));
    DragFirstPin({-6, 0, 0});
    // Dragging back does not undo progress, and an offset below one unit does not pull the pin.
    EXPECT_EQ(FirstPinOffset(), offset);
    EXPECT_EQ(PulledPins(), 0);

    // Progress adds up over several drags: this one is shorter than a unit, but the pin already
    // stands at least 0.6 out.
    DragFirstPin({0.6F, 12, 0});
    EXPECT_EQ(PulledPins(), 1);
}

TEST_F(PinTest, AFlickBetweenTwoPhysicsStepsStillPulls) {
    options.FramesPerSecond = 1000;
    Open("TwoPins");
    // At 1000 frames a second the whole drag lasts about two frames, so it can begin and end with
    // no physics step in between.
    DragFirstPin({6, 0, 0}, 0.002F);
    EXPECT_EQ(PulledPins(), 1);
}

TEST_F(PinTest, AFlickThatArrivesAsOneMovementStillPulls) {
    Open("TwoPins");
    // With no duration, the pointer covers the whole way in a single movement between press and
    // release.
    DragFirstPin({6, 0, 0}, 0);
    EXPECT_EQ(PulledPins(), 1);
}

TEST_F(PinTest, ATapNearARingTakesThatPinAndAnAmbiguousOneTheNearestRing) {
    // Canvas units from the middle of the first pin's ring, whose radius is about 40; screen y grows
    // downwards.
    struct Case {
        engine::Vec2 Offset;
        int Pulled;
    };
    // The second ring lies below the first on screen, so an offset of 170 downwards is nearer to
    // it, while 130 to the side still takes the first. A Pulled of 0 means that the tap is too far
    // from both.
    const Case cases[] = {{{24, 0}, 1},  {{130, 0}, 1},  {{-90, -130}, 1}, {{60, 60}, 1},
                          {{0, 170}, 2}, {{12, 200}, 2}, {{300, 0}, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", test.Offset.x, test.Offset.y));
        // Each case needs a fresh level, since a pulled pin can no longer be tapped.
        Open("TwoPins");
        player->TapAt(RingOf(1) + test.Offset * CanvasUnit());
        // Both pins are checked, so that a tap which pulls the two at once fails as well.
        EXPECT_EQ(IsPulled(1), test.Pulled == 1);
        EXPECT_EQ(IsPulled(2), test.Pulled == 2);
    }
}

TEST_F(PinTest, ATapGoesToThePinThatWasUnderTheFingerWhileTheCameraGlides) {
    using Kind = platform::WindowEvent::Kind;
    Open("TwoPins");
    const engine::Vec2 finger = RingOf(1);
    player->Send({.Type = Kind::PointerDown, .X = finger.x, .Y = finger.y});
    player->Frame();
    // The second pin's ring comes under the finger before it lifts.
    Game().ReplaceCameraTargetPosY(Game().camera().Value->transform().Position().y - 10);
    // The target lies 10 units lower, the distance between the rings, so after the glide the
    // second ring stands where the first one was.
    player->Wait(2);
    ASSERT_LT(glm::distance(RingOf(2), finger), 20 * CanvasUnit());
    // The finger lifts at the very pixel where it went down; only the view beneath it has changed.
    player->Send({.Type = Kind::PointerUp, .X = finger.x, .Y = finger.y});
    player->Frame();
    EXPECT_TRUE(IsPulled(1));
    EXPECT_FALSE(IsPulled(2));
}

TEST_F(PinTest, NothingIsPulledWhileInputIsBlocked) {
    Open("TwoPins");
    Game().isInputBlock(true);
    Play("pull 1");
    DragFirstPin({6, 0, 0});
    EXPECT_EQ(PulledPins(), 0);
    // Blocked input must not shift the pin either, since progress from a drag would be kept for
    // later.
    EXPECT_EQ(FirstPinOffset(), 0);
}

TEST_F(PinTest, AMovesChallengeAllowsOnlyAsManyPullsAsItHasMoves) {
    Open("TwoPins");
    const GameEntity challenge = Game().CreateEntity();
    challenge.AddChallengeLevel(0, ChallengeDifficulty::Normal);
    challenge.AddChallengeType("Moves");
    Game().ReplaceLevelType("Challenge");
    // One move for two pins: the first pull uses it up, and the second must then be refused
    // without taking the count below 0.
    Game().ReplaceChallengeRemainingMoves(1);
    Play("pull 1\npull 2\nwait 0.5");
    EXPECT_EQ(PulledPins(), 1);
    EXPECT_EQ(Game().challengeRemainingMoves().Value, 0);
    EXPECT_TRUE(Game().isChallengeMoveInProgress());
    // In a plain level the same pin stands at 100 after this time.
    EXPECT_FLOAT_EQ(FirstPinOffset(), 130);
}

TEST_F(PinTest, AModelledSkinIsStretchedBetweenItsEndPieces) {
    assets.Write("templates/Body.xml", "<Object/>");
    assets.Write("templates/Front.xml", "<Object/>");
    assets.Write("templates/Back.xml", "<Object/>");
    Configure("Brevanor SkinsConfig", R"({"PinSkins": [
        {"Id": "PinDefault", "UnlockedByDefault": true, "Prefab": "Skins/Pin Body", "RingPrefab": "Skins/Pin Ring"},
        {"Id": "Sword", "UnlockOrder": 1, "Prefab": "Body", "Length": 4, "FrontPrefab": "Front", "FrontLength": 2.5,
         "BackPrefab": "Back"}]})");
    Open("TwoPins");
    const engine::GameObject& pin = The("Brevanor Stick");
    // Gives the x of a point on one part of the pin, and checks on the way that the part lies on
    // the pin's line at y = 7.
    const auto xOf = [&](std::string_view part, Vec3 local = Vec3(0)) {
        const Vec3 point = pin.Find(part)->transform().TransformPoint(local);
        EXPECT_NEAR(point.y, 7, 1e-3F) << part;
        return point.x;
    };
    EXPECT_NEAR(xOf("Pin Ring"), 11.7F, 1e-3F);

    Game().GetEntityWithSkinSelected("Pin").ReplaceSkinSelected("Pin", "Sword");
    // The new skin is applied during a frame. The pin object itself stays and only its parts are
    // exchanged, so the reference to it remains good.
    player->Frame();
    // The skin names no ring, so the one from the previous skin must be gone.
    EXPECT_EQ(pin.Find("Pin Ring"), nullptr);
    EXPECT_NEAR(xOf("Front"), -8, 1e-3F);
    // The front piece starts at -8 and is 2.5 long, so the body begins at -5.5.
    EXPECT_NEAR(xOf("Body"), -5.5F, 1e-3F);
    // The body is modelled 4 long towards negative x. Its far end lands at 10.5, 16 units from its
    // start, so it is turned round and stretched by 4, and the back piece joins on there.
    EXPECT_NEAR(xOf("Body", {-4, 0, 0}), 10.5F, 1e-3F);
    EXPECT_NEAR(xOf("Back"), 10.5F, 1e-3F);
}

} // namespace
