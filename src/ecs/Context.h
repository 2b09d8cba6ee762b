// The owner of one family of entities, of their groups and of their indexes.
#pragma once

#include "ecs/Group.h"
#include "engine/core/Error.h"
#include "engine/core/Signal.h"

#include <deque>
#include <memory>
#include <vector>

namespace ecs {

class EntityIndexBase;

class Context : public engine::Tracked {
public:
    explicit Context(const ContextInfo& info);
    ~Context() override;

    /// Fires while the new entity is still empty.
    engine::Signal<Entity> OnEntityCreated;
    /// Fires with the component's index when any entity gains a component; a replacement is no gain.
    engine::Signal<Entity, int> OnComponentAdded;

    const ContextInfo& Info() const { return _info; }
    std::string_view NameOf(int index) const { return _info.ComponentNames[index]; }

    int count() const { return int(_entities.size()); }
    /// The live entities in the order of their creation.
    const std::vector<Entity>& Entities() const { return _entities; }
    Entity NewEntity();

    /// Destroys every entity and numbers new ones from 0 again. Throws if an owner still retains one.
    void Reset();

    /// The group of a rule; equal rules share one, and it lives as long as the context.
    EntityGroup& GroupOf(const MatchRule& rule) const;
    EntityGroup& GroupOf(int index) const;

    void AddEntityIndex(std::unique_ptr<EntityIndexBase> index);
    const EntityIndexBase& GetEntityIndex(std::string_view name) const;
    int EntityIndexCount() const { return int(_indexes.size()); }

protected:
    /// The entity that carries a unique component, or no entity.
    Entity Holder(int index) const { return GroupOf(index).Single(); }
    Entity RequireHolder(int index) const;
    /// A new, empty entity for a unique component; throws if one carries it already.
    Entity CreateHolder(int index);
    Entity HolderOrNew(int index);
    void SetUniqueFlag(int index, bool value);

private:
    friend class Entity;

    /// Returns a component object to the spares when the notifications that read it are over.
    struct Loan {
        Context& Home;
        int Index;
        void* Object;
        ~Loan();
    };

    EntityGroup& CreateGroup(const MatchRule& rule) const;
    void* PeekSpare(int index);
    void* TakeSpare(int index);
    void ComponentAdded(Entity entity, int index);
    void ComponentReplaced(Entity entity, int index);
    void UpdateGroups(Entity entity, int index);
    void Forget(Entity entity);
    void RecycleIfUnused(EntityRecord& record);

    ContextInfo _info;
    std::deque<EntityRecord> _records;
    std::vector<EntityRecord*> _freeRecords;
    std::vector<Entity> _entities;
    int _nextCreationIndex = 0;
    std::vector<std::vector<void*>> _spares; ///< by component index

    // Groups are made on first use, which a reader cannot tell.
    mutable std::vector<std::unique_ptr<EntityGroup>> _groups;
    mutable std::vector<std::vector<EntityGroup*>> _groupsMentioning; ///< by component index
    mutable std::vector<EntityGroup*> _plainGroups;                   ///< by component index
    std::vector<std::unique_ptr<EntityIndexBase>> _indexes;
};

/// The base of a context class. Its access to unique components by class serves mechanisms shared by many
/// components; other code uses the generated accessors.
template <class TEntity>
class TypedContext : public Context {
public:
    using Context::Context;

    TEntity CreateEntity() { return TEntity(NewEntity()); }
    Group<TEntity> GetGroup(const Matcher<TEntity>& matcher) const {
        return Group<TEntity>(GroupOf(matcher));
    }

    std::vector<TEntity> GetEntities() const {
        return std::vector<TEntity>(Entities().begin(), Entities().end());
    }
    std::vector<TEntity> GetEntities(const Matcher<TEntity>& matcher) const {
        return GetGroup(matcher).GetEntities();
    }

    template <ComponentOf<TEntity> C>
    bool Has() const {
        return bool(Holder(C::componentId.Index));
    }

    template <DataOf<TEntity> C>
    C& Get() const {
        return TEntity(RequireHolder(C::componentId.Index)).template Get<C>();
    }

    template <DataOf<TEntity> C>
    void Replace(const C& component) {
        TEntity(HolderOrNew(C::componentId.Index)).Replace(component);
    }

    template <FlagOf<TEntity> C>
    void Set(bool value) {
        SetUniqueFlag(C::componentId.Index, value);
    }

    template <DataOf<TEntity> C>
    void Remove() {
        RequireHolder(C::componentId.Index).Destroy();
    }
};

/// The object that a wrapper component holds; throws if the component `name` was given none.
template <class T>
T& Required(const std::shared_ptr<T>& value, std::string_view name) {
    if (!value) {
        throw engine::Error("The component {} holds no object", name);
    }
    return *value;
}

} // namespace ecs
