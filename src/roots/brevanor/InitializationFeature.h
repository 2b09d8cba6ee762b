// The first thing that the puzzle does when it becomes the active game.
#pragma once

#include "model/Systems.h"

namespace Tolvane::Brevanor {

/// Loads the game's records, reseeds its random source, and starts it paused behind the main menu.
class InitializeGameSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

class InitializationFeature : public Feature {
public:
    explicit InitializationFeature(Contexts& contexts) { Add<InitializeGameSystem>(contexts); }
};

} // namespace Tolvane::Brevanor
