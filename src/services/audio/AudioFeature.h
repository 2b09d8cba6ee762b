// Sound and music.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Makes the app's and the game's audio source.
class InitAudioSystem : public System {
public:
    using System::System;
    void Initialize() override;
};

/// Stores and applies the mute switch, plays the music and this frame's requests, and recycles sources.
class AudioFeature : public Feature {
public:
    explicit AudioFeature(Contexts& contexts);
};

} // namespace Tolvane
