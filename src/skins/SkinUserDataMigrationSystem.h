// Carries skins over from saves whose keys begin with "Game" instead of the game's name.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Lists are merged, the larger progress stands, and nothing under a current key is overwritten.
class SkinUserDataMigrationSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

} // namespace Tolvane
