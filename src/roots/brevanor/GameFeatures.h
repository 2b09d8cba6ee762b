// Everything that runs while the puzzle is the active game.
#pragma once

#include "model/Systems.h"

namespace Tolvane::Brevanor {

class GameFeatures : public Feature {
public:
    explicit GameFeatures(Contexts& contexts);
};

} // namespace Tolvane::Brevanor
