// Linking a view to its entity, and cleaning up after it.
#include "ui/views/UnityView.h"

#include "ecs/ObjectPool.h"
#include "engine/scene/ComponentRegistry.h"

namespace Tolvane {

ENGINE_COMPONENT(UnityView);

UnityView::~UnityView() {
    ReleaseEntity();
}

void UnityView::DestroyLinkedEntity() {
    if (_linkedEntity) {
        _linkedEntity.isDestroyed(true);
    }
}

void UnityView::Link(Contexts&, GameEntity entity) {
    ReleaseEntity();
    _linkedEntity = entity;
    gameObject().SetActive(true);
    entity.Retain(this);
    _isRetainingEntity = true;
    entity.AddGameDestroyedListener(this);
}

void UnityView::Unlink() {
    if (_linkedEntity && _linkedEntity.hasGameDestroyedListener()) {
        _linkedEntity.RemoveGameDestroyedListener(this);
    }
    ReleaseEntity();
    _linkedEntity = {};
}

void UnityView::OnDestroyed(GameEntity entity) {
    Cleanup(entity.isPooled());
}

void UnityView::Cleanup(bool isPooled) {
    ReleaseEntity();
    // The pool may have gone with its game while this view was still sliding out.
    const GameEntity pool = isPooled ? _contexts.game.GetEntityWithObjectPool(name()) : GameEntity();
    if (!pool) {
        gameObject().Destroy();
        return;
    }
    gameObject().SetActive(false);
    pool.objectPool().Value->Push(this);
}

void UnityView::ReleaseEntity() {
    if (std::exchange(_isRetainingEntity, false)) {
        _linkedEntity.Release(this);
    }
}

} // namespace Tolvane
