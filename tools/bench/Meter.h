// Clocks and averages.
#pragma once

#include "drive/Driver.h"

#include <span>
#include <vector>

namespace Tolvane::Bench {

double WallMilliseconds();
/// Of this thread, so other work on the machine matters little.
double CpuMilliseconds();
double ResidentMegabytes();

/// Throws if there are no values.
double Median(std::vector<double> values);

/// What a frame took, in milliseconds. The scripted player's own work is not counted.
struct FrameCost {
    double Cpu = 0;
    double Wall = 0;
    /// The part of `Wall` that was spent inside Bullet.
    double Simulation = 0;
};

/// Throw if there are no frames.
double MedianWall(std::span<const FrameCost> frames);
double MedianCpu(std::span<const FrameCost> frames);
/// The frame that took longest by the wall clock.
const FrameCost& Worst(std::span<const FrameCost> frames);
/// Whichever took longer by the wall clock.
inline FrameCost Slower(const FrameCost& one, const FrameCost& other) {
    return one.Wall < other.Wall ? other : one;
}

/// Records each frame that is run while it lasts.
class FrameMeter : public engine::Tracked {
public:
    explicit FrameMeter(Drive::Driver& player);

    const std::vector<FrameCost>& Frames() const { return _frames; }

private:
    FrameCost _start;
    std::vector<FrameCost> _frames;
};

/// Draws and presents frames while it lasts as the game's window does, with the renderer's warm-up on the
/// game's thread, and records each drawn frame as a player waits for it: from its start until the GPU has
/// done all of it.
class ShownFrames : public engine::Tracked {
public:
    explicit ShownFrames(Drive::Driver& player);
    ~ShownFrames();
    ShownFrames(const ShownFrames&) = delete;
    ShownFrames& operator=(const ShownFrames&) = delete;

    /// Draws one frame in so many from now on, and records only those; at first every frame, and none for 0.
    void DrawEvery(int frames);
    /// The frames drawn since the last call, which are forgotten.
    std::vector<FrameCost> Take() { return std::exchange(_frames, {}); }

private:
    int _framesPerDrawing = 1;
    int _count = 0;
    FrameCost _start;
    std::vector<FrameCost> _frames;
};

} // namespace Tolvane::Bench
