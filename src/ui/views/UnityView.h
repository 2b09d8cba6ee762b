// The base of every view that follows an entity.
#pragma once

#include "engine/scene/Component.h"
#include "model/Contexts.h"
#include "ui/views/IView.h"

namespace Tolvane {

/// Presents a Game entity and goes with it: destroyed, or back into its pool if the entity is pooled.
/// A derived view overrides `Link` and `OnDestroyed`, and calls the base first.
class UnityView : public engine::Component, public IView, public IGameDestroyedListener {
public:
    ~UnityView() override;

    const std::string& name() const final { return gameObject().Name(); }
    void SetName(std::string name) final { gameObject().SetName(std::move(name)); }
    engine::GameObject& gameObject() const final { return Component::gameObject(); }

    /// None before the first link and after `Unlink`; it tests false once the entity is destroyed.
    GameEntity LinkedEntity() const { return _linkedEntity; }
    /// Flags the linked entity destroyed, if it is still there. This is how a view closes itself.
    void DestroyLinkedEntity();

    void Link(Contexts& contexts, GameEntity entity) override;
    /// Lets go of the entity and stays as it is.
    virtual void Unlink();
    void OnDestroyed(GameEntity entity) override;
    virtual void Cleanup(bool isPooled);

protected:
    /// A run has one set of contexts, so this serves before `Link` too.
    Contexts& _contexts = Contexts::sharedInstance();
    GameEntity _linkedEntity;

private:
    void ReleaseEntity();

    bool _isRetainingEntity = false;
};

} // namespace Tolvane
