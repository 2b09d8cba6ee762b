// How the camera shows a level that is taller than the screen.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Pans down to the basket and back when a long level starts, and then starts the follow.
class CameraOverviewSystem : public ReactiveSystem<GameEntity> {
public:
    explicit CameraOverviewSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::BrevanorGlobalLevelData().Added()) {}

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Follows the highest ball down, never up, and settles on the basket.
class UpdateCameraSystem : public System {
public:
    using System::System;

    void Execute() override;
};

class LongLevelFeature : public Feature {
public:
    explicit LongLevelFeature(Contexts& contexts) {
        Add<UpdateCameraSystem>(contexts);
        Add<CameraOverviewSystem>(contexts);
    }
};

namespace Brevanor {

class InitializeLongLevelsFeatureSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

} // namespace Brevanor
} // namespace Tolvane
