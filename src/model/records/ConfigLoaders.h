// Puts the app's own configuration records into the Config context.
// A record that is missing or malformed throws an error that names its file and field.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Loads "App Config".
struct InitAppConfigLoader {
    static void Initialize(ConfigContext& configContext);
};

/// Loads "Service Config".
struct InitServiceConfigLoader {
    static void Initialize(Contexts& contexts);
};

/// Loads "Scene Config".
class InitSceneConfigSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

} // namespace Tolvane
