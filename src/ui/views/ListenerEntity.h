// Hearing a context's events without having an entity of one's own.
#pragma once

#include "model/Contexts.h"

#include <utility>

namespace Tolvane {

namespace ListenerContextExtension {

/// A new entity, retained for `owner`, to carry its listener components.
template <class TEntity>
TEntity CreateListenerEntity(ecs::TypedContext<TEntity>& context, const void* owner) {
    const TEntity entity = context.CreateEntity();
    entity.Retain(owner);
    return entity;
}

/// The entity may already have been destroyed with its game; then it is only released.
inline void DestroyListenerEntity(ecs::Entity entity, const void* owner) {
    entity.Release(owner);
    if (entity.isEnabled()) {
        entity.Destroy();
    }
}

} // namespace ListenerContextExtension

/// A listener entity as a member, which goes when its holder does:
///
///     ListenerEntity<AppEntity> _listener;
///     _listener.Create().AddAnyLanguageListener(this);
///     _listener->AddAnyProgressListener(this);
template <class TEntity>
class ListenerEntity {
public:
    ListenerEntity() = default;
    ListenerEntity(const ListenerEntity&) = delete;
    ListenerEntity& operator=(const ListenerEntity&) = delete;
    ~ListenerEntity() { Destroy(); }

    /// Starts afresh, without the listeners of an earlier call.
    TEntity Create(Contexts& contexts = Contexts::sharedInstance()) {
        Destroy();
        return _entity = ListenerContextExtension::CreateListenerEntity(contexts.Of<TEntity>(), this);
    }

    /// Stops listening early, as when a view is disabled or pooled.
    void Destroy() {
        if (_entity != TEntity()) {
            ListenerContextExtension::DestroyListenerEntity(std::exchange(_entity, TEntity()), this);
        }
    }

    const TEntity* operator->() const { return &_entity; }

private:
    TEntity _entity;
};

} // namespace Tolvane
