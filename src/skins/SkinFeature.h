// Loads the catalogue of skins and restores what the player has of it.
#pragma once

#include "levels/WinPopups.h"
#include "model/Systems.h"

namespace Tolvane {

/// Makes an entity for every skin of the catalogue.
class SkinInitializeSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

/// While a progress skin is left to earn, a won level leads to the popup that fills its bar.
WinPopup SkinWinPopup(const Contexts& contexts);

class SkinFeature : public Feature {
public:
    explicit SkinFeature(Contexts& contexts);
};

namespace Brevanor {

/// Puts this game's two skin records into the Config context.
class InitializeSkinFeatureSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

class SkinFeature : public Feature {
public:
    explicit SkinFeature(Contexts& contexts);
};

} // namespace Brevanor
} // namespace Tolvane
