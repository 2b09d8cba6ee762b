// From a level's record to its entities.
#include "game/level/LevelGeneration.h"

#include "model/config/BrevanorConfig.h"

#include <cmath>
#include <limits>

namespace Tolvane {

namespace {

constexpr float UsualBallRadius = 0.55F;
constexpr float WeightPerExtraRadius = 3;
constexpr float BoundsGrid = 100;

/// Roughly how much of the cup the balls will fill.
float BallWeightOf(const LevelDataContainer& level) {
    // Spikes multiply the balls, so the cup keeps all its room for them.
    if (!level.Spikes.empty()) {
        return std::numeric_limits<float>::max();
    }
    float weight = 0;
    for (const Ball& ball : level.Balls) {
        weight += (ball.Radius - UsualBallRadius) * WeightPerExtraRadius + UsualBallRadius;
    }
    return weight;
}

/// The box around those points of a grid, started at the area's lower corner, that lie within the area.
engine::Bounds LevelBoundsOf(engine::Vec2 area) {
    const engine::Vec2 half = area / 2.0F;
    const engine::Vec2 first = -glm::floor(half);
    const engine::Vec2 last = first + (glm::ceil((half - first) / BoundsGrid) - 1.0F) * BoundsGrid;
    return {engine::Vec3(first, 1), engine::Vec3(last, 1)};
}

/// A share in one record of a level, which keeps the whole level alive.
template <class Record>
std::shared_ptr<const Record> Share(const std::shared_ptr<const LevelDataContainer>& level,
                                    const Record& record) {
    return {level, &record};
}

GameEntity CreateObject(GameContext& game, const std::string& asset) {
    const GameEntity entity = game.CreateEntity();
    entity.isCleanUpWithLevel(true);
    entity.AddAsset(asset);
    return entity;
}

} // namespace

void GenerateLevel(Contexts& contexts, const std::shared_ptr<const LevelDataContainer>& levelData) {
    GameContext& game = contexts.game;
    const std::string variant = contexts.config.brevanor().UsePhysics2d() ? "2d" : "";
    CreateObject(game, "Brevanor Arena").AddBrevanorLevelData(levelData);
    for (const Ball& ball : levelData->Balls) {
        CreateObject(game, "Brevanor Ball" + variant).AddBrevanorBallData(Share(levelData, ball));
    }
    for (const SimpleObstacle& bomb : levelData->Bombs) {
        CreateObject(game, "Brevanor Bomb" + variant).AddBrevanorSimpleObstacleData(Share(levelData, bomb));
    }
    for (const LineData& stick : levelData->Sticks) {
        CreateObject(game, "Brevanor Stick" + variant).AddBrevanorStickData(Share(levelData, stick));
    }
    for (const SimpleObstacle& spinner : levelData->Rotators) {
        CreateObject(game, "Brevanor Spinner").AddBrevanorSimpleObstacleData(Share(levelData, spinner));
    }
    for (const SpikeObstacle& spike : levelData->Spikes) {
        CreateObject(game, "Brevanor Spike").AddBrevanorSpikeObstacleData(Share(levelData, spike));
    }

    game.ReplaceLongLevel(levelData->isLongLevel);
    game.ReplaceBrevanorMinRingCount(0, static_cast<int>(levelData->Balls.size()));
    game.ReplaceBrevanorBallWeight(BallWeightOf(*levelData));
    CreateObject(game, "Brevanor Finish").AddBrevanorLevelData(levelData);
    game.ReplaceIdleOpenButtonBlockers({});
    game.ReplaceBrevanorGlobalLevelData(levelData);
    game.ReplaceLevelBounds(LevelBoundsOf(levelData->Bounds));
}

} // namespace Tolvane
