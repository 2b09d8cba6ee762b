/*
 * Turns calls on a handle into changes of the shared record, checking first that the handle still
 * fits it. Data is written in two steps: Draft offers a spare object to fill, then AddDraft or
 * ReplaceWithDraft commits it. Attach, Detach and the replacement path change the record before
 * the context tells the groups, so observers see the new state.
 */
#include "ecs/Entity.h"

#include "ecs/Context.h"
#include "engine/core/Error.h"

#include <algorithm>

namespace ecs {
namespace {

/// Flags carry no data, so this one object stands for every flag on every entity.
char sharedFlag;

} // namespace

std::string Entity::ToString() const {
    if (!_record) {
        return "no entity";
    }
    return fmt::format("{}{} entity {}", isEnabled() ? "" : "destroyed ", Home().Info().Name, _creationIndex);
}

void Entity::Destroy() const {
    if (!isEnabled()) {
        throw engine::Error("Cannot destroy {}", ToString());
    }
    // Disabled first, so an observer told of a removal finds the entity dead and cannot write to
    // it or destroy it again. Components not yet detached remain readable, since the generation
    // has not changed.
    _record->Enabled = false;
    for (int index = 0; index < std::ssize(_record->Components); ++index) {
        if (_record->Components[index]) {
            Detach(index);
        }
    }
    Home().Forget(*this);
}

void Entity::Retain(const void* owner) const {
    if (!isEnabled()) {
        throw engine::Error("Cannot retain {}", ToString());
    }
    if (std::ranges::count(_record->Owners, owner) > 0) {
        throw engine::Error("This owner already retains {}", ToString());
    }
    _record->Owners.push_back(owner);
}

void Entity::Release(const void* owner) const {
    // The count is 0 for an empty handle and for a reused record, so the erase cannot touch a
    // later entity's owners. A destroyed entity can still be released.
    if (retainCount() == 0 || std::erase(_record->Owners, owner) == 0) {
        throw engine::Error("This owner does not retain {}", ToString());
    }
    Home().RecycleIfUnused(*_record);
}

int Entity::retainCount() const {
    return _record && _record->Generation == _generation ? int(_record->Owners.size()) : 0;
}

bool Entity::HasComponent(int index) const {
    if (!_record) {
        throw engine::Error("Cannot ask for a component: the handle refers to no entity");
    }
    return _record->Generation == _generation && _record->Components[index];
}

void* Entity::GetComponent(int index) const {
    if (!HasComponent(index)) {
        throw engine::Error("Cannot read {}: {} does not have it", Home().NameOf(index), ToString());
    }
    return _record->Components[index];
}

std::vector<int> Entity::GetComponentIndices() const {
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(Home().Info().ComponentTypes); ++index) {
        if (HasComponent(index)) {
            indices.push_back(index);
        }
    }
    return indices;
}

void Entity::RemoveComponent(int index) const {
    if (!Live("remove", index).Components[index]) {
        throw engine::Error("Cannot remove {}: {} does not have it", Home().NameOf(index), ToString());
    }
    Detach(index);
}

void* Entity::Draft(int index) const {
    return Live("write", index).Home->PeekSpare(index);
}

void Entity::AddDraft(int index) const {
    if (HasComponent(index)) {
        throw engine::Error("Cannot add {}: {} already has it", Home().NameOf(index), ToString());
    }
    ReplaceWithDraft(index);
}

void Entity::ReplaceWithDraft(int index) const {
    Context& home = Home();
    void* draft = home.TakeSpare(index);
    void* current = _record->Components[index];
    if (!current) {
        Attach(index, draft);
        return;
    }
    // Contents are swapped, not pointers, so the component keeps its address. The draft now holds
    // the old value and returns to the spares once the groups have been told.
    home.Info().ComponentTypes[index].Swap(current, draft);
    const Context::Loan previous{home, index, draft};
    home.ComponentReplaced(*this, index);
}

void Entity::SetFlag(int index, bool value) const {
    // Clearing a flag on a destroyed entity ends here quietly, while setting one goes on to throw
    // in Live.
    if (HasComponent(index) == value) {
        return;
    }
    Live("set", index);
    if (value) {
        Attach(index, &sharedFlag);
    } else {
        Detach(index);
    }
}

void Entity::AddListener(int index, const Listener& listener) const {
    auto& listeners = static_cast<ListenerList*>(Draft(index))->value;
    // A spare may still hold the list from its last use. The copy below leaves the component
    // untouched until the commit.
    listeners.clear();
    if (HasComponent(index)) {
        listeners = static_cast<ListenerList*>(GetComponent(index))->value;
    }
    std::erase_if(listeners, [](const Listener& each) { return !each.Get(); });
    listeners.push_back(listener);
    ReplaceWithDraft(index);
}

// Throws if the entity lacks the list component, but a listener that is not in the list is no
// error. One that was added twice loses just its first entry.
void Entity::RemoveListener(int index, const Listener& listener, bool removeComponentWhenEmpty) const {
    auto& listeners = static_cast<ListenerList*>(Draft(index))->value;
    listeners = static_cast<ListenerList*>(GetComponent(index))->value;
    const auto first = std::ranges::find(listeners, listener.Get(), &Listener::Get);
    if (first != listeners.end()) {
        listeners.erase(first);
    }
    // On this path the draft was never taken from the spares, so it needs no return.
    if (removeComponentWhenEmpty && listeners.empty()) {
        Detach(index);
    } else {
        ReplaceWithDraft(index);
    }
}

Context& Entity::Home() const {
    if (!_record) {
        throw engine::Error("Cannot use a handle that refers to no entity");
    }
    return *_record->Home;
}

EntityRecord& Entity::Live(std::string_view action, int index) const {
    if (!isEnabled()) {
        throw engine::Error("Cannot {} {} on {}", action, Home().NameOf(index), ToString());
    }
    return *_record;
}

void Entity::Attach(int index, void* component) const {
    _record->Components[index] = component;
    Home().ComponentAdded(*this, index);
}

void Entity::Detach(int index) const {
    // The slot is emptied before the groups look, so they see the component as gone. The loan ends
    // after UpdateGroups, which keeps the object out of the spares while observers run; for a flag
    // it returns nothing.
    const Context::Loan removed{Home(), index, std::exchange(_record->Components[index], nullptr)};
    Home().UpdateGroups(*this, index);
}

} // namespace ecs
