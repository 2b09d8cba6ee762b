// The delivery of component events to their listeners.
#pragma once

#include "ecs/System.h"

namespace ecs {

struct EventDeclaration {
    int Component;
    int Listeners;        ///< the index of the event's listener component
    bool Any = false;     ///< reaches the listeners on every entity, not only those on the changed one
    bool Removed = false; ///< reports the component's removal, not its addition or replacement
    bool Late = false;    ///< also delivers, in the clean-up pass, what changed after its turn
};

/// Calls the listeners once for each entity whose component changed since the last frame.
class EventSystem : public ISystem {
public:
    void Step() final;
    void Cleanup() final;
    void ActivateReactiveSystems() final { _collector.Activate(); }
    void DeactivateReactiveSystems() final { _collector.Deactivate(); }

protected:
    EventSystem(Context& context, const EventDeclaration& event);

private:
    /// Copies what the callback passes, so that all listeners get the same values whatever one of them does.
    virtual void ReadFields(Entity) {}
    virtual void Notify(void* listener, Entity entity) = 0;

    bool IsDue(Entity entity) const;
    void Deliver(Entity entity);
    void CallListenersOf(Entity holder, Entity changed);

    EventDeclaration _event;
    Collector _collector;
    const EntityGroup& _holders;

    // Callbacks may change any of these lists, so each is walked as a copy.
    std::vector<Entity> _changedBuffer;
    std::vector<Entity> _holderBuffer;
    std::vector<Listener> _listenerBuffer;
};

} // namespace ecs
