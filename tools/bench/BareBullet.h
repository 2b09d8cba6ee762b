// The yardstick for the physics: the hourglass's pour in a world of Bullet's own, with nothing of the game's.
#pragma once

namespace Tolvane::Bench {

/// The median milliseconds of CPU that a step of 0.02 s takes while so many balls pour through the waist of
/// the hourglass, walls and pins as capsules and the balls held in the plane, in two substeps.
double BareStepThroughWaist(int balls);

} // namespace Tolvane::Bench
