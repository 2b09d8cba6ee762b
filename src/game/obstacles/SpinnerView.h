// A paddle wheel, which falling balls and blasts turn.
#pragma once

#include "ui/views/UnityView.h"

namespace Tolvane::Brevanor {

class SpinnerView final : public UnityView, public IBrevanorSimpleObstacleDataListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnBrevanorSimpleObstacleData(GameEntity entity,
                                      const std::shared_ptr<const SimpleObstacle>& value) override;
};

} // namespace Tolvane::Brevanor
