/*
 * Keeps the clocks of the frame loop in one state that all the functions share. BeginFrame moves
 * them on by one frame and adds the scaled part to Unstepped; BeginFixedStep is then called until
 * it returns false, taking one fixed step off each time. That last call matters, as it also turns
 * DeltaTime back from the fixed step to the frame's own time.
 */
#include "engine/scene/Time.h"

#include "engine/core/Error.h"
#include "engine/core/PerRun.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct TimeState {
    double Now = 0;
    double UnscaledNow = 0;
    double RealTime = 0;
    /// Scaled time that no fixed step has covered yet.
    double Unstepped = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    float FixedDelta = 0.02F;
    float Scale = 1;
    std::int64_t FrameCount = 0;
    int TargetFrameRate = 0;
    bool IsInFixedStep = false;
    std::vector<Owner> Freezers;
    std::vector<Owner> Unpacers;
};

PerRun<TimeState> state;

} // namespace

float Time::DeltaTime() {
    return state->IsInFixedStep ? state->FixedDelta : state->Delta;
}

float Time::UnscaledDeltaTime() {
    return state->UnscaledDelta;
}

double Time::Now() {
    return state->Now;
}

double Time::UnscaledNow() {
    return state->UnscaledNow;
}

double Time::RealTime() {
    return state->RealTime;
}

std::int64_t Time::FrameCount() {
    return state->FrameCount;
}

float Time::TimeScale() {
    return state->Scale;
}

void Time::SetTimeScale(float scale) {
    state->Scale = std::max(0.0F, scale);
}

void Time::FreezeWhile(Owner owner) {
    state->Freezers.push_back(owner);
}

float Time::FixedDeltaTime() {
    return state->FixedDelta;
}

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0)) {
        throw Error("The fixed step must be positive, not {}", seconds);
    }
    state->FixedDelta = seconds;
}

float Time::FixedStepFraction() {
    // With 0.01 s left over and a step of 0.02 s this is 0.5. The limit matters when a whole step
    // or more is still waiting.
    return std::min(1.0F, static_cast<float>(state->Unstepped / state->FixedDelta));
}

int Time::TargetFrameRate() {
    return state->TargetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    state->TargetFrameRate = framesPerSecond;
}

void Time::UnpacedWhile(Owner owner) {
    state->Unpacers.push_back(owner);
}

bool Time::IsPaced() {
    std::erase_if(state->Unpacers, [](Owner owner) { return !owner.IsAlive(); });
    return state->TargetFrameRate > 0 && state->Unpacers.empty();
}

void Time::BeginFrame(float seconds) {
    TimeState& time = *state;
    // A freeze ends with the first frame that begins after its last owner is gone.
    std::erase_if(time.Freezers, [](Owner owner) { return !owner.IsAlive(); });
    // The limit comes before the scale: a frame of 0.25 s at scale 2 gives an UnscaledDelta of 0.1
    // and a Delta of 0.2, while RealTime grows by the full 0.25.
    time.UnscaledDelta = std::min(seconds, MaxDeltaTime);
    time.Delta = time.Freezers.empty() ? time.UnscaledDelta * time.Scale : 0;
    time.RealTime += seconds;
    time.UnscaledNow += time.UnscaledDelta;
    time.Now += time.Delta;
    time.Unstepped += time.Delta;
    ++time.FrameCount;
}

bool Time::BeginFixedStep() {
    TimeState& time = *state;
    // With 0.05 s waiting and a step of 0.02 s, two calls return true and the third false, leaving
    // 0.01 s for later frames.
    time.IsInFixedStep = time.Unstepped >= time.FixedDelta;
    if (time.IsInFixedStep) {
        time.Unstepped -= time.FixedDelta;
    }
    return time.IsInFixedStep;
}

} // namespace engine
