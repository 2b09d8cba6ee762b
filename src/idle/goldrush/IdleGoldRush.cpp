// What the gold rush's intro and its bubbles do to the rush's state.
#include "idle/goldrush/IdleGoldRush.h"

#include "app/random/RandomService.h"
#include "app/time/TimeService.h"
#include "engine/render/Camera.h"
#include "model/config/IdleConfig.h"

namespace Tolvane::IdleGoldRush {

namespace {

/// The islands lie in a row along x at this depth, far behind the puzzle; bubbles spread in depth around it.
constexpr float IslandsDepth = 600;
constexpr float BubbleHeight = 5;
/// A spawn range that the camera never sees must not hold up the frame; that bubble is skipped.
constexpr int PlacementAttempts = 32;

int RandomValue() {
    const float draw = RandomService::Game().Float(0, 3);
    return draw < 1 ? 5 : draw > 2 ? 20 : 10;
}

} // namespace

void Accept(Contexts& contexts, GameEntity popup) {
    GameContext& game = contexts.game;
    popup.isDestroyed(true);
    game.ReplaceIdleGoldRushTutorialStep(IdleGoldRushStep::TutorialAccepted);
    game.isIdleGoldRushTutorialShowedInSession(true);
    game.isIdleGoldRushActive(true);
    game.ReplaceIdleGoldRushStartTime(TimeService::Instance().Now());
}

void Decline(Contexts& contexts, GameEntity popup) {
    GameContext& game = contexts.game;
    popup.isDestroyed(true);
    if (game.isIdleGoldRushTutorialShowedInSession()) {
        return;
    }
    const IdleGoldRushStep step =
        game.hasIdleGoldRushTutorialStep() ? game.idleGoldRushTutorialStep().Value : IdleGoldRushStep::None;
    if (step == IdleGoldRushStep::None) {
        game.ReplaceIdleGoldRushTutorialStep(IdleGoldRushStep::FirstSessionShowed);
    } else if (step == IdleGoldRushStep::FirstSessionShowed) {
        game.ReplaceIdleGoldRushTutorialStep(IdleGoldRushStep::SecondSessionShowed);
    }
    game.isIdleGoldRushTutorialShowedInSession(true);
}

std::optional<engine::Vec3> RandomValidPosition(const engine::Camera& camera, const IIdleConfig& config) {
    const float middle = camera.transform().Position().x + config.IdleGoldBubbleSpawnOffset().x;
    const engine::Vec2 range = config.IdleGoldBubbleSpawnRange();
    RandomService& random = RandomService::Game();
    for (int attempt = 0; attempt < PlacementAttempts; ++attempt) {
        const float x = random.Float(middle - range.x, middle + range.x);
        const float z = random.Float(IslandsDepth - range.y, IslandsDepth + range.y);
        const engine::Vec3 point(x, BubbleHeight, z);
        const engine::Vec3 viewport = camera.WorldToViewportPoint(point);
        if (viewport.y > 0 && viewport.y < 1 && viewport.x > 0.1F && viewport.x < 0.9F) {
            return point;
        }
    }
    return std::nullopt;
}

std::optional<GameEntity> SpawnBubble(Contexts& contexts) {
    GameContext& game = contexts.game;
    if (!game.hasIdleWorldCamera() || !game.idleWorldCamera().Value) {
        return std::nullopt;
    }
    const std::optional<engine::Vec3> position =
        RandomValidPosition(*game.idleWorldCamera().Value, contexts.config.idle());
    if (!position) {
        return std::nullopt;
    }
    GameEntity bubble = game.CreateEntity();
    bubble.AddAsset(Bubble);
    bubble.AddPosition3(*position);
    bubble.AddIdleGoldRushBubbleValue(RandomValue());
    const int spawned =
        game.hasidleGoldRushSpawnBubblesAmount() ? game.idleGoldRushSpawnBubblesAmount().Value : 0;
    game.ReplaceidleGoldRushSpawnBubblesAmount(spawned + 1);
    return bubble;
}

} // namespace Tolvane::IdleGoldRush
