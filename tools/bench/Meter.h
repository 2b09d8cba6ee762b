// Clocks and averages.
#pragma once

#include "drive/Driver.h"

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

/// Records each frame that is run while it lasts.
class FrameMeter : public engine::Tracked {
public:
    explicit FrameMeter(Drive::Driver& player);

    const std::vector<FrameCost>& Frames() const { return _frames; }

private:
    FrameCost _start;
    std::vector<FrameCost> _frames;
};

} // namespace Tolvane::Bench
