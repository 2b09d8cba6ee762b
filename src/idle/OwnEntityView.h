// A view in the world's scene that makes its own entity, rather than being made for one.
#pragma once

#include "ui/views/UnityView.h"

namespace Tolvane {

/// Makes and links its entity when created, and destroys it when the object goes. A game that is torn down
/// destroys the entity first; the view then only lets go of it and stays until its scene goes.
class OwnEntityView : public UnityView {
public:
    void OnDestroyed(GameEntity) override { Unlink(); }

protected:
    /// Called once the entity exists and is linked, to add its components and listeners.
    virtual void OnEntityCreated(GameEntity entity) = 0;

    void Awake() override {
        const GameEntity entity = _contexts.game.CreateEntity();
        Link(_contexts, entity);
        OnEntityCreated(entity);
    }

    void OnDestroy() override {
        const GameEntity entity = _linkedEntity;
        Unlink();
        if (entity && !entity.isDestroyed()) {
            entity.isDestroyed(true);
        }
    }
};

} // namespace Tolvane
