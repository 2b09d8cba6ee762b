// The gold rush: a timed bonus in the idle world, in which coin bubbles rise over the islands.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Whether the rush is on offer, its intro and status screen, its start, its end and the bubbles' cadence.
class IdleGoldRushFeature : public Feature {
public:
    explicit IdleGoldRushFeature(Contexts& contexts);
};

} // namespace Tolvane
