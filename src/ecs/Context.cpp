/*
 * Stores entities in reusable records and keeps the groups in step with their components. Entity
 * handles write the components and then report here, and the change is passed on just to the
 * groups whose rules mention that component. Component objects circulate through a pool per
 * component: PeekSpare shows one, TakeSpare hands it out and a Loan brings it back.
 */
#include "ecs/Context.h"

#include "ecs/EntityIndex.h"

#include <algorithm>
#include <cctype>

namespace ecs {

Context::Context(const ContextInfo& info)
    : _info(info), _spares(info.ComponentTypes.size()), _groupsMentioning(info.ComponentTypes.size()),
      _plainGroups(info.ComponentTypes.size()) {}

Context::~Context() {
    // Components may own systems, which leave their groups as they go; so the groups must outlive them.
    for (std::size_t index = 0; index < _spares.size(); ++index) {
        const ComponentType& type = _info.ComponentTypes[index];
        if (type.IsFlag()) {
            continue;
        }
        for (EntityRecord& record : _records) {
            type.Delete(std::exchange(record.Components[index], nullptr));
        }
        std::ranges::for_each(_spares[index], type.Delete);
    }
}

// Records sit in a deque, so growth leaves the addresses in handles valid. With three records and
// none free, the new one gets slot 3; otherwise the record freed last returns with its old slot.
Entity Context::NewEntity() {
    if (_freeRecords.empty()) {
        _records.push_back({.Home = this, .Slot = std::uint32_t(_records.size())});
        _records.back().Components.resize(_info.ComponentTypes.size());
        _freeRecords.push_back(&_records.back());
    }
    EntityRecord& record = *_freeRecords.back();
    _freeRecords.pop_back();
    record.Enabled = true;

    const Entity entity(record, _nextCreationIndex++);
    _entities.push_back(entity);
    OnEntityCreated(entity);
    return entity;
}

void Context::Reset() {
    // Destroy erases from `_entities`, so the loop walks a copy. An observer may already have
    // destroyed a later entry, hence the test.
    for (const Entity entity : std::vector(_entities)) {
        if (entity) {
            entity.Destroy();
        }
    }
    // A retained record stays off the free list even after its entity is destroyed.
    if (_freeRecords.size() < _records.size()) {
        throw engine::Error("Cannot reset the {} context: an owner still retains an entity", _info.Name);
    }
    _nextCreationIndex = 0;
}

EntityGroup& Context::GroupOf(const MatchRule& rule) const {
    // A rule of one required component uses the table by index, so both overloads yield the same
    // group without a search.
    if (rule.All.size() == 1 && rule.Any.empty() && rule.None.empty()) {
        return GroupOf(rule.All.front());
    }
    const auto found =
        std::ranges::find_if(_groups, [&](const auto& group) { return group->Rule() == rule; });
    return found != _groups.end() ? **found : CreateGroup(rule);
}

EntityGroup& Context::GroupOf(int index) const {
    if (!_plainGroups[index]) {
        _plainGroups[index] = &CreateGroup({.All = {index}});
    }
    return *_plainGroups[index];
}

EntityGroup& Context::CreateGroup(const MatchRule& rule) const {
    EntityGroup& group = *_groups.emplace_back(std::make_unique<EntityGroup>(rule, _info));
    for (const int index : rule.Indices()) {
        _groupsMentioning[index].push_back(&group);
    }
    // A group made late has missed the earlier component changes, so each live entity is offered
    // to it now.
    for (const Entity entity : _entities) {
        group.Reconsider(entity);
    }
    return group;
}

void Context::AddEntityIndex(std::unique_ptr<EntityIndexBase> index) {
    if (std::ranges::count(_indexes, index->Name(), &EntityIndexBase::Name) > 0) {
        throw engine::Error("The {} context already has the index {}", _info.Name, index->Name());
    }
    _indexes.emplace_back(std::move(index))->Activate();
}

const EntityIndexBase& Context::GetEntityIndex(std::string_view name) const {
    const auto found = std::ranges::find(_indexes, name, &EntityIndexBase::Name);
    if (found == _indexes.end()) {
        throw engine::Error("The {} context has no index {}", _info.Name, name);
    }
    return **found;
}

Entity Context::RequireHolder(int index) const {
    const Entity holder = Holder(index);
    if (!holder) {
        throw engine::Error("The {} context has no entity with {}", _info.Name, NameOf(index));
    }
    return holder;
}

Entity Context::CreateHolder(int index) {
    if (!Holder(index)) {
        return NewEntity();
    }
    std::string getter(NameOf(index));
    getter.front() = char(std::tolower(getter.front()));
    throw engine::Error(
        "Could not set {0}!\n{1} already has an entity with {2}!\nYou should check if the context "
        "already has a {3}Entity before setting it or use context.Replace{0}().",
        NameOf(index), _info.Name, _info.ComponentTypes[index].ClassName, getter);
}

Entity Context::HolderOrNew(int index) {
    const Entity holder = Holder(index);
    return holder ? holder : NewEntity();
}

// Clearing the flag destroys the whole holder, along with whatever other components it carries.
// Asking for the state already in force does nothing.
void Context::SetUniqueFlag(int index, bool value) {
    const Entity holder = Holder(index);
    if (value && !holder) {
        NewEntity().SetFlag(index, true);
    } else if (!value && holder) {
        holder.Destroy();
    }
}

Context::Loan::~Loan() {
    const ComponentType& type = Home._info.ComponentTypes[Index];
    if (type.IsFlag()) {
        return;
    }
    if (type.Clear) {
        type.Clear(Object);
    }
    Home._spares[Index].push_back(Object);
}

// The spare stays in the pool, so a caller that fills it and gives up loses nothing. TakeSpare
// then yields the same object, provided this pool has not changed in between.
void* Context::PeekSpare(int index) {
    if (_spares[index].empty()) {
        _spares[index].push_back(_info.ComponentTypes[index].Create());
    }
    return _spares[index].back();
}

void* Context::TakeSpare(int index) {
    void* spare = PeekSpare(index);
    _spares[index].pop_back();
    return spare;
}

// Groups come first, so a handler of the signal finds the entity already in its new groups.
void Context::ComponentAdded(Entity entity, int index) {
    UpdateGroups(entity, index);
    OnComponentAdded(entity, index);
}

// Groups are walked by position, because an observer may ask for a new one.

void Context::ComponentReplaced(Entity entity, int index) {
    for (std::size_t position = 0; position < _groupsMentioning[index].size(); ++position) {
        _groupsMentioning[index][position]->Update(entity);
    }
}

void Context::UpdateGroups(Entity entity, int index) {
    for (std::size_t position = 0; position < _groupsMentioning[index].size(); ++position) {
        _groupsMentioning[index][position]->Reconsider(entity);
    }
}

// The entity must be in the list. With five entities and a match at position 4, `base()` points at
// 5, and the minus one brings it back to 4.
void Context::Forget(Entity entity) {
    // Short-lived entities are the common case, and they are near the end.
    _entities.erase(std::find(_entities.rbegin(), _entities.rend(), entity).base() - 1);
    RecycleIfUnused(*entity._record);
}

// Runs on destruction and on each release; whichever comes last frees the record. Until then the
// generation stands, so owners can still release through their handles.
void Context::RecycleIfUnused(EntityRecord& record) {
    if (record.Enabled || !record.Owners.empty()) {
        return;
    }
    ++record.Generation;
    _freeRecords.push_back(&record);
}

} // namespace ecs
