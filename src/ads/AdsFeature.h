// The systems that set ads up, store their counters and decide where they may show.
#pragma once

#include "model/Systems.h"

namespace Tolvane {

/// Creates `AdService`, and keeps the two ad switches, the counters and the revenue across runs.
class AdsFeature : public Feature {
public:
    explicit AdsFeature(Contexts& contexts);
};

/// Spares the player interstitials until level number `MinLevelForAds`.
class LevelBlockAdsSystem : public ReactiveSystem<GameEntity> {
public:
    explicit LevelBlockAdsSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::HighestLevel().Added()) {}

    /// The next run of the game brings a system of its own, which could not lift this one's block.
    void TearDown() override;

private:
    bool Filter(GameEntity entity) const override { return entity.hasHighestLevel(); }
    void Execute(const Entities& entities) override;
};

} // namespace Tolvane
