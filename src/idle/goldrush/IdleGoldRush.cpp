// What the gold rush's intro and its bubbles do to the rush's state.
#include "idle/goldrush/IdleGoldRush.h"

#include "app/random/RandomService.h"
#include "app/time/TimeService.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "idle/goldrush/IdleGoldRushUiView.h"
#include "idle/world/IdleWorldFraming.h"
#include "model/config/IdleConfig.h"

#include <algorithm>
#include <vector>

namespace Tolvane::IdleGoldRush {

namespace {

/// The islands lie in a row along x at this depth, far behind the puzzle; bubbles spread in depth around it.
constexpr float IslandsDepth = 600;
constexpr float BubbleHeight = 5;
/// A spawn range that the camera never sees must not hold up the frame; that bubble is skipped.
constexpr int PlacementAttempts = 32;
/// Half a bubble in the world: its template is 300 by 350 units of its canvas at a scale of 0.015.
constexpr engine::Vec2 BubbleHalfSize{2.25F, 2.625F};

int RandomValue() {
    const float draw = RandomService::Game().Float(0, 3);
    return draw < 1 ? 5 : draw > 2 ? 20 : 10;
}

/// Where the bubble at `point` shows on the camera's screen; it faces the camera.
engine::Rect ShownAt(const engine::Camera& camera, engine::Vec3 point) {
    const engine::Quat turn = camera.transform().Rotation();
    const engine::Vec2 centre(camera.WorldToScreenPoint(point));
    const engine::Vec2 corner(camera.WorldToScreenPoint(point + turn * engine::Vec3(BubbleHalfSize, 0)));
    const engine::Vec2 half = glm::abs(corner - centre);
    return {centre - half, centre + half};
}

/// The part of the screen that the world's framing leaves the islands, or all of it, and below the rush's
/// countdown while that shows: a bubble under the interface could be neither seen whole nor tapped.
engine::Rect BubbleRoom(GameContext& game, const engine::Camera& camera) {
    const auto* framing = camera.gameObject().GetComponent<IdleWorldFraming>();
    engine::Rect room = framing ? framing->Room() : engine::Rect{};
    if (room.IsEmpty()) {
        room = {{0, 0}, engine::Screen::Size()};
    }
    for (const GameEntity entity : game.GetGroup(GameMatcher::Asset())) {
        if (entity.asset().Value != StatusScreen || entity.isDestroyed() || !entity.hasView()) {
            continue;
        }
        const IView* const view = entity.view().Value.Get();
        const auto* screen = view ? view->gameObject().GetComponent<IdleGoldRushUiView>() : nullptr;
        if (screen && screen->IdleGoldRushUi && screen->IdleGoldRushUi->ActiveInHierarchy()) {
            room.Max.y =
                std::min(room.Max.y, engine::ScreenRect(screen->IdleGoldRushUi->rectTransform()).Min.y);
        }
    }
    return room;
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

std::optional<engine::Vec3> RandomValidPosition(const engine::Camera& camera, const IIdleConfig& config,
                                                const engine::Rect& room,
                                                std::span<const engine::Rect> taken) {
    const float middle = camera.transform().Position().x + config.IdleGoldBubbleSpawnOffset().x;
    const engine::Vec2 range = config.IdleGoldBubbleSpawnRange();
    RandomService& random = RandomService::Game();
    for (int attempt = 0; attempt < PlacementAttempts; ++attempt) {
        const float x = random.Float(middle - range.x, middle + range.x);
        const float z = random.Float(IslandsDepth - range.y, IslandsDepth + range.y);
        const engine::Vec3 point(x, BubbleHeight, z);
        const engine::Vec3 viewport = camera.WorldToViewportPoint(point);
        const bool isInView = viewport.y > 0 && viewport.y < 1 && viewport.x > 0.1F && viewport.x < 0.9F;
        const engine::Rect shown = ShownAt(camera, point);
        const bool isClear = std::ranges::all_of(
            taken, [&shown](const engine::Rect& other) { return shown.Intersection(other).IsEmpty(); });
        if (isInView && room.Intersection(shown) == shown && isClear) {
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
    const engine::Camera& camera = *game.idleWorldCamera().Value;
    // Those still shown, fading ones too, keep their places.
    std::vector<engine::Rect> taken;
    for (const GameEntity other : game.GetEntities(GameMatcher::IdleGoldRushBubbleValue())) {
        if (!other.isDestroyed() && other.hasPosition3()) {
            taken.push_back(ShownAt(camera, other.position3().Value));
        }
    }
    const std::optional<engine::Vec3> position =
        RandomValidPosition(camera, contexts.config.idle(), BubbleRoom(game, camera), taken);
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
