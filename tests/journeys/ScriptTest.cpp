/*
 * Runs small text scripts against a scene of tappable bubbles and checks what they print, which
 * objects a tap reaches and how a failing command is reported. The fixture writes and launches the
 * scene; the tests then hand scripts to Play, one command to a line.
 */
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/ComponentRegistry.h"
#include "journeys/GameTest.h"

namespace {

/// Goes away when it is tapped, or throws.
class Bubble : public engine::Component, public engine::IPointerClickHandler {
public:
    bool Throws = false;

    ENGINE_FIELDS_AFTER(Component, Throws)

    void OnPointerClick(const engine::PointerEvent&) override {
        if (Throws) {
            throw engine::Error("Pop");
        }
        gameObject().Destroy();
    }
};
ENGINE_COMPONENT(Bubble);

class Scripts : public GameTest {
protected:
    Scripts() {
        // Front fills the same card as Back and comes after it, so it takes the taps until it is
        // gone. Edge has its pivot 50 of its 200 units from its left side, which puts its centre
        // 50 units past the right border.
        assets.Write("templates/Two Bubbles.xml", R"(
            <Rect><Canvas/><EventSystem/>
              <Rect name="Card" anchor="top-left" pivot="0 1" size="200 100">
                <Rect name="Back" anchor="fill"><Image RaycastTarget="true"/><Bubble Throws="true"/></Rect>
                <Rect name="Front" anchor="fill"><Image RaycastTarget="true"/><Bubble/>
                  <Rect name="Label" anchor="fill"><Text Text="Hi"/></Rect>
                </Rect>
              </Rect>
              <Rect name="Edge" anchor="top-right" pivot="0.25 1" size="200 100"><Image RaycastTarget="true"/><Bubble/></Rect>
            </Rect>)");
        options.Scene = "Two Bubbles";
        Launch();
    }
};

TEST_F(Scripts, SeeAndPressOnlyWhatAPlayerCould) {
    EXPECT_EQ(Play("wait 0.1 # settle\n\ntext \"Two Bubbles/Front\""), "Hi\n");
    EXPECT_THAT(Play("tree"), testing::HasSubstr("Back [0 0 200x100]\n    Front [0 0 200x100] tap\n"));
    EXPECT_ERROR(Play("tap \"Back\""), "'Back' took no tap");
    // A quarter of it shows, but its centre lies beyond the edge of the screen, where no finger reaches.
    EXPECT_ERROR(Play("tap \"Edge\""), "'Edge' took no tap");

    // The tap destroys Front together with its Label, so the point 10 10 then belongs to Back,
    // whose throw is reported under the third line.
    EXPECT_ERROR(Play("tap \"Front\"\ngone \"Label\" 1\ntap-at 10 10"),
                 "line 3: tap-at 10 10: An exception reached the frame loop: Pop");
    log.TakeUnhandledErrors();
}

TEST_F(Scripts, MoveTheClockAndNameTheLineOfAMistake) {
    // The clock starts at noon: 3600 seconds back gives 11:00:00, and the wait adds its 2 seconds
    // even between pause and resume.
    Play("pause\nclock -3600\nwait 2\nresume");
    EXPECT_EQ(engine::Clock::UtcNow().ToString(), "2026-01-05 11:00:02");

    EXPECT_ERROR(Play("\nfly"), "line 2: fly: There is no such command");
    EXPECT_ERROR(Play("drag 1 2"), "drag X1 Y1 X2 Y2 SECONDS");
    EXPECT_ERROR(Play("wait soon"), "'soon' is not a suitable number");
    EXPECT_ERROR(Play("solve hastily"), "'hastily' is not 'calmly'");
    EXPECT_ERROR(Play("until \"Nothing\" 0.5"), "'Nothing' was not shown within 0.5 s");
}

} // namespace
