// Gives a fixture a platform that keeps everything in memory.
#pragma once

#include "platform/Platform.h"

/// List it as a base before EngineTest, because the platform must be made before the engine.
struct WithPlatform {
    platform::Platform platform{{.FixedDevice = platform::Device{}}};
};
