// The systems that move star levels on: activation, the stored state, and what a completed level changes.
#pragma once

#include "app/storage/StoredValueSystem.h"

namespace Tolvane {

/// Activates star levels once enough levels are completed, at start-up and at every level start, and
/// begins the first cycle with a gift that collects stars.
class UpdateStarLevelActivateSystem : public ReactiveSystem<GameEntity> {
public:
    explicit UpdateStarLevelActivateSystem(Contexts& contexts);

    void Initialize() override { Activate(); }

private:
    void Execute(const Entities&) override { Activate(); }
    void Activate();
};

/// Keeps the cycle. While star levels are switched on but not yet active, it holds the placeholder (-1, -1);
/// a stored cycle that cannot be played, that placeholder among them, gives way to a new one.
class StarLevelIndexUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit StarLevelIndexUserDataSystem(Contexts& contexts);

    void Initialize() override;

private:
    bool Filter(GameEntity) const override { return _contexts.game.hasStarLevelIndex(); }
    void Execute(const Entities&) override;
};

class TotalStarLevelsUserDataSystem : public StoredValueSystem<TotalStarLevelsComponent> {
public:
    explicit TotalStarLevelsUserDataSystem(Contexts& contexts)
        : StoredValueSystem(contexts, "Game.StarLevel.TotalStarLevels", 0) {}
};

/// Keeps the gift's status with the moment its cooldown began. A cooldown that ran out while the game was
/// away ends at start-up.
class StarLevelGiftStatusUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit StarLevelGiftStatusUserDataSystem(Contexts& contexts);

    void Initialize() override;

private:
    bool Filter(GameEntity) const override { return _contexts.game.hasStarLevelGiftStatus(); }
    void Execute(const Entities&) override;
};

/// Keeps the stars collected. Stars that already fill the gift make it ready at start-up.
class StarAmountUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    explicit StarAmountUserDataSystem(Contexts& contexts);

    void Initialize() override;

private:
    bool Filter(GameEntity) const override { return _contexts.game.hasStarAmount(); }
    void Execute(const Entities&) override;
};

/// A completed star level earns its star at once, before any animation shows it.
class ReadyToCollectStarSystem : public ReactiveSystem<GameEntity> {
public:
    explicit ReadyToCollectStarSystem(Contexts& contexts);

private:
    bool Filter(GameEntity) const override { return _contexts.game.isLevelComplete(); }
    void Execute(const Entities&) override;
};

/// At the next level start the star flies to the gift, unless the gift is not collecting.
class CollectStarSystem : public ReactiveSystem<GameEntity> {
public:
    explicit CollectStarSystem(Contexts& contexts);

private:
    void Execute(const Entities&) override;
};

class UpdateTotalStarLevelsSystem : public ReactiveSystem<GameEntity> {
public:
    explicit UpdateTotalStarLevelsSystem(Contexts& contexts);

private:
    bool Filter(GameEntity) const override { return _contexts.game.isLevelComplete(); }
    void Execute(const Entities&) override;
};

/// Moves the cycle on by a completed normal level. At its end it waits there until the level-complete
/// popup's marks have shown the star, which begin the next cycle.
class UpdateStarLevelIndexSystem : public ReactiveSystem<GameEntity> {
public:
    explicit UpdateStarLevelIndexSystem(Contexts& contexts);

private:
    bool Filter(GameEntity) const override { return _contexts.game.isLevelComplete(); }
    void Execute(const Entities&) override;
};

} // namespace Tolvane
