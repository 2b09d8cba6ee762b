// The timing, ordering and lifetime rules of tweens and sequences.
#include "engine/assets/Field.h"
#include "engine/canvas/Slider.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Curve.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

#include <limits>

namespace engine::tween {
namespace {

// `value` is what Slide moves and `calls` gathers the letters of callbacks in the order they ran,
// so a test can read off both progress and order.
class TweenTest : public EngineTest {
protected:
    /// Frames of 1/16 s, which add up without rounding.
    void Run(float seconds) {
        // Run(0.25F) makes four frames. A time that is no multiple of the step is rounded up to
        // whole frames: 0.1 makes two.
        for (; seconds > 0; seconds -= 0.0625F) {
            engine.RunFrame(0.0625F);
        }
    }

    // Linear, so that values halfway can be worked out by simple proportion.
    Tween Slide(float to, float seconds) {
        return To(
                   this, [this] { return value; }, [this](float v) { value = v; }, to, seconds)
            .WithEase(Ease::Linear);
    }

    Action Note(char letter) {
        return [this, letter] { calls += letter; };
    }

    float value = 0;
    std::string calls;
    Transform& object = GameObject::CreateRect("Object").transform();
};

/// Kills its tween when it goes, as views do.
class Spinner : public Component {
public:
    Tween Spin;

private:
    void OnDestroy() override { Spin.Kill(); }
};

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3F;
}

TEST(EaseTest, CurvesHaveTheirKnownValuesAndNoJumps) {
    // Some values can be checked by hand: InCubic gives 0.25 * 0.25 * 0.25 = 0.015625, and a tween
    // with no ease set slows towards its end, with 1 - 0.75 * 0.75 = 0.4375.
    const std::pair<Ease, float> atAQuarter[] = {{Ease::Unset, 0.4375F},     {Ease::InOutSine, 0.14645F},
                                                 {Ease::InCubic, 0.015625F}, {Ease::OutExpo, 0.82322F},
                                                 {Ease::InBack, -0.06414F},  {Ease::OutElastic, 0.91161F},
                                                 {Ease::OutBounce, 0.47266F}};
    for (const auto& [ease, expected] : atAQuarter) {
        EXPECT_NEAR(Evaluate(ease, 0.25F), expected, 1e-4) << EnumName(ease);
    }
    // Counts on the eases being numbered from 0 without gaps. One numbered after InOutBounce would
    // not be checked.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (float t = 0; t < 1; t += 1.0F / 1024) {
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 1.0F / 1024), 0.05)
                << EnumName(ease) << " " << t;
        }
    }
}

TEST(CurveTest, LoadsKeysPassesThroughThemAndRejectsDisorder) {
    const auto load = [](std::string_view json) {
        Curve curve;
        ReadField(Field(Data::FromJson(json, "Curve.json")), curve);
        return curve;
    };
    const Curve hill = load("[[0, 0], [0.1, 2], [1, 1]]");
    EXPECT_EQ(hill.Evaluate(-1), 0);
    EXPECT_EQ(hill.Evaluate(0.1F), 2);
    EXPECT_EQ(hill.Evaluate(5), 1);
    // Right after the peak the curve must already fall and not swing above its key.
    EXPECT_LT(hill.Evaluate(0.2F), 2);
    // The third number is the slope at the key. A slope of 2 at both ends makes this a straight
    // line, hence 2 * 0.5 = 1.
    EXPECT_FLOAT_EQ(load("[[0, 0, 2], [2, 4, 2]]").Evaluate(0.5F), 1);
    // Two keys at the same time count as disorder too.
    EXPECT_ERROR(load("[[1, 0], [1, 1]]"), "Curve.json");
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCallsBackInOrder) {
    const Tween tween =
        Slide(20, 1).WithDelay(0.5F).OnStart(Note('s')).OnKill(Note('k')).OnComplete(Note('c'));
    Run(0.25F);
    // Set during the delay, so the slide starts from here: after 0.5 s of its own time it is at 10
    // + (20 - 10) / 2 = 15.
    value = 10;
    EXPECT_EQ(calls, "");
    Run(0.75F);
    EXPECT_EQ(value, 15);
    Run(2);
    EXPECT_EQ(value, 20);
    EXPECT_FALSE(tween.IsActive());
    tween.CompleteAndKill();
    // Completion comes before the kill, although OnKill was set first, and completing a finished
    // tween adds nothing.
    EXPECT_EQ(calls, "sck");
    EXPECT_EQ(Engine::Get<TweenPlayer>().Count(), 0U);
}

