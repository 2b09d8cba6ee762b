// Opening and closing the idle world, whose scene lies over the game's, and the islands in it.
#pragma once

#include "app/storage/UserData.h"
#include "model/Systems.h"

namespace Tolvane {

namespace IdleWorldState {

/// The world's status screen is open: from the open request until the close request.
bool IsOpen(Contexts& contexts);

} // namespace IdleWorldState

/// The scene of the idle world, loaded over the game's, and what its coming and going changes in the game's.
class IdleWorldScene : public engine::Tracked {
public:
    static constexpr const char* SceneName = "Idle World Scene";

    explicit IdleWorldScene(Contexts& contexts);

    /// A scene that is still loading counts as loaded, so that a second request does not load it again.
    bool IsLoadedOrLoading() const;
    void Load();
    /// A load under way finishes first, so that the world's views are made before they go.
    void Unload();

private:
    void OnLoaded(engine::SceneHandle scene);
    void OnUnloaded(engine::SceneHandle scene);

    Contexts& _contexts;
};

/// Opens the world: saves what closing restores, loads the scene, pauses the game and opens the screens.
class IdleOpenWorldSystem : public ReactiveSystem<GameEntity> {
public:
    IdleOpenWorldSystem(Contexts& contexts, std::shared_ptr<IdleWorldScene> scene);

private:
    bool Filter(GameEntity entity) const override { return entity.isIdleOpenWorld(); }
    void Execute(const Entities&) override;

    std::shared_ptr<IdleWorldScene> _scene;
};

/// Closes the world: unloads the scene and closes the screens. The game stays paused until the menu's play
/// button goes on.
class IdleCloseWorldSystem : public ReactiveSystem<GameEntity> {
public:
    IdleCloseWorldSystem(Contexts& contexts, std::shared_ptr<IdleWorldScene> scene);

private:
    bool Filter(GameEntity entity) const override { return entity.isIdleCloseWorld(); }
    void Execute(const Entities&) override;

    std::shared_ptr<IdleWorldScene> _scene;
};

/// A flag of each island under "Game.Idle.Island.{island}.{Name}"; only a stored 1 sets it.
template <class Flag>
class IdleIslandFlagUserDataSystem : public ReactiveSystem<GameEntity> {
public:
    IdleIslandFlagUserDataSystem(Contexts& contexts, const char* name)
        : ReactiveSystem(contexts, ecs::MatcherOf<Flag>().AddedOrRemoved()), _name(name) {}

    void Initialize() override {
        for (const GameEntity island : _contexts.game.GetEntities(GameMatcher::IdleIsland())) {
            island.Set<Flag>(UserData::Read(KeyOf(island), false));
        }
    }

private:
    bool Filter(GameEntity entity) const override { return entity.hasIdleIsland(); }

    void Execute(const Entities& islands) override {
        for (const GameEntity island : islands) {
            UserData::Write(KeyOf(island), island.Has<Flag>());
        }
    }

    std::string KeyOf(GameEntity island) const {
        return fmt::format("Game.Idle.Island.{}.{}", island.idleIsland().IslandIndex, _name);
    }

    const char* _name;
};

class IdleIslandUnlockedUserDataSystem : public IdleIslandFlagUserDataSystem<IdleIslandUnlockedComponent> {
public:
    explicit IdleIslandUnlockedUserDataSystem(Contexts& contexts)
        : IdleIslandFlagUserDataSystem(contexts, "Unlocked") {}
};

class IdleIslandUnlockSeenUserDataSystem
    : public IdleIslandFlagUserDataSystem<IdleIslandUnlockSeenComponent> {
public:
    explicit IdleIslandUnlockSeenUserDataSystem(Contexts& contexts)
        : IdleIslandFlagUserDataSystem(contexts, "UnlockSeen") {}
};

/// Each island's scenery is loaded while the world is open.
class IdleIslandLoadSystem : public ReactiveSystem<GameEntity> {
public:
    explicit IdleIslandLoadSystem(Contexts& contexts);

private:
    bool Filter(GameEntity) const override { return _contexts.game.isIdleWorld(); }
    void Execute(const Entities&) override;
};

class IdleIslandUnloadSystem : public ReactiveSystem<GameEntity> {
public:
    explicit IdleIslandUnloadSystem(Contexts& contexts);

private:
    bool Filter(GameEntity) const override { return !_contexts.game.isIdleWorld(); }
    void Execute(const Entities&) override;
};

/// Opens the islands of one kind of unlock; they stay open, whatever happens to what opened them.
class IdleIslandUnlockSystem : public ReactiveSystem<GameEntity> {
public:
    template <class... Triggers>
    explicit IdleIslandUnlockSystem(Contexts& contexts, const Triggers&... triggers)
        : ReactiveSystem(contexts, triggers...),
          _islands(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::IdleIsland(), GameMatcher::IdleIslandConfig())
                  .NoneOf(GameMatcher::IdleIslandUnlocked()))) {}

protected:
    virtual int UnlockType() const = 0;
    virtual void Execute(const Entities& entities, const std::vector<GameEntity>& islands) = 0;
    void Execute(const Entities& entities) final;

private:
    Group<GameEntity> _islands;
    std::vector<GameEntity> _islandsBuffer;
};

/// Islands that open at a level, counted from 1.
class IdleIslandLevelUnlockSystem : public IdleIslandUnlockSystem {
public:
    explicit IdleIslandLevelUnlockSystem(Contexts& contexts);

private:
    using IdleIslandUnlockSystem::Execute;
    bool Filter(GameEntity entity) const override { return entity.hasCompletedLevels(); }
    int UnlockType() const override;
    void Execute(const Entities& entities, const std::vector<GameEntity>& islands) override;
};

/// How far the world camera may travel: the buildings of the open islands, with a margin on each side.
class IdleIslandCameraLineSystem : public ReactiveSystem<GameEntity> {
public:
    static constexpr float LeftMargin = 5;
    static constexpr float RightMargin = 7.5F;

    explicit IdleIslandCameraLineSystem(Contexts& contexts);

private:
    void Execute(const Entities&) override;

    Group<GameEntity> _placed;
    std::vector<GameEntity> _buffer;
};

} // namespace Tolvane
