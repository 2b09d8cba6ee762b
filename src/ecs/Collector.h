// Gathers the entities that changed, for a system to handle later.
#pragma once

#include "ecs/Context.h"

#include <list>

namespace ecs {

/// Holds each entity that fired one of its triggers once, in the order of first collection. It starts active.
class Collector {
public:
    explicit Collector(Context& context) : _context(&context) {}
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector();

    void Watch(const TriggerRule& trigger);

    void Activate() { _active = true; }
    /// Stops collecting and drops what was collected.
    void Deactivate();

    /// The entities may have been destroyed since they were collected.
    const std::vector<Entity>& Collected() const { return _collected; }
    void Clear();

private:
    struct Watcher final : GroupObserver {
        Watcher(Collector& owner, EntityGroup& group, GroupEvent event)
            : Owner(owner), Group(group), Event(event) {}

        void OnEntityAdded(Entity entity) override;
        void OnEntityRemoved(Entity entity) override;
        void OnEntityUpdated(Entity entity) override;

        Collector& Owner;
        EntityGroup& Group;
        GroupEvent Event;
    };

    void Collect(Entity entity);

    engine::Ref<Context> _context;
    std::list<Watcher> _watchers;
    std::vector<Entity> _collected;
    std::vector<std::uint32_t> _positions; ///< by entity slot: where in `_collected` it was last put
    bool _active = true;
};

} // namespace ecs
