// The time of the frame loop, in seconds. For the date, see Clock.
#pragma once

#include "engine/core/Lifetime.h"

#include <cstdint>

namespace engine {

class Time {
public:
    /// No frame counts as longer than this, so that a hitch does not make the game jump.
    static constexpr float MaxDeltaTime = 0.1F;

    /// The last frame's length times the time scale; the fixed step inside FixedUpdate and physics.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// The sums of those two since the start.
    static double Now();
    static double UnscaledNow();
    /// Since the start, hitches included.
    static double RealTime();
    static std::int64_t FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);
    /// Scaled time and physics stand still for as long as `owner` lives, whatever the time scale.
    static void FreezeWhile(Owner owner);

    static float FixedDeltaTime();
    /// Throws unless the step is positive.
    static void SetFixedDeltaTime(float seconds);
    /// How far this frame lies past the last fixed step, from 0 to 1, for drawing between two steps.
    static float FixedStepFraction();

    /// The pace that the host aims for; 0 or less leaves it to the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// The host paces no frame for as long as `owner` lives, such as while the game loads: each frame then
    /// takes a step of work that a player waits for, and sleeping to the target would only add to the wait.
    static void UnpacedWhile(Owner owner);
    /// Whether the host should sleep through what is left of each frame at the target frame rate.
    static bool IsPaced();

private:
    friend class Engine;

    static void BeginFrame(float seconds);
    /// Starts the next fixed step if one is due; otherwise returns to the frame's own time.
    static bool BeginFixedStep();
};

} // namespace engine
