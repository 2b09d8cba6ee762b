// Loading the idle configuration, and building the world that it describes.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Loads "Idle Config". A record whose tables do not cover its world is refused with a message that names
/// the table, since every formula of the world reads them unchecked.
class IdleInitializeConfigSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

/// Makes an entity for each island, area and structure of the configuration, each structure with the
/// settings of all its levels: what a level costs, earns and gives in experience.
class IdleInitializeIslandsSystem : public System {
public:
    using System::System;

    void Initialize() override;

    /// The nearest multiple of `factor`, halves to the even multiple.
    static float MRound(float value, float factor);
};

} // namespace Tolvane
