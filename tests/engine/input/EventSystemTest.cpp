/*
 * Checks which object a press reaches and which events it then hears, in what order. Recording
 * components append "name.event " to one string owned by the fixture, and the tests compare that
 * string after each stretch of input. The fixture shows a panel from 50 to 350 across and 250 to
 * 550 up, with a button whose face covers 150 to 250 and 350 to 450. Other tests add canvases,
 * cameras and colliders around it to see what wins a press.
 */
#include "engine/input/EventSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasElement.h"
#include "support/CanvasTest.h"

namespace engine {
namespace {

class Recorder : public Component {
public:
    explicit Recorder(std::string& heard) : _heard(heard) {}

protected:
    void Note(std::string_view event) { _heard += fmt::format("{}.{} ", gameObject().Name(), event); }

private:
    // Refers to the fixture's string, so that events of several objects end up in one sequence.
    std::string& _heard;
};

struct Button : Recorder, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerExitHandler {
    using Recorder::Recorder;
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

struct Draggable : Recorder, IDragHandler, IPointerClickHandler {
    using Recorder::Recorder;
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent& event) override { Note(fmt::format("drag({})", event.Delta.x)); }
    void OnEndDrag(const PointerEvent& event) override { Note(fmt::format("end({})", event.Delta.x)); }
};

/// A button in the middle of a panel.
class EventSystemTest : public CanvasTest {
protected:
    static constexpr Vec2 Middle{200, 400};

    // Button has no image itself: presses hit Face, which handles nothing, and pass up to its
    // parent. Face is fully transparent and must still be hit.
    EventSystemTest() {
        Show(R"(<Rect name="Panel" size="300"><Image/>
            <Rect name="Button"><Rect name="Face" size="100"><Image Color="#00000000"/></Rect></Rect></Rect>)");
        Object("Button").AddComponent<Button>(heard);
    }

    // Empties the record, so the next call returns just what happened since this one.
    std::string Heard() { return std::exchange(heard, {}); }
    static std::string NameAt(Vec2 point) {
        const GameObject* const object = Input::Current().ObjectAt(point);
        return object ? object->Name() : "nothing";
    }

