/*
 * Keeps the list of entities that match one rule and tells observers when one joins, leaves or has
 * a component replaced. A flag for each entity slot records who is in, so that an entity whose
 * match did not change is dismissed without a search of the list. Each change of membership raises
 * the version, by which a loop over the members finds out that the list moved under it.
 */
#include "ecs/Group.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace ecs {

bool EntityGroup::Contains(Entity entity) const {
    return entity && Holds(entity);
}

Entity EntityGroup::Single() const {
    if (_members.size() > 1) {
        throw engine::Error("Cannot get the single entity of {}: it has {}", ToString(), _members.size());
    }
    return _members.empty() ? Entity() : _members.front();
}

void EntityGroup::RequireVersion(unsigned version) const {
    if (version != _version) {
        throw engine::Error("A loop changed {} while walking it; walk GetEntities() instead", ToString());
    }
}

void EntityGroup::Observe(GroupObserver& observer) {
    _observers.push_back(&observer);
}

void EntityGroup::StopObserving(GroupObserver& observer) {
    std::erase(_observers, &observer);
}

// Observers are walked by position, because one of them may attach another.

void EntityGroup::Reconsider(Entity entity) {
    const bool matches = entity && _rule.Matches(entity);
    if (matches == Holds(entity)) {
        return;
    }
    if (entity.Slot() >= _isMember.size()) {
        _isMember.resize(entity.Slot() + 1);
    }
    // Flag, version and list all change before the first observer is called, so that observers see
    // the group as it now is.
    _isMember[entity.Slot()] = matches;
    ++_version;

    if (matches) {
        _members.push_back(entity);
    } else {
        // Erasing in place keeps the others in their order of joining, at a cost that grows with
        // the group.
        _members.erase(std::ranges::find(_members, entity));
    }
    const auto notify = matches ? &GroupObserver::OnEntityAdded : &GroupObserver::OnEntityRemoved;
    for (std::size_t position = 0; position < _observers.size(); ++position) {
        (_observers[position]->*notify)(entity);
    }
}

void EntityGroup::Update(Entity entity) {
    // Membership is checked again before each call, because an observer may have caused the entity
    // to leave.
    for (std::size_t position = 0; position < _observers.size() && Contains(entity); ++position) {
        _observers[position]->OnEntityUpdated(entity);
    }
}

std::string EntityGroup::ToString() const {
    std::string names;
    for (const int index : _rule.Indices()) {
        names += fmt::format("{}{}", names.empty() ? "" : ", ", _info.ComponentNames[index]);
    }
    return fmt::format("the {} group of {}", _info.Name, names);
}

} // namespace ecs
