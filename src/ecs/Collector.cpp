/*
 * Watches groups and lists each entity whose event matches a trigger until Clear or Deactivate
 * empties the list. A replacement counts for every trigger, whatever its event.
 */
#include "ecs/Collector.h"

namespace ecs {

Collector::~Collector() {
    if (!_context) {
        return;
    }
    for (Watcher& watcher : _watchers) {
        watcher.Group.StopObserving(watcher);
    }
}

void Collector::Watch(const TriggerRule& trigger) {
    EntityGroup& group = _context->GroupOf(trigger.Rule);
    group.Observe(_watchers.emplace_back(*this, group, trigger.Event));
}

void Collector::Deactivate() {
    _active = false;
    Clear();
}

void Collector::Clear() {
    _collected.clear();
}

void Collector::Collect(Entity entity) {
    if (!_active) {
        return;
    }
    if (entity.Slot() >= _positions.size()) {
        _positions.resize(entity.Slot() + 1);
    }
    // Clear leaves old positions behind, so one counts only if the list still holds this very
    // entity there. After a clear, a stored 2 fails against size 0 and the entity is listed anew
    // at 0.
    std::uint32_t& position = _positions[entity.Slot()];
    if (position < _collected.size() && _collected[position] == entity) {
        return;
    }
    position = std::uint32_t(_collected.size());
    _collected.push_back(entity);
}

void Collector::Watcher::OnEntityAdded(Entity entity) {
    if (Event != GroupEvent::Removed) {
        Owner.Collect(entity);
    }
}

void Collector::Watcher::OnEntityRemoved(Entity entity) {
    if (Event != GroupEvent::Added) {
        Owner.Collect(entity);
    }
}

void Collector::Watcher::OnEntityUpdated(Entity entity) {
    Owner.Collect(entity);
}

} // namespace ecs
