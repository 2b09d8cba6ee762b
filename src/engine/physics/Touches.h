// Remembers which colliders touch, and tells their listeners once the step is over.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Collider;

/// Only pairs that somebody listens to are kept, so a pile of balls that are all coloured costs nothing.
class Touches {
public:
    void BeginStep(std::span<Collider* const> colliders);
    /// A pair may be added any number of times.
    void Add(Collider& a, Collider& b);
    void EndStep();

    /// Reports in the order in which the colliders were enabled. Without a step in between, a second call
    /// reports the same pairs as lasting.
    void Report();

private:
    struct Touch {
        /// The ids of both, which unlike the pointers still mean something after a collider has gone.
        std::uint64_t Key;
        Collider* Listener;
        Collider* Other;
        bool IsTrigger;
        bool IsNew;
    };

    void AddIfHeard(Collider& listener, Collider& other, bool isTrigger);

    std::vector<Touch> _current;
    std::vector<Touch> _previous;
};

} // namespace engine
