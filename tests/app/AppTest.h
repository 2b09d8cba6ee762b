// The fixture for tests of the app's systems: an engine, a platform that stores in memory, and the contexts.
#pragma once

#include "model/Systems.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"

namespace Tolvane {

/// A base of its own, because the platform must outlive the engine.
struct PlatformInMemory {
    platform::Platform device;
};

class AppTest : protected PlatformInMemory, public EngineTest {
protected:
    /// Runs frames in which `root` has its turn.
    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            root.Execute();
            root.Cleanup();
            RunFrames();
        }
    }

    Contexts& contexts = Contexts::sharedInstance();
    platform::Preferences& prefs = platform::Platform::Prefs();
    Feature root;
};

} // namespace Tolvane
