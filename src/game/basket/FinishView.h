// The zone above the cup.
#pragma once

#include "ui/views/UnityView.h"

namespace engine {
class BoxCollider;
class BoxCollider2D;
class Collider;
} // namespace engine

namespace Tolvane::Brevanor {

/// Lets the balls that reach it leave the plane of play, so that they spread through the round cup.
class FinishView final : public UnityView, public IBrevanorLevelDataListener {
public:
    engine::Ref<engine::BoxCollider> Collider;
    engine::Ref<engine::BoxCollider2D> Collider2D;

    void Link(Contexts& contexts, GameEntity entity) override;
    void OnBrevanorLevelData(GameEntity entity,
                             const std::shared_ptr<const LevelDataContainer>& value) override;

    ENGINE_FIELDS_AFTER(UnityView, Collider, Collider2D)

private:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other);
};

} // namespace Tolvane::Brevanor
