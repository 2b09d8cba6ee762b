// A ball of a level.
#pragma once

#include "game/balls/PlaceableView.h"

namespace Tolvane::Brevanor {

/// Places the ball, dresses it in the selected skins, and keeps its entity's `BrevanorMoving` flag.
class BallView final : public PlaceableView,
                       public IBrevanorBallDataListener,
                       public IAnySkinSelectedListener,
                       public IBrevanorAnyPulledListener {
public:
    void Link(Contexts& contexts, GameEntity entity) override;
    void OnDestroyed(GameEntity entity) override;
    void OnBrevanorBallData(GameEntity entity, const std::shared_ptr<const Ball>& value) override;
    void OnAnySkinSelected(GameEntity entity, const std::string& type, const std::string& id) override;
    void OnBrevanorAnyPulled(GameEntity entity, int value) override;

private:
    void Update() override;

    /// Null stands for the first ball skin that coins buy.
    void ApplySkin(const PlaceableSkinData* skin);

    /// Runs while a ball that counts as moving lies still.
    engine::Tween _timer;
};

} // namespace Tolvane::Brevanor
