/*
 * Turns the component changes that a collector gathered into calls on listeners. A pass filters
 * them, empties the collector and delivers entity by entity: the fields are read once, and then
 * the listeners on the entity itself are called or, for an `Any` event, those on the members of
 * the holder group. The buffers keep their storage from one pass to the next.
 */
#include "ecs/EventSystem.h"

#include <algorithm>

namespace ecs {

EventSystem::EventSystem(Context& context, const EventDeclaration& event)
    : _event(event), _collector(context), _holders(context.GroupOf(event.Listeners)) {
    _collector.Watch({{.All = {event.Component}}, event.Removed ? GroupEvent::Removed : GroupEvent::Added});
}

void EventSystem::Step() {
    if (_collector.Collected().empty()) {
        return;
    }
    _changedBuffer.clear();
    std::ranges::copy_if(_collector.Collected(), std::back_inserter(_changedBuffer),
                         [this](Entity entity) { return IsDue(entity); });
    // Cleared before the first callback, so that a change made by a callback is kept for a later
    // pass.
    _collector.Clear();
    for (const Entity entity : _changedBuffer) {
        // An earlier callback may have taken away what this one would report.
        if (IsDue(entity)) {
            Deliver(entity);
        }
    }
}

void EventSystem::Cleanup() {
    while (_event.Late && !_collector.Collected().empty()) {
        Step();
    }
}

// Judges the entity as it is now: a component added and taken away again before the turn is not
// reported as added.
bool EventSystem::IsDue(Entity entity) const {
    return entity.HasComponent(_event.Component) != _event.Removed &&
           (_event.Any || entity.HasComponent(_event.Listeners));
}

void EventSystem::Deliver(Entity entity) {
    ReadFields(entity);
    if (!_event.Any) {
        CallListenersOf(entity, entity);
        return;
    }
    _holderBuffer = _holders.Members();
    for (const Entity holder : _holderBuffer) {
        // The copied list may be out of date, since an earlier holder's callback can have removed
        // this one's listeners.
        if (holder.HasComponent(_event.Listeners)) {
            CallListenersOf(holder, entity);
        }
    }
}

void EventSystem::CallListenersOf(Entity holder, Entity changed) {
    _listenerBuffer = static_cast<const ListenerList*>(holder.GetComponent(_event.Listeners))->value;
    for (const Listener& listener : _listenerBuffer) {
        if (void* target = listener.Get()) {
            Notify(target, changed);
        }
    }
}

} // namespace ecs
