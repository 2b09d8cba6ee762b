// The fixture for tests that run a few systems without the rest of the game.
#pragma once

#include "model/GeneratedSystems.h"
#include "model/Systems.h"
#include "support/EngineTest.h"
#include "support/WithPlatform.h"

namespace Tolvane {

/// Add to `systems`, initialise them, and Step.
class ServiceTest : private WithPlatform, public EngineTest {
protected:
    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            systems.Execute();
            systems.Cleanup();
            RunFrames();
            platform.EndFrame();
        }
    }

    Contexts& contexts = Contexts::sharedInstance();
    Feature systems;
};

} // namespace Tolvane
