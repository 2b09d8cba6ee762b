// The start-up step that offers a newer version of the app.
#pragma once

#include "engine/core/Task.h"

namespace Tolvane {

class Contexts;

class ShowForceUpdatePopupLoader {
public:
    /// Completes at once when the app is up to date, and else when the player skips the update.
    static engine::Task<bool> Start(Contexts& contexts);
};

} // namespace Tolvane