TEST_F(TweenTest, KillStopsWhereItStandsAndCompleteJumpsToTheEnd) {
    Tween tween = Slide(8, 1).OnComplete(Note('c')).OnKill(Note('k'));
    Run(0.25F);
    tween.Kill();
    Run(1);
    // A quarter of the way to 8, where Kill left it. Only the kill callback ran.
    EXPECT_EQ(value, 2);
    EXPECT_EQ(calls, "k");

    tween = Sequence(this).AppendInterval(1).AppendCallback(Note('a')).Append(Slide(5, 1)).WithDelay(9);
    // Complete skips the delay and the interval but still runs the callback between the steps. The
    // second handler completes the tween again from inside its own completion, which must not run
    // the handlers twice.
    tween.OnComplete(Note('c')).OnComplete([&] { tween.Complete(); }).Complete();
    EXPECT_EQ(value, 5);
    EXPECT_EQ(calls, "kac");
}

TEST_F(TweenTest, NothingHappensOnceTheOwnerIsGone) {
    GameObject& doomed = GameObject::Create("Doomed");
    const Tween move = Move(doomed, Up, 1).OnComplete(Note('c')).OnKill(Note('k'));
    DelayedCall(doomed, 0.5F, Note('d'));
    // The sequence belongs to the fixture, so it outlives its step: the step on the doomed object
    // ends without its callback, and the sequence still goes on to 'e'.
    Sequence(this).Append(Scale(doomed, 2, 1).OnComplete(Note('s'))).AppendCallback(Note('e'));
    doomed.Destroy();
    Run(2);
    move.Complete();
    EXPECT_EQ(calls, "e");
}

TEST_F(TweenTest, SequenceStepsStartFromWhereEarlierOnesEnded) {
    // The joined scale starts with the step before it, at 1 s, waits 0.5 s and takes 2 s, so the
    // whole lasts 3.5 s. The inserted callback has its own fixed time and does not make it longer.
    const Tween sequence = Sequence(this)
                               .Append(Slide(4, 1))
                               .Append(Sequence(this).Append(Slide(0, 1)).AppendCallback(Note('n')))
                               .Join(Scale(object, 3, 2).WithEase(Ease::Linear).WithDelay(0.5F))
                               .AppendCallback(Note('z'))
                               .InsertCallback(0.5F, Note('a'));
    EXPECT_EQ(sequence.Duration(), 3.5F);
    Run(1.25F);
    // The second slide starts from the 4 that the first one left, not from the 0 at which the
    // sequence was built: 4 - 4 * 0.25 = 3.
    EXPECT_EQ(value, 3);
    Run(1.25F);
    // At 2.5 s the scale has run for 1 of its 2 seconds, which is halfway from 1 to 3.
    EXPECT_EQ(object.LocalScale(), Vec3(2));
    value = 7;
    Run(1);
    EXPECT_EQ(value, 7) << "a finished step lets go of its value";
    EXPECT_EQ(calls, "anz");
    // After an endless step no later one could ever have its turn.
    EXPECT_ERROR(Sequence(this).Append(Slide(1, 1).WithLoops(Endless)), "endless");
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
    const Tween restarting = Sequence(this)
                                 .AppendCallback(Note('a'))
                                 .AppendInterval(0.5F)
                                 .Append(Slide(4, 0.5F))
                                 .AppendCallback(Note('z'))
                                 .WithLoops(Endless);
    Run(2.25F);
    EXPECT_EQ(calls, "azaza");
    // At 2.25 s the third round is in its interval. The restart has already put the value back to
    // where the slide began.
    EXPECT_EQ(value, 0);
    Run(0.5F);
    EXPECT_EQ(value, 2);
    // An endless tween has no end to jump to, so the value stays at 2 and no callback runs.
    restarting.CompleteAndKill();

    Slide(6, 1).WithLoops(2, LoopType::Yoyo).OnComplete(Note('c'));
    Run(1.25F);
    // The way back covers a quarter of the distance between 6 and 2: 6 - 4 * 0.25 = 5. The second
    // loop then ends at the start value.
    EXPECT_EQ(value, 5);
    Run(1);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(calls, "azazac");
}

TEST_F(TweenTest, ScrubbingGoesBothWaysAndNeverCompletes) {
    const Tween sequence = Sequence(this).Append(Slide(4, 1)).Append(Slide(10, 1)).OnComplete(Note('c'));
    // A time past the end, like 9, counts as the end. GoTo leaves the sequence paused, so the
    // second that runs afterwards must not move the value or complete it.
    for (const auto& [time, expected] : {std::pair{1.5F, 7}, {9.0F, 10}, {0.25F, 1}, {1.5F, 7}}) {
        sequence.GoTo(time);
        Run(1);
        EXPECT_EQ(value, expected) << time;
    }
    EXPECT_EQ(calls, "");
    // Plays on from 1.5 s, so the remaining half second completes it.
    sequence.Play();
    Run(0.5F);
    EXPECT_EQ(calls, "c");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    Time::SetTimeScale(0);
    DelayedCall(this, 0.5F, Note('s'));
    DelayedCall(this, 0.5F, Note('u')).Unscaled();
    Run(1);
    EXPECT_EQ(calls, "u");
    Time::SetTimeScale(2);
    // At double speed 0.25 s counts as 0.5 s, just enough for the call that stood still before.
    Run(0.25F);
    EXPECT_EQ(calls, "us");
}

