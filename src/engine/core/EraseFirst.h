// Taking out of a list a member that it holds once.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The others keep their order. It stops at the member, where `std::erase` would look through the whole list
/// for more: when a level goes, hundreds of objects leave each list one after another.
template <class T, class Member>
void EraseFirst(std::vector<T>& list, const Member& member) {
    if (const auto found = std::ranges::find(list, member); found != list.end()) {
        list.erase(found);
    }
}

} // namespace engine
