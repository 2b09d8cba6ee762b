// The model of the idle world, which runs every frame while the game does, whether or not the world is open.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Every system of the idle model but the income multiplier, in an order on which they rely: within one
/// frame an upgrade or a collect settles all that follows from it.
class IdleFeature : public Feature {
public:
    explicit IdleFeature(Contexts& contexts);
};

/// The first day's upgrades, and the income multiplier that they earn.
class IdleMultiplierFeature : public Feature {
public:
    explicit IdleMultiplierFeature(Contexts& contexts);
};

} // namespace Tolvane