TEST_F(TweenTest, ZeroAndHugeDurationsAreSafe) {
    // The call made during completion waits for the next frame even with no delay, so 'b' comes
    // one frame after 'a'.
    Slide(3, 0).OnComplete([this] { DelayedCall(this, 0, Note('b')); }).OnComplete(Note('a'));
    // An endless sequence of no length must not keep a frame looping.
    Sequence(this).WithLoops(Endless);
    const Tween huge = Scale(object, 2, std::numeric_limits<float>::max());
    // Even a tween of no duration sets its value in the next frame, not when it is made.
    EXPECT_EQ(value, 0);
    RunFrames();
    EXPECT_EQ(value, 3);
    EXPECT_EQ(calls, "a");
    RunFrames();
    EXPECT_EQ(calls, "ab");
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_TRUE(huge.IsPlaying());
}

TEST_F(TweenTest, ACallbackThatKillsOrThrowsEndsOnlyItsOwnTween) {
    // The handle is made first because the callback needs it to kill its own sequence. Neither the
    // next callback nor the completion may run after that.
    const Tween sequence = Sequence(this);
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Note('x')).OnComplete(Note('x'));
    Scale(object, 2, 1).OnUpdate([] { throw std::runtime_error("broken"); });
    DelayedCall(this, 0, Note('a'));
    Run(1);
    EXPECT_EQ(calls, "a");
    // One error in sixteen frames: the throw ended the tween.
    EXPECT_EQ(log.TakeUnhandledErrors().size(), 1U);
}

TEST_F(TweenTest, PunchAndShakeSwingOutAndEndAtRest) {
    object.SetLocalPosition({1, 2, 3});
    PunchScale(object, Vec3(-0.2F), 1, 0, 0);
    ShakePosition(object, 1, {4, 4, 0});
    Run(0.5F);
    // Halfway the punch is at its full reach, 1 - 0.2 = 0.8. A shake has no place known
    // beforehand, so the next check only asks that it has moved.
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(0.8F)));
    EXPECT_NE(object.LocalPosition(), Vec3(1, 2, 3));
    Run(0.5F);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_THAT(object.LocalPosition(), IsNear(Vec3(1, 2, 3)));
}

TEST_F(TweenTest, RotationsPathsAndJumpsPassThroughTheirMiddles) {
    object.SetLocalRotation(FromEuler({0, 0, 350}));
    LocalRotate(object, FromEuler({0, 0, 10}), 1).WithEase(Ease::Linear).GoTo(0.5F);
    // From 350 to 10 degrees the short way leads through 0. The long way would point left here.
    EXPECT_THAT(object.LocalRotation() * Right, IsNear(Right));
    LocalRotateBy(object, {0, 0, 360}, 1).WithEase(Ease::Linear).GoTo(0.5F);
    // A full turn ends in the pose it started from, so it must go by its angles: its middle is
    // half a turn.
    EXPECT_THAT(object.LocalRotation() * Right, IsNear(-Right));

    LocalPath(object, {{1, 0, 0}, {1, 3, 0}}, 1).WithEase(Ease::Linear).GoTo(0.5F);
    // Progress goes by length: the path is 1 + 3 = 4 long, so its middle is 2 along it, one unit
    // up the second stretch.
    EXPECT_THAT(object.LocalPosition(), IsNear(Vec3(1, 1, 0)));
    const Tween arch = Path(object, {{2, 2, 0}, {3, 1, 0}}, 1, PathType::CatmullRom).WithEase(Ease::Linear);
    arch.GoTo(0.5F);
    EXPECT_THAT(object.Position(), IsNear(Vec3(2, 2, 0)));
    arch.Complete();
    Jump(object, {5, 1, 0}, 3, 1).GoTo(0.5F);
    // Starts at (3, 1), where the arch ended. Halfway x is 4, and the height of 3 comes on top of
    // y = 1.
    EXPECT_THAT(object.Position(), IsNear(Vec3(4, 4, 0)));
}

