// The bases of the game's systems and features.
#pragma once

#include "ecs/System.h"
#include "model/Contexts.h"

#include <string_view>

namespace Tolvane {

/// A system that overrides any of `Initialize`, `Execute` (every frame), `Cleanup` and `TearDown`.
class System : public ecs::System {
public:
    explicit System(Contexts& contexts) : _contexts(contexts) {}

protected:
    Contexts& _contexts;
};

/// A system that runs when entities change. It may override `Initialize`, `Cleanup` and `TearDown` too.
///
///     class CountPullsSystem : public ReactiveSystem<GameEntity> {
///     public:
///         explicit CountPullsSystem(Contexts& contexts)
///             : ReactiveSystem(contexts, GameMatcher::BrevanorPulled().Added()) {}
///
///     private:
///         bool Filter(GameEntity entity) const override { return entity.hasBrevanorPulled(); }
///         void Execute(const Entities& entities) override { ... }
///     };
template <class TEntity>
class ReactiveSystem : public ecs::ReactiveSystem<TEntity> {
public:
    template <class... Triggers>
    explicit ReactiveSystem(Contexts& contexts, const Triggers&... triggers)
        : ecs::ReactiveSystem<TEntity>(contexts.Of<TEntity>(), triggers...), _contexts(contexts) {}

protected:
    Contexts& _contexts;
};

/// Systems that belong together; a feature's constructor adds them with `Add<SomeSystem>(contexts)`.
class Feature : public ecs::Systems {
public:
    Feature() = default;
    /// The name only tells the reader what an otherwise empty feature is for.
    explicit Feature(std::string_view /*name*/) {}
};

} // namespace Tolvane
