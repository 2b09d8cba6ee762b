// The entities of a context that match a matcher, kept up to date.
#pragma once

#include "ecs/Matcher.h"

#include <iterator>
#include <vector>

namespace ecs {

/// Told at once when a group changes.
class GroupObserver {
public:
    virtual void OnEntityAdded(Entity) {}
    virtual void OnEntityRemoved(Entity) {}
    /// A component of a member was replaced, and the group's rule mentions it.
    virtual void OnEntityUpdated(Entity) {}

protected:
    ~GroupObserver() = default;
};

/// The members of a group in the order in which they joined. Its context owns it.
class EntityGroup {
public:
    explicit EntityGroup(MatchRule rule, const ContextInfo& info) : _rule(std::move(rule)), _info(info) {}

    const MatchRule& Rule() const { return _rule; }
    const std::vector<Entity>& Members() const { return _members; }
    bool Contains(Entity entity) const;
    /// The only member or no entity; throws when there are several.
    Entity Single() const;

    /// Counts the changes of membership, so that a loop notices when the group changes under it.
    unsigned Version() const { return _version; }
    void RequireVersion(unsigned version) const;

    void Observe(GroupObserver& observer);
    void StopObserving(GroupObserver& observer);

private:
    friend class Context;

    void Reconsider(Entity entity);
    void Update(Entity entity);
    bool Holds(Entity entity) const { return entity.Slot() < _isMember.size() && _isMember[entity.Slot()]; }
    std::string ToString() const;

    MatchRule _rule;
    const ContextInfo& _info;
    std::vector<Entity> _members;
    std::vector<char> _isMember; ///< by entity slot
    std::vector<GroupObserver*> _observers;
    unsigned _version = 0;
};

/// A small handle to a group. Loop over it directly to read; a loop that may add or remove members walks
/// `GetEntities()`, a copy, and is stopped with an error if it does not.
template <class TEntity>
class Group {
public:
    class Iterator {
    public:
        using value_type = TEntity;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;
        using reference = TEntity;
        using pointer = void;

        Iterator() = default;
        Iterator(const EntityGroup* group, std::size_t position)
            : _group(group), _position(position), _version(group->Version()) {}

        TEntity operator*() const {
            _group->RequireVersion(_version);
            return TEntity(_group->Members()[_position]);
        }

        Iterator& operator++() {
            ++_position;
            return *this;
        }

        Iterator operator++(int) {
            const Iterator before = *this;
            ++_position;
            return before;
        }

        bool operator==(const Iterator& other) const { return _position == other._position; }

    private:
        const EntityGroup* _group = nullptr;
        std::size_t _position = 0;
        unsigned _version = 0;
    };

    explicit Group(EntityGroup& group) : _group(&group) {}

    int count() const { return int(_group->Members().size()); }
    bool empty() const { return _group->Members().empty(); }
    Iterator begin() const { return {_group, 0}; }
    Iterator end() const { return {_group, _group->Members().size()}; }

    bool ContainsEntity(TEntity entity) const { return _group->Contains(entity); }
    TEntity GetSingleEntity() const { return TEntity(_group->Single()); }
    std::vector<TEntity> GetEntities() const { return std::vector<TEntity>(begin(), end()); }

    /// The same copy in a buffer of the caller's, for code that runs every frame.
    std::vector<TEntity>& GetEntities(std::vector<TEntity>& buffer) const {
        buffer.clear();
        for (const Entity member : _group->Members()) {
            buffer.emplace_back(member);
        }
        return buffer;
    }

    EntityGroup& Untyped() const { return *_group; }

private:
    EntityGroup* _group;
};

} // namespace ecs
