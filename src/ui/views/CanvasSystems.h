// Setting up the root canvases, which last as long as the app.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Makes the app's canvas with its two unsafe layers, and the event system.
class InitAppCanvasSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

/// Makes the canvas of the game module, which lies below the app's.
class InitGameCanvasSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

} // namespace Tolvane
