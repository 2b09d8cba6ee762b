// Builds the challenges from the level files and the remote series.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Makes a normal and, while hard challenges are on, a hard entity for every challenge file.
class InitializeChallengeSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

namespace Brevanor {

/// Puts this game's challenge record into the Config context, and lays out the challenge's interface.
class InitializeChallengeFeatureSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

} // namespace Brevanor
} // namespace Tolvane
