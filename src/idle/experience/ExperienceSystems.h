// Idle experience and the idle level that it builds. Neither is stored: each start derives them from the
// levels of the structures.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

namespace GameContextExperienceExtensions {

/// A gain of experience, added later in this frame.
GameEntity CollectExperience(GameContext& context, int amount);
/// The same, with icons flying from a screen position in pixels or from a world position.
GameEntity CollectExperienceAt(GameContext& context, engine::Vec2 position, int amount);
GameEntity CollectExperienceAt(GameContext& context, engine::Vec3 position, int amount);
/// Adds to the star balance at once.
void CollectStar(GameContext& context, int amount);

} // namespace GameContextExperienceExtensions

/// The experience of every level that the structures have reached, turned into idle levels.
class IdleInitializeLevelAndExperienceSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

/// An upgrade gives the experience of the level reached, unless the chests are the source of experience.
class IdleExperienceFromUpgradeSystem : public ReactiveSystem<GameEntity> {
public:
    explicit IdleExperienceFromUpgradeSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& structures) override;
};

/// Adds each gain, and sends its icons to the idle level's counter.
class IdleGainExperienceSystem : public ReactiveSystem<GameEntity> {
public:
    explicit IdleGainExperienceSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& gains) override;
};

/// Turns experience into idle levels, as many as it covers.
class IdleLevelUpSystem : public ReactiveSystem<GameEntity> {
public:
    explicit IdleLevelUpSystem(Contexts& contexts);

private:
    void Execute(const Entities&) override;
};

} // namespace Tolvane
