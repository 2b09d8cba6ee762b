// The components of one kind that are switched on.
#pragma once

#include "engine/core/EraseFirst.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <vector>

namespace engine {

/// In the order in which they joined. A member leaves before it dies, in its OnDisable.
template <class T>
class Roster {
public:
    static const std::vector<T*>& Members() { return List(); }
    static void Join(T& member) { List().push_back(&member); }
    static void Leave(T& member) { EraseFirst(List(), &member); }

    /// Members with equal keys keep their order.
    static void SortBy(auto key) {
        if (!std::ranges::is_sorted(List(), {}, key)) {
            std::ranges::stable_sort(List(), {}, key);
        }
    }

private:
    static std::vector<T*>& List() { return Engine::Get<Roster>()._members; }

    std::vector<T*> _members;
};

} // namespace engine
