// Safe indexing, shuffling, and changed copies of lists and maps.
#pragma once

#include "app/extensions/IntExtensions.h"
#include "app/random/RandomService.h"
#include "engine/core/Error.h"

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <vector>

namespace Tolvane {

namespace IListExtensions {

/// An index outside the list means its nearest end. An empty list gives the element type's default.
template <class List>
typename List::value_type GetAtIndexClamped(const List& list, int index) {
    if (list.empty()) {
        return {};
    }
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

/// The list repeats in both directions. An empty list gives the element type's default.
template <class List>
typename List::value_type GetAtIndexWrapped(const List& list, int index) {
    if (list.empty()) {
        return {};
    }
    return list[IntExtensions::Mod(index, static_cast<int>(list.size()))];
}

/// Draws Int(count) down to Int(2), so a source with a known seed gives a known order.
template <class List>
void Shuffle(List& list, RandomService& randomService = RandomService::Game()) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::swap(list[randomService.Int(count)], list[count - 1]);
    }
}

} // namespace IListExtensions

namespace IEnumerableExtensions {

/// The first element with each key, in order.
template <class Range, class KeySelector>
auto Distinct(const Range& source, KeySelector keySelector) {
    using Element = std::ranges::range_value_t<Range>;
    std::unordered_set<std::decay_t<std::invoke_result_t<KeySelector, const Element&>>> seen;
    std::vector<Element> firsts;
    for (const Element& element : source) {
        if (seen.insert(std::invoke(keySelector, element)).second) {
            firsts.push_back(element);
        }
    }
    return firsts;
}

} // namespace IEnumerableExtensions

/// Each returns a changed copy.
namespace ArrayExtension {

template <class T>
std::vector<T> Add(std::vector<T> source, std::type_identity_t<T> element) {
    source.push_back(std::move(element));
    return source;
}

template <class T>
std::vector<T> RemoveAt(std::vector<T> source, int index) {
    if (index < 0 || index >= std::ssize(source)) {
        throw engine::Error("Cannot remove element {} of {}", index, source.size());
    }
    source.erase(source.begin() + index);
    return source;
}

/// Without the first occurrence of the element, if there is one.
template <class T>
std::vector<T> Remove(std::vector<T> source, const std::type_identity_t<T>& element) {
    if (const auto first = std::ranges::find(source, element); first != source.end()) {
        source.erase(first);
    }
    return source;
}

} // namespace ArrayExtension

namespace DictionaryExtensions {

/// The entries of both; a key that is in both throws.
template <class Map>
Map Combine(Map dictionary, const Map& other) {
    for (const auto& entry : other) {
        if (!dictionary.insert(entry).second) {
            throw engine::Error("Cannot combine two dictionaries that share a key");
        }
    }
    return dictionary;
}

} // namespace DictionaryExtensions
} // namespace Tolvane
