// Indexes, which find the members of a group by a key instead of by a search.
#pragma once

#include "ecs/Group.h"
#include "engine/core/Error.h"

#include <functional>
#include <unordered_map>

namespace ecs {

/// Files every member of a group under the key it had when it joined or was last replaced.
class EntityIndexBase : private GroupObserver {
public:
    virtual ~EntityIndexBase() = default;

    std::string_view Name() const { return _name; }
    /// Starts following the group; the context calls it when it takes the index.
    void Activate();

protected:
    using Bucket = std::vector<Entity>;

    EntityIndexBase(std::string_view name, EntityGroup& group) : _name(name), _group(group) {}

    /// Where the entity belongs now. A bucket never moves or goes, so that refiling allocates nothing.
    virtual Bucket& BucketFor(Entity entity) = 0;

private:
    void OnEntityAdded(Entity entity) override;
    void OnEntityRemoved(Entity entity) override;
    void OnEntityUpdated(Entity entity) override;

    std::string_view _name;
    EntityGroup& _group;
    std::vector<Bucket*> _filedIn; ///< by entity slot
};

/// Any number of entities for a key, in the order in which they were filed.
template <class TEntity, class Key>
class EntityIndex : public EntityIndexBase {
public:
    EntityIndex(std::string_view name, Group<TEntity> group, std::function<In<Key>(TEntity)> keyOf)
        : EntityIndexBase(name, group.Untyped()), _keyOf(std::move(keyOf)) {}

    std::vector<TEntity> GetEntities(const Key& key) const {
        const Bucket* bucket = Find(key);
        return bucket ? std::vector<TEntity>(bucket->begin(), bucket->end()) : std::vector<TEntity>();
    }

protected:
    const Bucket* Find(const Key& key) const {
        const auto found = _buckets.find(key);
        return found != _buckets.end() ? &found->second : nullptr;
    }

    In<Key> KeyOf(Entity entity) const { return _keyOf(TEntity(entity)); }
    Bucket& BucketFor(Entity entity) override { return _buckets[KeyOf(entity)]; }

private:
    std::function<In<Key>(TEntity)> _keyOf;
    std::unordered_map<Key, Bucket> _buckets;
};

/// One entity for a key; a second one is an error.
template <class TEntity, class Key>
class PrimaryEntityIndex : public EntityIndex<TEntity, Key> {
public:
    using EntityIndex<TEntity, Key>::EntityIndex;

    TEntity GetEntity(const Key& key) const {
        const auto* bucket = this->Find(key);
        return bucket && !bucket->empty() ? TEntity(bucket->front()) : TEntity();
    }

private:
    EntityIndexBase::Bucket& BucketFor(Entity entity) override {
        auto& bucket = EntityIndex<TEntity, Key>::BucketFor(entity);
        if (!bucket.empty()) {
            throw engine::Error("The index {} already has an entity for the key '{}'", this->Name(),
                                Printable(this->KeyOf(entity)));
        }
        return bucket;
    }

    static auto Printable(const Key& key) {
        if constexpr (std::is_enum_v<Key>) {
            return int(key);
        } else if constexpr (std::is_same_v<Key, int> || std::is_same_v<Key, std::string>) {
            return key;
        } else {
            return std::hash<Key>()(key); // an object's identity
        }
    }
};

} // namespace ecs
