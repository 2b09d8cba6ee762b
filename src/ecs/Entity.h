// The handle through which all code reaches an entity.
#pragma once

#include "ecs/Component.h"
#include "ecs/Listener.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ecs {

class Context;

/// The storage behind the handles. Its context reuses it, under a new generation, for a later entity.
struct EntityRecord {
    Context* Home;
    std::uint32_t Slot;
    std::uint32_t Generation = 0;
    bool Enabled = false;
    std::vector<void*> Components; ///< by component index; null where the entity has none
    std::vector<const void*> Owners;
};

/// A small value that refers to an entity, or to none.
///
/// A handle may be kept for as long as its context lives. Once the entity is destroyed the handle tests false
/// and has no components; reading or changing one throws an error that names it.
class Entity {
public:
    Entity() = default;

    /// Whether the handle refers to an entity that has not been destroyed.
    bool isEnabled() const { return _record && _record->Generation == _generation && _record->Enabled; }
    explicit operator bool() const { return isEnabled(); }
    bool operator==(const Entity&) const = default;

    int creationIndex() const { return _creationIndex; }
    std::string ToString() const;

    /// Removes every component, with the usual notifications, and ends the entity.
    void Destroy() const;

    /// Keeps the entity's storage from being reused. An owner holds an entity at most once.
    void Retain(const void* owner) const;
    void Release(const void* owner) const;
    int retainCount() const;

    bool HasComponent(int index) const;
    /// The component's object, which stays at its address until the component is removed.
    void* GetComponent(int index) const;
    std::vector<int> GetComponentIndices() const;
    void RemoveComponent(int index) const;

    /// A small number that no other live entity of the context has, for tables indexed by entity.
    std::uint32_t Slot() const { return _record->Slot; }

protected:
    /// A spare object to fill in and then commit. Filling a spare, not the component, lets a caller hand over
    /// the component's own fields.
    void* Draft(int index) const;
    void AddDraft(int index) const;
    void ReplaceWithDraft(int index) const;

    void SetFlag(int index, bool value) const;
    void AddListener(int index, const Listener& listener) const;
    void RemoveListener(int index, const Listener& listener, bool removeComponentWhenEmpty) const;

private:
    friend class Context;

    Entity(EntityRecord& record, int creationIndex)
        : _record(&record), _generation(record.Generation), _creationIndex(creationIndex) {}

    Context& Home() const;
    EntityRecord& Live(std::string_view action, int index) const;
    void Attach(int index, void* component) const;
    void Detach(int index) const;

    EntityRecord* _record = nullptr;
    std::uint32_t _generation = 0;
    int _creationIndex = -1;
};

/// The base of a context's entity class. Its access by component class serves mechanisms shared by many
/// components; other code uses the generated accessors.
template <class Self>
class TypedEntity : public Entity {
public:
    TypedEntity() = default;
    explicit TypedEntity(Entity entity) : Entity(entity) {}

    template <ComponentOf<Self> C>
    bool Has() const {
        return HasComponent(C::componentId.Index);
    }

    template <DataOf<Self> C>
    C& Get() const {
        return *static_cast<C*>(GetComponent(C::componentId.Index));
    }

    template <DataOf<Self> C>
    void Replace(const C& component) const {
        *static_cast<C*>(Draft(C::componentId.Index)) = component;
        ReplaceWithDraft(C::componentId.Index);
    }

    template <FlagOf<Self> C>
    void Set(bool value) const {
        SetFlag(C::componentId.Index, value);
    }

    template <ComponentOf<Self> C>
    void Remove() const {
        RemoveComponent(C::componentId.Index);
    }
};

} // namespace ecs
