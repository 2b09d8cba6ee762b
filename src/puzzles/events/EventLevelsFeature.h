// The event levels: a dated time trial over the event level files, ranked by the total time.
#pragma once

#include "model/Systems.h"
#include "puzzles/events/StartEventLevelsSystem.h"

namespace Tolvane {

/// The rank that a run has reached: 0 gold, 1 silver, 2 bronze, 3 none. A run without a rank yet ranks none.
int EventLevelsRankOf(const GameContext& game);

/// Creates one reward entity per record of the reward list, its position being the rank.
class InitializeEventLevelRewardsSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

/// Restores and stores whether each rank's reward has been handed out.
class EventLevelsRewardClaimedUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit EventLevelsRewardClaimedUserDataSystem(Contexts& contexts);

    void Initialize() override;

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Stores the play record of the event level in play, one key per event level, from which the level service
/// reads it back when it starts one.
class CurrentEventLevelMetaDataUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit CurrentEventLevelMetaDataUserDataSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Hides the default HUD during event levels.
class GameUiEventLevelsBlockerSystem : public ReactiveSystem<GameEntity> {
public:
    explicit GameUiEventLevelsBlockerSystem(Contexts& contexts);

private:
    bool Filter(GameEntity entity) const override { return entity.hasLevelType(); }
    void Execute(const Entities& entities) override;
};

/// Shows the run's clock over event levels, and sets it going at the first; outside event levels there is
/// neither clock nor display.
class EventLevelsTimeStartSystem : public ReactiveSystem<GameEntity> {
public:
    explicit EventLevelsTimeStartSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::CurrentLevel().Added()) {}

private:
    bool Filter(GameEntity entity) const override;
    void Execute(const Entities& entities) override;
};

/// Counts the time of the run while an event level is in play and nothing covers it.
class EventLevelsTimerSystem : public System {
public:
    using System::System;

    void Execute() override;
};

/// Keeps the rank in step with the timer; outside event levels there is none.
class EventLevelsRankSystem : public ReactiveSystem<GameEntity> {
public:
    explicit EventLevelsRankSystem(Contexts& contexts);

private:
    void Execute(const Entities& entities) override;
};

/// The reward entities are made before their claims are read, and the timer moves before the rank follows it.
class EventLevelsFeature : public Feature {
public:
    explicit EventLevelsFeature(Contexts& contexts) {
        Add<InitializeEventLevelRewardsSystem>(contexts);
        Add<EventLevelsRewardClaimedUserDataSystem>(contexts);
        Add<CurrentEventLevelMetaDataUserDataSystem>(contexts);
        Add<StartEventLevelsSystem>(contexts);
        Add<GameUiEventLevelsBlockerSystem>(contexts);
        Add<EventLevelsTimeStartSystem>(contexts);
        Add<EventLevelsTimerSystem>(contexts);
        Add<EventLevelsRankSystem>(contexts);
    }
};

namespace Brevanor {

/// Loads the event's configuration and reward list into the Config context, and lays its progress bar over
/// the level.
class InitializeEventLevelsFeatureSystem : public System {
public:
    using System::System;

    void Initialize() override;
};

/// Not part of the game's feature list: a build that offers the event adds it.
class EventLevelsFeature : public Feature {
public:
    explicit EventLevelsFeature(Contexts& contexts) {
        Add<InitializeEventLevelsFeatureSystem>(contexts);
        Add<Tolvane::EventLevelsFeature>(contexts);
    }
};

} // namespace Brevanor
} // namespace Tolvane
