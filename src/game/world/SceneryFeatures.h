// What surrounds the puzzle: light, gravity and the background.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

// The trigger is the adding of a lighting config, so removing one does not run the system. Filter
// checks that the component is still there when the entities are handed over, which lets Execute
// read it without asking again.
class ApplyLightingConfigSystem : public ReactiveSystem<ConfigEntity> {
public:
    explicit ApplyLightingConfigSystem(Contexts& contexts)
        : ReactiveSystem(contexts, ConfigMatcher::LightingConfig().Added()) {}

private:
    bool Filter(ConfigEntity entity) const override { return entity.hasLightingConfig(); }
    void Execute(const Entities& entities) override;
    void ReplaceLight(bool isWanted);
};

// Follows the same pattern as the lighting system: it reacts to an added physics config and passes
// over an entity that has lost it since.
class ApplyPhysicsConfigSystem : public ReactiveSystem<ConfigEntity> {
public:
    explicit ApplyPhysicsConfigSystem(Contexts& contexts)
        : ReactiveSystem(contexts, ConfigMatcher::PhysicsConfig().Added()) {}

private:
    bool Filter(ConfigEntity entity) const override { return entity.hasPhysicsConfig(); }
    void Execute(const Entities& entities) override;
};

class LightingFeature : public Feature {
public:
    explicit LightingFeature(Contexts& contexts) { Add<ApplyLightingConfigSystem>(contexts); }
};

class PhysicsFeature : public Feature {
public:
    explicit PhysicsFeature(Contexts& contexts) { Add<ApplyPhysicsConfigSystem>(contexts); }
};

namespace Brevanor {

class InitializeLightingFeatureSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

class InitializePhysicsFeatureSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

class InitializeBackgroundSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

// Shares its name with the class in the enclosing namespace and hides it here: inside Brevanor a
// plain LightingFeature means this one, and the outer needs the Tolvane qualifier. The same goes
// for PhysicsFeature below.
class LightingFeature : public Feature {
public:
    explicit LightingFeature(Contexts& contexts);
};

class PhysicsFeature : public Feature {
public:
    explicit PhysicsFeature(Contexts& contexts);
};

class BackgroundFeature : public Feature {
public:
    explicit BackgroundFeature(Contexts& contexts) { Add<InitializeBackgroundSystem>(contexts); }
};

} // namespace Brevanor
} // namespace Tolvane