    std::string heard;
};

TEST_F(EventSystemTest, ClicksOnlyWhenTheFingerLiftsOverWhatItPressed) {
    Input::Current().PointerDown(Middle);
    // Press and lift arrive before a single frame has run, and neither may be lost. The lift at
    // 230 is still over the face, so it clicks.
    Input::Current().PointerUp(Middle + Vec2(30, 0));
    RunFrames();
    EXPECT_EQ(Heard(), "Button.down Button.up Button.click Button.exit ");

    Press(Middle);
    MoveTo({300, 400});
    Lift();
    // Leaving the face costs the click, but the button still hears the lift, so that it can let go
    // of its pressed state.
    EXPECT_EQ(Heard(), "Button.down Button.exit Button.up ");

    Press({300, 400});
    MoveTo(Middle);
    Lift();
    EXPECT_EQ(Heard(), "");

    Press(Middle);
    Input::Current().PointerCancel();
    // The cancel has already ended the press, so this lift adds nothing.
    Lift();
    EXPECT_EQ(Heard(), "Button.down Button.up Button.exit ");
}

TEST_F(EventSystemTest, ADragLetsGoOfTheButtonAndNeverEndsAsAClick) {
    Object("Panel").AddComponent<Draggable>(heard);
    Press(Middle);
    // A move of 5 is too short to start a drag.
    MoveTo({205, 400});
    EXPECT_EQ(Heard(), "Button.down ");
    MoveTo({220, 400});
    Lift();
    // The button is released before the drag begins. The delta is 220 - 205 = 15, the latest move
    // and not the distance from the press. Panel also handles clicks and gets none.
    EXPECT_EQ(Heard(), "Button.up Panel.begin Panel.drag(15) Panel.end(15) Button.exit ");

    Press({300, 400});
    MoveTo({320, 400});
    // After a rest the latest move is 0, which is what the end of the drag reports.
    RunSeconds(0.2F);
    Lift();
    EXPECT_EQ(Heard(), "Panel.begin Panel.drag(20) Panel.end(0) ");
}

TEST_F(EventSystemTest, APressInTheMiddleOfADragEndsItWithoutAClickAndIsATapOfItsOwn) {
    Object("Panel").AddComponent<Draggable>(heard);
    Press(Middle);
    MoveTo({230, 400});
    // Drops the events of the first press, so that the next check starts at the second one.
    Heard();
    Press(Middle);
    EXPECT_EQ(Heard(), "Panel.end(0) Button.exit Button.down ");
    Lift();
    EXPECT_EQ(Heard(), "Button.up Button.click Button.exit ");
}

TEST_F(EventSystemTest, ATargetThatGoesInMidPressHearsNoMore) {
    // Button now handles presses, clicks and drags, so the later move and lift would be recorded
    // if it were still reached.
    Object("Button").AddComponent<Draggable>(heard);
    Press(Middle);
    Object("Button").Destroy();
    RunFrames();
    MoveTo({240, 400});
    Lift();
    EXPECT_EQ(Heard(), "Button.down ");
}

TEST_F(EventSystemTest, APressGoesToTheFrontmostThingThatAdmitsIt) {
    Make(R"(<Rect><Canvas SortingOrder="-1"/><Rect name="Behind" anchor="fill"><Image/></Rect></Rect>)");
    Make(R"(<Rect><Canvas SortingOrder="1"/>
        <Rect name="Mask" size="20"><RectMask/><CanvasGroup Alpha="0"/><GraphicRaycaster/>
          <Rect name="Front" size="400"><Image/></Rect></Rect>
        <Rect anchor="fill" scale="0"><Image/></Rect>
        <Rect anchor="fill"><Image RaycastTarget="false"/></Rect></Rect>)");
    // An alpha of 0 does not keep Front from being hit. The two images after it, one scaled to
    // nothing and one that is no raycast target, let the press through.
    EXPECT_EQ(NameAt(Middle), "Front");
    // Front is 400 wide, but the mask clips it to 190 to 210.
    EXPECT_EQ(NameAt({230, 400}), "Face");
    EXPECT_EQ(NameAt({10, 10}), "Behind");

    Object("Mask").RequireComponent<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(NameAt(Middle), "Face");
    // Blocking is restored first, so that the disabled raycaster alone explains the next result.
    Object("Mask").RequireComponent<CanvasGroup>().SetBlocksRaycasts(true);
    Object("Mask").RequireComponent<GraphicRaycaster>().SetEnabled(false);
    EXPECT_EQ(NameAt(Middle), "Face");
}

TEST_F(EventSystemTest, AWorldCanvasIsPressedThroughItsCameraBehindTheScreen) {
    Make(R"(<Object><Object position="0 0 -10"><Camera FieldOfView="90"/></Object>
        <Rect name="Sign" position="0 4 0" size="20 60" scale="0.1"><WorldCanvas/><Image/></Rect></Object>)");
    // At a distance of 10 a 90 degree view is 20 units high, which makes 40 pixels per unit. The
    // sign is 2 by 6 units around y = 4, so its centre is at 400 + 160 = 560 and it reaches 120 up
    // and down.
    EXPECT_EQ(Area("Sign"), "160 440 240 680");
    EXPECT_EQ(NameAt({200, 670}), "Sign");
    EXPECT_EQ(NameAt({200, 690}), "nothing");
    // The sign covers this point too, but the panel on the screen canvas comes first.
    EXPECT_EQ(NameAt({200, 500}), "Panel");
}

TEST_F(EventSystemTest, TheNearestColliderOnTheMaskIsPressedWhereNoCanvasBlocksIt) {
    Make(
        R"(<Object><Object position="0 0 -10"><Camera FieldOfView="90"/><PhysicsRaycaster EventMask="8"/></Object>
        <Object name="Wall" position="0 0 -5"><BoxCollider Size="50 50 1"/></Object>
        <Object name="Far" layer="8" position="0 0 5"><BoxCollider Size="50 50 1"/></Object>
        <Object name="Pin" layer="8"><Object><BoxCollider Size="2 50 1"/></Object></Object></Object>)");
    Object("Pin").AddComponent<Draggable>(heard);
    // Wall is nearer but not on the mask. The point lies 2.5 units to the right at Pin's depth,
    // past Pin's half width of 1.
    EXPECT_EQ(NameAt({300, 700}), "Far");
    Tap({200, 700});
    // The collider sits on a child of Pin, and the click passes up to the handler.
    EXPECT_EQ(Heard(), "Pin.click ");
    // This point is on the panel, which blocks Pin although it handles no click.
    Tap({200, 500});
    EXPECT_EQ(Heard(), "");
}

TEST_F(EventSystemTest, AKeyIsDownForOneFrame) {
    Input::Current().KeyDown(Key::Escape);
    RunFrames();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_FALSE(Input::GetKeyDown(Key::Enter));
    RunFrames();
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
}

} // namespace
} // namespace engine
