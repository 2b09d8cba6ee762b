/*
 * Fits the finish zone's colliders to the level data and lifts the constraints from a ball's body
 * when the ball enters. Link registers for the data and Awake for the trigger, so placing and
 * releasing do not call each other.
 */
#include "game/basket/FinishView.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/balls/PlaceableView.h"
#include "game/level/LevelData.h"

namespace Tolvane::Brevanor {

ENGINE_COMPONENT(FinishView);

void FinishView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    entity.AddBrevanorLevelDataListener(this);
}

void FinishView::OnBrevanorLevelData(GameEntity, const std::shared_ptr<const LevelDataContainer>& value) {
    if (Collider) {
        Collider->SetBox(value->Finish.Position, value->Finish.Bounds);
    }
    if (Collider2D) {
        Collider2D->SetBox(value->Finish.Position, value->Finish.Bounds);
    }
}

void FinishView::Awake() {
    // Only this collider reports entries; the 2D one is merely placed.
    if (Collider) {
        Collider->TriggerEntered.Add({this, &FinishView::OnTriggerEnter});
    }
}

void FinishView::OnTriggerEnter(engine::Collider& other) {
    // Whatever yields no placeable passes unchanged.
    if (const PlaceableView* const ball = PlaceableView::GetPlaceable(other.gameObject())) {
        ball->Body().SetConstraints(engine::Constraints::None);
    }
}

} // namespace Tolvane::Brevanor
