/*
 * Builds small animators from XML templates, runs the canvas for a set time and compares the
 * current state and the pose with what the clips prescribe. The main template leads from Ready
 * through Turning to Resetting, driven by two switches. Expected angles and positions follow from
 * the key times in that template, so a change to its clips needs new numbers in the tests.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/scene/Template.h"
#include "support/CanvasTest.h"

namespace engine {
namespace {

/// A knob that turns once when it is asked to, and a cap that hops at a reset once the turn is over.
constexpr std::string_view Machine = R"(
<Object>
  <Animator Parameters="Activate, Reset">
    <States>
      <Item Name="Ready"><Transitions><Item To="Turning" When="Activate, !Reset"/></Transitions></Item>
      <Item Name="Turning">
        <Tracks><Item Target="Knob" Rotation="0 0 0 0, 1.2 0 0 -360"/></Tracks>
        <Transitions><Item To="Resetting" When="Reset" AtEnd="true"/></Transitions>
      </Item>
      <Item Name="Resetting" Loop="true">
        <Tracks><Item Target="." Position="0 0 0 0, 1 0 2 0" Scale="0 1 1 1, 1 3 3 3"/></Tracks>
      </Item>
    </States>
  </Animator>
  <Object name="Knob" rotation="0 0 30"/>
</Object>)";

class AnimatorTest : public CanvasTest {
protected:
    Animator& MakeMachine() { return Make(Machine).RequireComponent<Animator>(); }

    /// What went wrong in making the template or in waking it.
    std::string FailureOf(std::string_view xml) {
        // A bad template can show itself in two ways: as an exception out of Make, or as an error
        // that was logged instead of thrown. Both end up as one text, which is empty if nothing
        // went wrong.
        try {
            Make(xml);
        } catch (const std::exception& error) {
            return error.what();
        }
        const std::vector<std::string> errors = log.TakeUnhandledErrors();
        return errors.empty() ? "" : errors.front();
    }

    static float KnobTurn() { return Degrees(Object("Knob").transform().LocalRotation()).z; }

    // Brings angles into the range from -180 up to but not including 180, so that equal turns
    // compare equal: 270 becomes 450, then 90 after the modulo, then -90.
    static Vec3 Degrees(Quat rotation) {
        const Vec3 angles = ToEuler(rotation);
        return glm::mod(angles + 180.0F, 360.0F) - 180.0F;
    }
};

TEST_F(AnimatorTest, FollowsItsSwitchesThroughTheDesignedClips) {
    Animator& animator = MakeMachine();
    RunSeconds(1);
    EXPECT_EQ(animator.StateName(), "Ready");
    // Ready has no tracks, so the knob keeps the 30 degrees of its template.
    EXPECT_NEAR(KnobTurn(), 30, 0.01);

    animator.SetBool("Activate", true);
    RunSeconds(0.3F);
    EXPECT_EQ(animator.StateName(), "Turning");
    // The clip turns 360 degrees in 1.2 seconds, or 300 a second, which makes -90 after 0.3
    // seconds. The tolerance of 2 degrees covers less than a hundredth of a second.
    EXPECT_NEAR(KnobTurn(), -90, 2);
    // A reset waits for the turn to end.
    animator.SetBool("Reset", true);
    RunSeconds(0.6F);
    EXPECT_EQ(animator.StateName(), "Turning");
    // After 0.9 seconds the turn is at -270, which Degrees reports as 90.
    EXPECT_NEAR(KnobTurn(), 90, 2);
    // Takes the clip to 1.3 seconds, past its end at 1.2, where the waiting reset may act.
    RunSeconds(0.4F);
    EXPECT_EQ(animator.StateName(), "Resetting");
    // Taking a transition does not clear the switch that allowed it.
    EXPECT_TRUE(animator.GetBool("Activate"));

    // A looping clip starts again at its end.
    RunSeconds(1.5F);
    // The state's time runs on past the clip's length of 1 second. Unless it has done so, the
    // checks below would not prove a loop.
    ASSERT_GT(animator.StateTime(), 1);
    const float intoLoop = std::fmod(animator.StateTime(), 1.0F);
    // The hop rises 2 units a second: at a state time of 1.6 the clip is 0.6 in, so y is 1.2 and
    // the scale 2.2.
    EXPECT_NEAR(animator.transform().LocalPosition().y, 2 * intoLoop, 1e-4);
    EXPECT_NEAR(animator.transform().LocalScale().x, 1 + 2 * intoLoop, 1e-4);
}

TEST_F(AnimatorTest, SwitchedOffInMidClipItStartsAfreshFromItsRestingPose) {
    Animator& animator = MakeMachine();
    animator.SetBool("Activate", true);
    RunSeconds(0.5F);
    ASSERT_EQ(animator.StateName(), "Turning");

    animator.gameObject().SetActive(false);
    RunFrames();
    animator.gameObject().SetActive(true);
    // No frame has run since switching on, so the state, the switch and the pose must already be
    // back.
    EXPECT_EQ(animator.StateName(), "Ready");
    EXPECT_FALSE(animator.GetBool("Activate"));
    EXPECT_NEAR(KnobTurn(), 30, 0.01);
    // Had Activate survived, the machine would leave Ready during this time.
    RunSeconds(0.5F);
    EXPECT_EQ(animator.StateName(), "Ready");
}

TEST_F(AnimatorTest, NamesWhatADesignerOrACallerGotWrong) {
    EXPECT_ERROR(MakeMachine().SetBool("Activated", true), "no parameter 'Activated'");
    // Names are matched by case: the machine has "Reset", not "reset".
    EXPECT_ERROR(static_cast<void>(MakeMachine().GetBool("reset")), "no parameter 'reset'");

    // Wraps the content in an otherwise sound animator with one state, one parameter and one
    // child, so that each case built with it has a single mistake.
    const auto state = [](std::string_view content) {
        return fmt::format(R"(<Object><Animator Parameters="Go"><States><Item Name="Idle">{}</Item></States>
                              </Animator><Object name="Knob"/></Object>)",
                           content);
    };
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Object><Animator/></Object>)", "has no states"},
        {state(R"(<Transitions><Item To="Gone"/></Transitions>)"), "state 'Idle': there is no state 'Gone'"},
        {state(R"(<Transitions><Item To="Idle" When="!Went"/></Transitions>)"),
         "there is no parameter 'Went'"},
        {state(R"(<Tracks><Item Target="Lid" Position="0 0 0 0"/></Tracks>)"), "there is no object 'Lid'"},
        {state(R"(<Tracks><Item Target="Knob" Position="1 0 0 0, 0.5 1 1 1"/></Tracks>)"),
         "times of keys must rise"},
        {state(R"(<Tracks><Item Target="Knob" Scale="0 1 1"/></Tracks>)"), "Scale"},
    };
    // Each message must name the culprit, not just report a failure. A template that is wrongly
    // accepted gives an empty text and fails as well.
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT(FailureOf(xml), testing::HasSubstr(message)) << xml;
    }
}

} // namespace
} // namespace engine
