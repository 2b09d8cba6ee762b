// The game's own camera.
#pragma once

#include "model/Systems.h"

namespace Tolvane::Brevanor {

/// Puts the game's camera in the place of the app's for as long as the game runs.
class InitializeCameraSystem : public System {
public:
    using System::System;

    void Initialize() override;
    void TearDown() override;

private:
    void ShowAppCamera(bool isShown);
};

class CameraFeature : public Feature {
public:
    explicit CameraFeature(Contexts& contexts) { Add<InitializeCameraSystem>(contexts); }
};

} // namespace Tolvane::Brevanor
