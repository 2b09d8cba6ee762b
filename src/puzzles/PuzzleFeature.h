// The systems of the picture puzzles: packs, stored pieces, the experiment and the offers.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// The puzzles exist before their pieces are read, and the pieces are read before the experiment asks
/// whether the player owns any and before it reshapes pack 0.
class PuzzleFeature : public Feature {
public:
    explicit PuzzleFeature(Contexts& contexts);
};

} // namespace Tolvane
