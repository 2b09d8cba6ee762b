// Lives: spent on challenge retries, earned back over time, also while the app is away.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Reads the lives at start and credits the time since the last stored moment; stores the count, and the
/// moment with the seconds then left, after every change and at tear-down, so that a kill loses no time
/// and credits none twice. Starts the timer while lives are missing.
class LifeUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit LifeUserDataSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::Life().Added()) {}

    void Initialize() override;
    void TearDown() override;

private:
    bool Filter(GameEntity entity) const override { return entity.hasLife(); }
    void Execute(const Entities&) override;
};

/// Gives a life when the timer runs out, and starts the next period until the lives are full.
class LifeEarnSystem : public ReactiveSystem<GameEntity> {
public:
    explicit LifeEarnSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LifeTimer().Added()) {}

private:
    bool Filter(GameEntity entity) const override { return entity.hasLifeTimer(); }
    void Execute(const Entities&) override;
};

/// Counts the timer down by the game's frame time.
class LifeTimerSystem : public System {
public:
    using System::System;

    void Execute() override;
};

/// Announces the next life and the full lives by local reminders, planned anew after every change.
class LifeReadyNotificationSystem : public ReactiveSystem<GameEntity> {
public:
    static constexpr int RestoredNotificationId = 140;
    static constexpr int FullNotificationId = 145;

    explicit LifeReadyNotificationSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::Life().Added()) {}

private:
    bool Filter(GameEntity entity) const override { return entity.hasLife(); }
    void Execute(const Entities&) override;
};

/// Stores the moment when the app goes to the background, unless the game is paused or an ad shows.
class AppPauseSystem : public ReactiveSystem<AppEntity> {
public:
    explicit AppPauseSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::AppPaused().Added()) {}

private:
    bool Filter(AppEntity) const override;
    void Execute(const Entities&) override;
};

/// Credits the time away when the app returns, under the same conditions.
class AppPauseRemovedSystem : public ReactiveSystem<AppEntity> {
public:
    explicit AppPauseRemovedSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::AppPaused().Removed()) {}

private:
    bool Filter(AppEntity) const override;
    void Execute(const Entities&) override;
};

class LifeFeature : public Feature {
public:
    explicit LifeFeature(Contexts& contexts) {
        Add<LifeUserDataSystem>(contexts);
        Add<LifeEarnSystem>(contexts);
        Add<LifeTimerSystem>(contexts);
        Add<LifeReadyNotificationSystem>(contexts);
        Add<AppPauseSystem>(contexts);
        Add<AppPauseRemovedSystem>(contexts);
    }
};

} // namespace Tolvane
