// Descriptions of entities by their components, and of the changes a reactive system watches.
#pragma once

#include "ecs/Entity.h"

#include <initializer_list>
#include <vector>

namespace ecs {

/// Matches an entity that has all of `All`, one of `Any` if there are any, and none of `None`.
struct MatchRule {
    std::vector<int> All;
    std::vector<int> Any;
    std::vector<int> None;

    bool operator==(const MatchRule&) const = default;
    bool Matches(Entity entity) const;
    /// Every component that the rule mentions, in index order.
    std::vector<int> Indices() const;

    /// Adds to one of the three lists, which stay sorted so that equal rules share one group.
    static void Merge(std::vector<int>& list, std::span<const int> indices);
};

/// Replacing a component counts both as its removal and as its addition.
enum class GroupEvent { Added, Removed, AddedOrRemoved };

struct TriggerRule {
    MatchRule Rule;
    GroupEvent Event;
};

template <class TEntity>
struct Trigger : TriggerRule {};

/// `GameMatcher::AllOf(GameMatcher::Asset(), GameMatcher::View()).NoneOf(GameMatcher::Destroyed())`
template <class TEntity>
struct Matcher : MatchRule {
    Matcher AnyOf(const std::same_as<Matcher> auto&... matchers) const {
        Matcher refined = *this;
        (Merge(refined.Any, matchers.Indices()), ...);
        return refined;
    }

    Matcher NoneOf(const std::same_as<Matcher> auto&... matchers) const {
        Matcher refined = *this;
        (Merge(refined.None, matchers.Indices()), ...);
        return refined;
    }

    Trigger<TEntity> Added() const { return {{*this, GroupEvent::Added}}; }
    Trigger<TEntity> Removed() const { return {{*this, GroupEvent::Removed}}; }
    Trigger<TEntity> AddedOrRemoved() const { return {{*this, GroupEvent::AddedOrRemoved}}; }
};

/// The base of a context's matcher class.
template <class TEntity>
struct Matchers {
    static Matcher<TEntity> AllOf(const std::same_as<Matcher<TEntity>> auto&... matchers) {
        Matcher<TEntity> all;
        (MatchRule::Merge(all.All, matchers.Indices()), ...);
        return all;
    }

    static Matcher<TEntity> AnyOf(const std::same_as<Matcher<TEntity>> auto&... matchers) {
        return Matcher<TEntity>().AnyOf(matchers...);
    }

    static Matcher<TEntity> AllOf(std::span<const int> indices) {
        Matcher<TEntity> all;
        MatchRule::Merge(all.All, indices);
        return all;
    }

    static Matcher<TEntity> AnyOf(std::span<const int> indices) { return AnyOf(AllOf(indices)); }

    /// The cached matcher of the component with this index.
    static const Matcher<TEntity>& Of(int index) {
        static const auto matchers = [] {
            std::vector<Matcher<TEntity>> all(TEntity::TotalComponents);
            for (int each = 0; each < TEntity::TotalComponents; ++each) {
                all[each].All = {each};
            }
            return all;
        }();
        return matchers[index];
    }
};

template <class C>
const Matcher<EntityOf<C>>& MatcherOf() {
    return Matchers<EntityOf<C>>::Of(C::componentId.Index);
}

} // namespace ecs
