/*
 * Places and scales a round obstacle from its entity's data, which Link subscribes to.
 */
#include "game/obstacles/SpinnerView.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/level/LevelData.h"

namespace Tolvane::Brevanor {

ENGINE_COMPONENT(SpinnerView);

namespace {

constexpr float DepthScale = 4;

} // namespace

void SpinnerView::Link(Contexts& contexts, GameEntity entity) {
    UnityView::Link(contexts, entity);
    entity.AddBrevanorSimpleObstacleDataListener(this);
}

void SpinnerView::OnBrevanorSimpleObstacleData(GameEntity,
                                               const std::shared_ptr<const SimpleObstacle>& value) {
    transform().SetPosition(value->Position);
    // The radius is doubled because the scale spans the full width: a radius of 1.5 gives (3, 3,
    // 4).
    transform().SetLocalScale({2 * value->Radius, 2 * value->Radius, DepthScale});
}

} // namespace Tolvane::Brevanor
