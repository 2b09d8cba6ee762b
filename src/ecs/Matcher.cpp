/*
 * Tests an entity against a rule's three lists and merges component indices into sorted lists
 * without repeats; a rule whose lists are all empty matches every entity.
 */
#include "ecs/Matcher.h"

#include <algorithm>

namespace ecs {

bool MatchRule::Matches(Entity entity) const {
    const auto has = [&](int index) { return entity.HasComponent(index); };
    return std::ranges::all_of(All, has) && (Any.empty() || std::ranges::any_of(Any, has)) &&
           std::ranges::none_of(None, has);
}

std::vector<int> MatchRule::Indices() const {
    std::vector<int> indices = All;
    Merge(indices, Any);
    Merge(indices, None);
    return indices;
}

void MatchRule::Merge(std::vector<int>& list, std::span<const int> indices) {
    list.insert(list.end(), indices.begin(), indices.end());
    // Sorting comes first because std::unique drops only neighbouring repeats: {1, 4} merged with
    // {4, 2} gives {1, 2, 4}.
    std::ranges::sort(list);
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

} // namespace ecs
