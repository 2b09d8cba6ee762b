// The level flow: from the stored progress to a level, its end, and the next one.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// For any level-based game module. It expects the level configuration to be loaded.
class LevelFeature : public Feature {
public:
    explicit LevelFeature(Contexts& contexts);
};

namespace Brevanor {

/// The level flow with this game's configuration and bottom bar.
class LevelFeature : public Feature {
public:
    explicit LevelFeature(Contexts& contexts);
};

} // namespace Brevanor

} // namespace Tolvane