TEST_F(TweenTest, JumpsRiseAndLandAtEvenTimes) {
    object.SetLocalPosition({0, 0, 0});
    // Two jumps in one second take half a second each. At 0.125 s the first is a quarter done, at
    // 4 * 2 * 0.25 * 0.75 = 1.5 of its height of 2.
    const Tween hops = LocalJump(object, {4, 0, 0}, 2, 1, 2);
    for (const auto& [time, expected] : {std::pair{0.125F, Vec3(0.5F, 1.5F, 0)},
                                         {0.25F, Vec3(1, 2, 0)},
                                         {0.5F, Vec3(2, 0, 0)},
                                         {0.75F, Vec3(3, 2, 0)},
                                         {1.0F, Vec3(4, 0, 0)}}) {
        hops.GoTo(time);
        EXPECT_THAT(object.LocalPosition(), IsNear(expected)) << time;
    }
    Transform& raised = GameObject::Create("Raised").transform();
    raised.SetPosition({0, 10, 0});
    object.SetParent(&raised, false);
    object.SetLocalPosition({0, 0, 0});
    Jump(object, {4, 10, 0}, 1, 1, 0).GoTo(0.5F);
    EXPECT_THAT(object.Position(), IsNear(Vec3(2, 11, 0))) << "a count below one is one jump";
}

TEST_F(TweenTest, SlidersMaterialsAndPivotsTakeTheirValues) {
    assets.Write("templates/Bar.xml", R"(<Rect><Slider/><Rect name="Fill"/></Rect>)");
    auto& slider = Instantiate("Bar").RequireComponent<Slider>();
    Property(slider, &Slider::Value, &Slider::SetValue, 1, 1).WithEase(Ease::Linear);
    auto shine = std::make_shared<Material>();
    MaterialValue(this, shine, "_ShineLocation", 1, 1).WithEase(Ease::Linear);
    const Tween lift = PivotY(object, 1.5F, 1).WithEase(Ease::Linear);
    // Leaves the tween as the only owner of the material, while the weak pointer watches without
    // keeping it alive.
    const std::weak_ptr<Material> kept = std::exchange(shine, nullptr);
    Run(0.5F);
    EXPECT_EQ(slider.Value(), 0.5F);
    ASSERT_FALSE(kept.expired()) << "the tween keeps its material";
    EXPECT_EQ(kept.lock()->GetFloat("_ShineLocation"), 0.5F);
    // Only y moves, from 0.5 towards 1.5. A pivot may lie outside the rectangle.
    EXPECT_EQ(object.gameObject().rectTransform().Pivot(), Vec2(0.5F, 1));
    lift.Complete();
    Run(1);
    EXPECT_TRUE(kept.expired()) << "and lets go of it at the end";
    EXPECT_EQ(object.gameObject().rectTransform().Pivot(), Vec2(0.5F, 1.5F));
    EXPECT_ERROR(MaterialValue(this, nullptr, "_ShineLocation", 1, 1), "_ShineLocation");
}

TEST_F(TweenTest, ASequenceEaseBendsTheTimeOfAllItsSteps) {
    const Tween sequence = Sequence(this).Append(Slide(4, 1)).Append(Slide(8, 1)).WithEase(Ease::InQuad);
    Run(1);
    // Halfway through the 2 s the ease gives 0.5 * 0.5 = 0.25, which is 0.5 s into the steps.
    EXPECT_EQ(value, 2) << "a quarter of the sequence's time: half of the first step";
    sequence.GoTo(1.5F, true).OnComplete(Note('c'));
    // The time given to GoTo is eased as well: 0.75 * 0.75 * 2 = 1.125 s, which is 0.125 s into
    // the second step.
    EXPECT_FLOAT_EQ(value, 4 + 4 * (1.125F - 1));
    Run(0.25F);
    EXPECT_TRUE(sequence.IsPlaying()) << "it plays on from where it was set";
    Run(0.25F);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(calls, "c");
}

TEST_F(TweenTest, KillingFromOnDestroyCallsBackButAnOwnerThatGoesEndsSilently) {
    GameObject& kept = GameObject::Create("Kept");
    GameObject& dropped = GameObject::Create("Dropped");
    kept.AddComponent<Spinner>().Spin =
        LocalRotateBy(kept, {0, 0, 720}, 1).WithEase(Ease::Linear).OnKill(Note('k')).OnComplete(Note('c'));
    LocalRotateBy(dropped, {0, 0, 720}, 1).OnKill(Note('x')).OnComplete(Note('x'));
    Run(0.25F);
    EXPECT_THAT(kept.transform().LocalRotation() * Right, IsNear(-Right)) << "half a turn of two";
    kept.Destroy();
    dropped.Destroy();
    Run(1);
    // The Spinner kills its tween in OnDestroy, which calls back but does not complete. The other
    // tween just ends with its owner.
    EXPECT_EQ(calls, "k");
}

} // namespace
} // namespace engine::tween
