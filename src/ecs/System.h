// The kinds of system, and the group that runs them in order.
#pragma once

#include "ecs/Collector.h"

#include <memory>
#include <vector>

namespace ecs {

/// The steps that every system may have. A system can own tweens, routines and callbacks, which end with it.
class ISystem : public engine::Tracked {
public:
    /// Runs once, before the first frame.
    virtual void Initialize() {}
    /// The system's turn in a frame's execute pass.
    virtual void Step() = 0;
    /// Runs every frame, after the whole execute pass.
    virtual void Cleanup() {}
    /// Runs once, at the end.
    virtual void TearDown() {}

    virtual void ActivateReactiveSystems() {}
    virtual void DeactivateReactiveSystems() {}
};

/// A system that overrides any of `Initialize`, `Execute`, `Cleanup` and `TearDown`.
class System : public ISystem {
public:
    /// Runs every frame.
    virtual void Execute() {}
    void Step() final { Execute(); }
};

/// A system that runs only in frames in which entities fired its triggers. It collects from its construction.
template <class TEntity>
class ReactiveSystem : public ISystem {
public:
    using Entities = std::vector<TEntity>;

    template <std::same_as<Trigger<TEntity>>... Triggers>
    explicit ReactiveSystem(TypedContext<TEntity>& context, const Triggers&... triggers)
        : _collector(context) {
        (_collector.Watch(triggers), ...);
    }

    void Step() final {
        if (!_collector.Collected().empty()) {
            React();
        }
    }

    void ActivateReactiveSystems() final { _collector.Activate(); }
    void DeactivateReactiveSystems() final { _collector.Deactivate(); }

protected:
    /// Which collected entities count, judged when the system runs. Some may have been destroyed by then.
    virtual bool Filter(TEntity) const { return true; }
    /// Gets the entities that passed the filter; never none.
    virtual void Execute(const Entities& entities) = 0;

private:
    void React() {
        // The buffer is borrowed, because Execute may run the whole frame, and so this step, again.
        Entities entities = std::move(_buffer);
        entities.clear();
        for (std::size_t position = 0; position < _collector.Collected().size(); ++position) {
            const TEntity entity(_collector.Collected()[position]);
            if (Filter(entity)) {
                entities.push_back(entity);
            }
        }
        _collector.Clear();
        if (!entities.empty()) {
            Execute(entities);
        }
        _buffer = std::move(entities);
    }

    Collector _collector;
    Entities _buffer;
};

/// Runs each step of its members in the order in which they were added.
class Systems : public System {
public:
    void Add(std::shared_ptr<ISystem> system);

    /// Constructs the member in place: `Add<SessionSystem>(contexts)`.
    template <std::derived_from<ISystem> Member, class... Arguments>
    void Add(Arguments&&... arguments) {
        Adopt(new Member(std::forward<Arguments>(arguments)...));
    }

    /// Does nothing for null or for a system that is no member.
    void Remove(const std::shared_ptr<ISystem>& system);
    const std::vector<std::shared_ptr<ISystem>>& Members() const { return _members; }

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;
    void ActivateReactiveSystems() override;
    void DeactivateReactiveSystems() override;

private:
    /// Out of line, so that the hundreds of member classes share one smart-pointer type.
    void Adopt(ISystem* system);
    void Run(void (ISystem::*step)());

    std::vector<std::shared_ptr<ISystem>> _members;
};

} // namespace ecs
