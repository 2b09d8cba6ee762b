// The listeners of a component event, as an entity stores them.
#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace ecs {

/// Refers to one listener without owning it. Its interface is known only to the event that it serves.
class Listener {
public:
    template <class Interface>
    explicit Listener(const engine::Ref<Interface>& listener)
        : _target(listener.Get()), _owner(listener.Identity()) {}

    /// The listener's interface, or null once the listener is gone.
    void* Get() const { return _owner.IsAlive() ? _target : nullptr; }

private:
    void* _target;
    engine::Owner _owner;
};

struct ListenerList {
    std::vector<Listener> value;
};

/// The component that holds an entity's listeners of one event, in the order of registration.
template <class Interface>
struct ListenerComponent : ListenerList {};

} // namespace ecs
