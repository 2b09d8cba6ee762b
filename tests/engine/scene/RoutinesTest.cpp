/*
 * Checks that coroutine tasks end with their owner or on Stop, hand results and failures to
 * whoever awaits them, and report failures nobody awaits. A task runs up to its first wait when
 * called; RunFrames and RunSeconds carry it on from there.
 */
#include "engine/scene/Routines.h"

#include "engine/core/Error.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Routines = EngineTest;

struct Walker : Tracked {
    // The pointer is taken by value and so lives in the coroutine's frame; its use count shows
    // whether that was freed.
    Task<> Walk(std::shared_ptr<int> steps) {
        while (true) {
            ++*steps;
            co_await NextFrame();
        }
    }
};

Task<int> Doubled(Task<int> value) {
    co_return 2 * co_await value;
}

Task<> FailLater() {
    co_await WaitSeconds(0.1);
    throw Error("It broke");
}

TEST_F(Routines, EndWithTheirOwnerOrWhenStoppedAndFreeTheirLocals) {
    const auto steps = std::make_shared<int>(0);
    auto mortal = std::make_unique<Walker>();
    Walker lasting;
    mortal->Walk(steps);
    const Task<> stopped = lasting.Walk(steps);
    RunFrames(2);
    // Two walkers step once when called and once in each of two frames: 2 * 3 = 6.
    EXPECT_EQ(*steps, 6);

    mortal.reset();
    stopped.Stop();
    RunFrames(2);
    EXPECT_EQ(*steps, 6);
    EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(Routines, PassOnTheFirstResultOrTheFailure) {
    const TaskCompletionSource<int> answered;
    const TaskCompletionSource<int> failed;
    const Task<int> answer = Doubled(answered.GetTask());
    const Task<int> failure = Doubled(failed.GetTask());
    EXPECT_ERROR(answer.Result(), "before the task had completed");

    EXPECT_TRUE(answered.TrySetResult(21));
    EXPECT_FALSE(answered.TrySetResult(1));
    failed.TrySetException(Error("No answer"));

    EXPECT_EQ(answer.Result(), 42);
    EXPECT_ERROR(failure.Result(), "No answer");
}

TEST_F(Routines, ReportAFailureThatNobodyAwaits) {
    FailLater();
    RunSeconds(0.2F);
    EXPECT_THAT(log.TakeUnhandledErrors(), testing::ElementsAre("It broke"));
}

TEST_F(Routines, TimeOutOnSilence) {
    const TaskCompletionSource<> silent;
    const Task<bool> late = CompletesWithin(silent.GetTask(), 1);
    const Task<bool> timely = CompletesWithin(WaitSeconds(0.5), 1);
    RunSeconds(0.9F);
    EXPECT_TRUE(timely.Result());
    EXPECT_FALSE(late.IsCompleted());
    // 1.1 seconds in all, past the limit of 1.
    RunSeconds(0.2F);
    EXPECT_FALSE(late.Result());
}

} // namespace
} // namespace engine
